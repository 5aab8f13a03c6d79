// A storage error that no screen caught reaches the top of a frame: the game
// goes to the main menu, which says what happened, instead of ending; an
// error of any other kind still ends the program.
#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "MainMenuFixture.h"
#include "app/AppDelegate.h"
#include "app/KWGMainMenu.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionFade.h"
#include "platform/CCApplication.h"
#include "platform/base/FrameClock.h"
#include "tests/support/NodeSearch.h"

namespace {

// A screen whose next update raises what its kind names (a storage error
// with its SQLite code).
class FailingScreen : public engine::CCLayer {
public:
    enum class Kind { Storage, Program };
    explicit FailingScreen(Kind kind, int code = 0, int systemErrno = 0)
        : kind(kind), code(code), systemErrno(systemErrno) {}
    void update(float) override {
        if (kind == Kind::Storage) {
            throw CppSQLite3Exception(code, "the disk said no", false, systemErrno);
        }
        throw std::runtime_error("a fault of the program");
    }
    static engine::CCScene* sceneOf(Kind kind, int code = 0, int systemErrno = 0) {
        auto* screen = new FailingScreen(kind, code, systemErrno);
        screen->init();
        screen->autorelease();
        screen->scheduleUpdate();
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChildKeepZ(screen);
        return scene;
    }

private:
    Kind kind;
    int code;         // the storage error's SQLite code
    int systemErrno;  // the system's error number behind it; 0 for none
};

// A screen that reads a damaged file as its fade in ends, as the orbit's
// header bar does.
class FailingArrival : public engine::CCLayer {
public:
    void onEnterTransitionDidFinish() override {
        engine::CCLayer::onEnterTransitionDidFinish();
        throw CppSQLite3Exception(11, "database disk image is malformed");
    }
    static engine::CCScene* scene() {
        auto* screen = new FailingArrival();
        screen->init();
        screen->autorelease();
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChildKeepZ(screen);
        return scene;
    }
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

// The sentence names the cause the disk answered with: full (SQLITE_FULL),
// not writable (a read-only answer or a journal that cannot be made while
// the game's files are all there), a damaged file, or anything else (an I/O
// error). A file gone from under the game is in StorageFailureRunTest.
TEST_F(FrameFailureTest, AStorageErrorTakesThePlayerToTheMainMenuWithASentence) {
    const struct {
        int code;
        const char* told;
    } cases[] = {
        {13, "The disk is full, so the game could not save and came back to the main menu."},
        {8, "The game's folder cannot be written, so the game could not save and came back to the main menu."},
        {14, "The game's folder cannot be written, so the game could not save and came back to the main menu."},
        {10, "The game could not read or write one of its files, so the game came back to the main menu."},
        {11, "A file of the game is damaged, so the game came back to the main menu."},
    };
    for (const auto& c : cases) {
        engine::CCDirector::sharedDirector()->replaceScene(
            FailingScreen::sceneOf(FailingScreen::Kind::Storage, c.code));
        ASSERT_NO_THROW(runFrames(3)) << c.code;
        ASSERT_NE(runningMenu(), nullptr) << c.code;
        ASSERT_NO_THROW(runFrames(3)) << c.code;
        bool told = false;
        for (const std::string& text : labelTextsUnder(engine::CCDirector::sharedDirector()->getRunningScene())) {
            told = told || text.rfind(c.told, 0) == 0;
        }
        EXPECT_TRUE(told) << c.code;
    }
}

// Under its cause's own title: a write a read-only home refuses (an I/O
// error the system answers EROFS), a full disk behind an I/O error, a file
// another copy of the game holds.
TEST_F(FrameFailureTest, TheSentenceAndItsTitleNameTheCauseTheSystemGave) {
    const struct {
        int code;
        int systemErrno;
        const char* title;
        const char* told;
    } cases[] = {
        {SQLITE_IOERR_WRITE, EROFS, "Folder Not Writable",
         "The game's folder cannot be written, so the game could not save and came back to the main menu."},
        {SQLITE_IOERR_FSYNC, ENOSPC, "Disk Full",
         "The disk is full, so the game could not save and came back to the main menu."},
        {SQLITE_BUSY, 0, "File In Use",
         "Another program is using a file of the game, so the game came back to the main menu."},
        {SQLITE_CORRUPT, 0, "File Damaged", "A file of the game is damaged, so the game came back to the main menu."},
    };
    for (const auto& c : cases) {
        engine::CCDirector::sharedDirector()->replaceScene(
            FailingScreen::sceneOf(FailingScreen::Kind::Storage, c.code, c.systemErrno));
        ASSERT_NO_THROW(runFrames(3)) << c.code;
        ASSERT_NE(runningMenu(), nullptr) << c.code;
        ASSERT_NO_THROW(runFrames(3)) << c.code;
        const std::vector<std::string> texts = labelTextsUnder(engine::CCDirector::sharedDirector()->getRunningScene());
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.rfind(c.told, 0) == 0;
        })) << c.told;
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), c.title) != texts.end()) << c.title;
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), "Saved Games") == texts.end()) << c.title;
    }
}

// A screen that fails as its fade in ends still takes the scene's place, and
// the player reaches the main menu, told, instead of a frozen fade.
TEST_F(FrameFailureTest, AScreenFailingAsItsFadeEndsStillLeavesForTheMainMenu) {
    engine::CCNode* menuBefore = runningMenu();
    engine::CCDirector::sharedDirector()->replaceScene(engine::CCTransitionFade::create(0.1f, FailingArrival::scene()));
    const auto newMenuShown = [&] { return runningMenu() != nullptr && runningMenu() != menuBefore; };
    for (int i = 0; i < 300 && !newMenuShown(); ++i) {
        platform::FrameClock::advanceFrame();
        ASSERT_NO_THROW(runFrames(1));
    }
    ASSERT_TRUE(newMenuShown());
    ASSERT_NO_THROW(runFrames(3));
    bool told = false;
    for (const std::string& text : labelTextsUnder(engine::CCDirector::sharedDirector()->getRunningScene())) {
        told = told || text.rfind("A file of the game is damaged, so the game came back to the main menu.", 0) == 0;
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
