// The action manager's pass: order, removal of actions while they run, paused
// targets, and nodes that leave the tree from inside their own actions.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "ActionTestSupport.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCDelayTime.h"
#include "engine/CCScheduler.h"
#include "engine/CCSequence.h"

namespace enginetest {
namespace {

using engine::CCAction;
using engine::CCNode;
using engine::CCPoint;

// An action without a duration that runs a hook on every step and logs its
// steps, stop and destruction; done once finish is set.
class HookAction : public CCAction {
public:
    // The log is kept by reference and written to from the destructor as well, so it must outlive
    // the action.
    HookAction(EventLog& events, std::string name) : m_events(events), m_name(std::move(name)) {}
    // Destruction has an entry apart from "stop", so a test can tell an action that was ended
    // properly from one that was only released.
    ~HookAction() override { m_events.push_back(m_name + " gone"); }

    static HookAction* create(EventLog& events, const std::string& name) {
        HookAction* action = new HookAction(events, name);
        action->autorelease();
        return action;
    }

    // The step is logged before the hook runs, so whatever the hook causes stands after it in the
    // log. The hook may remove this very action from its node, or throw.
    void step(float) override {
        m_events.push_back(m_name + " step");
        if (hook) {
            hook();
        }
    }
    bool isDone() override { return finish; }
    void stop() override {
        m_events.push_back(m_name + " stop");
        // The base class still does its own part of stopping; the override only adds the log
        // entry.
        CCAction::stop();
    }

    // May be replaced or emptied between frames. The tests' lambdas capture local variables by
    // reference, so a hook must not run after its test function has returned.
    std::function<void()> hook;
    bool finish = false;

private:
    EventLog& m_events;
    std::string m_name;
};

// A node with a timer, to see clean-up stop it.
class TimedNode : public CCNode {
public:
    explicit TimedNode(EventLog& events) : m_events(events) {}
    ~TimedNode() override { m_events.push_back("node gone"); }

    // Creation takes two steps, since init has to run before the node is used. The result is
    // autoreleased, so a caller that wants to keep it needs a parent or another owner.
    static TimedNode* create(EventLog& events) {
        TimedNode* n = new TimedNode(events);
        n->init();
        n->autorelease();
        return n;
    }
    void tick(float) { ++ticks; }
    // Counts timer calls only; it can be read only while the node exists.
    int ticks = 0;

private:
    EventLog& m_events;
};

// A node that logs its per-frame update and its timer.
class LoggingNode : public CCNode {
public:
    explicit LoggingNode(EventLog& events) : m_events(events) {}
    static LoggingNode* create(EventLog& events) {
        LoggingNode* n = new LoggingNode(events);
        n->init();
        n->autorelease();
        return n;
    }
    void update(float) override { m_events.push_back("update"); }
    void tick(float) { m_events.push_back("timer"); }

private:
    EventLog& m_events;
};

class ActionManagerTest : public ActionTest {};

TEST_F(ActionManagerTest, ActionsRunBeforeEveryUpdateAndTimer) {
    LoggingNode* n = adopt(LoggingNode::create(events));
    n->schedule(schedule_selector(LoggingNode::tick));
    // Even a per-frame update with a negative priority has to come after the actions. The log
    // would begin with "update" if the manager's own place in the scheduler were later than -100.
    n->scheduleUpdateWithPriority(-100);
    n->runAction(HookAction::create(events, "action"));
    frame(0.1f);  // the timer's first update only starts its clock
    frame(0.1f);
    EXPECT_EQ(events, (EventLog{"action step", "update", "action step", "update", "timer"}));
}

TEST_F(ActionManagerTest, ActionsRunInOrderAddedAndNodesInOrderOfFirstAction) {
    CCNode* first = node();
    CCNode* second = node();
    // The second node gets its action first and therefore goes first, although it was created
    // later. All actions of one node run before the next node's turn, so "s2" precedes "f1"
    // despite being added after it.
    second->runAction(HookAction::create(events, "s1"));
    first->runAction(HookAction::create(events, "f1"));
    second->runAction(HookAction::create(events, "s2"));
    frame(0.1f);
    EXPECT_EQ(events, (EventLog{"s1 step", "s2 step", "f1 step"}));
}

TEST_F(ActionManagerTest, FinishedActionIsStoppedOnceAndReleased) {
    CCNode* n = node();
    HookAction* action = HookAction::create(events, "a");
    // Already finished before its first step, yet it is still stepped once. The stop and the
    // release follow in the same frame.
    action->finish = true;
    n->runAction(action);
    frame(0.1f);
    EXPECT_EQ(events, (EventLog{"a step", "a stop", "a gone"}));
}

TEST_F(ActionManagerTest, StoppedActionsAreReleasedWithoutStop) {
    CCNode* n = node();
    n->runAction(HookAction::create(events, "a"));
    frame(0.1f);
    // Removal from outside only releases the action and never calls its stop, so work that an
    // action does in stop is skipped here.
    n->stopAllActions();
    EXPECT_EQ(events, (EventLog{"a step", "a gone"}));
}

TEST_F(ActionManagerTest, ActionStoppingItsOwnNodeSurvivesItsStep) {
    CCNode* n = node();
    drain();
    // Taken after the pool is drained, so that pending releases do not shift the count between
    // here and the checks below.
    unsigned int referencesBefore = n->retainCount();
    HookAction* action = HookAction::create(events, "a");
    action->hook = [&] {
        n->stopAllActions();
        events.push_back("after stopAll");
    };
    n->runAction(action);
    n->runAction(HookAction::create(events, "b"));
    drain();                                            // the manager holds the only references
    EXPECT_EQ(n->retainCount(), referencesBefore + 1);  // the manager's element
    frame(0.1f);
    // The action "b" is not being stepped, so it is destroyed at once, inside the hook. The action
    // "a" has to stay alive until its step returns, since its hook is still running, and so it
    // goes after the hook's last entry.
    EXPECT_EQ(events, (EventLog{"a step", "b gone", "after stopAll", "a gone"}));
    // The manager's reference to the node is dropped as well once the pass is over, otherwise
    // every node that stops its own actions would leak.
    EXPECT_EQ(n->retainCount(), referencesBefore);
}

// A step that raises ends the frame (the frame's guard then stops the screen
// that failed): the manager lets go of the action and its target when they
// are stopped then, whether the step removed them first or not.
TEST_F(ActionManagerTest, AStepThatRaisesLeavesNothingHeldOnceItsTargetIsStopped) {
    // Both rounds must give the same log and the same count, though in one the manager has already
    // removed the action when the exception passes through.
    for (const bool removedInTheStep : {false, true}) {
        events.clear();
        CCNode* n = node();
        drain();
        const unsigned int referencesBefore = n->retainCount();
        HookAction* action = HookAction::create(events, "a");
        action->hook = [&] {
            if (removedInTheStep) {
                n->stopAllActions();
            }
            throw std::runtime_error("a file of the game failed");
        };
        n->runAction(action);
        drain();
        EXPECT_THROW(frame(0.1f), std::runtime_error);
        // Stopping the target is what releases the leftovers of the broken pass. The single "a
        // gone" below shows that this happens once in either round.
        n->cleanup();
        drain();
        EXPECT_EQ(events, (EventLog{"a step", "a gone"})) << removedInTheStep;
        EXPECT_EQ(n->retainCount(), referencesBefore) << removedInTheStep;
        n->runAction(HookAction::create(events, "b"));
        frame(0.1f);
        EXPECT_EQ(events.back(), "b step") << "the next frame steps the actions again";
        // Without this the action "b" would still be running in the next round and would put its
        // own step into that round's log.
        n->stopAllActions();
    }
}

TEST_F(ActionManagerTest, RemovingTheActionBeforeKeepsTheNextOneStepped) {
    CCNode* n = node();
    HookAction* a = HookAction::create(events, "a");
    HookAction* b = HookAction::create(events, "b");
    n->runAction(a);
    n->runAction(b);
    n->runAction(HookAction::create(events, "c"));
    // Removes an entry that lies before the current one, which moves the later entries down by
    // one. If the pass did not correct its position, "c" would be skipped in this frame.
    b->hook = [&] { n->stopAction(a); };
    drain();
    frame(0.1f);
    EXPECT_EQ(events, (EventLog{"a step", "b step", "a gone", "c step"}));
    events.clear();
    // The hook still refers to "a", which has been destroyed by now, so it must not run in the
    // second frame.
    b->hook = nullptr;
    frame(0.1f);
    EXPECT_EQ(events, (EventLog{"b step", "c step"}));
}

TEST_F(ActionManagerTest, ActionAddedDuringThePassRunsInTheSamePass) {
    CCNode* stepped = node();
    CCNode* later = node();
    CCNode* fresh = node();
    HookAction* adder = HookAction::create(events, "adder");
    bool added = false;
    // Covers three places for a new action: behind the one being stepped, on a node whose turn is
    // still to come, and on a node that had no actions. The last one is new to the manager and
    // comes at the end of the pass.
    adder->hook = [&] {
        if (added) {
            return;
        }
        added = true;
        stepped->runAction(HookAction::create(events, "same node"));
        later->runAction(HookAction::create(events, "later node"));
        fresh->runAction(HookAction::create(events, "new node"));
    };
    stepped->runAction(adder);
    later->runAction(HookAction::create(events, "existing"));
    frame(0.1f);
    EXPECT_EQ(events, (EventLog{"adder step", "same node step", "existing step", "later node step", "new node step"}));
}

TEST_F(ActionManagerTest, StopActionByTagRemovesOnlyTheFirst) {
    CCNode* n = node();
    HookAction* a = HookAction::create(events, "a");
    HookAction* b = HookAction::create(events, "b");
    a->setTag(7);
    b->setTag(7);
    n->runAction(a);
    n->runAction(b);
    // Leaves the manager as the only holder, so the removal below destroys the action at once and
    // "a gone" comes before the next step.
    drain();
    n->stopActionByTag(7);
    frame(0.1f);
    EXPECT_EQ(events, (EventLog{"a gone", "b step"}));
}

TEST_F(ActionManagerTest, ActionOnANodeOffStageWaitsAndStartsFromTheBeginning) {
    CCNode* n = node(false);
    n->runAction(engine::CCMoveBy::create(1.0f, CCPoint(100.0f, 0.0f)));
    // While the node is off stage, not even the first step at progress 0 is used up, so the move
    // has its whole second left after onEnter.
    frames(0.25f, 3);
    EXPECT_EQ(n->getPosition().x, 0.0f);
    n->onEnter();
    frame(0.25f);  // first step: progress 0
    EXPECT_EQ(n->getPosition().x, 0.0f);
    frame(0.25f);
    EXPECT_EQ(n->getPosition().x, 25.0f);
}

TEST_F(ActionManagerTest, NodeLeavingAndReenteringResumesItsMove) {
    CCNode* n = node();
    n->runAction(engine::CCMoveBy::create(2.0f, CCPoint(200.0f, 0.0f)));
    frames(0.5f, 3);  // 0, then 1 s of 2
    EXPECT_EQ(n->getPosition().x, 100.0f);
    n->onExit();
    frames(0.5f, 4);
    // Leaving the stage only pauses the move: these 2 s would have been enough to finish it.
    EXPECT_EQ(n->getPosition().x, 100.0f);
    n->onEnter();
    frames(0.5f, 2);
    // Resuming does not repeat the start step, so both frames count in full and supply the missing
    // second.
    EXPECT_EQ(n->getPosition().x, 200.0f);
}

TEST_F(ActionManagerTest, NodeRemovingItselfWithCleanupInsideItsSequence) {
    CCNode* parent = node();
    TimedNode* child = TimedNode::create(events);
    // The child is not made by node(), so it is given the scheduler and the manager by hand,
    // before the timer and the actions that need them are set up.
    child->setScheduler(scheduler);
    child->setActionManager(actions);
    parent->addChild(child, 0, 5);  // the parent holds the only reference
    child->scheduleWithInterval(schedule_selector(TimedNode::tick), 0.0f);
    // Lasts far longer than the test, so it is still running when the node is removed and has to
    // be dropped by the clean-up. It is added first and therefore steps before the sequence.
    ProbeAction* mover = ProbeAction::create(events, "mover", 10.0f);
    child->runAction(mover);
    child->runAction(
        engine::CCSequence::create(engine::CCDelayTime::create(0.5f), engine::CCRemoveSelf::create(true), nullptr));
    frames(0.25f, 2);
    // One tick in two frames, because the timer's first update only starts its clock.
    EXPECT_EQ(child->ticks, 1);
    EXPECT_EQ(parent->getChildByTag(5), child);
    events.clear();
    frame(0.25f);  // the sequence removes the node, its actions and its timer
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The third frame brings the counted time to 0.5 s, so the mover logs 0.5 / 10 = 0.05. Then
    // the sequence removes the node, which frees the mover, and the node itself goes last because
    // it has to outlive the step that removed it.
    EXPECT_EQ(events, (EventLog{"mover 0.05", "mover gone", "node gone"}));
    // Runs on after the node is destroyed: an action or timer still registered for it would now be
    // called on freed memory.
    frames(0.25f, 2);
}

TEST_F(ActionManagerTest, PausedTargetAddsActionsPaused) {
    CCNode* n = node();
    n->runAction(HookAction::create(events, "a"));
    actions->pauseTarget(n);
    // Added while its target is paused, so it must take over that state. A single resumeTarget
    // then sets both actions going, in the order they were added.
    n->runAction(HookAction::create(events, "b"));
    frame(0.1f);
    EXPECT_TRUE(events.empty());
    actions->resumeTarget(n);
    frame(0.1f);
    EXPECT_EQ(events, (EventLog{"a step", "b step"}));
}

}  // namespace
}  // namespace enginetest
