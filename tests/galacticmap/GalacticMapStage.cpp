#include "GalacticMapStage.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "game/galacticmap/KVGateJump.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/support/launch/LaunchedCaptain.h"

void GalacticMapStage::openGame(float width, float height, const char* deviceName) {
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
    map = std::make_unique<GalacticRegionMap>();
    map->openLikeTheScene();
    ASSERT_NE(map->getShipSprite(), nullptr);
}

void GalacticMapStage::TearDown() {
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

KVQuadrantMap* GalacticMapStage::openGalacticMap() {
    engine::CCScene* galaxy = KVQuadrantMap::createScene(nullptr, map.get());
    if (galaxy == nullptr) {
        ADD_FAILURE() << "the galactic map was not built";
        return nullptr;
    }
    engine::CCDirector::sharedDirector()->pushScene(galaxy);
    frames(3);
    engine::CCArray* children = galaxy->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* screen = dynamic_cast<KVQuadrantMap*>(children->objectAtIndex(i))) {
            return screen;
        }
    }
    return nullptr;
}

int GalacticMapStage::gateDirection() {
    const int here = map->getCurrentQuadrant()->getId();
    engine::CCDictionary* gates = map->getGameDb()->readMapGatesActive();
    engine::CCDictElement* element = nullptr;
    for (element = gates->firstElement(); element != nullptr; element = element->nextElement()) {
        auto* gate = static_cast<KVEMapGateModel*>(element->getObject());
        if (gate->getQuadrant1_id() == here) {
            return gate->getQuadrant1_dir();
        }
        if (gate->getQuadrant2_id() == here) {
            return gate->getQuadrant2_dir();
        }
    }
    return 0;
}

KVGateJump* GalacticMapStage::openGateJump() {
    KVGateJump* jump = KVGateJump::create(gateDirection(), map.get());
    if (jump == nullptr) {
        ADD_FAILURE() << "the gate jump was not built";
        return nullptr;
    }
    scene->addChild(jump, 1, -1);
    frames(3);
    return jump;
}
