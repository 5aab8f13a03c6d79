/*
 * Opens a crew fight's result, plays its story block on entry and clears the ground enemies on
 * leaving; derived screens choose the block through resultBlockId.
 */
#include "game/outcomes/KVCombatResolutionBaseCrew.h"

#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCrewResultRules.h"
#include "models/KVEGameCombatPendingModel.h"

bool KVCombatResolutionBaseCrew::openCrewResult(int fightId, KVRegionMap* map, const char* analyticsEvent) {
    // The event tells the ship the fight was fought aboard (0 on the ground).
    const int shipId = map != nullptr ? map->getGameDb()->readGameCombatPending(fightId)->getCombatShipId() : 0;
    // The layer is initialised first because openResult reads its content size.
    return engine::CCLayer::init() && openResult(fightId, map, analyticsEvent, shipId);
}

void KVCombatResolutionBaseCrew::depart() {
    setInputEnabled(false);
    // Must come before the base depart, which deletes the pending row these records work on and
    // commits the game, saving both changes together.
    fightEndRecords().removeGroundEnemies();
    KVCombatResoBase::depart();
}

void KVCombatResolutionBaseCrew::keyBackClicked() {
    depart();
}

void KVCombatResolutionBaseCrew::onEnterTransitionDidFinish() {
    KVLayerCommandList::onEnterTransitionDidFinish();
    // Runs on every entry, including the return from the block's scene; enterWithBlock tells them
    // apart.
    enterWithBlock(resultBlockId());
}

void KVCombatResolutionBaseCrew::playBlockNow() {
    setInputEnabled(false);
    const int faction = KVCrewResultRules::blockFaction(getGameDb(), getGameMap()->getLocalFactionId(),
                                                        getPending()->getCombatFactionId());
    playHeldBlock(resultBlockId(), getGameMap()->getCharacterRank(faction));
}
