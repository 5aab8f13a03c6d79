// The region map's Zore atlas: the HUD's atlas button and shortcut queue it,
// and the pump lays it over the map in the HUD's overlay panel, reporting to
// the map (which flashes the tiles the atlas asks for).
#include "db/storage/CppSQLite3Exception.h"
#include "game/atlas/KVWorldList.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/scene/KVRegionMapScene.h"
#include "platform/base/CCLog.h"

void KVRegionMapScene::openWorldList(KVPendingMapAction& action) {
    if (hud == nullptr || hud->isOverlayOpen()) {
        return;
    }
    KVWorldList* atlas = nullptr;
    try {
        atlas = KVWorldList::create(1, action.param1, this);
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("region map: the atlas of quadrant %d cannot be read: %s", action.param1, error.errorMessage());
    }
    if (atlas == nullptr) {
        showToast("The atlas cannot be read right now. Try again later.");
        return;
    }
    atlas->setOverlayDelegate(this);
    hud->addOverlay(atlas, static_cast<int>(atlas->getTableFrameSize().width), kHudTabList);
}
