#include "ZoneHubStage.h"

#include "db/KVEDbKeys.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "models/KVEMapZoneModel.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/zone/TownZone.h"

NotingZone* NotingZone::create(int zoneId, KVRegionMap* regionMap) {
    auto* zone = new NotingZone();
    if (!zone->init(zoneId, regionMap)) {
        delete zone;
        return nullptr;
    }
    zone->autorelease();
    return zone;
}

engine::CCNode* NotingZone::createRefuelRepairScreen(bool repair) {
    ++starportScreens;
    repairView = repair;
    return KVZone::createRefuelRepairScreen(repair);
}

engine::CCNode* NotingZone::createExchangeScreen(bool sell) {
    ++exchangeScreens;
    sellSide = sell;
    return KVZone::createExchangeScreen(sell);
}

void ZoneHubStage::SetUp() {}

void ZoneHubStage::TearDown() {
    // Hubs pushed over one another go first: the director cleans up only
    // the running scene when it ends.
    if (engine::CCDirector::sharedDirector()->getRunningScene() != nullptr) {
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
    }
    closeStage();
    map.reset();
    platform::Device::setCurrent(nullptr);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

void ZoneHubStage::openGame(float width, float height, const char* deviceName) {
    platform::Device::setCurrent(deviceName == nullptr ? nullptr : platform::DeviceProfile::named(deviceName));
    ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
    KVXCoreDb core;
    KWGDataDb data;
    core.open();
    data.open(false);
    ASSERT_GT(launchFirstTemplateCaptain(core, data, "Wren Calder"), 0);
    data.close();
    core.close();
    map = std::make_unique<CrewServicesRegionMap>();
    map->openLikeTheScene();
    ASSERT_NE(map->getShipSprite(), nullptr);
}

int ZoneHubStage::townZoneId() {
    return townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
}

NotingZone* ZoneHubStage::openHub(int zoneId) {
    NotingZone* hub = NotingZone::create(zoneId, map.get());
    if (hub == nullptr) {
        return nullptr;
    }
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(hub);
    engine::CCDirector::sharedDirector()->pushScene(scene);
    advance(0.5f);
    return hub;
}

int ZoneHubStage::committed(const std::string& sql) {
    map->commitGame();
    CppSQLite3DB db;
    db.open(KWGGameDb::gameDbPath(map->getGameDb()->getGameId()));
    const std::string key = KVEDbKeys::save();
    db.setKey(key.data(), static_cast<int>(key.size()));
    return db.queryInt(sql.c_str(), -99);
}
