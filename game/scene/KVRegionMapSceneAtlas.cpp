// The region map's Zore atlas: the HUD's atlas button and shortcut queue it,
// and the pump lays it over the map in the HUD's overlay panel, reporting to
// the map (which flashes the tiles the atlas asks for).
#include "game/hud/KVRegionMapHud.h"
#include "game/map/KVScreens.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEMapQuadrantModel.h"
#include "ui/lists/KVLayerHalfTableBase.h"

void KVRegionMapScene::openWorldList(KVPendingMapAction& action) {
    if (hud == nullptr || hud->isOverlayOpen()) {
        return;
    }
    KVScreenArgs args = screenArgs(nullptr);
    args.id = action.param1;
    args.mode = 1;
    auto* atlas = dynamic_cast<KVLayerHalfTableBase*>(KVScreens::make(KVScreenId::WorldList, args));
    if (atlas == nullptr) {
        return;
    }
    hud->addOverlay(atlas, static_cast<int>(atlas->getTableFrameSize().width), kHudTabList);
}

void KVRegionMapScene::openShellScreen(KVScreenId id) {
    if (hud != nullptr) {
        hud->openShellScreen(id);
    }
}

// A list the HUD lays over the map in its overlay panel (mode 1), reporting
// to the map; one without a maker yet says so through the registry.
void KVRegionMapScene::openHudList(KVScreenId id) {
    if (hud == nullptr || hud->isOverlayOpen()) {
        return;
    }
    KVScreenArgs args = screenArgs(nullptr);
    args.mode = 1;
    args.id = getCurrentQuadrant() != nullptr ? getCurrentQuadrant()->getId() : -1;
    auto* list = dynamic_cast<KVLayerHalfTableBase*>(KVScreens::make(id, args));
    if (list == nullptr) {
        return;
    }
    hud->addOverlay(list, static_cast<int>(list->getTableFrameSize().width), kHudTabList);
}
