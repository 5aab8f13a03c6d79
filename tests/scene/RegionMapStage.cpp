#include "RegionMapStage.h"

#include <cmath>
#include <filesystem>

#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXTiledMap.h"
#include "game/map/KVScreens.h"
#include "game/orbit/KVWorldOrbit.h"
#include "tests/support/NodeSearch.h"
#include "game/zone/KVZone.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/StartSheets.h"
#include "tests/support/launch/LaunchedCaptain.h"

using engine::CCPoint;

namespace {

const float kStageWidth = 1742;
const float kStageHeight = 980;

void runOn(const std::string& path, const std::string& key, const std::string& sql) {
    CppSQLite3DB db;
    openKeyed(db, path, key);
    db.execute(sql.c_str());
}

}  // namespace

void RegionMapStage::SetUp() {
    gameId = launchFirstTemplateCaptain("Wren Calder");
    ASSERT_GT(gameId, 0);
    // The captain's opening story blocks would play over the map on its first
    // turn; these tests drive the map alone.
    runOn(KWGGameDb::gameDbPath(gameId), KVEDbKeys::save(), "DELETE FROM GameBlock WHERE turn = -1;");
    ASSERT_NO_FATAL_FAILURE(openStage(kStageWidth, kStageHeight, true));
    // The checks look at the moments reached, not the frames between.
    setAdvanceUnseen(true);
    ASSERT_NO_FATAL_FAILURE(loadSheets(startSheets()));
    // The orbit the map opens, and a landed zone's hub over it, as the app
    // installs them.
    KVScreens::install(KVScreenId::Orbit, KVWorldOrbit::make);
    KVScreens::install(KVScreenId::ZoneHub, KVZone::make);
}

void RegionMapStage::TearDown() {
    // Screens the map pushed (the orbit) go first, so the map is cleaned up
    // as the running scene when the director ends; one still fading in is
    // let in first, or the director would end holding it as the next scene.
    if (map != nullptr) advance(1.0f);
    if (map != nullptr && engine::CCDirector::sharedDirector()->getRunningScene() != map->getParent()) {
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
    }
    map = nullptr;
    closeStage();
    KVScreens::uninstall(KVScreenId::Orbit);
    KVScreens::uninstall(KVScreenId::ZoneHub);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

void RegionMapStage::openMap() {
    engine::CCScene* scene = KVRegionMapScene::scene();
    ASSERT_NE(scene, nullptr);
    map = static_cast<KVRegionMapScene*>(scene->getChildren()->objectAtIndex(0));
    runScene(scene);
    // Touches come on after 1 s; the quadrant's banner holds the queue 2.4 s.
    advance(3.0f);
}

int RegionMapStage::committed(const std::string& sql) {
    CppSQLite3DB db;
    openLaunchedSave(db, gameId);
    return db.queryInt(sql.c_str(), -99);
}

void RegionMapStage::changeGalaxy(const std::string& sql) {
    for (const auto& entry : std::filesystem::directory_iterator(TemporaryHome::documents())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("map_", 0) == 0 && entry.path().extension() == ".db") {
            runOn(entry.path().string(), KVEDbKeys::map(), sql);
        }
    }
}

void RegionMapStage::changeGameData(const std::string& sql) {
    runOn(KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data(), sql);
}

CCPoint RegionMapStage::shipTile() {
    return CCPoint(static_cast<float>(ship()->getTileX()), static_cast<float>(ship()->getTileY()));
}

CCPoint RegionMapStage::openTileAway(float minDistance) {
    const engine::CCSize size = map->getTileMap()->getMapSize();
    const CCPoint from = shipTile();
    for (int y = 2; y < static_cast<int>(size.height) - 2; ++y) {
        for (int x = 2; x < static_cast<int>(size.width) - 2; ++x) {
            bool clear = true;
            for (int dy = -2; dy <= 2 && clear; ++dy) {
                for (int dx = -2; dx <= 2 && clear; ++dx) {
                    const CCPoint t(static_cast<float>(x + dx), static_cast<float>(y + dy));
                    clear = map->getWorldLayer()->tileGIDAt(t) == 0 && map->getGateLayer()->tileGIDAt(t) == 0;
                }
            }
            // Nor under a world's name, where a tap means the world.
            const CCPoint centre = map->tileToPosition(CCPoint(static_cast<float>(x), static_cast<float>(y)));
            for (engine::CCLabelBMFont* name : childrenOf<engine::CCLabelBMFont>(map->getMarksLayer())) {
                clear = clear && !name->boundingBox().containsPoint(centre);
            }
            const float d = std::hypot(x - from.x, y - from.y);
            if (clear && d >= minDistance && d < minDistance + 4) {
                return CCPoint(static_cast<float>(x), static_cast<float>(y));
            }
        }
    }
    ADD_FAILURE() << "no open tile on the map";
    return from;
}

CCPoint RegionMapStage::worldTileAway() {
    const engine::CCSize size = map->getTileMap()->getMapSize();
    const CCPoint from = shipTile();
    for (int y = 0; y < static_cast<int>(size.height); ++y) {
        for (int x = 0; x < static_cast<int>(size.width); ++x) {
            const CCPoint t(static_cast<float>(x), static_cast<float>(y));
            if (map->getWorldLayer()->tileGIDAt(t) != 0 && std::hypot(x - from.x, y - from.y) >= 3) {
                return t;
            }
        }
    }
    ADD_FAILURE() << "no world away from the ship";
    return from;
}

void RegionMapStage::tapTile(const CCPoint& tile) {
    tap(map->getTileMap()->convertToWorldSpace(map->tileToPosition(tile)));
}

void RegionMapStage::flyUntilStopped(float seconds) {
    for (float waited = 0; waited < seconds && ship()->isMoving(); waited += 0.25f) {
        advance(0.25f);
    }
}

void RegionMapStage::letQueueRunOut(float seconds) {
    for (float waited = 0; waited < seconds && !map->isActionQueueIdle(); waited += 0.25f) {
        advance(0.25f);
    }
}
