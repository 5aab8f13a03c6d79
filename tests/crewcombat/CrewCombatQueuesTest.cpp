// The crew fight's two action queues: equal priorities leave in the order
// the standard library's heap operations give (not first-in first-out), the
// urgent queue goes first, and the pump serves one entry per 0.2 s unless
// the screen is busy.
#include <vector>

#include <gtest/gtest.h>

#include "game/crewcombat/KVCrewCombatQueues.h"

namespace {

KVCrewCombatAction entryNamed(int name, int priority) {
    KVCrewCombatAction action = KVCrewCombatAction::bare(KVCrewActionTurnEffects);
    action.firstId = name;
    action.priority = priority;
    return action;
}

std::vector<int> drain(KVCrewCombatQueues& queues) {
    std::vector<int> names;
    KVCrewCombatAction action;
    while (queues.popAction(action)) {
        names.push_back(action.firstId);
    }
    return names;
}

struct HeapCase {
    std::vector<int> priorities;  // pushed in this order, named 0, 1, 2 ...
    std::vector<int> expected;    // names in the order they leave
};

TEST(CrewCombatQueues, EntriesLeaveInTheHeapsOrder) {
    const HeapCase cases[] = {
        {{0, 0, 0}, {0, 1, 2}},       {{0, 0, 0, 0}, {0, 2, 1, 3}}, {{0, 0, 0, 0, 0}, {0, 2, 4, 1, 3}},
        {{1, 5, 3, 5}, {1, 3, 2, 0}}, {{-99, 0, -1}, {1, 2, 0}},
    };
    for (const HeapCase& c : cases) {
        KVCrewCombatQueues queues;
        for (size_t i = 0; i < c.priorities.size(); ++i) {
            queues.pushAction(KVCrewCombatQueues::Main, entryNamed(static_cast<int>(i), c.priorities[i]));
        }
        EXPECT_EQ(drain(queues), c.expected) << ::testing::PrintToString(c.priorities);
    }
}

TEST(CrewCombatQueues, TheUrgentQueueGoesFirst) {
    KVCrewCombatQueues queues;
    queues.pushAction(KVCrewCombatQueues::Main, entryNamed(1, 0));
    queues.pushAction(KVCrewCombatQueues::Urgent, entryNamed(2, 0));
    queues.pushAction(KVCrewCombatQueues::Main, entryNamed(3, 0));
    queues.pushAction(KVCrewCombatQueues::Urgent, entryNamed(4, 0));
    EXPECT_EQ(drain(queues), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_TRUE(queues.isEmpty());
}

TEST(CrewCombatQueues, ThePumpServesOneEntryPerIntervalAndNoneWhileBusy) {
    KVCrewCombatQueues queues;
    for (int i = 0; i < 3; ++i) {
        queues.pushAction(KVCrewCombatQueues::Main, entryNamed(i, 0));
    }
    KVCrewCombatAction out;
    // Below the interval the time only adds up.
    EXPECT_FALSE(queues.pump(0.15f, false, out));
    EXPECT_FALSE(queues.pump(0.1f, false, out));
    // Past it one entry is served and the timer restarts.
    EXPECT_TRUE(queues.pump(0.016f, false, out));
    EXPECT_EQ(out.firstId, 0);
    EXPECT_FALSE(queues.pump(0.016f, false, out));
    // A busy screen spends its turn of the pump without serving.
    EXPECT_FALSE(queues.pump(0.3f, true, out));
    EXPECT_FALSE(queues.pump(0.0f, true, out));
    EXPECT_EQ(queues.size(KVCrewCombatQueues::Main), 2);
}

}  // namespace
