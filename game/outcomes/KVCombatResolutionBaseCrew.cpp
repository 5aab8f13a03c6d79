#include "game/outcomes/KVCombatResolutionBaseCrew.h"

#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCrewResoReport.h"
#include "models/KVEGameCombatPendingModel.h"

bool KVCombatResolutionBaseCrew::openCrewResult(KVCombatDelegate* delegate, KVRegionMap* map,
                                                const char* analyticsEvent) {
    const int shipId = delegate != nullptr && delegate->getCombatPending() != nullptr
                           ? delegate->getCombatPending()->getCombatShipId()
                           : 0;
    return engine::CCLayer::init() && openResult(delegate, map, analyticsEvent, shipId);
}

void KVCombatResolutionBaseCrew::depart() {
    setInputEnabled(false);
    KVCrewResoReport::removeGroundEnemies(getGameDb(), getPending());
    KVCombatResoBase::depart();
}

void KVCombatResolutionBaseCrew::keyBackClicked() {
    depart();
}

void KVCombatResolutionBaseCrew::onEnterTransitionDidFinish() {
    KVLayerCommandList::onEnterTransitionDidFinish();
    enterWithBlock(resultBlockId());
}

void KVCombatResolutionBaseCrew::playBlockNow() {
    setInputEnabled(false);
    const int faction = KVCrewResoReport::blockFaction(getGameMap(), getGameDb(), getPending()->getCombatFactionId());
    playHeldBlock(resultBlockId(), getGameMap()->getCharacterRank(faction));
}
