// The fixture of the roller's and the stash's screen tests: a launched
// captain's game open in the crew-services controller, with the draw key
// bound (D, code 68, to hotkey 6001) the way the scene binds the saved
// shortcuts, and the headless stage with the generated sheets. Header only.
#pragma once

#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/map/LaunchedGameFixture.h"

class RollerTestMap : public CrewServicesRegionMap {
public:
    void bindKey(int keyCode, int option, const char* name) {
        hotkeyCommands[keyCode] = option;
        hotkeyNames[option] = name;
    }
};

constexpr int kRollerDrawKey = 68;

class RollerScreenFixture : public LaunchedGameFixture<RollerTestMap>, protected HeadlessStage {
protected:
    void SetUp() override { openAt(1742, 980); }
    void TearDown() override {
        closeStage();
        LaunchedGameFixture::TearDown();
    }
    void openAt(float width, float height) {
        ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
        // The checks look at the moments reached, not the frames between.
        setAdvanceUnseen(true);
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture::SetUp());
        map->bindKey(kRollerDrawKey, 6001, "D");
    }
    // A screen in its own scene, pushed and settled.
    engine::CCNode* pushSettled(engine::CCNode* screen) {
        engine::CCScene* pushed = engine::CCScene::create();
        pushed->addChildKeepZ(screen);
        director->pushScene(pushed);
        advance(1.2f);
        return screen;
    }
};
