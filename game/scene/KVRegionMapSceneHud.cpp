// The region map's HUD and keyboard: the HUD is built beside the map in the
// same scene, the map's refresh points refresh it, ship's-log entries reach
// its event list, and the map's key hooks go to the keyboard shortcuts.
#include "engine/CCScene.h"
#include "game/hud/KVHudEventList.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/scene/KVRegionMapScene.h"
#include "rules/KVEShipsLogModel.h"

namespace {

constexpr int kRegionHudZ = 1;

}  // namespace

void KVRegionMapScene::attachHud(engine::CCScene* scene) {
    KVRegionMapHud* made = KVRegionMapHud::create(hotkeyNames);
    if (made == nullptr) {
        return;  // the map runs without a HUD
    }
    scene->addChildWithZ(made, kRegionHudZ);
    hud = made;
    hud->setRegionMap(this);
    hud->buildHeader();
    coverHudForBanner();
    shortcuts.setHud(hud);
}

void KVRegionMapScene::coverHudForBanner() {
    if (hud != nullptr) {
        hud->hideContent();
        hud->fadeCurtainIn();
        coverWorldNames(kNamesUnderBanner, true);
    }
}

void KVRegionMapScene::showMutinyAlert() {
    coverHudForBanner();
}

void KVRegionMapScene::keyPressed(int keyCode) {
    shortcuts.keyPressed(keyCode);
}

void KVRegionMapScene::keyReleased(int keyCode) {
    // The map's keys wait while the fuel question is open.
    if (isAskingBeforeVoyage()) {
        return;
    }
    shortcuts.keyReleased(keyCode, hotkeyCommands);
}

void KVRegionMapScene::postHudEventEntry(KVEShipsLogModel* entry, bool now) {
    if (hud == nullptr || hud->getEventList() == nullptr) {
        return;
    }
    hud->getEventList()->addEvent(entry, !now);
    hud->getEventList()->refresh();
}
