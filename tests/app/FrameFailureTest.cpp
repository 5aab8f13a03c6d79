// A storage error that no screen caught reaches the top of a frame: the game
// goes to the main menu, which says what happened, instead of ending; an
// error of any other kind still ends the program.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "MainMenuFixture.h"
#include "app/AppDelegate.h"
#include "app/KWGMainMenu.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "platform/CCApplication.h"
#include "tests/support/NodeSearch.h"

namespace {

// A screen whose next update raises what its kind names.
class FailingScreen : public engine::CCLayer {
public:
    enum class Kind { Storage, Program };
    explicit FailingScreen(Kind kind) : kind(kind) {}
    void update(float) override {
        if (kind == Kind::Storage) {
            throw CppSQLite3Exception(13, "database or disk is full");
        }
        throw std::runtime_error("a fault of the program");
    }
    static engine::CCScene* sceneOf(Kind kind) {
        auto* screen = new FailingScreen(kind);
        screen->init();
        screen->autorelease();
        screen->scheduleUpdate();
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChildKeepZ(screen);
        return scene;
    }

private:
    Kind kind;
};

class FrameFailureTest : public mainmenutest::MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        ASSERT_NE(startMenu(1920, 1080), nullptr);
    }
    engine::CCNode* runningMenu() {
        engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
        return scene != nullptr ? scene->getChildByTag(kMainMenuTag) : nullptr;
    }
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::CCApplication::runGuardedFrame();
        }
    }
    AppDelegate app;
};

TEST_F(FrameFailureTest, AStorageErrorTakesThePlayerToTheMainMenuWithASentence) {
    engine::CCDirector::sharedDirector()->replaceScene(FailingScreen::sceneOf(FailingScreen::Kind::Storage));
    ASSERT_NO_THROW(runFrames(3));
    engine::CCNode* menu = runningMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_THROW(runFrames(3));
    bool told = false;
    for (const std::string& text : labelTextsUnder(engine::CCDirector::sharedDirector()->getRunningScene())) {
        told = told || text.rfind("The game could not read or write one of its files", 0) == 0;
    }
    EXPECT_TRUE(told);
}

TEST_F(FrameFailureTest, AnyOtherErrorStillEndsTheProgram) {
    engine::CCDirector::sharedDirector()->replaceScene(FailingScreen::sceneOf(FailingScreen::Kind::Program));
    EXPECT_THROW(runFrames(3), std::runtime_error);
    // The program would end here; the test stops the failing screen and lets
    // the director finish a frame so the stage closes cleanly.
    engine::CCDirector::sharedDirector()->getRunningScene()->cleanup();
    runFrames(1);
}

}  // namespace
