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

    void giveXpToRandomCrew(int amount, int picks) override;
    int deathSaveChance(KVEGameCharacterModel* member) override;
    void recoverGear(int characterId) override;
    void storyCharacterDied(KVEGameCharacterModel* member) override;
    void memberSurvived(KVEGameCharacterModel* member) override;
    void scoreRaised(KVEGameScoreModel* score) override;
    int factionStanding(int factionId) override;
    bool blockHolds(KVEBlock2Model* block, int factionId) override;
    int regionId() override;
    void commit() override;

private:
    KVRegionMap* map;  // not retained
};
