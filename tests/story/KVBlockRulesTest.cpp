// Whether a story block may run and what it changes, on a fresh save: the
// conditions against a table of fixture states (flags, money, crew, contacts,
// standing and the game's own veto), and the effects that the story leans on.
#include <climits>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "StorySaveFixture.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVXGameDataModel.h"

namespace {

// Sets up one known state for all the tests: a save with a few rows, and the models for money,
// standing and contact. The numbers sit on the edges that the condition table probes, so changing
// one here changes what several cases mean.
class KVBlockRulesTest : public StorySaveFixture {
protected:
    void SetUp() override {
        StorySaveFixture::SetUp();
        // The models are not retained. No test here runs a frame, so the autoreleased objects last
        // until the test is over.
        gameData = KVXGameDataModel::create();
        gameData->setMoney(99);
        gameData->setTurn(40);
        rank = KVECharacterRankModel::create();
        rank->setRep(10);
        rank->setRank(2);
        rank->setEdict(1);
        contact = KVEGameContactModel::create();
        contact->setContactRep(5);
        contact->setInfluenceScoreMax(30);
        // Flag 7 is set; crew member of story character 12 aboard; story
        // contact 5 known, story contact 6 met but not known.
        sql("INSERT INTO GameState (stateType, stateStatus) VALUES (7, 1);");
        sql("INSERT INTO GameCharacter (storyCharacterId) VALUES (12);");
        // Both ids are taken from the game data, so contact 5 lives in a zone that exists. The
        // follow-up test later reads that zone back.
        sql("INSERT INTO GameContact (contactId, storyContactId, characterKnows, mapZoneId) VALUES"
            " ((SELECT MIN(_id) FROM data.Contact), 5, 1, (SELECT MIN(_id) FROM map.MapZone));");
        sql("INSERT INTO GameContact (storyContactId, characterKnows) VALUES (6, 0);");
    }

    // The running game the rules read: the save and the game row.
    KVGameContext running() {
        // The context is built anew for each call and borrows the fixture's save and game row, so
        // a change made by one call is seen by the next.
        KVGameContext context;
        context.gameDb = &game;
        context.gameData = gameData;
        return context;
    }

    // Without rows, both the faction standing and the contact are passed as null, as for a block
    // that has neither to go by.
    bool met(KVEBlock2Model* block, bool withRows = true) {
        return blockPreconditionsMet(block, running(), &engine, withRows ? rank : nullptr,
                                     withRows ? contact : nullptr);
    }

    void apply(KVEBlock2Model* block) { applyBlockPostEffects(block, running(), &engine, rank, contact); }

    KVXGameDataModel* gameData = nullptr;
    KVECharacterRankModel* rank = nullptr;
    KVEGameContactModel* contact = nullptr;
};

using BlockSetter = void (KVEBlock2Model::*)(int);

struct ConditionCase {
    const char* what;
    // A pointer to the setter of one column. Each case sets just that column on a fresh block, so
    // a wrong answer points to a single condition.
    BlockSetter column;
    // For flags, characters and contacts a negative value turns the test round: -7 asks that flag
    // 7 be clear. For money it sets a ceiling: -100 wants less than 100, so 99 passes, while -99
    // fails because the limit itself does not count as below. The faction standing is different,
    // since -5 there is an ordinary floor that 10 clears.
    int value;
    bool met;
};

const ConditionCase kConditionCases[] = {
    {"flag 7 set", &KVEBlock2Model::setPreState1, 7, true},
    {"flag 7 must be clear", &KVEBlock2Model::setPreState2, -7, false},
    {"flag 8 never set", &KVEBlock2Model::setPreState3, 8, false},
    {"flag 8 must be clear", &KVEBlock2Model::setPreState1, -8, true},
    {"money 99 below 100", &KVEBlock2Model::setPreHasGold, -100, true},
    {"money 99 reaches 99", &KVEBlock2Model::setPreHasGold, 99, true},
    {"money 99 short of 100", &KVEBlock2Model::setPreHasGold, 100, false},
    {"money 99 not below 99", &KVEBlock2Model::setPreHasGold, -99, false},
    {"character 12 aboard", &KVEBlock2Model::setPreHasCharacter, 12, true},
    {"character 12 must be absent", &KVEBlock2Model::setPreHasCharacter, -12, false},
    {"character 13 absent", &KVEBlock2Model::setPreHasCharacter, -13, true},
    {"contact 5 known", &KVEBlock2Model::setPreHasContact, 5, true},
    {"contact 6 met but not known", &KVEBlock2Model::setPreHasContact, 6, false},
    {"contact 6 not known", &KVEBlock2Model::setPreHasContact, -6, true},
    {"faction rep 10 reaches 10", &KVEBlock2Model::setPreFactionRep, 10, true},
    {"faction rep 10 short of 11", &KVEBlock2Model::setPreFactionRep, 11, false},
    {"negative floor", &KVEBlock2Model::setPreFactionRep, -5, true},
    {"contact rep 5 short of 6", &KVEBlock2Model::setPreContactRep, 6, false},
    {"influence 30 reaches 30", &KVEBlock2Model::setPreContactInfluence, 30, true},
    {"edict 1 short of 2", &KVEBlock2Model::setPreEdict, 2, false},
    {"rank 2 reaches 2", &KVEBlock2Model::setPreRank, 2, true},
    {"rank 2 short of 3", &KVEBlock2Model::setPreRank, 3, false},
    {"development only", &KVEBlock2Model::setPreDevOnly, 1, false},
};

TEST_F(KVBlockRulesTest, ConditionsFollowTheFixtureState) {
    for (const ConditionCase& c : kConditionCases) {
        KVEBlock2Model* block = KVEBlock2Model::create();
        (block->*c.column)(c.value);
        EXPECT_EQ(met(block), c.met) << c.what;
    }
}

TEST_F(KVBlockRulesTest, AnEmptyRowIsMetWhenTheGameAgrees) {
    KVEBlock2Model* block = KVEBlock2Model::create();
    // No column is set and both standing rows are null, so an empty block must not need them.
    EXPECT_TRUE(met(block, false));
    engine.requirementsMet = false;
    EXPECT_FALSE(met(block));
    // The game was asked both times, also when it agreed, so its veto applies to a block that has
    // no conditions of its own.
    EXPECT_EQ(engine.requirementCalls, 2);
}

// With the fixture's rows a demand of 1 would be met by all four: 10, 5, 30 and 2 are high enough.
// The refusal can therefore only come from the missing rows, which must count as not met and must
// not be read.
TEST_F(KVBlockRulesTest, StandingTestsFailWithoutTheirRows) {
    for (BlockSetter column : {&KVEBlock2Model::setPreFactionRep, &KVEBlock2Model::setPreContactRep,
                               &KVEBlock2Model::setPreContactInfluence, &KVEBlock2Model::setPreRank}) {
        KVEBlock2Model* block = KVEBlock2Model::create();
        (block->*column)(1);
        EXPECT_FALSE(met(block, false));
    }
}

// The block waits in both tables, by region and by zone, and the deletion must clear both, or it
// would come up again from the one left.
TEST_F(KVBlockRulesTest, AFailedTestDeletesPendingRowsOnlyWhenAsked) {
    sql("INSERT INTO GameBlock (blockId, regionId, turn) VALUES (500, -1, 1);");
    sql("INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 500, 1);");
    KVEBlock2Model* block = KVEBlock2Model::create();
    block->setId(500);
    // Flag 8 is not set in the fixture, so this condition fails on both calls. The only thing that
    // changes between them is the delete column.
    block->setPreState1(8);
    EXPECT_FALSE(met(block));
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameBlock WHERE blockId = 500;"), 1);
    block->setPreOnFailDelete(1);
    EXPECT_FALSE(met(block));
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameBlock WHERE blockId = 500;"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 500;"), 0);
}

TEST_F(KVBlockRulesTest, EffectsChangeFlagsMoneyTurnsAndFollowUps) {
    KVEBlock2Model* block = KVEBlock2Model::create();
    block->setId(600);
    // The sign chooses the action: 9 sets a flag, and -7 clears the one that the fixture has set.
    block->setPostState1(9);
    block->setPostState2(-7);
    block->setPostQuestState1(3);
    // More than the 99 in the purse. The money stops at 0 and does not go into debt.
    block->setPostGold(-500);
    block->setPostUseTurns(3);
    block->setPostLogEntry("A quiet word in the docks.");
    block->setPostBlock1Id(601);
    // With story id -1 the follow-up is stored in GameBlockZone under mapZoneId -1, tied to no
    // single zone. Its date is the current turn 40 plus 2, so 42; counted after the block's own
    // turn it would be 43.
    block->setPostBlock1Type(3);
    block->setPostBlock1StoryId(-1);
    block->setPostBlock1Turns(2);
    // A negative id makes a known contact unknown again: the row stays and characterKnows falls
    // from 1 to 0. The delete column in the next line has no such reading, so -6 must leave
    // contact 6 in place.
    block->setPostKnowContact(-5);
    block->setPostDeleteContact(-6);
    // 15 is the type of the score and not its amount; the value expected in the row is 1.
    block->setPostSetScore(15);
    apply(block);

    EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = 9;"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = 7;"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QuestState WHERE stateType = 3;"), 1);
    EXPECT_EQ(gameData->getMoney(), 0);
    EXPECT_EQ(gameData->getTurn(), 41) << "a block with a log entry takes at most one turn";
    EXPECT_EQ(count("SELECT turn FROM GameBlockZone WHERE blockId = 601 AND mapZoneId = -1;"), 42)
        << "the follow-up is dated before the block's own turns";
    EXPECT_EQ(count("SELECT characterKnows FROM GameContact WHERE storyContactId = 5;"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameContact WHERE storyContactId = 6;"), 1) << "-6 names no contact";
    EXPECT_EQ(count("SELECT scoreValue FROM GameScore WHERE scoreType = 15;"), 1);
    EXPECT_EQ(engine.awardChecks, 1);
    EXPECT_EQ(engine.appliedBlocks, std::vector<int>{600});
}

TEST_F(KVBlockRulesTest, ABlocksGoldStopsAtTheTopOfThePurse) {
    KVEBlock2Model* block = KVEBlock2Model::create();
    block->setId(602);
    block->setPostGold(500);
    // Adding 500 to this passes the largest int by 400, and a plain signed addition would be
    // undefined there. The result has to stay at INT_MAX and not turn into a debt.
    gameData->setMoney(INT_MAX - 100);
    apply(block);
    EXPECT_EQ(gameData->getMoney(), INT_MAX);
}

TEST_F(KVBlockRulesTest, FollowUpsFindTheirPlaces) {
    KVEBlock2Model* block = KVEBlock2Model::create();
    block->setPostBlock1Id(700);
    // Type 5 reads the story id as a contact and places the follow-up in the zone where that
    // contact lives.
    block->setPostBlock1Type(5);
    block->setPostBlock1StoryId(5);
    apply(block);
    EXPECT_EQ(count("SELECT mapZoneId FROM GameBlockZone WHERE blockId = 700;"),
              count("SELECT mapZoneId FROM GameContact WHERE storyContactId = 5;"));
    // The comparison above would also hold if both queries came back with the same empty answer,
    // so this makes sure that a real zone was found.
    EXPECT_GT(count("SELECT mapZoneId FROM GameBlockZone WHERE blockId = 700;"), 0) << "the contact's own zone";

    // The same block is used again with a new follow-up, so the columns not set here keep their
    // earlier values. An unknown zone must give 0 and not -1, which is the value a follow-up for
    // no particular zone is stored with.
    block->setPostBlock1Id(701);
    block->setPostBlock1Type(3);
    block->setPostBlock1StoryId(424242);
    apply(block);
    EXPECT_EQ(count("SELECT mapZoneId FROM GameBlockZone WHERE blockId = 701;"), 0)
        << "a zone story id that no zone carries must not fire everywhere";

    // A follow-up id of 0 means there is none, whatever the type says. The empty table also shows
    // that the two follow-ups before it, of types 5 and 3, left no rows in GameBlock.
    block->setPostBlock1Id(0);
    block->setPostBlock1Type(1);
    apply(block);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameBlock;"), 0);
}

}  // namespace
