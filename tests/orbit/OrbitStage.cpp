#include "OrbitStage.h"

#include "db/KVEDbKeys.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "rules/KVEShipsLogModel.h"
#include "tests/support/launch/LaunchedCaptain.h"

void OrbitStage::SetUp() {}

void OrbitStage::openGame(float width, float height, const char* deviceName) {
    if (deviceName != nullptr) {
        platform::Device::setCurrent(platform::DeviceProfile::named(deviceName));
        deviceSet = true;
    }
    ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
    core.open();
    data.open(false);
    gameId = launchFirstTemplateCaptain(core, data, "Wren Calder");
    ASSERT_GT(gameId, 0);
    data.close();
    core.close();
    map = std::make_unique<OrbitRegionMap>();
    map->openLikeTheScene();
    ASSERT_NE(map->getShipSprite(), nullptr);
}

void OrbitStage::TearDown() {
    if (engine::CCDirector::sharedDirector()->getRunningScene() != nullptr) {
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
    }
    closeStage();
    map.reset();
    engine::CCPoolManager::sharedPoolManager()->pop();
    if (deviceSet) {
        platform::Device::setCurrent(nullptr);
    }
}

KVEMapPlanetModel* OrbitStage::startWorld() {
    KWGGameDb* gameDb = map->getGameDb();
    return gameDb->readMapPlanetById(gameDb->readGameState(21)->getStateStatus());
}

KVWorldOrbit* OrbitStage::openOrbit() {
    KVWorldOrbit* orbit = KVWorldOrbit::create(startWorld()->getWorldId(), map.get());
    if (orbit == nullptr) {
        ADD_FAILURE() << "the orbit screen was not built";
        return nullptr;
    }
    scene->addChild(orbit, 1, -1);
    frames(3);
    return orbit;
}

int OrbitStage::saved(const std::string& sql) {
    CppSQLite3DB db;
    db.open(KWGGameDb::gameDbPath(gameId));
    const std::string key = KVEDbKeys::save();
    db.setKey(key.data(), static_cast<int>(key.size()));
    return db.queryInt(sql.c_str(), -99);
}

int OrbitStage::committed(const std::string& sql) {
    map->commitGame();
    return saved(sql);
}

void OrbitStage::changeSave(const std::string& sql) {
    map->getGameDb()->commitTransaction();
    CppSQLite3DB db;
    db.open(KWGGameDb::gameDbPath(gameId));
    const std::string key = KVEDbKeys::save();
    db.setKey(key.data(), static_cast<int>(key.size()));
    db.execute(sql.c_str());
    db.close();
    map->getGameDb()->beginTransaction();
}

std::vector<std::string> OrbitStage::logTexts() {
    std::vector<std::string> texts;
    engine::CCArray* history = map->getEventHistory();
    const unsigned int count = history != nullptr ? history->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* entry = static_cast<KVEShipsLogModel*>(history->objectAtIndex(i));
        texts.push_back(entry->getLogEntry() + " | " + entry->getSubtitle() + " | " + entry->getDetail());
    }
    return texts;
}
