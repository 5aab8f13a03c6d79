// The generic mission types' weights on a profile whose every slot and
// scale differs, so that a slot, a gate, a coefficient or the order of a
// float product changed in the table changes some weight: each is the
// weight the game has always drawn with (exact floats, before truncation).
#include <gtest/gtest.h>

#include <set>

#include "game/missions/templates/KVMissionTypeWeights.h"

namespace {

// Holds weightOf to recorded results and the weight table to one row per type. The first test
// fills an array with one value per slot, adds a fixed scale and runs each recorded type through
// weightOf. The second leaves the weights aside and walks the table's rows, looking for a type
// number met before. The recorded numbers hold only together with those slot values and that
// scale, so changing either means recording the list anew.
struct TypeWeight {
    int type;
    float weight;
};

// Nine significant digits are enough to name one float exactly, which is why 5.67 stands here as
// 5.67000008. Shortening a number could make it another float. The zeros are results to keep as
// well: types such as 102 or 624 must weigh nothing on this profile.
const TypeWeight kWeights[] = {
    {0, 0},
    {1, 5.67000008},
    {7, 9.86700058},
    {8, 3.56999993},
    {9, 3.56999993},
    {10, 7.59000111},
    {11, 13.8137999},
    {12, 7.59000111},
    {13, 6.60000038},
    {14, 6.60000038},
    {20, 3.77999973},
    {21, 2.69999981},
    {22, 7.75500011},
    {23, 7.75500011},
    {24, 7.75500011},
    {25, 7.75500011},
    {26, 6.75},
    {27, 6.75},
    {40, 3.60000014},
    {100, 14.1120005},
    {101, 6.30000019},
    {102, 0},
    {103, 14.1120005},
    {104, 13.8599997},
    {105, 6.30000019},
    {106, 15.2460003},
    {122, 0},
    {123, 0},
    {124, 6.59999943},
    {125, 0},
    {200, 6.60000038},
    {201, 6.76500082},
    {202, 12.9600019},
    {203, 3.79500055},
    {204, 6.76500082},
    {205, 20.736002},
    {206, 14.0580015},
    {207, 6.60000038},
    {300, 9.54000092},
    {301, 3.96000028},
    {302, 12.7800016},
    {303, 12.7800016},
    {304, 14.0580015},
    {305, 3.96000028},
    {306, 7.02000046},
    {307, 14.0580015},
    {320, 10.8900003},
    {340, 38.760006},
    {341, 38.2500038},
    {400, 6.15000057},
    {401, 6.76500082},
    {402, 11.7150002},
    {403, 13.1400013},
    {404, 11.5500011},
    {405, 3.60000014},
    {406, 3.60000014},
    {407, 3.60000014},
    {408, 9.90000057},
    {409, 11.7150002},
    {410, 7.65000057},
    {411, 22.0499992},
    {412, 18.4799995},
    {413, 11.7600002},
    {414, 15.5399981},
    {440, 16.5},
    {441, 13.25},
    {442, 19.2500019},
    {443, 16.5},
    {444, 16.5},
    {445, 21.9000015},
    {446, 13.25},
    {500, 3.89999986},
    {501, 3.89999986},
    {503, 6.59999943},
    {504, 6.59999943},
    {505, 6.59999943},
    {506, 6.45000029},
    {507, 14.9099998},
    {508, 14.9099998},
    {550, 6.38400078},
    {551, 6.38400078},
    {552, 11.0400009},
    {553, 11.7150011},
    {580, 23.0400009},
    {581, 23.0400009},
    {600, 9.90000057},
    {601, 9.90000057},
    {602, 6.75},
    {603, 8.25},
    {604, 8.25},
    {606, 8.25},
    {607, 8.25},
    {608, 6.75},
    {609, 8.25},
    {610, 8.25},
    {611, 23.625},
    {620, 4.19999981},
    {621, 4.19999981},
    {622, 4.19999981},
    {623, 4.19999981},
    {624, 0},
    {625, 4.19999981},
    {626, 4.19999981},
    {627, 4.19999981},
    {628, 4.19999981},
    {629, 0},
    {640, 70.223999},
    {641, 50.3999977},
    {642, 50.3999977},
    {700, 93.6360168},
    {701, 84.8232117},
    {704, 107.956795},
    {706, 131.090408},
    {710, 7.59000111},
    {711, 7.59000111},
    {712, 22.7700024},
    {714, 9.6600008},
    {716, 18.2160034},
    {718, 7.59000111},
    {999, 0},
};

}  // namespace

TEST(MissionTypeWeights, EachTypeWeighsAsTheGameDraws) {
    float values[KVMissionSlot::Count];
    for (int slot = 0; slot < KVMissionSlot::Count; ++slot) {
        // The value comes from the slot's number: slot 0 gets 1.0, slot 1 gets 1.1, slot 5 gets
        // 1.5. Renumbering the slots therefore changes the inputs behind the recorded weights.
        // Each value is computed afresh, not added up from the one before, so rounding does not
        // build up along the array.
        values[slot] = 1.0f + 0.1f * static_cast<float>(slot);
    }
    // The four factors are given by position, so their order here must follow the scale's own.
    const KVMissionWeightScale scale{1.5f, 2.5f, 3, 2};
    for (const TypeWeight& row : kWeights) {
        // This compares with plain equality and no tolerance. Float products can differ in the
        // last bit when they are grouped another way, and such a difference has to fail here.
        EXPECT_EQ(KVMissionTypeWeights::weightOf(row.type, values, scale), row.weight) << "type " << row.type;
    }
}

// A type named by two rows would silently take the first row's formula.
TEST(MissionTypeWeights, NoTypeHasTwoFormulas) {
    // One set serves the whole table, so a repeat is found within a row as well as between two
    // rows.
    std::set<int> seen;
    for (const KVMissionTypeWeights::Row& row : KVMissionTypeWeights::rows()) {
        for (int type : row.types) {
            // insert reports false in second when the type was already there. The loop goes on
            // after a failure, so one run lists each repeat.
            EXPECT_TRUE(seen.insert(type).second) << "type " << type;
        }
    }
}
