// Spice leave in a landing zone's spice hall. The evaluation works out who
// of the crew needs leave, what it costs and whether the hall can serve
// them; the perform step sends the crew of a record on leave: each gains
// morale from the hall, raised or lowered by the crew's traits and by one
// ready crew talent, with rumors, contacts and grumbling on the way. The
// hall's stock is used up in the zone state held by the hub; the caller
// pays, takes the time and stores the zone state.
#pragma once

#include <functional>

class KVEGameCharacterModel;
class KVEShipsLogModel;
class KVEZoneCrewResultModel;
class KVMapGameActivity;
class KVRegionMap;
class KVZoneDelegate;

class KVZoneSpiceLeaveService {
public:
    KVZoneSpiceLeaveService(KVZoneDelegate& zone, KVRegionMap& regionMap, KVMapGameActivity& activity,
                            std::function<bool()> subScreenOpen);

    KVEZoneCrewResultModel* evaluate();
    void perform(KVEZoneCrewResultModel* record);

    // The per diem of a member: 10 for spice, 25 more for entertainment.
    int perDiem(KVEGameCharacterModel* member, bool& spice, bool& entertain) const;
    // The whole crew's carousing per member: 1, 2 or 3 by the hall's rating.
    static int carousingRate(int spiceRating);

private:
    struct Bonus {
        int bonus = 0;
        bool free = false;
    };
    int currentTurn() const;
    void finishTexts(KVEZoneCrewResultModel* record, int status, int needing);
    void applyCrewTraits(Bonus& bonus);
    void applyTalent(Bonus& bonus);
    void roughneck();
    int memberGain(KVEGameCharacterModel* member, int traitCode, int rating, const Bonus& bonus);
    void logFinal(KVEZoneCrewResultModel* record, int served, bool free);
    void addEntry(KVEShipsLogModel* entry);

    KVZoneDelegate& zone;
    KVRegionMap& map;
    KVMapGameActivity& activity;
    std::function<bool()> subScreenOpen;
};
