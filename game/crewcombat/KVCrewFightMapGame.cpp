/*
 * Answers a crew fight's questions from the region map and passes the fight's results back to it.
 * The object keeps little of its own: a retained fight row and two optional hooks, while crew,
 * captain, ship and region are asked of the map at each call, so answers follow the map's present
 * state. The row has to be set before the fight opens, since the opening steps read it without a
 * null check. The hooks may stay unset, and the fight then runs without what a screen would add.
 */
#include "game/crewcombat/KVCrewFightMapGame.h"

#include "db/KWGDataDb.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"

namespace {

constexpr int kSurvivorTraitAction = 49;

}  // namespace

KVCrewFightMapGame::~KVCrewFightMapGame() {
    if (row != nullptr) {
        row->release();
    }
}

// The new row is retained before the old one is released, so setting the same row again cannot
// destroy it in between. Passing null just lets go of the current row.
void KVCrewFightMapGame::setFightRow(KVEGameCombatPendingModel* fightRow) {
    if (fightRow != nullptr) {
        fightRow->retain();
    }
    if (row != nullptr) {
        row->release();
    }
    row = fightRow;
}

int KVCrewFightMapGame::configValue(int configId) {
    return map.getConfigValue(configId);
}

// Null both when the ship has no crew list and when the id is not in it; loading the fight relies
// on that to drop a member who has left.
KVEGameCharacterModel* KVCrewFightMapGame::crewMember(int gameCharacterId) {
    engine::CCDictionary* crew = map.getShipSprite()->getCrew();
    return crew != nullptr ? static_cast<KVEGameCharacterModel*>(crew->objectForIntKey(gameCharacterId)) : nullptr;
}

KVEGameCharacterModel* KVCrewFightMapGame::captain() {
    return map.getShipSprite()->getCaptain();
}

int KVCrewFightMapGame::shipId() {
    return map.getShipSprite()->getShip()->getId();
}

int KVCrewFightMapGame::hostilityLevel() {
    return map.hostilityLevel();
}

KVECharacterRankModel* KVCrewFightMapGame::rankWith(int factionId) {
    return map.getCharacterRank(factionId);
}

// Ends in one of four ways: nothing for a missing block or failed conditions, effects alone for an
// "Event", or the block handed to the player hook.
void KVCrewFightMapGame::playOpeningBlock(int blockId) {
    KVEBlock2Model* block = map.getDataDb()->readBlock2(blockId);
    if (block == nullptr || block->getId() == -1) {
        return;
    }
    KVEMapQuadrantModel* quadrant = map.getCurrentQuadrant();
    // The rank is looked up for the faction of the present quadrant, or faction 0 where there is
    // none. The same rank serves the conditions, the effects and the hook.
    KVECharacterRankModel* rank = map.getCharacterRank(quadrant != nullptr ? quadrant->getFactionId() : 0);
    if (!blockPreconditionsMet(block, map.gameContext(), &map, rank, nullptr)) {
        return;
    }
    if (block->getEventType() == "Event") {
        applyBlockPostEffects(block, map.gameContext(), &map, rank, nullptr);
        return;
    }
    // Calling an empty std::function throws, so an unset hook is passed over.
    if (playBlock) {
        playBlock(block->getId(), rank);
    }
}

int KVCrewFightMapGame::deathSave(KVEGameCharacterModel* member) {
    return map.crewTraitBonus(member->getGameCharacterId());
}

void KVCrewFightMapGame::storyCharacterFell(KVEGameCharacterModel* member) {
    map.applyBlockCode(member);
}

// The death is recorded and committed before the hook runs, so whatever the hook opens or closes
// comes after the commit.
void KVCrewFightMapGame::captainDied() {
    map.killCaptain("Killed in crew combat.");
    map.commitGame();
    if (afterCaptainDied) {
        afterCaptainDied();
    }
}

void KVCrewFightMapGame::recoverGear(KVEGameCharacterModel* member) {
    map.recoverCrewGear(member->getGameCharacterId());
}

// Once removed, crewMember no longer finds this id. Without a crew list there is nothing to do.
void KVCrewFightMapGame::leaveCrew(KVEGameCharacterModel* member) {
    if (engine::CCDictionary* crew = map.getShipSprite()->getCrew()) {
        crew->removeObjectForIntKey(member->getGameCharacterId());
    }
}

void KVCrewFightMapGame::scoreRaised(KVEGameScoreModel* score) {
    map.checkAwards(score);
}

void KVCrewFightMapGame::memberSurvived(KVEGameCharacterModel* member) {
    map.checkCrewTraits(member, kSurvivorTraitAction, 0);
}

int KVCrewFightMapGame::medicalRating() {
    KVEShipComponentModel* summary = map.getShipSprite()->getComponentSummary();
    return summary != nullptr ? summary->getMedicalRating() : 0;
}

int KVCrewFightMapGame::regionId() {
    return map.getCurrentRegion() != nullptr ? map.getCurrentRegion()->getId() : 0;
}

void KVCrewFightMapGame::commit() {
    map.commitGame();
}
