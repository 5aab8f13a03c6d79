/*
 * Checks how a control keeps target and action pairs for its events, in what order it calls them,
 * and how its state follows setEnabled. Both loggers append to one vector, so a test can compare
 * the exact sequence of calls across listeners. Events are bits: 256 and 1 are single events, and
 * 257 is the set of both.
 */
#include "engine/extensions/CCControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DirectorTestSupport.h"

namespace enginetest {
namespace {

using engine::CCObject;
using engine::extension::CCControl;
using engine::extension::CCControlEvent;

// Listeners that log "<name> <event>" and check the sender.
class EventLogger : public CCObject {
public:
    // Keeps a reference to the log, not a copy, so the vector must outlive the logger.
    EventLogger(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void first(CCObject* sender, CCControlEvent event) { add("first", sender, event); }
    void second(CCObject* sender, CCControlEvent event) { add("second", sender, event); }

    CCObject* lastSender = nullptr;

private:
    void add(const char* action, CCObject* sender, CCControlEvent event) {
        lastSender = sender;
        m_log.push_back(m_name + "." + action + " " + std::to_string(event));
    }
    std::vector<std::string>& m_log;
    std::string m_name;
};

class CountingControl : public CCControl {
public:
    static CountingControl* create() {
        auto* control = new CountingControl();
        control->init();
        // Hands the reference from new to the autorelease pool, so the caller gets a pointer it
        // does not own and must not release.
        control->autorelease();
        return control;
    }
    // Counts the calls and does no layout, so a test sees how many a state change causes.
    void needsLayout() override { ++layouts; }
    int layouts = 0;
};

class CCControlTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        control = CountingControl::create();
    }

    // Must stay declared before x and y, which refer to it: members are built in this order and
    // destroyed in reverse.
    std::vector<std::string> events;
    EventLogger x{events, "x"};
    EventLogger y{events, "y"};
    CountingControl* control = nullptr;
};

TEST_F(CCControlTest, InitLeavesANormalEnabledControlAtPriorityOneWithTouchesOff) {
    EXPECT_EQ(control->getState(), engine::extension::CCControlStateNormal);
    EXPECT_TRUE(control->isEnabled());
    EXPECT_FALSE(control->isSelected());
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_EQ(control->getTouchPriority(), 1);
    EXPECT_FALSE(control->isTouchEnabled());
}

TEST_F(CCControlTest, PairsFireInTheOrderAddedWithTheControlAsSender) {
    control->addTargetWithActionForControlEvents(&x, cccontrol_selector(EventLogger::first), 256);
    control->addTargetWithActionForControlEvents(&y, cccontrol_selector(EventLogger::second), 256);
    control->sendActionsForControlEvents(256);
    EXPECT_EQ(events, (std::vector<std::string>{"x.first 256", "y.second 256"}));
    EXPECT_EQ(x.lastSender, control);
}

TEST_F(CCControlTest, AnEventSetFiresItsBitsInAscendingOrder) {
    control->addTargetWithActionForControlEvents(&x, cccontrol_selector(EventLogger::first), 256 | 1);
    // The set is split into its bits, lowest first, and the listener is given the single bit that
    // fired, not 257.
    control->sendActionsForControlEvents(257);
    EXPECT_EQ(events, (std::vector<std::string>{"x.first 1", "x.first 256"}));
}

TEST_F(CCControlTest, AddingTheSamePairTwiceFiresItTwice) {
    control->addTargetWithActionForControlEvents(&x, cccontrol_selector(EventLogger::first), 256);
    control->addTargetWithActionForControlEvents(&x, cccontrol_selector(EventLogger::first), 256);
    control->sendActionsForControlEvents(256);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(CCControlTest, RemovalByTargetActionOrNeither) {
    // Registers three pairs, two actions on x and one on y, so each removal below has something to
    // take and something to leave.
    auto add = [this] {
        control->addTargetWithActionForControlEvents(&x, cccontrol_selector(EventLogger::first), 256);
        control->addTargetWithActionForControlEvents(&x, cccontrol_selector(EventLogger::second), 256);
        control->addTargetWithActionForControlEvents(&y, cccontrol_selector(EventLogger::first), 256);
    };
    add();
    // A null action matches every action of the target, so both pairs of x go and the one of y
    // stays.
    control->removeTargetWithActionForControlEvents(&x, nullptr, 256);
    control->sendActionsForControlEvents(256);
    EXPECT_EQ(events, (std::vector<std::string>{"y.first 256"}));

    events.clear();
    // With both null, all pairs of the event go. This clears what the first part left, so that
    // add() starts again from exactly three pairs.
    control->removeTargetWithActionForControlEvents(nullptr, nullptr, 256);
    add();
    // A null target matches every target: the "first" pairs of x and y both go, and only x.second
    // is left.
    control->removeTargetWithActionForControlEvents(nullptr, cccontrol_selector(EventLogger::first), 256);
    control->sendActionsForControlEvents(256);
    EXPECT_EQ(events, (std::vector<std::string>{"x.second 256"}));

    events.clear();
    control->removeTargetWithActionForControlEvents(nullptr, nullptr, 256);
    control->sendActionsForControlEvents(256);
    EXPECT_TRUE(events.empty());
}

TEST_F(CCControlTest, DisablingSetsTheDisabledStateAndLaysOutOnce) {
    // Drops any layouts counted during set-up, so the 1 below belongs to setEnabled alone.
    control->layouts = 0;
    control->setEnabled(false);
    EXPECT_EQ(control->getState(), engine::extension::CCControlStateDisabled);
    EXPECT_EQ(control->layouts, 1);
    control->setEnabled(true);
    EXPECT_EQ(control->getState(), engine::extension::CCControlStateNormal);
}

TEST(RectUnionTest, BoundsBothRectangles) {
    // The union runs from x -100 to 100 and from y -15 to 15: the first rectangle gives the width
    // of 200, the second the height of 30.
    const engine::CCRect r =
        engine::extension::rectUnion(engine::CCRect(-100, -10, 200, 20), engine::CCRect(-10, -15, 20, 30));
    EXPECT_TRUE(r.equals(engine::CCRect(-100, -15, 200, 30)));
}

}  // namespace
}  // namespace enginetest
