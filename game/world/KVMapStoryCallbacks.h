// What the story-block engine hands back to the region map: the game's part
// of a block's preconditions (the special precondition codes, item counts
// and free places aboard) and of its effects (crew leaving, the post codes
// to the era events, items gained and lost, experience, the captain's log,
// map marks), and the zone search that story content, travel events and
// contact creation share.
#pragma once

class KVEBlock2Model;
class KVEGameCharacterModel;
class KVEMapZoneModel;
class KVRegionMap;

class KVMapStoryCallbacks {
public:
    explicit KVMapStoryCallbacks(KVRegionMap& map) : map(map) {}

    bool blockRequirementsMet(KVEBlock2Model* block);
    void applyBlockEffects(KVEBlock2Model* block);
    // The special precondition code test (codes not listed pass).
    bool codeTestPasses(int code, int argument);
    // A random qualifying zone of the faction, searched outward from the
    // current quadrant; null when no zone of the galaxy qualifies.
    KVEMapZoneModel* pickZoneByFactionDistance(int factionId, int zoneTypeFilter, int distance, int contactType);

private:
    bool itemsHeld(KVEBlock2Model* block);
    bool freePlaceTest(int value);
    int guestsAboard();
    int prisonersAboard();
    // The landed zone; null when the ship is not landed.
    KVEMapZoneModel* landedZone();
    bool landedInFactionRange();
    bool notLandedOrCivilFactionZone();
    bool coalitionVoteCode(int code);
    bool comparePowerStruggle(bool militaryTest, int first, int second);
    void applyItems(int itemId, int itemType, int count);
    void removeOneItem(int itemId, int itemType);
    bool takeItemFromCrew(int itemId, int itemType);
    bool zoneQualifies(KVEMapZoneModel* zone, int zoneTypeFilter, int contactType);
    KVEMapZoneModel* completeZone(KVEMapZoneModel* zone);

    KVRegionMap& map;
};
