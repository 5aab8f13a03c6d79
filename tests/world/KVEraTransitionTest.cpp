// Era transitions on a launched captain's save: each era sets the current
// era, its has-happened flag and writes its era news once; a first
// transition closes nothing; closing the plague without the cure writes the
// Chaesin news and gives no reputation; opening the plague while travelling
// makes no outbreak; an era without opening effects only changes the era.
#include <string>

#include <gtest/gtest.h>

#include "game/world/KVEraTransition.h"
#include "game/world/KVStoryFlags.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

// SetUp empties the state, news, log and rumor tables after the base fixture has built the save,
// so the exact counts below measure only what a test's own era events write.
class EraTransitionTest : public WorldSaveFixture {
protected:
    void SetUp() override {
        WorldSaveFixture::SetUp();
        changeSave(
            "DELETE FROM GameState; DELETE FROM SystemLog; DELETE FROM CaptainsLog; DELETE FROM RumorZone; "
            "DELETE FROM RumorQuadrant;");
    }
    int eraNews() { return count("SystemLog WHERE entryTypeId = 8 AND regionId = -1"); }
};

}  // namespace

TEST_F(EraTransitionTest, EachEraSetsItselfItsHappenedFlagAndItsNewsOnce) {
    struct Case {
        int era;
        int happenedFlag;
        int happenedStatus;
        int news;
    };
    // Five rows store 1 in their has-happened flag, but era 3 stores 3 in flag 28 and era 9 stores
    // 9 in flag 27. Era 9 is also the one row that writes no news when no era precedes it.
    const Case cases[] = {
        {1, 24, 1, 1}, {2, 25, 1, 1}, {3, 28, 3, 1}, {4, 31, 1, 1}, {9, 27, 9, 0}, {11, 93, 1, 1}, {12, 95, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.era);
        // Dropping flag 23 makes each row a first transition again. Without this the row for era 2
        // would follow era 1, and news would add up from row to row.
        changeSave("DELETE FROM GameState; DELETE FROM SystemLog;");
        // Era 4 finds its quadrant through flag 9011, which holds a region id, so the flag must be
        // in place before the event runs.
        if (c.era == 4) {
            changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (9011, " +
                       std::to_string(map->getCurrentQuadrant()->getRegionId()) + ");");
        }
        map->runEraEvent(99, c.era);
        EXPECT_EQ(flag(23), c.era);
        // A transition has to replace the era's row; a second row of type 23 could go unnoticed by
        // flag() alone.
        EXPECT_EQ(count("GameState WHERE stateType = 23"), 1);
        EXPECT_EQ(flag(c.happenedFlag), c.happenedStatus);
        EXPECT_TRUE(map->hasEraOccurred(c.era));
        EXPECT_EQ(map->getCurrentEra(), c.era);
        EXPECT_EQ(eraNews(), c.news);
    }
}

TEST_F(EraTransitionTest, AnEraWithoutOpeningEffectsOnlyChangesTheEra) {
    map->runEraEvent(99, 7);
    EXPECT_EQ(flag(23), 7);
    // The single row is flag 23 itself, so era 7 leaves no has-happened flag behind.
    EXPECT_EQ(count("GameState"), 1);
    EXPECT_EQ(count("SystemLog"), 0);
}

TEST_F(EraTransitionTest, ClosingThePlagueWithoutTheCureGivesNoReputation) {
    map->runEraEvent(99, 3);
    const int repBefore = number("SELECT SUM(rep) FROM CharacterRank;");
    map->runEraEvent(99, 9);
    EXPECT_EQ(flag(29), 1);
    EXPECT_EQ(count("GameState WHERE stateType = 30"), 0);
    EXPECT_EQ(number("SELECT SUM(rep) FROM CharacterRank;"), repBefore);
    const std::vector<std::string> entries = news(8);
    // One line comes from opening era 3 and one from closing it, since era 9 brings no news of its
    // own. The assert also guards entries[1].
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].rfind("The order of Chaesin Doctors has announced their success", 0), 0u);
    EXPECT_EQ(flag(23), 9);
}

TEST_F(EraTransitionTest, TheCuredPlagueRewardsTheFactionsInTheLog) {
    map->runEraEvent(99, 3);
    // Closing is what reads flag 8020, so 100 must be stored before era 9 starts. The test above
    // leaves the flag unset and gets the uncured ending.
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (8020, 100);");
    map->runEraEvent(99, 9);
    EXPECT_EQ(flag(30), 1);
    const std::vector<std::string> log = texts("SELECT logEntry FROM CaptainsLog WHERE entryTypeId = 10;");
    EXPECT_EQ(log.size(), 11u);
    for (const std::string& line : log) {
        EXPECT_EQ(line.rfind("For our part in taking on the crimson pox, we have gained ", 0), 0u);
    }
}

TEST_F(EraTransitionTest, ThePlagueBreaksOutWhereTheShipHasLanded) {
    map->setLandedZoneId(0);
    map->runEraEvent(99, 3);
    EXPECT_EQ(count("RumorZone"), 0);

    // With the state cleared, the second event opens era 3 afresh instead of meeting it as the
    // current era.
    changeSave("DELETE FROM GameState;");
    const int zone = civilZone()->getId();
    map->setLandedZoneId(zone);
    map->runEraEvent(99, 3);
    EXPECT_EQ(count("RumorZone WHERE rumorType = 16 AND characterKnows = 1 AND mapZoneId = " + std::to_string(zone)),
              1);
    EXPECT_EQ(flag(8019), 1);
}

TEST_F(EraTransitionTest, TheBroodAwakensInItsQuadrantWithSightingsElsewhere) {
    const int region = map->getCurrentQuadrant()->getRegionId();
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (9011, " + std::to_string(region) + ");");
    map->runEraEvent(99, 4);
    EXPECT_EQ(count("RumorQuadrant WHERE rumorType = 8 AND turnEnding = -1 AND regionId = " + std::to_string(region)),
              1);
    // Three is an upper limit, so fewer sightings also pass; the next check keeps them out of the
    // brood's own quadrant.
    EXPECT_LE(count("RumorQuadrant WHERE rumorType = 9"), 3);
    EXPECT_EQ(count("RumorQuadrant WHERE rumorType = 9 AND regionId = " + std::to_string(region)), 0);
    EXPECT_EQ(count("GameBlock WHERE blockId = 9026 AND regionId = " + std::to_string(region)), 1);
    ASSERT_EQ(news(8).size(), 1u);
    EXPECT_NE(news(8)[0].find(map->getCurrentQuadrant()->getName()), std::string::npos);

    // Closing it drops the awakening and records the end.
    map->runEraEvent(99, 9);
    EXPECT_EQ(count("RumorQuadrant WHERE rumorType = 8"), 0);
    EXPECT_EQ(flag(32), 1);
    EXPECT_EQ(count("GameBlock WHERE blockId = 9026"), 0);
}
