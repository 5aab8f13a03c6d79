#include "engine/CCTransitionFade.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <gtest/gtest.h>

#include "DirectorTestSupport.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"

namespace enginetest {
namespace {

using engine::CCTransitionFade;

// Counts what reaches a one-by-one and a whole-set handler.
class CountingLayer : public engine::CCLayer {
public:
    static CountingLayer* create() {
        auto* layer = new CountingLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool ccTouchBegan(engine::CCTouch*, engine::CCEvent*) override {
        ++targeted;
        return true;
    }
    void ccTouchEnded(engine::CCTouch*, engine::CCEvent*) override { ++targeted; }
    void ccTouchesEnded(engine::CCSet*, engine::CCEvent*) override { ++standard; }

    int targeted = 0;
    int standard = 0;
};

class CCTransitionFadeTest : public DirectorTest {
protected:
    // Frames until the transition has handed over to its incoming scene.
    int runUntilSwapped(engine::CCScene* incoming) {
        for (int i = 1; i <= 600; ++i) {
            frame();
            if (director->getRunningScene() == incoming) {
                return i;
            }
            SDL_Delay(1);  // the clock may be the wall clock
        }
        return -1;
    }

    // Frames until no transition plays and no scene waits to be shown.
    void settle() {
        for (int i = 0; i < 600 && (director->isTransitionUnderWay() || director->getNextScene() != nullptr); ++i) {
            frame();
            SDL_Delay(1);
        }
        frame();
    }

    void tap(int id) {
        float x = 10, y = 10;
        view->handleTouchesBegin(1, &id, &x, &y);
        view->handleTouchesEnd(1, &id, &x, &y);
    }
};

// A scene whose arrival raises, once or every time, as a screen does that
// reads a damaged file when its fade ends.
class FailingArrivalScene : public LoggingScene {
public:
    FailingArrivalScene(EventLog& log) : LoggingScene(log, "B") {}
    static FailingArrivalScene* create(EventLog& log) {
        auto* scene = new FailingArrivalScene(log);
        scene->init();
        scene->autorelease();
        return scene;
    }
    void onEnterTransitionDidFinish() override {
        LoggingScene::onEnterTransitionDidFinish();
        throw std::runtime_error("the arrival failed");
    }
};

// What the fade ends with raises: the swap still completes, the error
// reaches the frame that made it, and the frames after it run on the new
// scene, so a frame guard can take the player elsewhere; the outgoing scene
// is exited once.
TEST_F(CCTransitionFadeTest, AnArrivalThatRaisesStillCompletesTheSwap) {
    LoggingScene* a = LoggingScene::create(log, "A");
    director->runWithScene(a);
    frame();
    FailingArrivalScene* b = FailingArrivalScene::create(log);
    director->replaceScene(CCTransitionFade::create(0.05f, b));
    int raised = 0;
    for (int i = 0; i < 600 && director->getRunningScene() != b; ++i) {
        try {
            frame();
        } catch (const std::runtime_error&) {
            ++raised;
        }
        SDL_Delay(1);
    }
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(director->getRunningScene(), b);
    take();
    EXPECT_NO_THROW(frame());
    EXPECT_NO_THROW(frame());
    EXPECT_TRUE(take().empty()) << "the swap ran again";
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(CCTransitionFadeTest, PushedFadeEntersAndExitsBothScenesAndKeepsTheOldOne) {
    LoggingScene* a = LoggingScene::create(log, "A");
    director->runWithScene(a);
    frame();
    take();

    LoggingScene* b = LoggingScene::create(log, "B");
    CCTransitionFade* fade = CCTransitionFade::create(0.05f, b);
    EXPECT_EQ(fade->getOutScene(), a);
    director->pushScene(fade);
    frame();
    EXPECT_EQ(take(), (EventLog{"A exitStart", "B enter"}));
    EXPECT_FALSE(director->getTouchDispatcher()->isDispatchEvents());

    ASSERT_GT(runUntilSwapped(b), 0);
    EXPECT_EQ(take(), (EventLog{"A exit", "B enterDone"}));
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(director->getSceneStackCount(), 2u);
    EXPECT_TRUE(a->isVisible());

    director->popScene();
    frame();
    EXPECT_EQ(take(), (EventLog{"B exitStart", "B exit", "B cleanup", "A enter", "A enterDone"}));
}

TEST_F(CCTransitionFadeTest, ReplacingFadeCleansUpTheOutgoingScene) {
    director->runWithScene(LoggingScene::create(log, "A"));
    frame();
    take();
    LoggingScene* b = LoggingScene::create(log, "B");
    director->replaceScene(CCTransitionFade::create(0.05f, b));
    ASSERT_GT(runUntilSwapped(b), 0);
    EXPECT_EQ(take(), (EventLog{"A exitStart", "B enter", "A exit", "B enterDone", "A cleanup"}));
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

// A fade popped before its hand-over takes its incoming scene with it, and
// the outgoing one too when the fade replaced it; a pushed fade's outgoing
// scene stays on the stack as it is.
TEST_F(CCTransitionFadeTest, AFadePoppedBeforeItsHandOverCleansUpWhatItDrops) {
    director->runWithScene(LoggingScene::create(log, "R"));
    director->pushScene(LoggingScene::create(log, "A"));
    frames(2);
    director->pushScene(CCTransitionFade::create(1.0f, LoggingScene::create(log, "B")));
    frames(2);
    take();
    director->popToSceneStackLevel(2);
    frame();
    EventLog got = take();
    EXPECT_NE(std::find(got.begin(), got.end(), "B cleanup"), got.end()) << "the pushed fade's incoming scene";
    EXPECT_EQ(std::find(got.begin(), got.end(), "A cleanup"), got.end()) << "the scene under the pushed fade";

    director->replaceScene(CCTransitionFade::create(1.0f, LoggingScene::create(log, "C")));
    frames(2);
    take();
    director->popToRootScene();
    frame();
    got = take();
    EXPECT_NE(std::find(got.begin(), got.end(), "C cleanup"), got.end()) << "the replacing fade's incoming scene";
    EXPECT_NE(std::find(got.begin(), got.end(), "A cleanup"), got.end()) << "the scene the fade replaced";
}

// A fade dropped before its hand-over (Return to Quadrant or the map's key
// pressed as a screen fades in) takes its incoming scene out of play with
// it, and the scene it drops back to is in play again: entered, its layers
// taking touches, where the dropped scene's layers take none. A dropped
// scene left entered keeps its buttons in the touch dispatcher, over the
// screen shown and aiming at a screen that is gone.
TEST_F(CCTransitionFadeTest, AFadeDroppedBeforeItsHandOverLeavesTheSceneBelowInPlay) {
    struct Case {
        const char* name;
        int level;  // the stack level dropped back to
    };
    const Case cases[] = {{"to the scene under the fade", 2}, {"to the root", 1}};
    LoggingScene* root = LoggingScene::create(log, "R");
    CountingLayer* rootLayer = CountingLayer::create();
    rootLayer->setTouchEnabled(true);
    root->addChildKeepZ(rootLayer);
    director->runWithScene(root);
    for (const Case& c : cases) {
        LoggingScene* a = LoggingScene::create(log, "A");
        CountingLayer* aLayer = CountingLayer::create();
        aLayer->setTouchEnabled(true);
        a->addChildKeepZ(aLayer);
        aLayer->retain();
        director->pushScene(a);
        frames(2);
        LoggingScene* b = LoggingScene::create(log, "B");
        CountingLayer* bLayer = CountingLayer::create();
        bLayer->setTouchEnabled(true);
        b->addChildKeepZ(bLayer);
        bLayer->retain();
        director->pushScene(CCTransitionFade::create(1.0f, b));
        frames(2);
        director->popToSceneStackLevel(c.level);
        settle();
        CountingLayer* shown = c.level == 2 ? aLayer : rootLayer;
        EXPECT_EQ(director->getRunningScene(), shown->getParent()) << c.name;
        EXPECT_TRUE(shown->isRunning()) << c.name;
        EXPECT_FALSE(bLayer->isRunning()) << c.name;
        const int before = shown->standard;
        tap(1);
        EXPECT_EQ(bLayer->standard, 0) << c.name << ": the dropped scene's layer took a tap";
        EXPECT_EQ(shown->standard, before + 1) << c.name << ": the scene shown took no tap";
        bLayer->release();
        aLayer->release();
        director->popToSceneStackLevel(1);
        settle();
        take();
    }
}

// A change asked for while a fade plays (a timer of the screen going, a
// tap taken as the fade began) waits for the fade's hand-over: a push goes
// over the fade's scene, which keeps its slot, and a pop leaves the fade's
// scene for the one below; each scene shown has been entered.
TEST_F(CCTransitionFadeTest, APushUnderAFadeWaitsAndGoesOverTheFadesScene) {
    director->runWithScene(LoggingScene::create(log, "A"));
    frame();
    LoggingScene* b = LoggingScene::create(log, "B");
    director->pushScene(CCTransitionFade::create(0.1f, b));
    frame();
    LoggingScene* c = LoggingScene::create(log, "C");
    director->pushScene(c);
    EXPECT_EQ(director->getHeldChangeCount(), 1u);
    ASSERT_GT(runUntilSwapped(c), 0) << "the push under the fade was lost";
    EXPECT_TRUE(c->isRunning());
    EXPECT_EQ(director->getSceneStackCount(), 3u);
    director->popScene();
    ASSERT_GT(runUntilSwapped(b), 0) << "the fade's scene lost its slot";
    EXPECT_TRUE(b->isRunning());
}

TEST_F(CCTransitionFadeTest, APopUnderAFadeLeavesTheFadesSceneForTheOneBelow) {
    LoggingScene* a = LoggingScene::create(log, "A");
    director->runWithScene(a);
    frame();
    LoggingScene* b = LoggingScene::create(log, "B");
    director->pushScene(CCTransitionFade::create(0.1f, b));
    frame();
    take();
    director->popScene();
    settle();
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(director->getSceneStackCount(), 1u);
    EventLog got = take();
    EXPECT_NE(std::find(got.begin(), got.end(), "B cleanup"), got.end());
}

TEST_F(CCTransitionFadeTest, ZeroDurationStillSwapsOnALaterFrame) {
    director->runWithScene(LoggingScene::create(log, "A"));
    frame();
    LoggingScene* b = LoggingScene::create(log, "B");
    director->replaceScene(CCTransitionFade::create(0.0f, b));
    EXPECT_GE(runUntilSwapped(b), 2);
}

TEST_F(CCTransitionFadeTest, FadeFromNoSceneUsesAnEmptyOutgoingScene) {
    LoggingScene* b = LoggingScene::create(log, "B");
    CCTransitionFade* fade = CCTransitionFade::create(0.05f, b);
    ASSERT_NE(fade->getOutScene(), nullptr);
    EXPECT_EQ(fade->getOutScene()->getChildrenCount(), 0u);
    director->runWithScene(fade);
    ASSERT_GT(runUntilSwapped(b), 0);
}

TEST_F(CCTransitionFadeTest, TouchesAreOffForTheWholeFade) {
    LoggingScene* a = LoggingScene::create(log, "A");
    CountingLayer* targeted = CountingLayer::create();
    CountingLayer* standard = CountingLayer::create();
    director->getTouchDispatcher()->addTargetedDelegate(targeted, 0, false);
    director->getTouchDispatcher()->addStandardDelegate(standard, 0);
    director->runWithScene(a);
    frame();

    LoggingScene* b = LoggingScene::create(log, "B");
    director->pushScene(CCTransitionFade::create(0.05f, b));
    frame();
    tap(1);
    // A touch begun during the fade and ended after it reaches only the
    // whole-set handler, and only with its end.
    int id = 2;
    float x = 10, y = 10;
    view->handleTouchesBegin(1, &id, &x, &y);
    ASSERT_GT(runUntilSwapped(b), 0);
    EXPECT_EQ(targeted->targeted, 0);
    EXPECT_EQ(standard->standard, 0);
    view->handleTouchesEnd(1, &id, &x, &y);
    EXPECT_EQ(targeted->targeted, 0);
    EXPECT_EQ(standard->standard, 1);

    tap(3);
    EXPECT_EQ(targeted->targeted, 2);
    EXPECT_EQ(standard->standard, 2);
}

}  // namespace
}  // namespace enginetest
