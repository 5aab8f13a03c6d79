// The numbered story events: code 0, a code that does not exist and a code
// whose effect is none change nothing; an installed handler
// runs with its argument; a block's two post codes run in order, twice when
// they are the same. And the story director's schedule: the delay table, a
// run before turn 1001 that picks nothing but still comes back, and the era
// stage that starts the 3rd Century when no era can be rolled.
#include <string>

#include <gtest/gtest.h>

#include "game/world/KVEraEvents.h"
#include "game/world/KVStoryDirector.h"
#include "models/KVEBlock2Model.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

class EraEventsTest : public WorldSaveFixture {
protected:
    void SetUp() override {
        WorldSaveFixture::SetUp();
        changeSave("DELETE FROM GameState; DELETE FROM SystemLog; DELETE FROM GameBlock; DELETE FROM GameBlockZone;");
    }
    // Rows of the tables story events write.
    int storyRows() {
        return count("GameState") + count("SystemLog") + count("GameBlock") + count("GameBlockZone") +
               count("GameContact") + count("RumorZone") + count("GameConflict");
    }
};

int eraEventsTestRuns = 0;
int eraEventsTestArgument = 0;
void recordEraEventsTestRun(KVRegionMap&, int argument) {
    ++eraEventsTestRuns;
    eraEventsTestArgument = argument;
}

}  // namespace

TEST_F(EraEventsTest, CodesWithoutAnEffectChangeNothing) {
    const int before = storyRows();
    for (int code : {0, 2, 98, 4009, 8003, 99999}) {
        SCOPED_TRACE(code);
        map->runEraEvent(code, 5);
    }
    EXPECT_EQ(storyRows(), before);
    EXPECT_TRUE(KVEraEvents::isEventCode(8001));
    EXPECT_TRUE(KVEraEvents::isEventCode(13025));
    EXPECT_FALSE(KVEraEvents::isEventCode(4009));
    EXPECT_FALSE(KVEraEvents::isEventCode(0));
}

TEST_F(EraEventsTest, AnInstalledHandlerRunsWithItsArgument) {
    eraEventsTestRuns = 0;
    map->eraEvents.setHandler(4000, &recordEraEventsTestRun);
    EXPECT_TRUE(map->eraEvents.hasHandler(4000));
    map->runEraEvent(4000, 77);
    EXPECT_EQ(eraEventsTestRuns, 1);
    EXPECT_EQ(eraEventsTestArgument, 77);
    map->eraEvents.setHandler(4000, nullptr);
    map->runEraEvent(4000, 1);
    EXPECT_EQ(eraEventsTestRuns, 1);
}

TEST_F(EraEventsTest, ABlocksTwoPostCodesRunInOrderTwiceWhenTheSame) {
    KVEBlock2Model* block = KVEBlock2Model::create();
    block->setPostCode1(99);
    block->setPostCodeArg1(7);
    block->setPostCode2(99);
    block->setPostCodeArg2(7);
    map->eraCodes.clear();
    map->applyBlockEffects(block);
    ASSERT_EQ(map->eraCodes.size(), 2u);
    EXPECT_EQ(map->eraCodes[0], std::make_pair(99, 7));
    EXPECT_EQ(map->eraCodes[1], std::make_pair(99, 7));
    EXPECT_EQ(count("GameState WHERE stateType = 23"), 1);
    EXPECT_EQ(flag(23), 7);
}

TEST_F(EraEventsTest, TheDirectorComesBackSoonerAsTheGalaxyAges) {
    const int cases[][3] = {{100, 2840, 1420},  {5201, 2080, 1040}, {10401, 1560, 780},
                            {15601, 1040, 520}, {30001, 520, 260},  {30000, 1040, 520}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVStoryDirector::nextRunDelay(c[0], false), c[1]);
        EXPECT_EQ(KVStoryDirector::nextRunDelay(c[0], true), c[2]);
    }
}

TEST_F(EraEventsTest, AnEarlyRunPicksNothingButSchedulesItself) {
    setTurn(900);
    changeSave("INSERT INTO GameBlock (blockId, regionId, turn) VALUES (15, -1, 100);");
    map->runEraEvent(1, 0);
    EXPECT_EQ(count("GameBlockZone"), 0);
    EXPECT_EQ(count("GameState"), 0);
    ASSERT_EQ(count("GameBlock WHERE blockId = 15"), 1);
    EXPECT_EQ(number("SELECT turn FROM GameBlock WHERE blockId = 15;"), 900 + 2840);
    EXPECT_EQ(number("SELECT regionId FROM GameBlock WHERE blockId = 15;"), -1);
}

// The first era stage rolls the data's era rows alone: with the story under
// way, the pirate queen's row is the one that passes, and her next stage
// comes due at any zone.
TEST_F(EraEventsTest, TheFirstEraStageSendsForThePirateQueen) {
    setTurn(3000);
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (26, 1);");
    map->runEraEvent(1, 0);
    EXPECT_EQ(count("GameBlockZone WHERE blockId = 2301 AND mapZoneId = -1 AND turn = 0"), 1);
    EXPECT_EQ(flag(2301), 1);
    EXPECT_EQ(flag(8034), 1);
    EXPECT_EQ(number("SELECT turn FROM GameBlock WHERE blockId = 15;"), 3000 + 1420);
}

// Flag 2305 marks the pirate queen's last stage played: the data's era row
// of her pick waits for its absence, so with it no data era row can roll.
TEST_F(EraEventsTest, WithoutAnEraToRollTheDirectorStartsTheThirdCentury) {
    setTurn(3000);
    changeSave(
        "INSERT INTO GameState (stateType, stateStatus) VALUES (26, 1); INSERT INTO GameState (stateType, "
        "stateStatus) VALUES (2305, 1);");
    map->runEraEvent(1, 0);
    // The first era stage only pauses the fixed eras and halves the delay.
    EXPECT_EQ(flag(8034), 1);
    EXPECT_EQ(flag(23), 9);
    EXPECT_EQ(flag(27), 1);
    EXPECT_EQ(number("SELECT turn FROM GameBlock WHERE blockId = 15;"), 3000 + 1420);
}

TEST_F(EraEventsTest, TheDirectorRollsAFixedEraOnceThePauseHasPassed) {
    setTurn(3000);
    changeSave(
        "INSERT INTO GameState (stateType, stateStatus) VALUES (26, 1); INSERT INTO GameState (stateType, "
        "stateStatus) VALUES (8034, 1); INSERT INTO GameState (stateType, stateStatus) VALUES (2305, 1);");
    map->runEraEvent(1, 0);
    const bool plague = count("GameBlockZone WHERE blockId = 8000 AND mapZoneId = -1 AND turn = -1") == 1;
    const bool coalition = count("GameBlockZone WHERE blockId = 2048") == 1;
    EXPECT_NE(plague, coalition);
    if (plague) {
        EXPECT_EQ(count("GameState WHERE stateType = 28"), 1);
        EXPECT_EQ(count("GameState WHERE stateType BETWEEN 8002 AND 8004"), 1);
    } else {
        EXPECT_EQ(count("GameState WHERE stateType = 10002"), 1);
        EXPECT_EQ(count("GameState WHERE stateType = 2022"), 1);
    }
    EXPECT_EQ(number("SELECT turn FROM GameBlock WHERE blockId = 15;"), 3000 + 2840);
}

// The third century (era 9) is an age between eras: the director still rolls
// a new era in it, but not while another era runs.
TEST_F(EraEventsTest, AnEraRollsInTheThirdCenturyButNotDuringAnotherEra) {
    const struct {
        int era;
        bool rolls;
    } cases[] = {{9, true}, {2, false}, {4, false}};
    for (const auto& c : cases) {
        changeSave("DELETE FROM GameState; DELETE FROM GameBlock; DELETE FROM GameBlockZone;");
        setTurn(3000);
        changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (26, 1), (8034, 1), (2305, 1), (23, " +
                   std::to_string(c.era) + ");");
        map->runEraEvent(1, 0);
        const bool rolled = count("GameBlockZone WHERE blockId IN (8000, 2048)") == 1;
        EXPECT_EQ(rolled, c.rolls) << "era " << c.era;
        EXPECT_EQ(flag(23), c.era) << "era " << c.era;
    }
}
