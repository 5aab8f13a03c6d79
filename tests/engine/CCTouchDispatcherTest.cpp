/*
 * Checks who hears a touch, in what order, and when changes to the handlers take effect. Fingers
 * enter through the view, as platform ids and positions, and the dispatcher passes each touch to
 * targeted handlers by priority, then what is left to standard handlers as a set. The test
 * delegates write each call they log as a line of text into one shared log, so comparing that log
 * checks both receivers and order. Handlers added or removed from inside a callback take effect
 * once that dispatch ends, even when it ends by an exception.
 */
#include "engine/CCTouchDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "DirectorTestSupport.h"
#include "engine/CCArray.h"
#include "engine/CCSet.h"
#include "engine/CCTouch.h"

namespace enginetest {
namespace {

using engine::CCEvent;
using engine::CCSet;
using engine::CCTouch;
using engine::CCTouchDispatcher;

// A touch delegate that logs "name began 0" (touch id) and, for whole sets,
// "name set-began 2" (set size); it claims at began when told to.
class LoggingDelegate : public engine::CCLayer {
public:
    LoggingDelegate(EventLog& log, std::string name, bool claims)
        : m_log(log), m_name(std::move(name)), m_claims(claims) {}
    // The layer comes back autoreleased, so a test must not release it. It claims its touches
    // unless told otherwise.
    static LoggingDelegate* create(EventLog& log, const std::string& name, bool claims = true) {
        auto* layer = new LoggingDelegate(log, name, claims);
        layer->init();
        layer->autorelease();
        return layer;
    }

    bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
        add("began", touch);
        // Runs in the middle of a dispatch, after the line is logged, so the began line is there
        // even when the hook throws.
        if (onBegan) {
            onBegan();
        }
        // True claims the touch, and only then do its later phases reach this delegate as a
        // targeted handler.
        return m_claims;
    }
    void ccTouchMoved(CCTouch* touch, CCEvent*) override { add("moved", touch); }
    void ccTouchEnded(CCTouch* touch, CCEvent*) override { add("ended", touch); }
    void ccTouchCancelled(CCTouch* touch, CCEvent*) override { add("cancelled", touch); }
    void ccTouchesBegan(CCSet* set, CCEvent*) override { addSet("set-began", set); }
    void ccTouchesMoved(CCSet* set, CCEvent*) override { addSet("set-moved", set); }
    void ccTouchesEnded(CCSet* set, CCEvent*) override { addSet("set-ended", set); }

    std::function<void()> onBegan;

private:
    void add(const char* what, CCTouch* touch) {
        // This is the engine's touch number, not the platform id passed to begin(); the two can
        // differ once a finger has lifted.
        m_log.push_back(m_name + " " + what + " " + std::to_string(touch->getID()));
    }
    void addSet(const char* what, CCSet* set) {
        m_log.push_back(m_name + " " + what + " " + std::to_string(set->count()));
    }

    // A reference, so the log must outlive the delegate.
    EventLog& m_log;
    std::string m_name;
    bool m_claims;
};

class CCTouchDispatcherTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        dispatcher = director->getTouchDispatcher();
    }

    // One finger per platform id; the view turns pixels into touches.
    void begin(int id, float x = 10, float y = 10) { view->handleTouchesBegin(1, &id, &x, &y); }
    // The default position differs from that of begin(), so the finger really moves.
    void move(int id, float x = 20, float y = 20) { view->handleTouchesMove(1, &id, &x, &y); }
    void end(int id, float x = 20, float y = 20) { view->handleTouchesEnd(1, &id, &x, &y); }

    CCTouchDispatcher* dispatcher = nullptr;
};

TEST_F(CCTouchDispatcherTest, LowerPriorityFirstAndLastRegisteredFirstAmongEquals) {
    // None of the four claims or swallows, so the touch travels the whole list: -128, then the two
    // at 0 with the newer first, then 5.
    dispatcher->addTargetedDelegate(LoggingDelegate::create(log, "p5", false), 5, false);
    dispatcher->addTargetedDelegate(LoggingDelegate::create(log, "p0-first", false), 0, false);
    dispatcher->addTargetedDelegate(LoggingDelegate::create(log, "p0-last", false), 0, false);
    dispatcher->addTargetedDelegate(LoggingDelegate::create(log, "m128", false), -128, false);
    begin(0);
    EXPECT_EQ(take(), (EventLog{"m128 began 0", "p0-last began 0", "p0-first began 0", "p5 began 0"}));
}

TEST_F(CCTouchDispatcherTest, OnlyAClaimingHandlerGetsTheMovesAndEndOfItsTouch) {
    auto* claims = LoggingDelegate::create(log, "claims", true);
    auto* declines = LoggingDelegate::create(log, "declines", false);
    // At priority -1 it is asked first; declining costs it the later phases but does not stop the
    // touch from reaching the handler behind it.
    dispatcher->addTargetedDelegate(declines, -1, false);
    dispatcher->addTargetedDelegate(claims, 0, false);
    begin(0);
    move(0);
    end(0);
    EXPECT_EQ(take(), (EventLog{"declines began 0", "claims began 0", "claims moved 0", "claims ended 0"}));
}

TEST_F(CCTouchDispatcherTest, SwallowingHidesTheTouchFromLaterTargetedAndStandardHandlers) {
    // Claims and swallows, so both touches stop here and no set is left for the standard handler.
    dispatcher->addTargetedDelegate(LoggingDelegate::create(log, "front"), 0, true);
    dispatcher->addTargetedDelegate(LoggingDelegate::create(log, "behind"), 1, true);
    dispatcher->addStandardDelegate(LoggingDelegate::create(log, "standard"), 0);
    int ids[] = {0, 1};
    float xs[] = {10, 30};
    float ys[] = {10, 30};
    view->handleTouchesBegin(2, ids, xs, ys);
    // A touch set is ordered by address, so the two may come in either order.
    EXPECT_THAT(take(), ::testing::UnorderedElementsAre("front began 0", "front began 1"));
}

TEST_F(CCTouchDispatcherTest, StandardHandlersGetEveryPhaseOfUnswallowedTouches) {
    // It claims without swallowing, so the touch stays in the set. In each phase the targeted
    // handler is called before the standard one.
    dispatcher->addTargetedDelegate(LoggingDelegate::create(log, "keeps"), 0, false);
    dispatcher->addStandardDelegate(LoggingDelegate::create(log, "standard"), 0);
    begin(0);
    move(0);
    end(0);
    EXPECT_EQ(take(), (EventLog{"keeps began 0", "standard set-began 1", "keeps moved 0", "standard set-moved 1",
                                "keeps ended 0", "standard set-ended 1"}));
}

TEST_F(CCTouchDispatcherTest, ATouchBegunWhileDispatchIsOffNeverReachesTargetedHandlers) {
    dispatcher->addTargetedDelegate(LoggingDelegate::create(log, "targeted"), 0, false);
    dispatcher->addStandardDelegate(LoggingDelegate::create(log, "standard"), 0);
    dispatcher->setDispatchEvents(false);
    begin(0);
    EXPECT_TRUE(take().empty());
    // The targeted handler never heard began and so claimed nothing, which is why the move and end
    // pass it by. A standard handler needs no claim and gets both.
    dispatcher->setDispatchEvents(true);
    move(0);
    end(0);
    EXPECT_EQ(take(), (EventLog{"standard set-moved 1", "standard set-ended 1"}));
}

TEST_F(CCTouchDispatcherTest, RegisteringTwiceAddsOnce) {
    auto* layer = LoggingDelegate::create(log, "L");
    dispatcher->addTargetedDelegate(layer, 0, true);
    // A second registration is ignored even with another priority, so the count stays at 1.
    dispatcher->addTargetedDelegate(layer, 3, true);
    EXPECT_EQ(dispatcher->getTargetedHandlers()->count(), 1u);
}

TEST_F(CCTouchDispatcherTest, ChangesDuringADispatchApplyAfterIt) {
    auto* self = LoggingDelegate::create(log, "self");
    auto* later = LoggingDelegate::create(log, "later", false);
    auto* transient = LoggingDelegate::create(log, "transient");
    dispatcher->addTargetedDelegate(self, 0, false);
    dispatcher->addTargetedDelegate(later, 1, false);
    self->onBegan = [&] {
        dispatcher->removeDelegate(self);                       // itself: after the dispatch
        dispatcher->addTargetedDelegate(transient, -5, false);  // added and ...
        dispatcher->removeDelegate(transient);                  // ... removed: never registered
        // Clears the hook so the changes are asked for only once.
        self->onBegan = nullptr;
    };
    begin(0);
    // The transient layer's priority of -5 would put it in front, yet it does not appear, and the
    // handler behind the removed one is still called.
    EXPECT_EQ(take(), (EventLog{"self began 0", "later began 0"}));
    EXPECT_EQ(dispatcher->findHandler(self), nullptr);
    EXPECT_EQ(dispatcher->findHandler(transient), nullptr);
    EXPECT_NE(dispatcher->findHandler(later), nullptr);
}

TEST_F(CCTouchDispatcherTest, RemoveAllDuringADispatchEmptiesAfterIt) {
    auto* layer = LoggingDelegate::create(log, "L");
    dispatcher->addTargetedDelegate(layer, 0, false);
    dispatcher->addStandardDelegate(LoggingDelegate::create(log, "S"), 0);
    layer->onBegan = [&] { dispatcher->removeAllDelegates(); };
    begin(0);
    // The standard handler is still called although it was dropped during the targeted part; both
    // lists empty only after the dispatch.
    EXPECT_EQ(take(), (EventLog{"L began 0", "S set-began 1"}));
    EXPECT_EQ(dispatcher->getTargetedHandlers()->count(), 0u);
    EXPECT_EQ(dispatcher->getStandardHandlers()->count(), 0u);
}

// A screen's answer to a touch may raise (its save could not be written):
// the screen leaves and the one that replaces it, registered meanwhile,
// hears the very next touch; the one that left does not.
TEST_F(CCTouchDispatcherTest, AHandlerThatRaisesLeavesTheDispatcherApplyingItsChanges) {
    auto* failing = LoggingDelegate::create(log, "failing");
    auto* next = LoggingDelegate::create(log, "next");
    dispatcher->addTargetedDelegate(failing, 0, true);
    failing->onBegan = [&] {
        dispatcher->removeDelegate(failing);
        dispatcher->addTargetedDelegate(next, 0, true);
        throw std::runtime_error("the screen's work failed");
    };
    // The exception passes through the dispatcher and the view to the caller, and must not leave
    // the dispatcher believing a dispatch is still running.
    EXPECT_THROW(begin(0), std::runtime_error);
    // Logs nothing: the failing layer is gone, and its replacement never claimed this touch.
    end(0);
    // Platform id 1 is logged as touch 0, because the end above freed that number.
    begin(1);
    EXPECT_EQ(take(), (EventLog{"failing began 0", "next began 0"}));
    EXPECT_EQ(dispatcher->findHandler(failing), nullptr);
}

}  // namespace
}  // namespace enginetest
