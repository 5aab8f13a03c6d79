// The world simulation and the story's callbacks of the region map: the
// eras, the rumor lifecycle, conflicts, the story-block engine's tests and
// effects, the zone picker and the numbered story events, each handed to
// the world-simulation class that owns it.
#include "game/scene/KVRegionMapScene.h"
#include "game/hud/KVRegionMapHud.h"
#include "models/KVEBlock2Model.h"
#include "game/world/KVFactionConflicts.h"
#include "game/world/KVRumorLifecycle.h"
#include "game/world/KVStoryFlags.h"

int KVRegionMapScene::getCurrentEra() {
    return KVStoryFlags(*getGameDb()).currentEra();
}
bool KVRegionMapScene::hasEraOccurred(int kind) {
    return KVStoryFlags(*getGameDb()).hasEraOccurred(kind);
}
KVEMapZoneModel* KVRegionMapScene::pickZoneByFactionDistance(int factionId, int zoneTypeFilter, int distance,
                                                             int contactType) {
    return storyCallbacks.pickZoneByFactionDistance(factionId, zoneTypeFilter, distance, contactType);
}
void KVRegionMapScene::runRumorLifecycle() {
    KVRumorLifecycle(*this).run(getActiveQuadrantCount());
}
bool KVRegionMapScene::blockRequirementsMet(KVEBlock2Model* block) {
    return storyCallbacks.blockRequirementsMet(block);
}
void KVRegionMapScene::applyBlockEffects(KVEBlock2Model* block) {
    storyCallbacks.applyBlockEffects(block);
    // A block's gold reaches the tray at once: the opening's is paid after
    // the HUD was built.
    if (block != nullptr && block->getPostGold() != 0 && hud != nullptr) hud->refreshTray();
}
void KVRegionMapScene::runEraEvent(int code, int argument) {
    eraEvents.run(code, argument);
}
void KVRegionMapScene::resolveConflict(KVEGameConflictModel* conflict) {
    KVFactionConflicts(*this).resolveConflict(conflict);
}
