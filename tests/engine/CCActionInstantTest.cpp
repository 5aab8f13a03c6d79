// Instant actions: show and hide, call-function actions with their retained
// callback object, and their reverses and copies.
#include <gtest/gtest.h>

#include <string>

#include "ActionTestSupport.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"

namespace enginetest {
namespace {

using engine::CCCallFunc;
using engine::CCCallFuncN;
using engine::CCCallFuncND;
using engine::CCNode;

// A screen-like object whose member functions log their calls.
class Receiver : public Probe {
public:
    // The name "receiver" given to Probe is the one the tests pass to wasDestroyed, so the two
    // strings must stay equal.
    Receiver(DestructionLog& destroyed, EventLog& calls) : Probe(destroyed, "receiver"), m_calls(calls) {}

    void plain() { m_calls.push_back("plain"); }
    // Compares addresses only. While expectedNode is still null, a call with a real node logs
    // "other node", so a test must set the field before the action runs.
    void withNode(CCNode* n) { m_calls.push_back(n == expectedNode ? "node" : "other node"); }
    void withData(CCNode* n, void* data) {
        // The untyped pointer is read as a C string, so whoever creates the action must pass a
        // null-terminated array that lives until the callback has run.
        m_calls.push_back(std::string(n == expectedNode ? "node " : "other ") + static_cast<const char*>(data));
    }

    CCNode* expectedNode = nullptr;

private:
    EventLog& m_calls;
};

class ActionInstantTest : public ActionTest {
protected:
    Receiver* receiver() {
        Receiver* r = new Receiver(log, events);
        // The caller gets no reference of its own. Once the pool is drained, the object lives only
        // if an action has retained it, which the lifetime tests below rely on.
        r->autorelease();
        return r;
    }
};

TEST_F(ActionInstantTest, ShowAndHideSetVisibilityAndReverseEachOther) {
    CCNode* n = node();
    n->setVisible(false);
    n->runAction(engine::CCShow::create());
    frame(0.1f);
    EXPECT_TRUE(n->isVisible());
    // Runs the reverse on a node that the first action has just made visible, so the hidden state
    // checked next can only come from the reversed action.
    n->runAction(static_cast<engine::CCAction*>(engine::CCShow::create()->reverse()));
    frame(0.1f);
    EXPECT_FALSE(n->isVisible());
    EXPECT_NE(dynamic_cast<engine::CCShow*>(engine::CCHide::create()->reverse()), nullptr);
}

TEST_F(ActionInstantTest, CallFunctionsPassTheRunningNodeAndData) {
    CCNode* n = node();
    Receiver* r = receiver();
    r->expectedNode = n;
    static char data[] = "payload";
    n->runAction(engine::CCSequence::create(CCCallFunc::create(r, callfunc_selector(Receiver::plain)),
                                            CCCallFuncN::create(r, callfuncN_selector(Receiver::withNode)),
                                            CCCallFuncND::create(r, callfuncND_selector(Receiver::withData), data),
                                            nullptr));
    // The first frame starts the sequence at progress 0 and the second carries it to its end; only
    // the combined log, with its order, is checked.
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(events, (EventLog{"plain", "node", "node payload"}));
}

TEST_F(ActionInstantTest, DelayThenCallbackCallsOnceWhenTheDelayIsOver) {
    CCNode* n = node();
    Receiver* r = receiver();
    n->runAction(engine::CCSequence::create(engine::CCDelayTime::create(1.0f),
                                            CCCallFunc::create(r, callfunc_selector(Receiver::plain)), nullptr));
    // The first step of an interval applies progress 0 whatever the frame time, so four frames of
    // 0.25 s count as three. The fifth brings the count to 1.0 s.
    frames(0.25f, 4);  // 0.75 s counted
    EXPECT_TRUE(events.empty());
    frame(0.25f);
    EXPECT_EQ(events, (EventLog{"plain"}));
    // Frames after the end must add nothing: a finished sequence that was still stepped could log
    // "plain" again.
    frames(0.25f, 3);
    EXPECT_EQ(events, (EventLog{"plain"}));
}

TEST_F(ActionInstantTest, PendingCallbackKeepsItsObjectAlive) {
    CCNode* n = node();
    Receiver* r = receiver();
    n->runAction(engine::CCSequence::create(engine::CCDelayTime::create(1.0f),
                                            CCCallFunc::create(r, callfunc_selector(Receiver::plain)), nullptr));
    frame(0.5f);  // the pool let go of the receiver: only the action holds it
    EXPECT_FALSE(wasDestroyed(log, "receiver"));
    // With the start frame not counted, these two frames make up the full second. The callback
    // runs, the finished sequence is released, and the receiver goes with the last reference.
    frames(0.5f, 2);
    EXPECT_EQ(events, (EventLog{"plain"}));
    EXPECT_TRUE(wasDestroyed(log, "receiver"));
}

TEST_F(ActionInstantTest, NullCallbackDoesNothingAndFinishes) {
    CCNode* n = node();
    // The action is given an object but no function. One frame is enough to end it, and the
    // receiver's destruction is the evidence that it ended.
    CCCallFunc* action = CCCallFunc::create(receiver(), nullptr);
    n->runAction(action);
    frame(0.1f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(wasDestroyed(log, "receiver"));  // the finished action was released
}

TEST_F(ActionInstantTest, ReverseAndCopyCallTheSameCallback) {
    CCNode* n = node();
    Receiver* r = receiver();
    r->expectedNode = n;
    CCCallFuncN* action = CCCallFuncN::create(r, callfuncN_selector(Receiver::withNode));
    action->setTag(3);
    // A copy comes with a reference that the caller owns, so it is released below once runAction
    // has taken its own. The result of reverse is not released here.
    engine::CCAction* copy = static_cast<engine::CCAction*>(action->copy());
    EXPECT_EQ(copy->getTag(), 3);
    n->runAction(static_cast<engine::CCAction*>(action->reverse()));
    n->runAction(copy);
    copy->release();
    frame(0.1f);
    // The original action is never run, so one entry comes from the reverse and the other from the
    // copy.
    EXPECT_EQ(events, (EventLog{"node", "node"}));
}

}  // namespace
}  // namespace enginetest
