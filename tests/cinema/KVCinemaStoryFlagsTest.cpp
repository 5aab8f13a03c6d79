// The story flags the cinematics read to choose what they say: each case
// plays its scene twice over the same save and the same draws, once with the
// flag absent and once with it set (beside the flags that open the part of
// the script that reads it), and the lines queued must differ. A scene that
// came to read another flag in its place, or no flag, says the same both
// times. Each such flag is a row of the cinematics' flags' table, which the
// story check reads, or one the scene's story rule asks too (recorded with
// the rule).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "game/world/KVCinemaStoryFlags.h"
#include "models/GameRandom.h"
#include "models/KVEDialog2Model.h"
#include "models/KVXGameDataModel.h"

namespace {

struct FlagCase {
    int eventId;
    int flag;
    int status;
    std::vector<int> with;  // set both times: what opens the lines that read the flag
};

const FlagCase kFlagCases[] = {
    // The plaza address: the report speech, the election, its winner, the
    // padded report in both, the buried past and the captains' votes.
    {10001, 95, 1, {}},
    {10001, 96, 1, {}},
    {10001, 10012, 1, {96}},
    {10001, 2118, 1, {96}},
    {10001, 2118, 1, {95}},
    {10001, 2050, 1, {}},
    {10001, 6018, 1, {}},
    // The vault break-in: the loyal safecracker, the freed one.
    {2022, 2109, 1, {}},
    {2022, 2121, 1, {}},
    // The laboratory's collapse: each outcome of the raid.
    {5422, 5424, 1, {}},
    {5422, 5450, 1, {}},
    {5422, 5451, 1, {}},
    {5422, 5434, 1, {}},
    // The founding: the captains who carried the votes.
    {6000, 6018, 1, {}},
    // The cure: the coalition's leader, the fleet sent, the captains who
    // backed the doctors to the end.
    {8000, 10011, 1, {}},
    {8000, 10012, 1, {}},
    {8000, 99, 1, {}},
    {8000, 8020, 100, {}},
    // The brood's quadrant: the second arrival, the Coalition's fleet, the
    // first commander's branch.
    {9000, 9028, 1, {}},
    {9000, 99, 1, {}},
    {9000, 6210, 1, {}},
    // The victory: the captain's part, the hero honoured, the fleet, the
    // leader, the commander, the Dadirer ally and the captain who fell.
    {9001, 9010, 1, {}},
    {9001, 9016, 1, {}},
    {9001, 9017, 1, {9010}},
    {9001, 99, 1, {}},
    {9001, 10011, 1, {}},
    {9001, 10012, 1, {}},
    {9001, 9024, 1, {}},
    {9001, 9026, 1, {}},
    {9001, 9072, 1, {9010}},
    {9001, 9071, 1, {9010}},
    {9001, 9074, 1, {9010}},
};

// The first commander's flag, which the arrival's lines read as its story
// rule does (KVCinemaStories::firstCommanderLeads).
const int kRuleFlags[] = {6210};

bool readByTheTable(int stateType) {
    for (const KVCinemaStoryFlags::Read& read : KVCinemaStoryFlags::kReads) {
        if (read.stateType == stateType) return true;
    }
    return false;
}

bool askedByTheRule(int stateType) {
    for (int flag : kRuleFlags) {
        if (flag == stateType) return true;
    }
    return false;
}

class KVCinemaStoryFlagsTest : public CinemaStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CinemaStage::SetUp());
        // The story sets these before the brood's scenes play.
        setFlag(9011, map->getGameData()->getRegionId());
        setFlag(9013, landInTheRegion());
    }

    // The lines the scene queues with exactly these of the cases' flags set,
    // each line's speaker and text; the scene is skipped after.
    std::string linesWith(int eventId, const std::vector<int>& flags, int status) {
        for (const FlagCase& c : kFlagCases) {
            map->getGameDb()->deleteGameState(c.flag);
            for (int flag : c.with) map->getGameDb()->deleteGameState(flag);
        }
        for (std::size_t i = 0; i < flags.size(); ++i) setFlag(flags[i], i + 1 == flags.size() ? status : 1);
        setRandomSeed(7);
        KVCinemaBase* cinema = playCinema(eventId);
        EXPECT_NE(cinema, nullptr);
        std::string lines;
        for (unsigned i = 0; cinema != nullptr && i < cinema->getLineQueue()->count(); ++i) {
            auto* line = static_cast<KVEDialog2Model*>(cinema->getLineQueue()->objectAtIndex(i));
            lines += line->getPngTitle() + ": " + line->getDiagText() + "\n";
        }
        EXPECT_TRUE(skipThrough());
        return lines;
    }
};

TEST_F(KVCinemaStoryFlagsTest, EachFlagAScenesLinesReadChangesWhatItSays) {
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(::testing::Message() << "scene " << c.eventId << ", flag " << c.flag);
        std::vector<int> set = c.with;
        const std::string without = linesWith(c.eventId, set, 1);
        set.push_back(c.flag);
        const std::string with = linesWith(c.eventId, set, c.status);
        EXPECT_NE(without, with) << "the scene says the same with the flag as without:\n" << with;
        EXPECT_TRUE(readByTheTable(c.flag) || askedByTheRule(c.flag))
            << "a flag the scene reads that the cinematics' flags' table lacks";
    }
}

}  // namespace
