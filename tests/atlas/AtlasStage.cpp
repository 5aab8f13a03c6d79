/*
 * Puts a launched game on a headless stage and opens the atlas over it. SetUp launches the game
 * only; the stage opens when a test asks for a size or device, or else at 1600 by 900 on the first
 * openAtlas call. Two flags record what was opened or set, so that TearDown undoes just that.
 */
#include "AtlasStage.h"

#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/atlas/KVWorldList.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"

void AtlasStage::SetUp() {
    LaunchedGameFixture<AtlasRegionMap>::SetUp();
}

void AtlasStage::openAtlasStage(float width, float height, const char* deviceName) {
    if (deviceName != nullptr) {
        // The device is chosen before the stage opens, so that the stage is built with that
        // profile in place.
        platform::Device::setCurrent(platform::DeviceProfile::named(deviceName));
        deviceSet = true;
    }
    ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
    stageOpen = true;
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
}

void AtlasStage::TearDown() {
    if (stageOpen) {
        closeStage();
    }
    LaunchedGameFixture<AtlasRegionMap>::TearDown();
    if (deviceSet) {
        platform::Device::setCurrent(nullptr);
    }
}

KVWorldList* AtlasStage::openAtlas(int mode) {
    if (!stageOpen) {
        openAtlasStage(1600, 900, nullptr);
    }
    KVWorldList* atlas = KVWorldList::create(mode, map->getCurrentQuadrant()->getId(), map.get());
    if (atlas == nullptr) {
        ADD_FAILURE() << "the atlas was not built";
        return nullptr;
    }
    atlas->setOverlayDelegate(&host);
    scene->addChild(atlas, 1, 9992);
    frames(3);
    return atlas;
}

int AtlasStage::gameState(int type) {
    KVEGameStateModel* state = map->getGameDb()->readGameState(type);
    // An id of -1 marks a state with no row in the save.
    return state->getId() == -1 ? -1 : state->getStateStatus();
}
