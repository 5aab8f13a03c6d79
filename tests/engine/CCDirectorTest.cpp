#include "engine/CCDirector.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "ActionTestSupport.h"
#include "DirectorTestSupport.h"
#include "engine/CCLayerColor.h"
#include "engine/CCScene.h"
#include "engine/CCScheduler.h"
#include "engine/layoutcheck/OffscreenPicture.h"

namespace enginetest {
namespace {

using engine::CCDirector;
using engine::CCNode;
using engine::CCScene;

// A node on the running scene that logs its update and timer and can run a
// callback from its update.
class TickNode : public CCNode {
public:
    TickNode(EventLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    static TickNode* create(EventLog& log, const std::string& name) {
        auto* node = new TickNode(log, name);
        node->init();
        node->autorelease();
        return node;
    }
    void update(float) override {
        m_log.push_back(m_name + " update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void tick(float) { m_log.push_back(m_name + " timer"); }

    std::function<void()> onUpdate;

private:
    EventLog& m_log;
    std::string m_name;
};

class CCDirectorSceneTest : public DirectorTest {
protected:
    // Runs a scene "A" (logging its draws when asked) holding a node "n"
    // whose update runs from the next frame on; the log is emptied.
    TickNode* runTickingScene(bool logDraws) {
        LoggingScene* a = LoggingScene::create(log, "A");
        a->logDraws = logDraws;
        TickNode* node = TickNode::create(log, "n");
        a->addChild(node, 0, 0);
        director->runWithScene(a);
        frame();
        node->scheduleUpdate();
        take();
        return node;
    }

    // Runs a scene of one opaque green layer over the window.
    void runGreenScene() {
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChild(engine::CCLayerColor::create(engine::ccc4(0, 255, 0, 255)), 0, 0);
        director->setProjection(engine::kCCDirectorProjection2D);
        director->runWithScene(scene);
    }

    // The window's pixel at (200, 100), RGBA.
    static std::vector<GLubyte> windowPixel() {
        std::vector<GLubyte> pixel(4, 0);
        glReadPixels(200, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    const std::vector<GLubyte> green{0, 255, 0, 255};
    const std::vector<GLubyte> unpainted{255, 0, 255, 255};  // the stage's colour of a window left unpainted
};

TEST_F(CCDirectorSceneTest, FirstSceneIsEnteredOnTheFirstFrame) {
    director->runWithScene(LoggingScene::create(log, "A"));
    EXPECT_TRUE(take().empty());
    frame();
    EXPECT_EQ(take(), (EventLog{"A enter", "A enterDone"}));
    EXPECT_EQ(director->getSceneStackCount(), 1u);
    EXPECT_EQ(view->swaps, 1);
}

// Each stack operation on a running scene, with what it sends at once and
// what the next frame's switch sends.
struct StackCase {
    const char* name;
    int scenesBefore;  // scenes A, B, C pushed and entered before the operation
    std::function<void(CCDirector*, EventLog&)> operation;
    EventLog atOnce;
    EventLog atSwitch;
    unsigned int stackAfter;
};

class CCDirectorStackTest : public DirectorTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(CCDirectorStackTest, SendsLifeCycleCallsInOrder) {
    const StackCase& c = GetParam();
    const char* names[] = {"A", "B", "C"};
    director->runWithScene(LoggingScene::create(log, names[0]));
    frame();
    for (int i = 1; i < c.scenesBefore; ++i) {
        director->pushScene(LoggingScene::create(log, names[i]));
        frame();
    }
    take();

    c.operation(director, log);
    EXPECT_EQ(take(), c.atOnce);
    frame();
    EXPECT_EQ(take(), c.atSwitch);
    EXPECT_EQ(director->getSceneStackCount(), c.stackAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CCDirectorStackTest,
    ::testing::Values(
        StackCase{"Push",
                  1,
                  [](CCDirector* d, EventLog& l) { d->pushScene(LoggingScene::create(l, "N")); },
                  {},
                  {"A exitStart", "A exit", "N enter", "N enterDone"},
                  2},
        StackCase{"Replace",
                  1,
                  [](CCDirector* d, EventLog& l) { d->replaceScene(LoggingScene::create(l, "N")); },
                  {},
                  {"A exitStart", "A exit", "A cleanup", "N enter", "N enterDone"},
                  1},
        StackCase{"Pop",
                  2,
                  [](CCDirector* d, EventLog&) { d->popScene(); },
                  {},
                  {"B exitStart", "B exit", "B cleanup", "A enter", "A enterDone"},
                  1},
        StackCase{"PopToRoot",
                  3,
                  [](CCDirector* d, EventLog&) { d->popToRootScene(); },
                  // The running scene exits once, as the root is shown.
                  {"C cleanup", "B cleanup"},
                  {"C exitStart", "C exit", "A enter", "A enterDone"},
                  1},
        StackCase{"PopToLevelAtStackSize", 2, [](CCDirector* d, EventLog&) { d->popToSceneStackLevel(2); }, {}, {}, 2},
        StackCase{"TwoOperationsInOneFrame",
                  1,
                  [](CCDirector* d, EventLog& l) {
                      d->pushScene(LoggingScene::create(l, "P"));
                      d->replaceScene(LoggingScene::create(l, "R"));
                  },
                  {},
                  {"A exitStart", "A exit", "A cleanup", "R enter", "R enterDone"},
                  2}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST_F(CCDirectorSceneTest, PopOfTheLastSceneEndsTheDirectorWithoutDrawing) {
    director->runWithScene(LoggingScene::create(log, "A"));
    frame();
    take();
    director->popScene();
    EXPECT_EQ(director->getSceneStackCount(), 0u);
    frame();  // purges instead of drawing
    EXPECT_EQ(take(), (EventLog{"A exitStart", "A exit", "A cleanup"}));
    EXPECT_EQ(view->swaps, 1);
    EXPECT_EQ(view->ends, 1);
}

TEST_F(CCDirectorSceneTest, EndingCleansUpTheScenesUnderThePushedOne) {
    director->runWithScene(LoggingScene::create(log, "A"));
    frame();
    director->pushScene(LoggingScene::create(log, "B"));
    frame();
    take();
    director->end();
    frame();
    EXPECT_EQ(take(), (EventLog{"A cleanup", "B exitStart", "B exit", "B cleanup"}));
}

TEST_F(CCDirectorSceneTest, PopToLevelZeroEndsTheDirector) {
    director->runWithScene(LoggingScene::create(log, "A"));
    frame();
    director->popToSceneStackLevel(0);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
    frame();
    EXPECT_EQ(view->ends, 1);
}

TEST_F(CCDirectorSceneTest, ReplaceOnAnEmptyStackBecomesTheOnlyScene) {
    director->replaceScene(LoggingScene::create(log, "A"));
    frame();
    EXPECT_EQ(director->getSceneStackCount(), 1u);
    EXPECT_EQ(take(), (EventLog{"A enter", "A enterDone"}));
}

// One frame: actions, then updates by priority, then timers; then the
// pending scene switch; then drawing, the buffer swap and the pool drain.
TEST_F(CCDirectorSceneTest, FrameRunsSchedulerThenSwitchThenDrawThenDrain) {
    LoggingScene* a = LoggingScene::create(log, "A");
    TickNode* early = TickNode::create(log, "early");
    TickNode* zero = TickNode::create(log, "zero");
    TickNode* late = TickNode::create(log, "late");
    a->addChild(late, 0, 1);
    a->addChild(zero, 0, 2);
    a->addChild(early, 0, 3);
    director->runWithScene(a);
    frame();
    late->scheduleUpdateWithPriority(5);
    zero->scheduleUpdate();
    early->scheduleUpdateWithPriority(-5);
    zero->schedule(schedule_selector(TickNode::tick));
    zero->runAction(ProbeAction::create(log, "act", 10.0f));
    frame();  // the timer's first update only starts its clock
    take();

    DestructionLog destroyed;
    LoggingScene* b = LoggingScene::create(log, "B");
    b->logDraws = true;
    zero->onUpdate = [&] {
        Probe::create(destroyed, "temp");
        director->replaceScene(b);
        zero->onUpdate = nullptr;
    };
    frame();
    const EventLog got = take();
    ASSERT_GE(got.size(), 11u);
    EXPECT_EQ(got[0].rfind("act ", 0), 0u) << got[0];
    // The outgoing scene's cleanup removes its node's action.
    EXPECT_EQ((EventLog(got.begin() + 1, got.begin() + 11)),
              (EventLog{"early update", "zero update", "late update", "zero timer", "A exitStart", "A exit",
                        "A cleanup", "act gone", "B enter", "B enterDone"}));
    EXPECT_EQ(got.back(), "B draw");
    EXPECT_EQ(view->swaps, 3);
    EXPECT_EQ(destroyed, (DestructionLog{"temp"}));
}

// A frame left undrawn runs everything of a frame but the drawing: the
// updates, the scene switch and the pool drain; it swaps nothing, counts as
// a frame, and the frame after it draws again.
TEST_F(CCDirectorSceneTest, AnUndrawnFrameRunsTheSchedulerAndSwitchButDrawsNothing) {
    TickNode* node = runTickingScene(true);

    DestructionLog destroyed;
    LoggingScene* b = LoggingScene::create(log, "B");
    b->logDraws = true;
    node->onUpdate = [&] {
        Probe::create(destroyed, "temp");
        director->replaceScene(b);
        node->onUpdate = nullptr;
    };
    const unsigned int total = director->getTotalFrames();
    const int swaps = view->swaps;
    director->setNextFrameUndrawn(true);
    frame();
    EXPECT_EQ(take(), (EventLog{"n update", "A exitStart", "A exit", "A cleanup", "B enter", "B enterDone"}));
    EXPECT_EQ(view->swaps, swaps);
    EXPECT_EQ(director->getTotalFrames(), total + 1);
    EXPECT_EQ(destroyed, (DestructionLog{"temp"}));

    frame();
    EXPECT_EQ(take(), (EventLog{"B draw"}));
    EXPECT_EQ(view->swaps, swaps + 1);
    EXPECT_EQ(director->getTotalFrames(), total + 2);
}

// The view is told that a frame's drawing starts after the frame's updates
// and before its first draw call (a headless view waits there for the frame
// before to leave the rasteriser); a frame left undrawn tells it nothing.
TEST_F(CCDirectorSceneTest, TheViewIsToldOfAFramesDrawingAfterItsUpdatesAndBeforeItsDraws) {
    runTickingScene(true);
    view->events = &log;
    frame();
    EXPECT_EQ(take(), (EventLog{"n update", "view draw starts", "A draw"}));
    director->setNextFrameUndrawn(true);
    frame();
    EXPECT_EQ(take(), (EventLog{"n update"}));
    view->events = nullptr;
}

// Letting time pass unseen runs every frame's update and counts every frame,
// draws the scene at some moments on the way and not at all of them, and
// draws the last frame.
TEST_F(CCDirectorSceneTest, AnUnseenAdvanceRunsEveryFrame) {
    runTickingScene(true);
    setAdvanceUnseen(true);
    const unsigned int total = director->getTotalFrames();
    constexpr int kFrames = 30;
    advance(static_cast<float>(kFrames) / 60.0f);
    const EventLog got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "n update"), kFrames);
    const auto draws = std::count(got.begin(), got.end(), "A draw");
    EXPECT_GT(draws, 2) << "no frame on the way was drawn";
    EXPECT_LT(draws, kFrames) << "every frame on the way was drawn";
    EXPECT_EQ(got.back(), "A draw");
    EXPECT_EQ(director->getTotalFrames(), total + kFrames);
}

// After it the window holds no picture of the moment: a test
// reading it reads the unpainted colour, not an older moment's picture, and
// the next frame paints the moment whole, also where the director keeps the
// frames it finds unchanged.
TEST_F(CCDirectorSceneTest, AfterAnUnseenAdvanceTheNextFramePaintsTheMoment) {
    setWindowLookedAt(true);
    for (const bool keepsUnchanged : {false, true}) {
        SCOPED_TRACE(keepsUnchanged ? "unchanged frames kept" : "every frame drawn");
        director->setSkipsUnchangedFrames(keepsUnchanged);
        runGreenScene();
        frames(3);
        ASSERT_EQ(windowPixel(), green);
        setAdvanceUnseen(true);
        advance(0.5f);
        EXPECT_EQ(windowPixel(), unpainted);
        frame();
        EXPECT_EQ(windowPixel(), green);
        closeStage();
        ASSERT_NO_FATAL_FAILURE(openStage(480, 320, false));
    }
}

// A frame drawn into the window that nobody looks at fills one pixel of it
// and leaves the rest unpainted; drawn into a picture (a screenshot's) it is
// painted whole, and so is every frame once the test looks at the window.
TEST_F(CCDirectorSceneTest, AFrameIsPaintedWholeWhereItIsLookedAt) {
    runGreenScene();
    frames(2);
    EXPECT_EQ(windowPixel(), unpainted) << "the window";
    std::vector<unsigned char> picture;
    ASSERT_TRUE(drawOffscreenPicture(
        480, 320, [this] { frame(); }, picture));
    const size_t at = (100u * 480u + 200u) * 4u;
    EXPECT_EQ(std::vector<GLubyte>(picture.begin() + at, picture.begin() + at + 4), green) << "a picture";
    setWindowLookedAt(true);
    frame();
    EXPECT_EQ(windowPixel(), green) << "the window looked at";
}

TEST_F(CCDirectorSceneTest, PausedDirectorDrawsButDoesNotStepTheScheduler) {
    runTickingScene(false);

    const double interval = director->getAnimationInterval();
    director->pause();
    director->pause();  // keeps the first saved interval
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.25);
    frames(3);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(view->swaps, 4);

    director->resume();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), interval);
    EXPECT_EQ(director->getDeltaTime(), 0.0f);
    director->resume();  // not paused: nothing
    frame();
    EXPECT_EQ(take(), (EventLog{"n update"}));
}

TEST_F(CCDirectorSceneTest, StoppedAnimationNeitherDrawsNorDrains) {
    director->runWithScene(LoggingScene::create(log, "A"));
    frame();
    director->stopAnimation();
    DestructionLog destroyed;
    Probe::create(destroyed, "kept");
    frames(2);
    EXPECT_EQ(view->swaps, 1);
    EXPECT_TRUE(destroyed.empty());
    director->startAnimation();
    frame();
    EXPECT_EQ(view->swaps, 2);
    EXPECT_EQ(destroyed, (DestructionLog{"kept"}));
}

TEST_F(CCDirectorSceneTest, ConvertToGLFlipsTheYAxisThroughTheProjection) {
    struct Case {
        engine::CCPoint view;
        engine::CCPoint gl;
    } cases[] = {{{0, 0}, {0, 320}}, {{240, 160}, {240, 160}}, {{480, 320}, {480, 0}}, {{100, 20}, {100, 300}}};
    // The perspective's eye distance (height / 1.1566) is not exactly the one
    // of a 60-degree view, so the 3-D mapping is off by under half a point at
    // the corners.
    const struct {
        int projection;
        float tolerance;
    } projections[] = {{engine::kCCDirectorProjection2D, 0.01f}, {engine::kCCDirectorProjection3D, 0.5f}};
    for (const auto& p : projections) {
        director->setProjection(p.projection);
        for (const Case& c : cases) {
            const engine::CCPoint got = director->convertToGL(c.view);
            EXPECT_NEAR(got.x, c.gl.x, p.tolerance) << p.projection;
            EXPECT_NEAR(got.y, c.gl.y, p.tolerance) << p.projection;
        }
    }
}

TEST_F(CCDirectorSceneTest, DesignResolutionSetsTheWindowSize) {
    EXPECT_EQ(director->getWinSize().width, 480.0f);
    view->setDesignResolutionSize(240, 160, engine::kResolutionShowAll);
    EXPECT_EQ(director->getWinSize().width, 240.0f);
    EXPECT_EQ(director->getWinSize().height, 160.0f);
    director->setContentScaleFactor(2.0f);
    EXPECT_EQ(director->getWinSizeInPixels().width, 480.0f);
}

TEST_F(CCDirectorSceneTest, StatisticsResetTheDrawCounterEachFrame) {
    director->runWithScene(LoggingScene::create(log, "A"));
    director->setDisplayStats(true);
    CC_INCREMENT_GL_DRAWS(3);
    frame();
    EXPECT_EQ(engine::g_uNumberOfDraws, 0u);
    EXPECT_EQ(director->getTotalFrames(), 1u);
    EXPECT_GE(director->getSecondsPerFrame(), 0.0f);
}

TEST_F(CCDirectorSceneTest, SharedServicesAreTheDirectorsOwn) {
    CCNode* node = CCNode::create();
    EXPECT_EQ(node->getScheduler(), director->getScheduler());
    EXPECT_EQ(node->getActionManager(), director->getActionManager());
    EXPECT_NE(director->getTouchDispatcher(), nullptr);
    EXPECT_NE(director->getKeyboardDispatcher(), nullptr);
    EXPECT_NE(director->getKeypadDispatcher(), nullptr);
    EXPECT_NE(director->getAccelerometer(), nullptr);
    EXPECT_EQ(director->getClassTypeInfo(), director->getClassTypeInfo());
}

}  // namespace
}  // namespace enginetest
