// The scripted run's watchdog: input off for more than ten seconds of game
// time with nothing running that will end it trips it, naming the screen
// and the script step after which input went off; a transition, a finite
// action or input coming back keeps it quiet. Decorations that send
// themselves off again without end, as the ship fight's star streaks do,
// keep it quiet no more than an endless repeat. A screen that comes on top
// and takes no input within two seconds of its transition's start trips
// it, and so does a transition that plays longer: touches count only while
// they are dispatched to a shown layer or a menu with a live button, the
// back key only at a shown layer.
#include <gtest/gtest.h>

#include <string>

#include "app/KVScriptWatchdog.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCLayerColor.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCTransitionFade.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCScene.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTouchDispatcher.h"
#include "game/combat/KVCombatStarStreaks.h"
#include "tests/support/HeadlessStage.h"

namespace {

constexpr float kWatchdogFrame = 1.0f / 60;

// A menu of one button, enabled or not.
engine::CCMenu* oneButtonMenu(bool enabled) {
    auto* item = new engine::CCMenuItem();
    item->autorelease();
    item->setEnabled(enabled);
    return engine::CCMenu::create(item, nullptr);
}

// A screen with the ship fight's star streaks running behind it.
class StarryScreen : public engine::CCLayer {
public:
    static StarryScreen* create() {
        auto* screen = new StarryScreen();
        screen->init();
        screen->autorelease();
        return screen;
    }
    engine::CCSpriteBatchNode* addStreaks() {
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/combatbatch.plist");
        return streaks.build(this, 1024, 768, callfuncN_selector(StarryScreen::respawnLeft),
                             callfuncN_selector(StarryScreen::respawnRight));
    }
    void respawnLeft(engine::CCNode* star) {
        ++respawns;
        streaks.respawn(star, true);
    }
    void respawnRight(engine::CCNode* star) {
        ++respawns;
        streaks.respawn(star, false);
    }
    int respawns = 0;

private:
    KVCombatStarStreaks streaks;
};

class ScriptWatchdogTest : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openStage(1024, 768, true));
        runEmptyScene();
        screen = engine::CCLayer::create();
        screen->setTouchEnabled(true);
        scene->addChildKeepZ(screen);
        watch(kWatchdogFrame);  // the screen shown has taken input
    }
    void TearDown() override { closeStage(); }

    // Frames of game time, the watchdog looking after each.
    void watch(float seconds, const std::string& step = "script line 3") {
        for (float t = 0; t < seconds && !watchdog.hasTripped(); t += kWatchdogFrame) {
            frame();
            watchdog.check(kWatchdogFrame, step);
        }
    }
    void touches(bool on) { director->getTouchDispatcher()->setDispatchEvents(on); }

    KVScriptWatchdog watchdog;
    engine::CCLayer* screen = nullptr;  // the screen shown
};

TEST_F(ScriptWatchdogTest, InputLeftOffTripsWithTheScreenAndTheStep) {
    touches(false);
    watch(9.0f);
    EXPECT_FALSE(watchdog.hasTripped());
    watch(2.0f);
    ASSERT_TRUE(watchdog.hasTripped());
    EXPECT_NE(watchdog.getReport().find("CCLayer"), std::string::npos) << watchdog.getReport();
    EXPECT_NE(watchdog.getReport().find("script line 3"), std::string::npos) << watchdog.getReport();
}

TEST_F(ScriptWatchdogTest, InputBackOnStartsTheCountAgain) {
    touches(false);
    watch(8.0f);
    touches(true);
    watch(0.1f);
    touches(false);
    watch(8.0f);
    EXPECT_FALSE(watchdog.hasTripped());
}

TEST_F(ScriptWatchdogTest, AnActionThatWillEndHoldsTheCountEndlessOnesDoNot) {
    touches(false);
    screen->runAction(engine::CCDelayTime::create(12.0f));
    watch(11.0f);
    EXPECT_FALSE(watchdog.hasTripped()) << "a running delay will end and hand input back";
    screen->stopAllActions();
    screen->runAction(engine::CCRepeatForever::create(engine::CCDelayTime::create(1.0f)));
    watch(11.0f);
    EXPECT_TRUE(watchdog.hasTripped()) << "an endless repeat ends nothing";
}

TEST_F(ScriptWatchdogTest, AStuckScreenIsSeenWithTheStarStreaksRunning) {
    StarryScreen* fight = StarryScreen::create();
    screen->addChildKeepZ(fight);
    ASSERT_NE(fight->addStreaks(), nullptr);
    touches(false);
    watch(11.0f);
    EXPECT_TRUE(watchdog.hasTripped()) << "the streaks run on and end nothing";
    EXPECT_GT(fight->respawns, 0) << "they were sent off again meanwhile";
}

// How a new screen comes on top, what it takes and whether that trips the
// watchdog within three seconds.
struct ArrivalCase {
    const char* name;
    float fadeSeconds;  // 0 = the scene is put on top as it is
    bool touches;       // its layer takes touches
    bool backKey;       // its layer takes the back key
    bool tripped;
    bool touchesOff;                                  // touches are not dispatched once it is on top
    enum { kNoMenu, kLiveButton, kDeadButton } menu;  // its layer holds a menu instead of taking touches
    bool hidden;                                      // its layer is not drawn
};

const ArrivalCase kArrivalCases[] = {
    {"TakingNothing", 0, false, false, true, false, ArrivalCase::kNoMenu, false},
    {"TakingNothingAfterAFade", 0.2f, false, false, true, false, ArrivalCase::kNoMenu, false},
    {"TakingTouches", 0, true, false, false, false, ArrivalCase::kNoMenu, false},
    {"TakingTheBackKey", 0, false, true, false, false, ArrivalCase::kNoMenu, false},
    {"AfterAFadeTakingTouches", 0.2f, true, false, false, false, ArrivalCase::kNoMenu, false},
    {"UnderAFadeLongerThanTheLimit", 5, true, true, true, false, ArrivalCase::kNoMenu, false},
    {"TakingTouchesThatAreNotDispatched", 0, true, false, true, true, ArrivalCase::kNoMenu, false},
    {"TakingTheBackKeyWhileTouchesAreOff", 0, false, true, false, true, ArrivalCase::kNoMenu, false},
    {"AMenuWithItsOnlyButtonDisabled", 0, false, false, true, false, ArrivalCase::kDeadButton, false},
    {"AMenuWithAButtonEnabled", 0, false, false, false, false, ArrivalCase::kLiveButton, false},
    {"HiddenTakingTouchesAndTheBackKey", 0, true, true, true, false, ArrivalCase::kNoMenu, true},
};

class ScriptWatchdogArrival : public ScriptWatchdogTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ScriptWatchdogArrival, AScreenOnTopMustTakeInputWithinTwoSeconds) {
    const ArrivalCase& c = GetParam();
    engine::CCScene* next = engine::CCScene::create();
    engine::CCLayerColor* shown = engine::CCLayerColor::create(engine::ccColor4B{0, 0, 0, 255});
    shown->setTouchEnabled(c.touches);
    shown->setKeypadEnabled(c.backKey);
    shown->setVisible(!c.hidden);
    if (c.menu != ArrivalCase::kNoMenu) {
        shown->addChildKeepZ(oneButtonMenu(c.menu == ArrivalCase::kLiveButton));
    }
    next->addChildKeepZ(shown);
    director->pushScene(c.fadeSeconds > 0 ? engine::CCTransitionFade::create(c.fadeSeconds, next) : next);
    frame();
    touches(!c.touchesOff);
    watch(1.9f);
    EXPECT_FALSE(watchdog.hasTripped()) << watchdog.getReport();
    watch(1.1f, "script line 7");
    EXPECT_EQ(watchdog.hasTripped(), c.tripped) << watchdog.getReport();
    if (c.tripped) {
        EXPECT_NE(watchdog.getReport().find("2 s"), std::string::npos) << watchdog.getReport();
        EXPECT_NE(watchdog.getReport().find("script line 7"), std::string::npos) << watchdog.getReport();
    }
}

TEST_F(ScriptWatchdogTest, AScreenOnTopWithNoInputIsNamed) {
    engine::CCScene* next = engine::CCScene::create();
    next->addChildKeepZ(engine::CCLayerColor::create(engine::ccColor4B{0, 0, 0, 255}));
    director->pushScene(engine::CCTransitionFade::create(0.2f, next));
    watch(3.0f);
    ASSERT_TRUE(watchdog.hasTripped());
    EXPECT_NE(watchdog.getReport().find("CCLayerColor"), std::string::npos) << watchdog.getReport();
}

// A screen that takes no input while its actions run (a loading screen) and
// is replaced at their end: a failure stops its actions and asks for the
// main menu in the same frame, which takes over at the next.
TEST_F(ScriptWatchdogTest, AScreenReplacedAsItsActionsStopDoesNotTrip) {
    engine::CCScene* loading = engine::CCScene::create();
    engine::CCLayer* steps = engine::CCLayer::create();
    loading->addChildKeepZ(steps);
    director->pushScene(loading);
    frame();
    steps->runAction(engine::CCDelayTime::create(5.0f));
    watch(2.5f);
    ASSERT_FALSE(watchdog.hasTripped()) << watchdog.getReport();
    steps->stopAllActions();
    engine::CCScene* menu = engine::CCScene::create();
    engine::CCLayer* answering = engine::CCLayer::create();
    answering->setTouchEnabled(true);
    menu->addChildKeepZ(answering);
    director->replaceScene(menu);
    watchdog.check(kWatchdogFrame, "script line 5");
    EXPECT_FALSE(watchdog.hasTripped()) << watchdog.getReport();
    watch(3.0f);
    EXPECT_FALSE(watchdog.hasTripped()) << watchdog.getReport();
}

// A screen that took input and later answers nothing at all, its touches
// dispatched but its only button disabled and no back key, trips the
// watchdog once nothing running will end it.
TEST_F(ScriptWatchdogTest, AScreenWhoseButtonsWentDeadTrips) {
    engine::CCMenu* menu = oneButtonMenu(true);
    screen->setTouchEnabled(false);
    screen->addChildKeepZ(menu);
    watch(1.0f);
    static_cast<engine::CCMenuItem*>(menu->getChildren()->objectAtIndex(0))->setEnabled(false);
    screen->runAction(engine::CCDelayTime::create(3.0f));
    watch(12.0f);
    EXPECT_FALSE(watchdog.hasTripped()) << "the delay ran for three of those seconds";
    watch(2.0f, "script line 9");
    ASSERT_TRUE(watchdog.hasTripped());
    EXPECT_NE(watchdog.getReport().find("neither touches nor the back key"), std::string::npos) << watchdog.getReport();
    EXPECT_NE(watchdog.getReport().find("script line 3"), std::string::npos) << watchdog.getReport();
}

INSTANTIATE_TEST_SUITE_P(Arrivals, ScriptWatchdogArrival, ::testing::ValuesIn(kArrivalCases),
                         [](const ::testing::TestParamInfo<ArrivalCase>& info) { return info.param.name; });

}  // namespace
