// What the mission run's outcome leaves in the save: a failed approach that
// loses the mission, the crimson-pox score of a completed plague mission
// (which stops at 100), a completed mission after the game is quit and
// continued, the Rep-loss talents that answer only to the skill they name,
// and the ship's-log entry of a step.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"

namespace {

constexpr int kOutcomePlagueState = 8020;

class MissionRunOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr)); }
    int count(const std::string& sql) { return committed(sql); }
};

}  // namespace

TEST_F(MissionRunOutcomeTest, AFailedApproachLosesTheMissionAndWhatItGaveUs) {
    const std::vector<int> steps = addMission(12, {{3, 3, 800}});
    addItem(1, "crate of relics");
    const int failedBefore = count("SELECT IFNULL(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 9;");
    // No crew negotiates: the save meets 0 strong dice with many.
    map->getShipSprite()->getShipJobSkills()->setSkNegotiate(0);
    setRandomSeed(5);
    KVZoneMissionRun* run = resolve(steps[0], 3);
    ASSERT_NE(run, nullptr);
    ASSERT_FALSE(run->didSkillSavePass());
    const std::string lines = resultTexts(run);
    EXPECT_NE(lines.find("The crate of relics we have been carrying has been taken from us."), std::string::npos);
    EXPECT_EQ(lines.find("We have been paid"), std::string::npos) << lines;
    EXPECT_EQ(count(rowFormat("SELECT COUNT(*) FROM GameMission WHERE _id = %d;", missionId)), 0);
    EXPECT_EQ(count(rowFormat("SELECT COUNT(*) FROM GameMissionItem WHERE missionId = %d;", missionId)), 0);
    EXPECT_EQ(count("SELECT IFNULL(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 9;"), failedBefore + 1);
}

// The plague score counts to 100: a mission that would pass it stores 100.
TEST_F(MissionRunOutcomeTest, ThePlagueScoreNeverPassesOneHundred) {
    struct PlagueRow {
        int before;
        int after;
    } const rows[] = {{90, 100}, {99, 100}, {100, 100}};
    for (const PlagueRow& row : rows) {
        SCOPED_TRACE(row.before);
        changeSave(
            rowFormat("DELETE FROM GameState WHERE stateType = %d;"
                      "INSERT INTO GameState (stateType, stateStatus) VALUES (%d, %d);",
                      kOutcomePlagueState, kOutcomePlagueState, row.before));
        const std::vector<int> steps = addMission(649, {{1, 1, 100}});
        setRandomSeed(11);
        KVZoneMissionRun* run = resolve(steps[0], 1);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(count(rowFormat("SELECT stateStatus FROM GameState WHERE stateType = %d;", kOutcomePlagueState)),
                  row.after);
        // A score already at 100 does not advance, and no line says it did.
        const bool advanced = row.before < 100;
        EXPECT_EQ(resultTexts(run).find(rowFormat("to %d/100.", row.after)) != std::string::npos, advanced)
            << resultTexts(run);
        EXPECT_EQ(resultTexts(run).find("advanced by 0"), std::string::npos) << resultTexts(run);
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.3f);
    }
}

// A plague mission with no medical care aboard warns of the pox in two
// sentences, each ending before the next begins.
TEST_F(MissionRunOutcomeTest, APlagueMissionWithoutCareWarnsOfThePox) {
    const std::vector<int> steps = addMission(643, {{1, 1, 700}});
    KVMapShipSprite* ship = map->getShipSprite();
    ship->getComponentSummary()->setMedicalRating(0);
    ship->getShipJobSkills()->setSkDoctor(0);
    if (KVEJobModel* officers = ship->getOfficerSkills()) officers->setSkDoctor(0);
    setRandomSeed(3);
    KVZoneMissionRun* run = resolve(steps[0], 1);
    ASSERT_NE(run, nullptr);
    const std::string lines = resultTexts(run);
    EXPECT_NE(lines.find("infected with the crimson pox during this mission. To avoid this risk, our Medical Rating"),
              std::string::npos)
        << lines;
    engine::CCDirector::sharedDirector()->popScene();
    advance(0.3f);
}

// A payment to a purse near the top of the scale fills it and never wraps it.
TEST_F(MissionRunOutcomeTest, APaymentToAFullPurseStopsAtItsTop) {
    const std::vector<int> steps = addMission(643, {{1, 1, 700}});
    map->getGameData()->setMoney(INT_MAX - 100);
    setRandomSeed(3);
    KVZoneMissionRun* run = resolve(steps[0], 1);
    ASSERT_NE(run, nullptr);
    ASSERT_GT(run->getOutcome().paymentTotal, 100);
    EXPECT_EQ(map->getGameData()->getMoney(), INT_MAX);
    engine::CCDirector::sharedDirector()->popScene();
    advance(0.3f);
}

TEST_F(MissionRunOutcomeTest, ACompletedMissionStaysCompletedAfterQuitAndContinue) {
    changeSave(rowFormat("DELETE FROM GameState WHERE stateType = %d;", kOutcomePlagueState));
    const std::vector<int> steps = addMission(643, {{1, 1, 700}});
    const int completedBefore = count("SELECT IFNULL(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 8;");
    const int moneyBefore = count("SELECT money FROM GameData;");
    setRandomSeed(3);
    KVZoneMissionRun* run = resolve(steps[0], 1);
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->isMissionComplete());
    engine::CCDirector::sharedDirector()->popScene();
    advance(0.3f);
    // Quit and continue: a new controller opens the committed save.
    map.reset();
    openController();
    EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM GameMission WHERE _id = %d;", missionId)), 0);
    EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM GameMissionStep WHERE missionId = %d;", missionId)), 0);
    EXPECT_EQ(saved("SELECT IFNULL(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 8;"), completedBefore + 1);
    EXPECT_EQ(saved("SELECT money FROM GameData;"), moneyBefore + 700);
    const int score = saved(rowFormat("SELECT stateStatus FROM GameState WHERE stateType = %d;", kOutcomePlagueState));
    EXPECT_GE(score, 9);
    EXPECT_LE(score, 11);
    EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 10 AND logEntry LIKE "
                              "'%%plague score has advanced by %d to %d/100.';",
                              score, score)),
              1);
}

// A Rep-loss talent answers to the skill it names and to no other.
TEST_F(MissionRunOutcomeTest, ARepLossTalentAnswersOnlyToItsOwnSkill) {
    struct TalentRow {
        int talentType;  // 629 Negotiate, 630 Intimidate
        int option;      // 2 Command + Charisma, 3 Negotiate + Charisma, 4 Intimidate + Resilience
        bool applies;
    } const rows[] = {{629, 3, true},  {629, 4, false}, {630, 4, true},
                      {630, 3, false}, {629, 2, false}, {630, 2, false}};
    KVMapShipSprite* ship = map->getShipSprite();
    ship->getShipJobSkills()->setSkCommand(40);
    ship->getShipJobSkills()->setSkNegotiate(40);
    ship->getShipJobSkills()->setSkIntimidate(40);
    const int captainId = ship->getCaptain()->getId();
    for (const TalentRow& row : rows) {
        SCOPED_TRACE(rowFormat("talent %d option %d", row.talentType, row.option));
        changeSave(
            rowFormat("DELETE FROM GameTalent WHERE talentType IN (629, 630);"
                      "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, "
                      "ext2, ext3) VALUES (%d, %d, 1, -1000, 0, 0, 0);",
                      captainId, row.talentType));
        const std::vector<int> steps = addMission(12, {{1, row.option, 100}});
        setRandomSeed(8);
        KVZoneMissionRun* run = resolve(steps[0], row.option);
        ASSERT_NE(run, nullptr);
        ASSERT_TRUE(run->didSkillSavePass());
        const std::string lines = resultTexts(run);
        EXPECT_EQ(lines.find("Talent reduced our Reputation loss by") != std::string::npos, row.applies) << lines;
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.3f);
    }
}

// The ship's-log entry of a step: its labels as the game gives them.
TEST_F(MissionRunOutcomeTest, TheShipsLogTellsWhatTheStepPaid) {
    struct LogRow {
        int segmentType;
        int counterMax;
        int payment;
        const char* title;
        const char* text;
    } const rows[] = {
        {1, 0, 400, "We completed this step of our mission", "Paid $400"},
        {1, 0, 0, "We completed this step of our mission", "Payment deferred until later"},
        {8, 3, 400, "We have more work to do to complete this mission step", "Payment deferred until later"},
    };
    for (const LogRow& row : rows) {
        SCOPED_TRACE(row.title);
        const std::vector<int> steps = addMission(12, {{row.segmentType, 1, row.payment, row.counterMax}});
        const size_t postedBefore = map->hudEntries.size();
        setRandomSeed(4);
        KVZoneMissionRun* run = resolve(steps[0], 1);
        ASSERT_NE(run, nullptr);
        KVEShipsLogModel* entry = nullptr;
        for (size_t i = postedBefore; i < map->hudEntries.size(); ++i) {
            if (map->hudEntries[i]->getEntryTypeId() == 3) {
                entry = map->hudEntries[i];
            }
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getLogEntry(), row.title);
        EXPECT_EQ(entry->getSubtitle(), row.text);
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.3f);
    }
}
