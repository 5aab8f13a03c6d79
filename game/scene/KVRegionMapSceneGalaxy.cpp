// The map's openers of the galaxy beyond the quadrant: the galactic map and
// the gate jump, each pushed over the map with a fade while touches are off.
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "game/galacticmap/KVGateJump.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVScreens.h"
#include "game/scene/KVRegionMapScene.h"
#include "platform/GameAudio.h"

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
    KVScreenArgs args = screenArgs(nullptr);
    args.id = action.param1;
    if (!KVScreens::open(KVScreenId::GateJump, args)) {
        // No gate that way: the map stays as it was, touches on.
        galaxyTouches(true);
    }
}
