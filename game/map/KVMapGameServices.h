// Services of the running game that screens and world events call through
// the region map: requesting a ship combat, creating contacts (generated or
// from story data), killing the captain, and the gates that depend on the
// difficulty, earned unlocks and eras. The region map scene forwards these
// operations here.
#pragma once

#include <string>

class KVEGameConflictModel;
class KVEGameContactModel;
class KVRegionMap;

class KVMapGameServices {
public:
    explicit KVMapGameServices(KVRegionMap& map) : map(map) {}

    // Adds points to the player's conflict tally (with the award check) and
    // to the conflict side of the faction; the row itself is not written.
    void addConflictScore(KVEGameConflictModel* conflict, int factionId, int points);
    // A new contact; an empty name draws one, sexFlag 1/0 or other = random.
    int createContact(int contactTypeId, int factionId, int mapZoneId, const std::string& name, int sexFlag);
    // A contact from a MissionConfig group; -1 when it exists already or the
    // zone is missing.
    int createStoryContact(int groupId, int mapZoneId);
    bool hasPendingCombat();
    bool isDifficultyAtLeast(int level);
    // 1 unlocked, 2 locked, 3 turn met, 4 difficulty too low, 5 score met;
    // -1 above 28.
    int getUnlockState(int unlockId);
    // Stores a pending ship combat (the ship pays the combat fuel); its id.
    int createPendingCombat(int shipId, int hostility, int aiType, int combatState, bool openRouter);
    int getEncounterLevel();
    int eraProgressScore();
    void shiftLastEncounterTurn(int delta);
    // The captain's status 5 and log line are committed with the save before
    // the core database marks the game over; the core write's result.
    int killCaptain(const std::string& epitaph);

private:
    void raiseScore(int scoreType, int points);
    void addContactTrait(int contactId, int traitId, int characterKnows);
    void linkStoryContacts(KVEGameContactModel* contact, int storyContactId, int linkScore);
    bool customGamePasses(int level);
    int currentTurn();

    KVRegionMap& map;
};
