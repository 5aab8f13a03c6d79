// The region map's action queue: entries leave by priority, and entries of
// equal priority in exactly the order the game's own sift steps give (the
// hole left at the root sinks along the larger child, the left one on ties,
// and the last entry fills it and sifts up).
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/map/KVMapActionQueue.h"

namespace {

// Every entry is pushed with the same action type, so only priority and push order can decide the
// result; the tag just tells the entries apart when they come out.
struct QueueCase {
    const char* name;
    std::vector<std::pair<int, int>> pushes;  // (priority, tag in param1)
    std::vector<int> popOrder;                // tags
};

// With four equal entries the heap is 1, 2, 3, 4. Popping 1 lifts 2 into the root, the left child
// on a tie, and 4 fills the hole below it, giving 2, 4, 3. Popping 2 then lifts 4 above 3, hence
// 1, 2, 4, 3. A queue that kept push order on ties would fail this row.
const QueueCase kQueueCases[] = {
    {"one entry", {{0, 1}}, {1}},
    {"three equal keep their order", {{0, 1}, {0, 2}, {0, 3}}, {1, 2, 3}},
    {"four equal: the fourth passes the third", {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, {1, 2, 4, 3}},
    {"five equal", {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, {1, 2, 4, 5, 3}},
    {"orbit at a voyage's end waits for the checks", {{-100, 9}, {0, 1}, {0, 2}}, {1, 2, 9}},
    {"encounter banner before the combat pushed after it", {{0, 1}, {0, 2}, {100, 7}, {0, 8}}, {7, 2, 8, 1}},
    {"equal priorities pushed in one order", {{5, 1}, {1, 2}, {5, 3}, {3, 4}}, {1, 3, 4, 2}},
    {"the same entries pushed in another order", {{3, 4}, {5, 3}, {1, 2}, {5, 1}}, {3, 1, 4, 2}},
    {"the refilled hole sifts up", {{10, 1}, {9, 2}, {3, 3}, {1, 4}, {1, 5}, {2, 6}}, {1, 2, 3, 6, 4, 5}},
};

class MapActionQueueOrder : public ::testing::TestWithParam<QueueCase> {};

}  // namespace

TEST_P(MapActionQueueOrder, PopsInTheGamesOrder) {
    const QueueCase& c = GetParam();
    KVMapActionQueue queue;
    for (const auto& [priority, tag] : c.pushes) {
        KVPendingMapAction action = KVPendingMapAction::make(KVMapActionType::ShipOperations, priority);
        action.param1 = tag;
        queue.push(action);
    }
    std::vector<int> popped;
    while (!queue.empty()) {
        popped.push_back(queue.pop().param1);
    }
    // Comparing the whole list also catches a lost or doubled entry, not just a wrong order.
    EXPECT_EQ(popped, c.popOrder);
}

INSTANTIATE_TEST_SUITE_P(Table, MapActionQueueOrder, ::testing::ValuesIn(kQueueCases),
                         [](const ::testing::TestParamInfo<QueueCase>& info) {
                             std::string name;
                             // gtest wants case names that are unique and made of letters, digits
                             // and underscores, so two names differing only in punctuation would
                             // clash. The cast is needed because isalnum is undefined for a
                             // negative char.
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// The banner is pushed second but leaves first, so the default priority of make must be below 100.
// param5 and param6 are not set here and come out as -1.
TEST(MapActionQueueTest, EntriesComeOutWhole) {
    KVMapActionQueue queue;
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner, kMapActionPriorityUrgent);
    banner.param1 = 28;
    banner.param2 = 3;
    banner.param3 = -5;
    banner.param4 = 7;
    queue.push(KVPendingMapAction::make(KVMapActionType::ResumePendingCombat));
    queue.push(banner);
    const KVPendingMapAction out = queue.pop();
    EXPECT_EQ(out.type, static_cast<int>(KVMapActionType::ShowBanner));
    EXPECT_EQ(out.priority, 100);
    EXPECT_EQ(out.param1, 28);
    EXPECT_EQ(out.param2, 3);
    EXPECT_EQ(out.param3, -5);
    EXPECT_EQ(out.param4, 7);
    EXPECT_EQ(out.param5, -1);
    EXPECT_EQ(out.param6, -1);
    EXPECT_EQ(queue.size(), 1u);
}

// Both sides of each bound are tried: 1 and 24 fall just outside, 2 and 23 just inside.
TEST(MapActionQueueTest, OnlyCodesTwoToTwentyThreeAreActions) {
    KVPendingMapAction action;
    for (int type : {1, 24, 0, -3}) {
        action.type = type;
        EXPECT_FALSE(action.isKnownType()) << type;
    }
    for (int type : {2, 15, 23}) {
        action.type = type;
        EXPECT_TRUE(action.isKnownType()) << type;
    }
}
