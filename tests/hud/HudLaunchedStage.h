// A launched captain's game for the HUD tests, headless: the director on a
// stage of the test's size with every generated sheet, an empty running
// scene to put the HUD on, and the recording controller opened as the scene
// opens it. Also reads which sheet frame a sprite shows. Header only.
#pragma once

#include <string>

#include "engine/CCPoolManager.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "tests/hud/HudRecordingMap.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/map/LaunchedGameFixture.h"

class HudLaunchedStage : public LaunchedGameFixture<HudRecordingMap>, protected HeadlessStage {
protected:
    // The desktop design size (full layouts); tests may open another.
    virtual engine::CCSize stageSize() const { return engine::CCSize(1742, 980); }

    void SetUp() override {
        const engine::CCSize size = stageSize();
        ASSERT_NO_FATAL_FAILURE(openStage(size.width, size.height, true));
        // The checks look at the moments reached, not the frames between.
        setAdvanceUnseen(true);
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        LaunchedGameFixture<HudRecordingMap>::SetUp();
    }
    void TearDown() override {
        closeStage();
        LaunchedGameFixture<HudRecordingMap>::TearDown();
    }

    // True when the sprite draws the named frame of a loaded sheet.
    static bool showsFrame(engine::CCSprite* sprite, const std::string& frame) {
        engine::CCSpriteFrame* expected =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str());
        return sprite != nullptr && expected != nullptr && sprite->getTexture() == expected->getTexture() &&
               sprite->getTextureRect().equals(expected->getRect());
    }
};
