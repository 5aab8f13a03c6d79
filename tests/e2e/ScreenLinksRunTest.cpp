// The star atlas and the galactic map open from everywhere the player asks
// for them: the region map (the HUD's buttons), the
// orbit and the zone hub (their links and keys), all through the screens
// the app installs at start, on the real game in this process.
#include <gtest/gtest.h>

#include "app/KVGameScreens.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/atlas/KVWorldList.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/map/KVScreens.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/LaunchedStageRun.h"

namespace {

constexpr int kLinksAtlasKey = 65;   // A, the atlas shortcut's default key
constexpr int kLinksGalaxyKey = 81;  // Q, the galactic map's

class ScreenLinksRun : public LaunchedStageRun {
protected:
    ScreenLinksRun() : LaunchedStageRun("links-") {}

    void SetUp() override {
        LaunchedStageRun::SetUp();
        KVGameScreens::install();
    }
    void TearDown() override {
        LaunchedStageRun::TearDown();
        KVScreens::uninstallAll();
    }
    // The screen of a class anywhere on the running scene.
    template <class T>
    bool showing() {
        return runningScreen<T>() != nullptr;
    }
    KVWorldOrbit* enterStartOrbit(KVRegionMapScene* map) {
        KWGGameDb* gameDb = map->getGameDb();
        KVPendingMapAction orbit = KVPendingMapAction::make(KVMapActionType::EnterOrbit);
        orbit.param1 = gameDb->readMapPlanetById(gameDb->readGameState(21)->getStateStatus())->getWorldId();
        map->queueMapAction(orbit);
        advance(2.5f);
        return runningScreen<KVWorldOrbit>();
    }
    // Leaves the screen on top and comes back to the one below.
    void back() {
        backKey();
        advance(1.0f);
    }

    TemporaryHome home{"linksrun"};
};

}  // namespace

TEST_F(ScreenLinksRun, TheMapOpensTheAtlasAndTheGalacticMapFromItsHud) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getHud(), nullptr);
    advance(5.0f);  // the first turn's banners and blocks pass
    ASSERT_TRUE(map->isActionQueueIdle());
    map->getHud()->onZoreAtlas(nullptr);
    advance(1.0f);
    EXPECT_TRUE(showing<KVWorldList>());
    keepScreenshot("map-atlas");
    back();
    map->getHud()->onGalacticMap(nullptr);
    advance(1.5f);
    EXPECT_TRUE(showing<KVQuadrantMap>());
    keepScreenshot("map-galaxy");
}

TEST_F(ScreenLinksRun, TheOrbitOpensTheAtlasByItsLinkAndTheGalacticMapByKey) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    KVWorldOrbit* orbit = enterStartOrbit(map);
    ASSERT_NE(orbit, nullptr);
    orbit->openZoreAtlas(nullptr);
    advance(1.0f);
    EXPECT_TRUE(showing<KVWorldList>());
    EXPECT_TRUE(orbit->isOverlayOpen());
    keepScreenshot("orbit-atlas");
    back();
    EXPECT_FALSE(orbit->isOverlayOpen());
    pressKey(kLinksGalaxyKey);
    advance(1.5f);
    EXPECT_TRUE(showing<KVQuadrantMap>());
    keepScreenshot("orbit-galaxy");
}

TEST_F(ScreenLinksRun, TheHubOpensTheAtlasByKeyAndTheGalacticMapByItsLink) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    KVZone* hub = landAtTown(map);
    ASSERT_NE(hub, nullptr);
    advance(1.0f);
    pressKey(kLinksAtlasKey);
    advance(1.0f);
    EXPECT_TRUE(showing<KVWorldList>());
    keepScreenshot("hub-atlas");
    back();
    hub->openGalacticMap(nullptr);
    advance(1.5f);
    EXPECT_TRUE(showing<KVQuadrantMap>());
    keepScreenshot("hub-galaxy");
}
