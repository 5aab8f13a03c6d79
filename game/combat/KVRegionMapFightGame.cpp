/*
 * Answers a ship fight's calls by passing them to the region map, which is asked for the crew,
 * story, awards, region and save. Members are passed on by id where the map wants one, and a
 * missing standing or region becomes 0. The state kept here is the map pointer and whether the
 * save's files are held, which the destructor uses to let them go.
 */
#include "game/combat/KVRegionMapFightGame.h"

#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3Exception.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVBlockRules.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVERegionModel.h"
#include "platform/base/CCLog.h"

namespace {

// The talent code a survivor's traits answer to.
constexpr int kSurvivorTraitCode = 49;

}  // namespace

KVRegionMapFightGame::~KVRegionMapFightGame() {
    try {
        // This works through the map, so the map must still exist here. An error escaping a
        // destructor would end the program, so a database error is logged instead.
        holdSave(false);
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("ship fight: the save's files could not be let go: %s", error.errorMessage());
    }
}

void KVRegionMapFightGame::giveXpToRandomCrew(int amount, int picks) {
    map->giveXpToRandomCrew(amount, picks);
}

void KVRegionMapFightGame::giveCrewXp(int characterId, int amount) {
    map->giveCrewXp(characterId, amount);
}

int KVRegionMapFightGame::deathSaveChance(KVEGameCharacterModel* member) {
    return map->crewTraitBonus(member->getGameCharacterId());
}

void KVRegionMapFightGame::recoverGear(int characterId) {
    map->recoverCrewGear(characterId);
}

void KVRegionMapFightGame::storyCharacterDied(KVEGameCharacterModel* member) {
    map->applyBlockCode(member);
}

void KVRegionMapFightGame::memberSurvived(KVEGameCharacterModel* member) {
    map->checkCrewTraits(member, kSurvivorTraitCode, 0);
}

void KVRegionMapFightGame::scoreRaised(KVEGameScoreModel* score) {
    map->checkAwards(score);
}

int KVRegionMapFightGame::factionStanding(int factionId) {
    KVECharacterRankModel* rank = map->getCharacterRank(factionId);
    return rank != nullptr ? rank->getRep() : 0;
}

bool KVRegionMapFightGame::blockHolds(KVEBlock2Model* block, int factionId) {
    return blockPreconditionsMet(block, map->gameContext(), map, map->getCharacterRank(factionId), nullptr);
}

int KVRegionMapFightGame::regionId() {
    KVERegionModel* region = map->getCurrentRegion();
    return region != nullptr ? region->getId() : 0;
}

void KVRegionMapFightGame::commit() {
    map->commitGame();
}

void KVRegionMapFightGame::holdSave(bool held) {
    if (held == saveHeld || map->getGameDb() == nullptr) {
        return;
    }
    // The flag changes only after this returns: if it throws, a later call with the same value
    // tries again.
    map->getGameDb()->holdLocks(held);
    saveHeld = held;
}
