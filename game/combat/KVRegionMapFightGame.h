// The running game's part in a ship fight, answered from the region map:
// its crew, story, awards, standings, region and save. The ship combat
// screen hands one to its fight; a fight run without a screen on a
// launched game can use one too.
#pragma once

#include "game/combat/KVShipFightGame.h"

class KVRegionMap;

class KVRegionMapFightGame : public KVShipFightGame {
public:
    // The map is not retained: it outlives the fight.
    explicit KVRegionMapFightGame(KVRegionMap* map) : map(map) {}
    // Lets the save's files go if the fight still holds them.
    ~KVRegionMapFightGame() override;
    KVRegionMapFightGame(const KVRegionMapFightGame&) = delete;
    KVRegionMapFightGame& operator=(const KVRegionMapFightGame&) = delete;

    void giveXpToRandomCrew(int amount, int picks) override;
    void giveCrewXp(int characterId, int amount) override;
    int deathSaveChance(KVEGameCharacterModel* member) override;
    void recoverGear(int characterId) override;
    void storyCharacterDied(KVEGameCharacterModel* member) override;
    void memberSurvived(KVEGameCharacterModel* member) override;
    void scoreRaised(KVEGameScoreModel* score) override;
    int factionStanding(int factionId) override;
    bool blockHolds(KVEBlock2Model* block, int factionId) override;
    int regionId() override;
    void commit() override;
    void holdSave(bool held) override;

private:
    KVRegionMap* map;       // not retained
    bool saveHeld = false;  // the save's files kept locked between commits
};
