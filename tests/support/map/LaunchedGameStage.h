// A launched captain's game (see LaunchedGameFixture) on a headless stage:
// the test opens the stage at a design size, with the phone or tablet device
// in force for theirs, every generated sheet loaded and an empty scene
// running, and then launches the captain and opens the controller; the story
// block player's maker is installed as the app installs it. Tearing down
// lets a fade on top hand over, pops the scenes, closes the stage and the
// game, uninstalls the maker and puts the device back. Header only.
#pragma once

#include "engine/CCDirector.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVScreens.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/map/CrewServicesRegionMap.h"
#include "tests/support/map/LaunchedGameFixture.h"

template <class Controller = CrewServicesRegionMap>
class LaunchedGameStage : public LaunchedGameFixture<Controller>, protected HeadlessStage {
protected:
    void SetUp() override {}
    void TearDown() override {
        if (engine::CCDirector::sharedDirector()->getRunningScene() != nullptr) {
            finishTransition();
            engine::CCDirector::sharedDirector()->popToRootScene();
            frames(2);
        }
        closeStage();
        beforeGameCloses();
        LaunchedGameFixture<Controller>::TearDown();
        KVBlockPlayerScreen::uninstall();
        if (deviceSet) {
            platform::Device::setCurrent(nullptr);
        }
    }

    // Opens the stage at a size (the named device in force; null for the
    // desktop), loads the sheets and launches the captain.
    void openGame(float width, float height, const char* deviceName) {
        if (deviceName != nullptr) {
            platform::Device::setCurrent(platform::DeviceProfile::named(deviceName));
            deviceSet = true;
        }
        ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
        // The checks look at the moments reached, not the frames between.
        setAdvanceUnseen(true);
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        KVBlockPlayerScreen::install();
        ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture<Controller>::SetUp());
    }

    // Lets go of what the stage keeps beside the game, once the stage is
    // closed and before the game closes.
    virtual void beforeGameCloses() {}

    bool deviceSet = false;
};
