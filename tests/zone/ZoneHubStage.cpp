/*
 * Builds the launched game, its region map and the hub scenes that the zone tests run on, and
 * takes them down in order. openGame has to run first, because it creates the map through which
 * the hub and save helpers work. openHub hands the new hub back without storing it, so the caller
 * sets the hub member before settleZone or a rumor setter uses it. The hub subclass notes each
 * screen request, then passes it to the real hub or answers with an empty layer.
 */
#include "ZoneHubStage.h"
#include "engine/CCDictionary.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEGameCharacterModel.h"

#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/zone/TownZone.h"

// A failed init is deleted here, while nothing else owns the object. On success the pool owns it
// until a parent takes it, so the caller adds it to a scene and does not delete it.
NotingZone* NotingZone::create(int zoneId, KVRegionMap* regionMap) {
    auto* zone = new NotingZone();
    if (!zone->init(zoneId, regionMap)) {
        delete zone;
        return nullptr;
    }
    zone->autorelease();
    return zone;
}

// Notes the request and still builds the real panel, so tests can inspect both. The counter grows
// with each request, while repairView keeps just the latest one.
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

engine::CCNode* NotingZone::crewScreen(int code) {
    crewScreens.push_back(code);
    return engine::CCLayer::create();
}

engine::CCNode* NotingZone::createOverlayList(int kind) {
    overlays.push_back(kind);
    return engine::CCLayer::create();
}

void ZoneHubStage::SetUp() {}

void ZoneHubStage::TearDown() {
    // Hubs pushed over one another go first: the director cleans up only
    // the running scene when it ends.
    if (engine::CCDirector::sharedDirector()->getRunningScene() != nullptr) {
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
    }
    // The stage closes while the map is still alive, because its hubs were created with a raw
    // pointer to that map.
    closeStage();
    map.reset();
    platform::Device::setCurrent(nullptr);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

// A fatal assertion returns from this function alone, so callers wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void ZoneHubStage::openGame(float width, float height, const char* deviceName, const std::string& gameData) {
    platform::Device::setCurrent(deviceName == nullptr ? nullptr : platform::DeviceProfile::named(deviceName));
    ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
    // The checks look at the moments reached, not the frames between.
    setAdvanceUnseen(true);
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
    ASSERT_GT(launchFirstTemplateCaptain("Wren Calder"), 0);
    if (!gameData.empty()) {
        // The connection lives in this block only, so it is closed before the map below opens its
        // databases.
        CppSQLite3DB dataFile;
        openKeyed(dataFile, KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data());
        dataFile.execute(gameData.c_str());
    }
    map = std::make_unique<ZoneHubMap>();
    map->openLikeTheScene();
    // The faction ranks, as the scene loads them.
    map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
    ASSERT_NE(map->getShipSprite(), nullptr);
}

int ZoneHubStage::townZoneId() {
    return townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
}

// Each call pushes one more scene, and the hubs below stay alive until they are popped. Returns
// null when init fails, with nothing pushed.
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
    return committedSaveValue(map.get(), sql);
}

void ZoneHubStage::changeSave(const std::string& sql) {
    changeRunningSave(map.get(), sql);
}

namespace {

// Type 0 becomes a row with id -1, meaning no rumor; type 5 becomes id 1 with rumor type 5.
template <typename Rumor>
Rumor* zoneStageRumor(int type) {
    Rumor* rumor = Rumor::create();
    rumor->setId(type == 0 ? -1 : 1);
    rumor->setRumorType(type);
    return rumor;
}

}  // namespace

void ZoneHubStage::setZoneRumor(int type) {
    hub->setZoneRumor(zoneStageRumor<KVERumorZoneModel>(type));
}

void ZoneHubStage::setPlanetRumor(int type) {
    hub->setPlanetRumor(zoneStageRumor<KVERumorPlanetModel>(type));
}

void ZoneHubStage::setQuadrantRumor(int type) {
    hub->setQuadrantRumor(zoneStageRumor<KVERumorQuadrantModel>(type));
}

// Gives tests a neutral start that can be restored between cases. The quadrant rumor and the hull
// are left as they are.
void ZoneHubStage::settleZone() {
    setZoneRumor(0);
    setPlanetRumor(0);
    hub->getFactionRank()->setRep(0);
    hub->getFactionRank()->setRank(1);
    KVMapShipSprite* ship = map->getShipSprite();
    // Half a tank leaves fuel to buy, so refuelling is not refused for a full ship.
    ship->getShip()->setFuel(ship->getShip()->getFuelMax() / 2);
    // The crew's services have nothing to do: no doctor, spice or recruits
    // here, nobody uneasy and everyone paid this turn.
    ship->setCrewUneasy(0);
    hub->getZoneState()->setZoneDoctor(0);
    hub->getZoneState()->setZoneSpice(0);
    hub->getZoneState()->setZoneRecruits(0);
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        static_cast<KVEGameCharacterModel*>(element->getObject())->setPayTurn(map->getGameData()->getTurn());
    }
}

void ZoneHubStage::openQuietTownHub(float width, float height, const char* deviceName) {
    ASSERT_NO_FATAL_FAILURE(openGame(width, height, deviceName));
    const int town = townZoneId();
    ASSERT_GT(town, 0);
    hub = openHub(town);
    ASSERT_NE(hub, nullptr);
    settleZone();
    hub->quietAdvice();
}
