// Interval timing and the composite actions (sequence, spawn, repeat, endless
// repeat, delay), run on real nodes through the action manager with fixed
// frame times, against tables of the events their inner actions see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCDelayTime.h"
#include "engine/CCRepeat.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/ExtraAction.h"

namespace enginetest {
namespace {

using engine::CCAction;
using engine::CCFiniteTimeAction;
using engine::CCNode;
using engine::CCPoint;
using engine::CCRepeat;
using engine::CCRepeatForever;
using engine::CCSequence;
using engine::CCSpawn;

// Turns a list of frame times into a log that can be compared as a whole. Since the first step of
// an interval counts no time, most lists begin with 0.0, and the later entries then add up to the
// counted time.
class ActionIntervalTest : public ActionTest {
protected:
    // Runs the action on a node for the given frames; returns the events of
    // the inner probes without their destruction.
    EventLog run(CCAction* action, const std::vector<float>& frameTimes) {
        CCNode* n = node();
        n->runAction(action);
        for (float dt : frameTimes) {
            frame(dt);
        }
        EventLog seen;
        // Entries are dropped by the text " gone" anywhere in them, so a probe's name must not
        // contain it. The events member itself stays unfiltered and is not cleared, so a second
        // run in one test would return the earlier entries too.
        std::copy_if(events.begin(), events.end(), std::back_inserter(seen),
                     [](const std::string& e) { return e.find(" gone") == std::string::npos; });
        return seen;
    }

    // Binds the probe to the fixture's own log, the one that run reads afterwards.
    ProbeAction* probe(const std::string& name, float duration) { return ProbeAction::create(events, name, duration); }
};

TEST_F(ActionIntervalTest, OneSecondActionOnQuarterSecondFramesEndsExactlyAtOne) {
    CCNode* n = node();
    n->runAction(probe("A", 1.0f));
    // Four frames reach only 0.75, because the first one applies 0 instead of 0.25.
    frames(0.25f, 4);
    EXPECT_EQ(events, (EventLog{"A start", "A 0", "A 0.25", "A 0.5", "A 0.75"}));
    frame(0.25f);  // applies 1, then is stopped and released in the same frame
    EXPECT_EQ(events, (EventLog{"A start", "A 0", "A 0.25", "A 0.5", "A 0.75", "A 1", "A stop", "A gone"}));
}

TEST_F(ActionIntervalTest, MoveOnQuarterSecondFramesLandsExactlyOnTarget) {
    CCNode* n = node();
    n->setPosition(CCPoint(10.0f, 20.0f));
    n->runAction(engine::CCMoveTo::create(1.0f, CCPoint(110.0f, -30.0f)));
    std::vector<CCPoint> seen;
    for (int i = 0; i < 5; ++i) {
        frame(0.25f);
        seen.push_back(n->getPosition());
    }
    // The values follow x = 10 + 100t and y = 20 - 50t for t = 0, 0.25, 0.5, 0.75 and 1; at t =
    // 0.25 that is 35 and 7.5. Quarters have exact binary forms, so the checks can ask for
    // equality without a tolerance.
    const float xs[] = {10.0f, 35.0f, 60.0f, 85.0f, 110.0f};
    const float ys[] = {20.0f, 7.5f, -5.0f, -17.5f, -30.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(seen[i].x, xs[i]) << "frame " << i;
        EXPECT_EQ(seen[i].y, ys[i]) << "frame " << i;
    }
}

TEST_F(ActionIntervalTest, ZeroDelayHasTheSmallestDurationAndEndsOnTheNextStep) {
    engine::CCDelayTime* delay = engine::CCDelayTime::create(0.0f);
    // A duration of 0 is replaced by FLT_EPSILON, which keeps a division of elapsed time by
    // duration from dividing by zero.
    EXPECT_EQ(delay->getDuration(), FLT_EPSILON);
    delay->startWithTarget(node());
    // Even a step of 5 s leaves the delay unfinished, because the first step sets the elapsed time
    // to 0. The next step of 1e-6 s is larger than FLT_EPSILON, about 1.2e-7, and so ends it.
    delay->step(5.0f);
    EXPECT_FALSE(delay->isDone());
    delay->step(1e-6f);
    EXPECT_TRUE(delay->isDone());
}

// One row of the table. The action is built by a function and not stored, because the rows are
// created before a fixture exists, while the probes need the log of the test that is running.
struct CompositeCase {
    const char* name;
    std::function<CCAction*(EventLog&)> make;
    // The frame times in seconds, in the order they are run.
    std::vector<float> frames;
    // The whole log in order, without destruction entries; one extra or missing event fails the
    // case.
    EventLog expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CompositeCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const CompositeCase& c, std::ostream* os) {
    *os << c.name;
}

class CompositeTableTest : public ActionIntervalTest, public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(CompositeTableTest, InnerActionsSeeTheExpectedEvents) {
    const CompositeCase& c = GetParam();
    // The same events member is handed to the probes and read back by run, so what the inner
    // actions log is exactly what is compared.
    EXPECT_EQ(run(c.make(events), c.frames), c.expected);
}

// A free function, since the lambdas in the table have no fixture to call probe on and receive the
// log as an argument.
ProbeAction* P(EventLog& e, const char* name, float duration) {
    return ProbeAction::create(e, name, duration);
}

INSTANTIATE_TEST_SUITE_P(
    Composites, CompositeTableTest,
    ::testing::Values(
        // Split 0.25: the frame from t 0.2 to 0.4 finishes A and starts B at 0.2.
        CompositeCase{"SequenceHandsOverWithinAFrame",
                      [](EventLog& e) { return CCSequence::create(P(e, "A", 0.5f), P(e, "B", 1.5f), nullptr); },
                      {0.0f, 0.4f, 0.4f, 1.2f},
                      {"A start", "A 0", "A 0.8", "A 1", "A stop", "B start", "B 0.2", "B 1", "B stop"}},
        CompositeCase{
            "SequenceStartingWithAnInstantRunsItFirst",
            [](EventLog& e) { return CCSequence::create(InstantProbe::create(e, "I"), P(e, "B", 1.0f), nullptr); },
            {0.0f},
            {"I start", "I 1", "I stop", "B start", "B 0"}},
        CompositeCase{"LongFrameRunsTheWholeSequence",
                      [](EventLog& e) { return CCSequence::createWithTwoActions(P(e, "A", 1.0f), P(e, "B", 1.0f)); },
                      {0.0f, 5.0f},
                      {"A start", "A 0", "A 1", "A stop", "B start", "B 1", "B stop"}},
        CompositeCase{"SequenceOfOneAction",
                      [](EventLog& e) { return CCSequence::create(P(e, "A", 1.0f), nullptr); },
                      {0.0f, 0.5f, 0.5f},
                      {"A start", "A 0", "A 0.5", "A 1", "A stop"}},
        CompositeCase{"DelayThenInstantCallsOnceWhenTheDelayEnds",
                      [](EventLog& e) {
                          // The frames count 0, 0.5, 0.75, 1.0 and 1.25 s. The delay logs nothing,
                          // so the expected log is the instant's single run, although the last
                          // frame goes past the end.
                          return CCSequence::create(engine::CCDelayTime::create(1.0f), InstantProbe::create(e, "I"),
                                                    nullptr);
                      },
                      {0.0f, 0.5f, 0.25f, 0.25f, 0.25f},
                      {"I start", "I 1", "I stop"}},
        // The 1 s action reaches 1 at a third and holds while its padding runs.
        CompositeCase{"SpawnPadsTheShorterAction",
                      [](EventLog& e) { return CCSpawn::create(P(e, "A", 1.0f), P(e, "B", 3.0f), nullptr); },
                      {0.0f, 1.0f, 1.0f, 1.0f},
                      {"B start", "A start", "A 0", "B 0", "A 1", "A stop", "B 0.3333", "B 0.6667", "B 1", "B stop"}},
        // Each repetition ends with 1 and restarts in the frame that crosses it;
        // the new run carries on at the progress it has reached.
        CompositeCase{"RepeatThreeTimes",
                      [](EventLog& e) { return CCRepeat::create(P(e, "A", 1.0f), 3); },
                      {0.0f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f},
                      {"A start", "A 0", "A 0.35", "A 0.7", "A 1", "A stop", "A start", "A 0.05", "A 0.4", "A 0.75",
                       "A 1", "A stop", "A start", "A 0.1", "A 0.45", "A 0.8", "A 1", "A stop", "A stop"}},
        CompositeCase{"RepeatOfASequence",
                      [](EventLog& e) {
                          // The sequence lasts 1 s and is run twice in steps of 0.4 s. At 0.8 s B
                          // is at (0.8 - 0.5) / 0.5 = 0.6. At 1.2 s the first run is closed with B
                          // at 1, and the second starts with 0.2 s already used, so A sees 0.2 /
                          // 0.5 = 0.4. The log ends with two stops of B, and both are expected.
                          return CCRepeat::create(CCSequence::create(P(e, "A", 0.5f), P(e, "B", 0.5f), nullptr), 2);
                      },
                      {0.0f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f},
                      {"A start", "A 0", "A 0.8", "A 1", "A stop", "B start", "B 0.6", "B 1", "B stop", "A start",
                       "A 0.4", "A 1", "A stop", "B start", "B 0.2", "B 1", "B stop", "B stop"}},
        // An instant action repeated n times runs n times.
        CompositeCase{
            "RepeatOfAnInstantRunsItTheGivenNumberOfTimes",
            [](EventLog& e) { return CCRepeat::create(InstantProbe::create(e, "I"), 3); },
            {0.0f, 0.1f},
            {"I start", "I 1", "I stop", "I start", "I 1", "I stop", "I start", "I 1", "I stop", "I start", "I stop"}},
        CompositeCase{"RepeatOfAnInstantOnce",
                      [](EventLog& e) { return CCRepeat::create(InstantProbe::create(e, "I"), 1); },
                      {0.0f, 0.1f},
                      {"I start", "I 1", "I stop", "I start", "I stop"}},
        // 1.25 s: restart at 0.25. 2.5 s: restarts once and is over again;
        // the next frame restarts it again.
        CompositeCase{"RepeatForeverCarriesTheExcess",
                      [](EventLog& e) { return CCRepeatForever::create(P(e, "A", 1.0f)); },
                      {0.0f, 1.25f, 2.5f, 0.25f},
                      {"A start", "A 0", "A 1", "A start", "A 0", "A 0.25", "A 1", "A start", "A 0", "A 1", "A 1",
                       "A start", "A 0", "A 1"}}),
    [](const ::testing::TestParamInfo<CompositeCase>& info) { return std::string(info.param.name); });

TEST_F(ActionIntervalTest, CompositeDurations) {
    // A sequence adds its durations: 0.5 + 1.5 + 1.0.
    EXPECT_EQ(CCSequence::create(probe("A", 0.5f), probe("B", 1.5f), probe("C", 1.0f), nullptr)->getDuration(), 3.0f);
    EXPECT_EQ(CCSequence::create(probe("A", 2.0f), nullptr)->getDuration(), 2.0f);
    // A list that holds only the terminator gives null and not an empty sequence, so code that may
    // build an empty list has to check the result before running it.
    EXPECT_EQ(CCSequence::create(nullptr), nullptr);
    // A spawn lasts as long as its longest action, wherever that one stands in the list; here it
    // is in the middle.
    EXPECT_EQ(CCSpawn::create(probe("A", 1.0f), probe("B", 3.0f), probe("C", 2.0f), nullptr)->getDuration(), 3.0f);
    EXPECT_EQ(CCRepeat::create(probe("A", 1.5f), 4)->getDuration(), 6.0f);
    // A sequence whose only action takes no time still gets the smallest duration and not 0.
    EXPECT_EQ(CCSequence::create(engine::ExtraAction::create(), nullptr)->getDuration(), FLT_EPSILON);
}

// The counted times are 0, 0.5, 1.0, 1.5 and 2.0 s. At exactly 1.0 the inner action gets 1 but is
// not yet stopped. The frame at 1.5 applies 1 once more, stops and restarts it, then goes on at
// 0.5. That is why "A 1" stands twice in the log before the first stop.
TEST_F(ActionIntervalTest, RepeatWithTimesAtTheBoundaryFinishesTheRun) {
    // Frames that land exactly on the end of a repetition.
    EXPECT_EQ(
        run(CCRepeat::create(probe("A", 1.0f), 2), {0.0f, 0.5f, 0.5f, 0.5f, 0.5f}),
        (EventLog{"A start", "A 0", "A 0.5", "A 1", "A 1", "A stop", "A start", "A 0.5", "A 1", "A stop", "A stop"}));
}

TEST_F(ActionIntervalTest, SequenceReverseRunsTheReversesBackwards) {
    CCFiniteTimeAction* reversed = CCSequence::create(probe("A", 1.0f), probe("B", 1.0f), nullptr)->reverse();
    // A null here must end the test, since run would go on to use the pointer.
    ASSERT_NE(reversed, nullptr);
    // A reversed probe logs its name with a minus sign. The second frame lands exactly on the
    // handover, so it closes "B-" with 1 and opens "A-" at 0 within the same frame.
    EXPECT_EQ(run(reversed, {0.0f, 1.0f, 1.0f}),
              (EventLog{"B- start", "B- 0", "B- 1", "B- stop", "A- start", "A- 0", "A- 1", "A- stop"}));
}

TEST_F(ActionIntervalTest, CompositeOfAnActionWithoutReverseHasNone) {
    // A scale to a fixed value has no reverse, so each composite holding it must return null
    // instead of a reverse that lacks a part. The action stands last in the sequence and first in
    // the spawn, so both positions are covered. None of these composites is run, which lets them
    // share the one object.
    engine::CCActionInterval* scale = engine::CCScaleTo::create(1.0f, 2.0f);
    EXPECT_EQ(CCSequence::create(probe("A", 1.0f), scale, nullptr)->reverse(), nullptr);
    EXPECT_EQ(CCSpawn::create(scale, probe("A", 1.0f), nullptr)->reverse(), nullptr);
    EXPECT_EQ(CCRepeat::create(scale, 2)->reverse(), nullptr);
    EXPECT_EQ(CCRepeatForever::create(scale)->reverse(), nullptr);
}

TEST_F(ActionIntervalTest, CopiesKeepTheTagAndAreUnbound) {
    CCNode* n = node();
    CCSequence* sequence = CCSequence::create(probe("A", 1.0f), probe("B", 1.0f), nullptr);
    sequence->setTag(42);
    // The original is run for one frame first, so that it has a target when it is copied.
    // Otherwise the null target of the copy would prove nothing.
    n->runAction(sequence);
    frame(0.0f);
    CCAction* copy = static_cast<CCAction*>(sequence->copy());
    EXPECT_EQ(copy->getTag(), 42);
    EXPECT_EQ(copy->getTarget(), nullptr);
    EXPECT_EQ(static_cast<engine::CCActionInterval*>(copy)->getDuration(), 2.0f);
    events.clear();
    n->runAction(copy);
    copy->release();
    frame(0.0f);
    // The original is still running on the node and was added first, so its second step logs "A 0"
    // before the copy starts. Copied probes log with an apostrophe, which shows that the copy has
    // inner actions of its own instead of sharing those of the original.
    EXPECT_EQ(events, (EventLog{"A 0", "A' start", "A' 0"}));
}

}  // namespace
}  // namespace enginetest
