// What the story-block engine hands back to the region map: the game's part
// of a block's preconditions (the special precondition codes, item counts
// and free places aboard) and of its effects (crew leaving, the post codes
// to the era events, items gained and lost, experience, the captain's log,
// map marks), and the zone search that story content, travel events and
// contact creation share. It answers the precondition codes' questions
// (KVStoryConditions) from the captain's save.
#pragma once

#include "game/world/KVStoryConditionPort.h"

class KVEBlock2Model;
class KVEGameCharacterModel;
class KVEMapZoneModel;
class KVRegionMap;

class KVMapStoryCallbacks : public virtual KVStoryConditionPort {
public:
    explicit KVMapStoryCallbacks(KVRegionMap& map) : map(map) {}

    bool blockRequirementsMet(KVEBlock2Model* block);
    void applyBlockEffects(KVEBlock2Model* block);
    // The special precondition code test (codes not listed pass).
    bool codeTestPasses(int code, int argument);
    // A random qualifying zone of the faction, searched outward from the
    // current quadrant; null when no zone of the galaxy qualifies.
    KVEMapZoneModel* pickZoneByFactionDistance(int factionId, int zoneTypeFilter, int distance, int contactType);

    bool flagSet(int flag) override;
    int flagStatus(int flag) override;
    bool flagStatusAbove(int flag, int value) override;
    bool flagStatusIs(int flag, int value) override;
    void setFlag(int flag, int value) override;
    void removeFlag(int flag) override;
    bool landed() override;
    bool zoneWild() override;
    int zoneFaction() override;
    bool zoneAbove(KVStoryZoneRating rating, int floor) override;
    bool zoneHasContactOfType(int contactType) override;
    int currentRegion() override;
    int money() override;
    int freeHold() override;
    int guestsAboard() override;
    int guestRoom() override;
    int captainLevel() override;
    bool warrantAmbushRunning() override;
    void raiseScore(int scoreType, int amount) override;
    void gainReputation(int factionId, int amount) override;
    int randomBelow(int count) override;
    bool randomCoin() override;

private:
    bool itemsHeld(KVEBlock2Model* block);
    bool freePlaceTest(int value);
    int prisonersAboard();
    // The landed zone; null when the ship is not landed.
    KVEMapZoneModel* landedZone();
    void applyItems(int itemId, int itemType, int count);
    void removeOneItem(int itemId, int itemType);
    bool takeItemFromCrew(int itemId, int itemType);
    bool zoneQualifies(KVEMapZoneModel* zone, int zoneTypeFilter, int contactType);
    KVEMapZoneModel* completeZone(KVEMapZoneModel* zone);

    KVRegionMap& map;
};
