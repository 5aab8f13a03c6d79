// The ship fight's two action queues: equal priorities come out in the
// order the game's heap gives them, the follow-up queue always goes first,
// negative priorities compare as signed numbers, and the pump takes one
// entry per interval unless the screen is busy.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/combat/KVShipCombatQueues.h"

namespace {

// Pushes entries (their value1 names them) and pops them all, in order.
std::vector<int> popOrder(KVShipCombatQueues& queues) {
    std::vector<int> names;
    KVShipCombatAction action;
    while (queues.popAction(action)) {
        names.push_back(action.value1);
    }
    return names;
}

KVShipCombatAction named(int name, int priority) {
    KVShipCombatAction action = KVShipCombatAction::make(KVShipActionFire, priority);
    action.value1 = name;
    return action;
}

struct EqualCase {
    int count;
    std::vector<int> expected;
};

TEST(ShipCombatQueues, EqualPrioritiesComeOutInTheHeapsOrder) {
    const EqualCase cases[] = {
        {3, {0, 1, 2}},
        {4, {0, 1, 3, 2}},
        {6, {0, 1, 3, 5, 4, 2}},
    };
    for (const EqualCase& c : cases) {
        KVShipCombatQueues queues;
        for (int i = 0; i < c.count; ++i) {
            queues.pushAction(KVShipCombatQueues::Main, named(i, 7));
        }
        EXPECT_EQ(popOrder(queues), c.expected) << c.count << " entries";
    }
}

TEST(ShipCombatQueues, FollowUpsGoFirstAndPrioritiesAreSigned) {
    KVShipCombatQueues queues;
    queues.pushAction(KVShipCombatQueues::Main, named(1, -99));
    queues.pushAction(KVShipCombatQueues::Main, named(2, -1));
    queues.pushAction(KVShipCombatQueues::Main, named(3, 9));
    queues.pushAction(KVShipCombatQueues::Main, named(4, -2));
    queues.pushAction(KVShipCombatQueues::Main, named(5, 1000));
    queues.pushAction(KVShipCombatQueues::FollowUp, named(6, 3));
    queues.pushAction(KVShipCombatQueues::FollowUp, named(7, 1001));
    EXPECT_EQ(popOrder(queues), (std::vector<int>{7, 6, 5, 3, 2, 4, 1}));
}

TEST(ShipCombatQueues, ThePumpTakesOneEntryPerIntervalUnlessBusy) {
    KVShipCombatQueues queues;
    queues.pushAction(KVShipCombatQueues::Main, named(1, 0));
    queues.pushAction(KVShipCombatQueues::Main, named(2, 0));
    KVShipCombatAction action;
    int popped = 0;
    // Fourteen frames of 1/60 s gather the interval; the fifteenth pops.
    for (int frame = 0; frame < 15; ++frame) {
        popped += queues.pump(1.0f / 60, false, action) ? 1 : 0;
    }
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(action.value1, 1);
    // Busy: the interval passes and resets, nothing comes out.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_FALSE(queues.pump(1.0f / 60, true, action));
    }
    EXPECT_EQ(queues.size(KVShipCombatQueues::Main), 1);
    // Both queues empty: nothing happens.
    queues.clear();
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_FALSE(queues.pump(1.0f / 60, false, action));
    }
}

}  // namespace
