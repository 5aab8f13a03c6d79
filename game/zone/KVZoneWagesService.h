// The crew's wages at a landing zone. Crew and officers expect their pay
// once per 40-turn period; paying is also the only moment a member gains
// the levels its experience has earned. The evaluation lists who is owed
// and what; the perform step pays the members of a record that are marked
// due, raises their morale, may reveal a hidden trait, gives their levels
// and logs, but takes no money: the record's cost tells the caller.
#pragma once

#include <functional>
#include <map>

class KVECharacterLevelModel;
class KVEGameCharacterModel;
class KVEZoneCrewResultModel;
class KVETalentModel;
class KVRegionMap;
class KVZoneDelegate;

class KVZoneWagesService {
public:
    KVZoneWagesService(KVZoneDelegate& zone, KVRegionMap& regionMap, std::function<bool()> subScreenOpen);

    KVEZoneCrewResultModel* evaluate();
    // Pays the members marked due, never more in total than the captain's
    // credits; owed members left unpaid lose morale.
    void perform(KVEZoneCrewResultModel* record);

    // Owed: 41 or more turns since the last pay.
    static bool isOwed(const KVEGameCharacterModel& member, int turn);
    // The wage of the turns owed, in single precision as the pay office
    // reckons it.
    static int wageOf(const KVEGameCharacterModel& member, int turn);
    // The level the member's experience reaches, when it differs from its
    // level; null otherwise.
    KVECharacterLevelModel* pendingLevel(KVEGameCharacterModel* member) const;

private:
    struct TraitEffects {
        int raise = 0;
        int morale = 0;
    };
    int currentTurn() const;
    std::map<int, TraitEffects> readTraitEffects() const;
    // Walks the ready talents; answers whether the captain's Charisma holds.
    bool applyTalents(KVEZoneCrewResultModel* record, int& baseMorale, int& penalty);
    void revealTrait(KVEZoneCrewResultModel* record, KVEGameCharacterModel* member, bool& charisma);
    void levelUp(KVEGameCharacterModel* member, KVECharacterLevelModel* level, int raiseEffect);
    void raisePay(KVEGameCharacterModel* member, int raiseEffect);
    void raiseSkills(KVEGameCharacterModel* member);
    void logPayment(int paid, int paidCount, int levelUps, int unpaid);

    KVZoneDelegate& zone;
    KVRegionMap& map;
    std::function<bool()> subScreenOpen;
};
