// The scheduler's frame order, timers and re-entrant scheduling, stepped with
// fixed frame times as the director would.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ObjectTestSupport.h"
#include "engine/CCScheduler.h"

namespace enginetest {
namespace {

using engine::CCObject;
using engine::CCScheduler;
using engine::kCCPrioritySystem;
using engine::kCCRepeatForever;

using CallLog = std::vector<std::string>;

// A target whose per-frame update and timers write into a shared log and can
// run a hook (to schedule or unschedule things from inside a callback).
class Ticker : public Probe {
public:
    // The call log is held by reference and shared by all tickers of a test, which is what makes
    // the order between different targets visible.
    Ticker(DestructionLog& destroyed, CallLog& calls, std::string name) : Probe(destroyed, name), m_calls(calls) {}

    void update(float) override { call("update"); }
    void tickA(float dt) { record("a", dt); }
    void tickB(float dt) { record("b", dt); }
    void tickC(float dt) { record("c", dt); }

    std::function<void(const std::string&)> hook;   // runs after each logged call
    std::vector<std::pair<int, float>> timerCalls;  // (frame, argument) of tickA
    int frame = 0;

private:
    void record(const std::string& which, float dt) {
        // Only tickA keeps its arguments. They are stored before the hook runs, so a hook that
        // unschedules the timer cannot lose the entry.
        if (which == "a") {
            timerCalls.emplace_back(frame, dt);
        }
        call(which);
    }
    void call(const std::string& which) {
        // Logged before the hook, so whatever the hook sets off appears after the call that caused
        // it.
        m_calls.push_back(name() + "." + which);
        if (hook) {
            hook(which);
        }
    }

    CallLog& m_calls;
};

class SchedulerTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        scheduler = new CCScheduler();
    }
    void TearDown() override {
        // The scheduler goes first and gives up its references to the targets; the releases below
        // then drop the test's own. A test that releases a ticker itself must take it out of the
        // list, or it would be released twice here.
        scheduler->release();
        for (Ticker* t : tickers) {
            t->release();
        }
        ObjectTest::TearDown();
    }

    Ticker* ticker(const std::string& name) {
        // The list holds the reference that comes with new; scheduling a ticker adds the
        // scheduler's own on top.
        tickers.push_back(new Ticker(log, calls, name));
        return tickers.back();
    }

    // One frame of dt seconds; the frame number is visible to the tickers.
    void frame(float dt) {
        // Frames count from 1, and the number is handed out before the update so that callbacks in
        // this frame record it. Tickers taken out of the list no longer receive it.
        ++frameNumber;
        for (Ticker* t : tickers) {
            t->frame = frameNumber;
        }
        scheduler->update(dt);
    }

    CCScheduler* scheduler = nullptr;
    std::vector<Ticker*> tickers;
    CallLog calls;
    int frameNumber = 0;
};

TEST_F(SchedulerTest, FrameRunsSystemThenUpdatesByPriorityThenTimers) {
    Ticker* zeroFirst = ticker("zero1");
    Ticker* positive = ticker("pos5");
    Ticker* negA = ticker("negA");
    Ticker* negB = ticker("negB");
    Ticker* zeroSecond = ticker("zero2");
    Ticker* system = ticker("system");
    Ticker* timed = ticker("timed");

    // Registered in a mixed order, with the timer first and the system priority last, so the
    // expected order can't come from registration alone.
    scheduler->scheduleSelector(schedule_selector(Ticker::tickA), timed, 0.0f, kCCRepeatForever, 0.0f, false);
    scheduler->scheduleUpdateForTarget(zeroFirst, 0, false);
    scheduler->scheduleUpdateForTarget(positive, 5, false);
    scheduler->scheduleUpdateForTarget(negA, -10, false);
    scheduler->scheduleUpdateForTarget(negB, -10, false);
    scheduler->scheduleUpdateForTarget(zeroSecond, 0, false);
    scheduler->scheduleUpdateForTarget(system, kCCPrioritySystem, false);

    frame(0.1f);  // the timer's first update only starts its clock
    calls.clear();
    frame(0.1f);
    // Lower priorities run first, and equal ones in the order they were registered: negA before
    // negB, zero1 before zero2. The timer comes last although it was scheduled first.
    EXPECT_EQ(calls, (CallLog{"system.update", "negA.update", "negB.update", "zero1.update", "zero2.update",
                              "pos5.update", "timed.a"}));
}

TEST_F(SchedulerTest, RegisteringAgainKeepsTheFirstPriority) {
    Ticker* a = ticker("a");
    Ticker* b = ticker("b");
    scheduler->scheduleUpdateForTarget(a, 0, false);
    scheduler->scheduleUpdateForTarget(b, 1, false);
    // If this priority of 5 were taken, b at 1 would run before a. A second entry would show up as
    // a second a.update.
    scheduler->scheduleUpdateForTarget(a, 5, false);
    frame(0.1f);
    EXPECT_EQ(calls, (CallLog{"a.update", "b.update"}));
}

// One row of the timer table: the arguments for scheduling, the length of each frame to step, and
// the calls that must come out. Frame numbers in the expected list start at 1.
struct TimerCase {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    std::vector<float> frames;
    std::vector<std::pair<int, float>> expected;  // (frame, argument)
};

// GoogleTest finds this by argument type, so it has to stay in the same namespace as TimerCase.
// Failures then show the case's name instead of its raw bytes.
void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

class TimerTableTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTableTest, CallsAtTheExpectedFramesWithTheElapsedTime) {
    const TimerCase& c = GetParam();
    Ticker* t = ticker("t");
    scheduler->scheduleSelector(schedule_selector(Ticker::tickA), t, c.interval, c.repeat, c.delay, false);
    for (float dt : c.frames) {
        frame(dt);
    }
    // Floats are compared exactly. That works because the sums are made of steps such as 0.25 and
    // 0.5, which binary floats hold without rounding, and 0.1 is passed on without being added up.
    EXPECT_EQ(t->timerCalls, c.expected);
}

std::vector<float> repeated(float dt, int count) {
    // Parentheses pick the constructor taking a count and a value; braces would be read as a list
    // of two elements.
    return std::vector<float>(count, dt);
}

// The last argument names each instance after its case, so case names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Timers, TimerTableTest,
    ::testing::Values(
        // The first update starts the clock; then every fourth quarter second.
        TimerCase{"EverySecond", 1.0f, kCCRepeatForever, 0.0f, repeated(0.25f, 13), {{5, 1.0f}, {9, 1.0f}, {13, 1.0f}}},
        // A long frame fires once with all of it and restarts from 0.
        TimerCase{
            "LongFrameFiresOnce", 1.0f, kCCRepeatForever, 0.0f, {0.25f, 3.5f, 0.5f, 0.5f}, {{2, 3.5f}, {4, 1.0f}}},
        // Interval 0: every frame from the second update on.
        TimerCase{"EveryFrame", 0.0f, kCCRepeatForever, 0.0f, repeated(0.1f, 3), {{2, 0.1f}, {3, 0.1f}}},
        // Repeat 2 means three calls, then the timer removes itself.
        TimerCase{"RepeatTwo", 0.5f, 2, 0.0f, repeated(0.5f, 7), {{2, 0.5f}, {3, 0.5f}, {4, 0.5f}}},
        TimerCase{"RepeatZero", 0.5f, 0, 0.0f, repeated(0.5f, 5), {{2, 0.5f}}},
        // Delay 2, then every second on half-second frames.
        TimerCase{
            "DelayThenInterval", 1.0f, kCCRepeatForever, 2.0f, repeated(0.5f, 9), {{5, 2.0f}, {7, 1.0f}, {9, 1.0f}}},
        // The delayed call carries its excess (0.25) into the first interval.
        TimerCase{"DelayExcessCarries", 1.0f, kCCRepeatForever, 2.0f, {0.1f, 2.25f, 0.75f}, {{2, 2.25f}, {3, 1.0f}}}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, TimerUnschedulingItselfIsKeptAliveAndTheNextTimerStillRuns) {
    Ticker* t = ticker("t");
    scheduler->scheduleSelector(schedule_selector(Ticker::tickA), t, 0.0f, kCCRepeatForever, 0.0f, false);
    scheduler->scheduleSelector(schedule_selector(Ticker::tickB), t, 0.0f, kCCRepeatForever, 0.0f, false);
    // The timer is removed while its own callback is still running, so the scheduler has to keep
    // it alive until the call returns.
    t->hook = [this, t](const std::string& which) {
        if (which == "a") {
            scheduler->unscheduleSelector(schedule_selector(Ticker::tickA), t);
        }
    };
    frame(0.1f);
    frame(0.1f);
    frame(0.1f);
    // The first frame only starts both clocks. In the second, a fires and removes itself and b
    // still gets its turn; in the third only b is left.
    EXPECT_EQ(calls, (CallLog{"t.a", "t.b", "t.b"}));
}

TEST_F(SchedulerTest, RemovingAnEarlierTimerDoesNotSkipTheNextOne) {
    Ticker* t = ticker("t");
    for (auto selector :
         {schedule_selector(Ticker::tickA), schedule_selector(Ticker::tickB), schedule_selector(Ticker::tickC)}) {
        scheduler->scheduleSelector(selector, t, 0.0f, kCCRepeatForever, 0.0f, false);
    }
    // With a gone, c moves from index 2 to index 1 while b at index 1 is being called. A loop that
    // simply stepped on to index 2 would miss c in that frame.
    t->hook = [this, t](const std::string& which) {
        if (which == "b") {
            scheduler->unscheduleSelector(schedule_selector(Ticker::tickA), t);
        }
    };
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(calls, (CallLog{"t.a", "t.b", "t.c"}));
    calls.clear();
    frame(0.1f);
    // The hook asks for the removal again in this frame; unscheduling a selector that is already
    // gone has no effect.
    EXPECT_EQ(calls, (CallLog{"t.b", "t.c"}));
}

TEST_F(SchedulerTest, ReplacingTheLastTimerInItsCallbackKeepsTheTarget) {
    Ticker* t = ticker("t");
    // Repeat 0 makes this a single call, so the timer is finished at the very moment its callback
    // replaces it.
    scheduler->scheduleSelector(schedule_selector(Ticker::tickA), t, 0.0f, 0, 0.0f, false);
    t->hook = [this, t](const std::string& which) {
        if (which == "a") {
            // For a moment the target has no timers at all. Were its entry dropped on that account
            // after the callback, the newly scheduled b would go with it.
            scheduler->unscheduleSelector(schedule_selector(Ticker::tickA), t);
            scheduler->scheduleSelector(schedule_selector(Ticker::tickB), t, 0.0f, kCCRepeatForever, 0.0f, false);
        }
    };
    frame(0.1f);
    frame(0.1f);  // a fires, b is scheduled and its clock starts in this pass
    EXPECT_EQ(calls, (CallLog{"t.a"}));
    // b fires here because the same pass that ran a had already started its clock; had b been left
    // for the next pass, its first call would come one frame later.
    frame(0.1f);
    EXPECT_EQ(calls, (CallLog{"t.a", "t.b"}));
}

TEST_F(SchedulerTest, UpdateRemovedByAnotherTargetIsSkippedAndDroppedAtTheEnd) {
    Ticker* remover = ticker("remover");
    // Must be the last ticker created, since pop_back() below takes it to be the end of the list.
    Ticker* victim = ticker("victim");
    scheduler->scheduleUpdateForTarget(remover, -1, false);
    scheduler->scheduleUpdateForTarget(victim, 1, false);
    // Priority -1 runs before 1, so the removal comes while the victim's turn in this frame is
    // still ahead.
    remover->hook = [this, victim](const std::string&) { scheduler->unscheduleUpdateForTarget(victim); };
    // Our own reference goes: the scheduler's keeps the victim alive through the frame.
    tickers.pop_back();
    victim->release();
    frame(0.1f);
    EXPECT_EQ(calls, (CallLog{"remover.update"}));
    // The scheduler's reference was the last one, so dropping the entry at the end of the frame
    // destroys the target.
    EXPECT_TRUE(wasDestroyed(log, "victim"));
}

TEST_F(SchedulerTest, UpdateRemovedAndRegisteredAgainInOneFrameIsRevived) {
    Ticker* remover = ticker("remover");
    Ticker* victim = ticker("victim");
    scheduler->scheduleUpdateForTarget(remover, -1, false);
    scheduler->scheduleUpdateForTarget(victim, 1, false);
    remover->hook = [this, victim](const std::string&) {
        scheduler->unscheduleUpdateForTarget(victim);
        scheduler->scheduleUpdateForTarget(victim, 1, false);
    };
    frame(0.1f);
    frame(0.1f);
    // The victim runs once in each frame: the removal does not cost it its turn, and registering
    // again adds no second entry.
    EXPECT_EQ(calls, (CallLog{"remover.update", "victim.update", "remover.update", "victim.update"}));
}

TEST_F(SchedulerTest, PausedTargetKeepsItsElapsedTimeUntilResumed) {
    Ticker* t = ticker("t");
    scheduler->scheduleSelector(schedule_selector(Ticker::tickA), t, 1.0f, kCCRepeatForever, 0.0f, false);
    scheduler->scheduleUpdateForTarget(t, 0, false);
    frame(0.25f);
    frame(0.25f);
    frame(0.25f);  // 0.5 s counted
    scheduler->pauseTarget(t);
    calls.clear();
    frame(0.25f);
    frame(0.25f);
    // Covers both kinds of callback: the per-frame update is silent during the pause as well as
    // the timer.
    EXPECT_TRUE(calls.empty());
    scheduler->resumeTarget(t);
    frame(0.25f);
    EXPECT_TRUE(t->timerCalls.empty());
    frame(0.25f);
    // Frame 1 starts the clock and frames 2 and 3 count 0.5. Frames 4 and 5 are paused and add
    // nothing, then 6 and 7 bring the sum to 1.0.
    EXPECT_EQ(t->timerCalls, (std::vector<std::pair<int, float>>{{7, 1.0f}}));
}

TEST_F(SchedulerTest, SchedulingTheSameSelectorAgainOnlyChangesTheInterval) {
    Ticker* t = ticker("t");
    scheduler->scheduleSelector(schedule_selector(Ticker::tickA), t, 1.0f, kCCRepeatForever, 0.0f, false);
    frame(0.5f);
    frame(0.5f);  // 0.5 s counted
    // Repeat 0 is passed on purpose: if it replaced the old value, the timer would stop after one
    // call.
    scheduler->scheduleSelector(schedule_selector(Ticker::tickA), t, 2.0f, 0, 0.0f, false);
    // These are frames 3 to 10. Starting from 0.5, the count reaches 2.0 in frame 5, starts again
    // and reaches 2.0 in frame 9.
    for (int i = 0; i < 8; ++i) {
        frame(0.5f);
    }
    // One timer, interval 2, still counting from 0.5 and still repeating forever.
    EXPECT_EQ(t->timerCalls, (std::vector<std::pair<int, float>>{{5, 2.0f}, {9, 2.0f}}));
}

TEST_F(SchedulerTest, TargetsAreRetainedUntilUnscheduled) {
    Ticker* t = ticker("t");
    // The test gives up its own reference below, so TearDown must not find the ticker in the list.
    tickers.clear();
    scheduler->scheduleSelector(schedule_selector(Ticker::tickA), t, 0.0f, kCCRepeatForever, 0.0f, false);
    scheduler->scheduleUpdateForTarget(t, 0, false);
    t->release();
    frame(0.1f);
    EXPECT_FALSE(wasDestroyed(log, "t"));
    // Takes away the timer and the per-frame update together; either one left behind would keep
    // the target alive.
    scheduler->unscheduleAllForTarget(t);
    EXPECT_TRUE(wasDestroyed(log, "t"));
}

TEST_F(SchedulerTest, UnscheduleAllFromInsideACallbackStopsEverything) {
    Ticker* a = ticker("a");
    Ticker* b = ticker("b");
    for (Ticker* t : {a, b}) {
        scheduler->scheduleSelector(schedule_selector(Ticker::tickA), t, 0.0f, kCCRepeatForever, 0.0f, false);
        scheduler->scheduleUpdateForTarget(t, 0, false);
        // From here only the scheduler keeps the tickers alive, so unscheduleAll() leads to their
        // destruction.
        t->release();
    }
    tickers.clear();
    // Runs from inside a's own timer. The hook is a member of a, so a has to outlive the call
    // although everything has just been unscheduled.
    a->hook = [this](const std::string& which) {
        if (which == "a") {
            scheduler->unscheduleAll();
        }
    };
    frame(0.1f);
    frame(0.1f);
    // The second frame still runs both updates, as they come before timers. a's timer then clears
    // everything, and b's timer, due in the same frame, never fires.
    EXPECT_EQ(calls, (CallLog{"a.update", "b.update", "a.update", "b.update", "a.a"}));
    EXPECT_TRUE(wasDestroyed(log, "a"));
    EXPECT_TRUE(wasDestroyed(log, "b"));
    calls.clear();
}

}  // namespace
}  // namespace enginetest
