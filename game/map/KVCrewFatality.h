// What happens when a crew member's health reaches 0: knocked out, saved by
// a Revenant trait, the captain's death ending the game, a survival roll, or
// death with its score, gear, log lines and story consequences; and the
// story-block state a departing story character leaves behind. The region
// map scene forwards its fatality operations here.
#pragma once

class KVEGameCharacterModel;
class KVRegionMap;

class KVCrewFatality {
public:
    explicit KVCrewFatality(KVRegionMap& map) : map(map) {}

    // 1 when the member died or the game ended, else 0 (null: 0). The caller
    // rebuilds the ship's jobs after a 1.
    int resolveCrewFatality(KVEGameCharacterModel* member);
    // What a story character's death starts (KVStoryActs::storyCrewLost);
    // 1 when it plays a scene of its own.
    int applyBlockCode(KVEGameCharacterModel* member);

private:
    bool isKnockedOut(const KVEGameCharacterModel* member);
    bool revenantSaves(KVEGameCharacterModel* member);
    void killTheCaptain();
    void pullThrough(KVEGameCharacterModel* member);
    void die(KVEGameCharacterModel* member);
    void writeCaptainsLog(const char* text, int entryType);
    int currentTurn();

    KVRegionMap& map;
};
