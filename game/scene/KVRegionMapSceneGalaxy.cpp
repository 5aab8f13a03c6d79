// The map's openers of the galaxy beyond the quadrant: the galactic map and
// the gate jump, each pushed over the map with a fade while touches are off.
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "game/galacticmap/KVGateJump.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVScreens.h"
#include "game/scene/KVRegionMapScene.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "ui/base/SceneFade.h"

namespace {

void galaxyTouches(bool on) {
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(on);
}

}  // namespace

void KVRegionMapScene::openGalacticMap() {
    if (isGalacticMapOpen()) {
        return;
    }
    galaxyTouches(false);
    if (!KVScreens::open(KVScreenId::GalacticMap, screenArgs(nullptr))) {
        playEffect(24, false);
    }
}

void KVRegionMapScene::jumpGate(KVPendingMapAction& action) {
    if (action.param1 < 1) {
        return;
    }
    galaxyTouches(false);
    KVGateJump* jump = nullptr;
    try {
        jump = KVGateJump::create(action.param1, this);
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("region map: the gate of direction %d cannot be read: %s", action.param1, error.errorMessage());
    }
    if (jump == nullptr) {
        // No gate that way: the map stays as it was, touches on.
        galaxyTouches(true);
        return;
    }
    pushScreenWithFade(jump);
}
