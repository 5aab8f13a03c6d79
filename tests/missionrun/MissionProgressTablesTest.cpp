// The data of a step's success, over every key the game could hand it:
// each table's answers are the ones the mission run gave before they were
// tables, and every key no row names gets the fallback.
#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/missionrun/KVMissionProgressTables.h"

namespace {

// Segment types, mission types and actions all stay below this.
constexpr int kLastKey = 20000;

}  // namespace

// Types 0, -1 and 14 upward have no row, so they must return the warning text exactly, while types
// 2 to 7 each have a phrase of their own.
TEST(MissionProgressTablesTest, EverySegmentTypeNamesItsNextStep) {
    // Types 1 and 8 to 13 share one phrase but still need their own rows, since an unlisted type
    // gets the warning instead.
    const std::map<int, std::string> phrases = {
        {2, "retrieve a package."},        {3, "deliver a package."},         {4, "pick up a prisoner."},
        {5, "drop off a prisoner."},       {6, "pick up a passenger."},       {7, "drop off our passenger."},
        {1, "move on to our next step."},  {8, "move on to our next step."},  {9, "move on to our next step."},
        {10, "move on to our next step."}, {11, "move on to our next step."}, {12, "move on to our next step."},
        {13, "move on to our next step."},
    };
    for (int type = -1; type <= kLastKey; ++type) {
        const auto held = phrases.find(type);
        EXPECT_EQ(KVMissionProgressTables::nextStepPhrase(type),
                  held != phrases.end() ? held->second : "do the next step (WARNING, not described)")
            << "segment type " << type;
    }
}

TEST(MissionProgressTablesTest, OnlyThePlagueAndRoviruMissionsMoveTheirScores) {
    using Draw = std::pair<int, int>;  // randomFrom1(first) + second
    // The draw starts at 1, so 643 with {3, 8} adds 9 to 11 points and 649 with {6, 14} adds 15 to
    // 20.
    const std::map<int, Draw> plague = {{643, {3, 8}}, {644, {3, 8}},  {645, {3, 8}},  {646, {3, 6}}, {647, {3, 2}},
                                        {648, {3, 5}}, {649, {6, 14}}, {650, {3, 10}}, {651, {3, 6}}};
    // No key here is also in the plague map, so a mission type moves at most one of the two
    // scores.
    const std::map<int, Draw> roviru = {{701, {3, 4}},    {702, {3, 5}},     {703, {3, 2}},
                                        {704, {3, 2}},    {705, {2, 1}},     {706, {2, 1}},
                                        {9031, {16, 12}}, {13025, {16, 12}}, {13026, {16, 12}}};
    // The lookups return null for a type without a row; turning that into {0, 0} lets it compare
    // equal to the empty Draw{} expected below.
    auto drawOf = [](const KVMissionProgressTables::ScoreDraw* row) {
        return row != nullptr ? Draw{row->draw, row->base} : Draw{0, 0};
    };
    for (int type = -1; type <= kLastKey; ++type) {
        const auto gain = plague.find(type);
        EXPECT_EQ(drawOf(KVMissionProgressTables::plagueGain(type)), gain != plague.end() ? gain->second : Draw{})
            << "plague score of mission type " << type;
        const auto cut = roviru.find(type);
        EXPECT_EQ(drawOf(KVMissionProgressTables::roviruReduction(type)), cut != roviru.end() ? cut->second : Draw{})
            << "roviru score of mission type " << type;
    }
}

// The fallback here is the action itself: 13 goes back to 7, while 7 stays 7. No result is itself
// a key, so a second lookup changes nothing.
TEST(MissionProgressTablesTest, AnUnfinishedBattleGoesBackToItsAction) {
    // The pairs follow no fixed offset: 20 returns to 12 but 21 to 11.
    const std::map<int, int> retries = {{13, 7}, {14, 8}, {18, 17}, {19, 10}, {20, 12}, {21, 11}, {23, 22}};
    for (int action = -1; action <= kLastKey; ++action) {
        const auto held = retries.find(action);
        EXPECT_EQ(KVMissionProgressTables::retryAction(action), held != retries.end() ? held->second : action)
            << "action " << action;
    }
}
