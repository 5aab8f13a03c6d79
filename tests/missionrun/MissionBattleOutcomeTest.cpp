// The task and retry outcomes of a mission step and the Flash Charge: a
// finished orbital task reports at once and takes no time, Try Again Later
// sends the finished tasks of the orbital segment before it back to be done
// again, and the Flash Charge strains the hyperwarp drive, burns fuel and
// starts its talent's cooldown before charging into a ship fight.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

constexpr int kBattleHyperwarp = 9;
constexpr int kBattleFlashCharge = 399;

class MissionBattleOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        changeSave("DELETE FROM GameCombatPending;");
    }
    int stepAction(int stepId) {
        return committed(rowFormat("SELECT missionActionId FROM GameMissionStep WHERE _id = %d;", stepId));
    }
};

}  // namespace

TEST_F(MissionBattleOutcomeTest, AFinishedTaskReportsAtOnceAndTakesNoTime) {
    struct TaskRow {
        int action;
        const char* line;
    } const rows[] = {
        {18, "We have successfully completed our task of exploring the surface of this world."},
        {19, "We have completed our Patrol assignment."},
        {20, "We have completed our Blockade assignment."},
        {21, "We have completed our Spy assignment."},
        {23, "We have completed our Salvage assignment."},
    };
    for (const TaskRow& row : rows) {
        SCOPED_TRACE(row.action);
        const std::vector<int> steps = addMission(12, {{1, row.action, 300}});
        const int turn = map->getGameData()->getTurn();
        setRandomSeed(1);
        KVZoneMissionRun* run = openRun(steps[0]);
        ASSERT_NE(run, nullptr);
        ASSERT_TRUE(run->isApproachResolved());
        const std::string lines = resultTexts(run);
        EXPECT_NE(lines.find(row.line), std::string::npos) << lines;
        EXPECT_EQ(run->getOutcome().elapsedTurns, 0);
        EXPECT_EQ(map->getGameData()->getTurn(), std::max(turn, 35));
        EXPECT_TRUE(run->isMissionComplete());
        closeTop();
    }
}

// Try Again Later from the step after an orbital segment: that segment's
// finished tasks are to be done again; other actions stay. After a segment
// of another kind nothing changes.
TEST_F(MissionBattleOutcomeTest, TryAgainLaterSendsTheFinishedTasksBack) {
    struct RetryRow {
        int segmentType;
        int before;
        int after;
    } const rows[] = {
        {9, 18, 17}, {9, 19, 10}, {9, 20, 12}, {9, 21, 11}, {9, 23, 22}, {9, 22, 22}, {9, 13, 13}, {8, 19, 19},
    };
    for (const RetryRow& row : rows) {
        SCOPED_TRACE(rowFormat("segment %d action %d", row.segmentType, row.before));
        const std::vector<int> steps = addMission(12, {{row.segmentType, row.before, 0, 2}, {1, 2, 300}});
        KVZoneMissionRun* run = openRun(steps[1]);
        ASSERT_NE(run, nullptr);
        run->resolveApproach(30);
        advance(0.6f);
        EXPECT_NE(topScreen(), run);
        EXPECT_EQ(stepAction(steps[0]), row.after);
        EXPECT_EQ(stepAction(steps[1]), 2);
    }
}

// The Flash Charge: the drive takes 6 to 15 damage (never above 100), a
// quarter of a jump's fuel burns (never below an empty tank), the talent
// cools down, and the fight starts at range 4 or 3 with the screen gone.
TEST_F(MissionBattleOutcomeTest, AFlashChargeStrainsTheDriveAndChargesIn) {
    KVMapShipSprite* ship = map->getShipSprite();
    KVEShipDeckCompartmentModel* drive = nullptr;
    engine::CCArray* compartments = ship->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (drive == nullptr && compartment->getComponentType() == kBattleHyperwarp) {
            drive = compartment;
        }
    }
    ASSERT_NE(drive, nullptr);
    const int jumpCost = ship->getComponentSummary()->getJumpCost();
    const int burn = static_cast<int>(static_cast<float>(jumpCost) * 0.25f);
    ASSERT_GT(burn, 0);
    struct ChargeRow {
        int damage;
        int fuel;
        int damageLow;
        int damageHigh;
        int fuelAfter;
    } const rows[] = {
        {0, 500, 6, 15, 500 - burn},
        {95, 500, 100, 100, 500 - burn},
        {10, 0, 16, 25, 0},
    };
    const int captainId = ship->getCaptain()->getId();
    for (const ChargeRow& row : rows) {
        SCOPED_TRACE(rowFormat("damage %d fuel %d", row.damage, row.fuel));
        drive->setComponentDamage(row.damage);
        ship->getShip()->setFuel(row.fuel);
        changeSave(
            rowFormat("DELETE FROM GameTalent WHERE talentType = %d;"
                      "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, "
                      "ext2, ext3) VALUES (%d, %d, 1, -1000, 0, 0, 0);",
                      kBattleFlashCharge, captainId, kBattleFlashCharge));
        const std::vector<int> steps = addMission(12, {{1, 7, 300}});
        const int turn = map->getGameData()->getTurn();
        setRandomSeed(5);
        KVZoneMissionRun* run = resolve(steps[0], 33);
        ASSERT_NE(run, nullptr);
        EXPECT_NE(topScreen(), run);
        const int damage =
            committed(rowFormat("SELECT componentDamage FROM ShipDeckCompartment WHERE _id = %d;", drive->getId()));
        EXPECT_GE(damage, row.damageLow);
        EXPECT_LE(damage, row.damageHigh);
        EXPECT_EQ(committed(rowFormat("SELECT fuel FROM GameShip WHERE _id = %d;", ship->getShip()->getId())),
                  row.fuelAfter);
        EXPECT_EQ(
            committed(rowFormat("SELECT talentUsedTurn FROM GameTalent WHERE talentType = %d;", kBattleFlashCharge)),
            turn);
        EXPECT_EQ(stepAction(steps[0]), 7);
        const int range =
            committed(rowFormat("SELECT combatRange FROM GameCombatPending WHERE missionStepId = %d;", steps[0]));
        EXPECT_TRUE(range == 4 || range == 3) << range;
        EXPECT_EQ(committed("SELECT turn FROM GameData;"), turn);
        changeSave("DELETE FROM GameCombatPending;");
    }
}
