/*
 * Checks a roller that picks an id with a chance in proportion to its weight, using fixed seeds so
 * that outcomes can be stated exactly. A roll draws a number below the total weight and takes the
 * first id, in the order of insertion, whose running sum exceeds it. The tests also pin how much
 * of the shared random sequence a roll uses, since other game rules draw from the same generator.
 */
#include "models/KVEWeightedRoller.h"

#include "models/GameRandom.h"
#include "FramePool.h"

#include <limits>
#include <map>
#include <vector>

namespace {

class WeightedRoller : public FrameTest {
protected:
    KVEWeightedRoller* roller = nullptr;
    void SetUp() override {
        FrameTest::SetUp();
        roller = KVEWeightedRoller::create();
    }
    // The first output after seeding, to show whether a roll drew.
    static int nextOutput() { return randomBelow(32768); }
};

TEST_F(WeightedRoller, EmptyRollerGivesZeroWithoutDrawing) {
    setRandomSeed(1);
    EXPECT_EQ(roller->roll(), 0);
    // This is the first output for seed 1, so the empty roll left the sequence untouched.
    EXPECT_EQ(nextOutput(), 16838);
}

TEST_F(WeightedRoller, SingleIdDrawsOncePerRoll) {
    roller->setWeight(42, 7);
    setRandomSeed(1);
    EXPECT_EQ(roller->roll(), 42);
    EXPECT_EQ(roller->roll(), 42);
    // The third output for seed 1: the two rolls took one draw apiece, even with a single id to
    // choose from.
    EXPECT_EQ(nextOutput(), 10113);
}

TEST_F(WeightedRoller, ChoicesFollowTheRunningSums) {
    roller->setWeight(5, 3);
    roller->setWeight(9, 1);
    roller->setWeight(2, 6);
    // Seeds whose first randomBelow(10) is 0 .. 9.
    const int seedForDraw[10] = {0, 11, 9, 10, 7, 5, 6, 3, 1, 16};
    // The running sums are 3, 4 and 10, so draws 0 to 2 give id 5, draw 3 gives id 9 and draws 4
    // to 9 give id 2.
    const int expected[10] = {5, 5, 5, 9, 2, 2, 2, 2, 2, 2};
    for (int r = 0; r < 10; ++r) {
        setRandomSeed(seedForDraw[r]);
        ASSERT_EQ(randomBelow(10), r);
        // The check above used up the draw, so the seed is set again for the roll.
        setRandomSeed(seedForDraw[r]);
        EXPECT_EQ(roller->roll(), expected[r]) << "draw " << r;
    }
}

TEST_F(WeightedRoller, SetWeightAddsChangesAndRemovesInPlace) {
    roller->setWeight(7, 0);
    EXPECT_EQ(roller->weightOf(7), -1);
    roller->setWeight(1, 1);
    roller->setWeight(2, 1);
    roller->setWeight(3, 1);
    roller->setWeight(1, 8);  // stays first
    EXPECT_EQ(roller->weightOf(1), 8);
    // The total is 8 + 1 + 1 = 10. Had id 1 moved to the end when its weight changed, draw 0 would
    // fall to id 2.
    setRandomSeed(0);  // first randomBelow(10) is 0
    EXPECT_EQ(roller->roll(), 1);
    roller->setWeight(1, -4);  // removed: 2 is first now
    EXPECT_EQ(roller->weightOf(1), -1);
    setRandomSeed(0);
    EXPECT_EQ(roller->roll(), 2);
    EXPECT_EQ(roller->weightOf(3), 1);
}

TEST_F(WeightedRoller, IdZeroCanBeChosen) {
    roller->setWeight(0, 5);
    setRandomSeed(3);
    EXPECT_EQ(roller->roll(), 0);
    // An empty roller answers 0 as well, so the weight is what shows that id 0 is really stored.
    EXPECT_EQ(roller->weightOf(0), 5);
}

TEST_F(WeightedRoller, HeavyTablesKeepEveryIdReachable) {
    // 40105 in all: one 15-bit draw alone could never reach ids 2 and 3.
    roller->setWeight(1, 40000);
    roller->setWeight(2, 100);
    roller->setWeight(3, 5);
    std::map<int, int> counts;
    for (int seed = 0; seed < 3000; ++seed) {
        setRandomSeed(seed);
        ++counts[roller->roll()];
    }
    EXPECT_EQ(counts[1], 2995);
    EXPECT_EQ(counts[2], 4);
    EXPECT_EQ(counts[3], 1);
    // The one seed of the 3000 that reaches the last 5 of the 40105 shares.
    setRandomSeed(2788);
    EXPECT_EQ(roller->roll(), 3);
}

TEST_F(WeightedRoller, WeightsBeyondAnIntStillSumAndRoll) {
    // The total is 4294967294, about twice what an int holds, with both ids equally likely; 50 of
    // 200 is a loose lower bound.
    roller->setWeight(1, std::numeric_limits<int>::max());
    roller->setWeight(2, std::numeric_limits<int>::max());
    std::map<int, int> counts;
    for (int seed = 0; seed < 200; ++seed) {
        setRandomSeed(seed);
        ++counts[roller->roll()];
    }
    EXPECT_GT(counts[1], 50);
    EXPECT_GT(counts[2], 50);
}

TEST_F(WeightedRoller, SameSeedSameChoices) {
    for (int id = 1; id <= 6; ++id) {
        roller->setWeight(id * 10, id);
    }
    auto sequence = [this] {
        std::vector<int> ids;
        // Seeding inside the lambda starts both calls from the same point of the sequence.
        setRandomSeed(123456);
        for (int i = 0; i < 20; ++i) {
            ids.push_back(roller->roll());
        }
        return ids;
    };
    EXPECT_EQ(sequence(), sequence());
}

}  // namespace
