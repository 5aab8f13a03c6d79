// Prize claims on the victory screen: which conflicts, captain kinds and
// standings offer a claim, and what a claim leaves in the save: the ship
// ours at the court's zone and kept past the fight's end, the fee paid,
// the time spent in court, the conflict moved on and reputation lost; a
// claim we cannot afford or without a court changes nothing.
#include <string>

#include <gtest/gtest.h>

#include "SeededPrizeClaims.h"
#include "ShipOutcomeStage.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "engine/CCLabelBMFont.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipTypeModel.h"
#include "rules/GameFormat.h"
#include "ui/base/KVLayer.h"

namespace {

constexpr int kPrizeEnemy = kSeededPrizeEnemy;

class VictoryPrizeTest : public ShipOutcomeStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1600, 980, nullptr));
        setRandomSeed(3);
        court = prizeCourtHere(map.get(), [this](const std::string& sql) { changeGalaxy(sql); });
        ASSERT_GT(court, 0) << "a faction with a court in this region";
        readyForPrizeClaims(change(), map->getShipSprite()->getCaptain()->getId());
    }
    SaveChange change() {
        return [this](const std::string& sql) { changeSave(sql); };
    }
    // A faction other than the enemy's without a zone in the current region.
    int courtlessFaction() { return prizeCourtFaction(map->getGameDb(), map->getCurrentRegion()->getId(), false); }
    void addConflict(int type, int other) { addPrizeConflict(change(), type, other); }
    void standWith(int faction, int rank, int edict) { standWithFaction(map.get(), faction, rank, edict); }
    int enemyShipCost(KVCombatResolutionVictory* victory) {
        return victory->getEnemyShip()->getShipType()->getShipCost();
    }
    void setMoney(int money) {
        changeSave(rowFormat("UPDATE GameData SET money = %d;", money));
        map->getGameData()->setMoney(money);
    }
    KVCombatResolutionVictory* openVictory(int aiType) {
        openResult(2, 2, kPrizeEnemy, aiType);
        return shown<KVCombatResolutionVictory>();
    }

    int court = -1;
};

// The claim is offered for the conflicts, captain kinds and standings with
// the other side that the courts hear, and for no others.
TEST_F(VictoryPrizeTest, ClaimsAreOfferedOnlyWhereACourtWouldHearThem) {
    struct Case {
        int conflictType;
        int aiType;
        int rank;
        int edict;
        bool offered;
    };
    const Case cases[] = {{4, 1, 5, 0, true},  {4, 1, 4, 0, false}, {4, 5, 9, 0, false}, {2, 5, 5, 0, true},
                          {2, 1, 9, 0, false}, {3, 7, 0, 1, true},  {3, 7, 9, 0, false}, {1, 1, 9, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "conflict " << c.conflictType << ", captain " << c.aiType << ", rank "
                                        << c.rank << ", edict " << c.edict);
        changeSave(rowFormat("DELETE FROM GameConflict WHERE factionId = %d;", kPrizeEnemy));
        addConflict(c.conflictType, court);
        standWith(court, c.rank, c.edict);
        KVCombatResolutionVictory* victory = openVictory(c.aiType);
        ASSERT_NE(victory, nullptr);
        KVEGenericTableItem* row = rowTitled(victory, "Lawful Prize");
        EXPECT_EQ(row != nullptr, c.offered);
        if (row != nullptr) {
            EXPECT_NE(row->getText().find("paying " +
                                          std::string(formatMoney(static_cast<int>(0.75 * enemyShipCost(victory)))) +
                                          " in Court Fees and risking 0 Reputation."),
                      std::string::npos)
                << row->getText();
        }
        backToMap();
        changeSave("DELETE FROM GameCombatPending;");
    }
}

// A claim we can pay, to the last credit: the ship is ours at the court's
// zone without her crew and cargo, the court takes its fee and its time,
// the conflict moves on, and the fight's end keeps her.
TEST_F(VictoryPrizeTest, AClaimMakesTheShipOursAndTheFightsEndKeepsHer) {
    addConflict(4, court);
    standWith(court, 5, 0);
    KVCombatResolutionVictory* victory = openVictory(1);
    ASSERT_NE(victory, nullptr);
    const int fee = static_cast<int>(0.75 * enemyShipCost(victory));
    changeSave(rowFormat("UPDATE GameData SET money = %d, turn = 12;", fee));
    map->getGameData()->setMoney(fee);
    map->getGameData()->setTurn(12);
    const int prizes = committed("SELECT IFNULL((SELECT scoreValue FROM GameScore WHERE scoreType = 6), 0);");
    const int score = committed(rowFormat("SELECT factionScore2 FROM GameConflict WHERE factionId = %d;", kPrizeEnemy));
    ASSERT_TRUE(useTalentRow(victory, "Lawful Prize"));
    EXPECT_EQ(committed("SELECT money FROM GameData;"), 0);
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), 35);
    EXPECT_EQ(committed(rowFormat("SELECT shipPlayerId FROM GameShip WHERE _id = %d;", enemyShipId)), -1);
    const int zone = committed(rowFormat("SELECT mapZoneId FROM GameShip WHERE _id = %d;", enemyShipId));
    EXPECT_GT(zone, 0);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = %d;", enemyShipId)), 0);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM ShipCargo WHERE gameShipId = %d;", enemyShipId)), 0);
    EXPECT_EQ(committed("SELECT IFNULL((SELECT scoreValue FROM GameScore WHERE scoreType = 6), 0);"), prizes + 1);
    EXPECT_GT(committed(rowFormat("SELECT factionScore2 FROM GameConflict WHERE factionId = %d;", kPrizeEnemy)), score);
    for (const char* title : {"Prize Ship Claimed", "Conflict Victory", "Court Reputation Loss", "Court Fees Paid"}) {
        EXPECT_NE(rowTitled(victory, title), nullptr) << title;
    }
    EXPECT_EQ(rowTitled(victory, "Lawful Prize"), nullptr) << "the talent cools down";
    EXPECT_EQ(rowTitled(victory, "Destroy"), nullptr) << "the prize text and no orders over the ship";
    EXPECT_NE(victory->getResultText().find("as a prize"), std::string::npos);
    ASSERT_TRUE(choose(victory, "Leave"));
    settle("the victory to be left");
    backToMap();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending;"), 0);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameShip WHERE _id = %d;", enemyShipId)), 1);
}

// A game left after the claim and continued keeps the prize too.
TEST_F(VictoryPrizeTest, AContinuedGameKeepsTheClaimedPrize) {
    addConflict(4, court);
    standWith(court, 5, 0);
    KVCombatResolutionVictory* victory = openVictory(1);
    ASSERT_NE(victory, nullptr);
    setMoney(100000000);
    ASSERT_TRUE(useTalentRow(victory, "Lawful Prize"));
    ASSERT_NE(rowTitled(victory, "Prize Ship Claimed"), nullptr);
    reopenRouter();
    settle("the router to open its screen again");
    victory = shown<KVCombatResolutionVictory>();
    ASSERT_NE(victory, nullptr);
    EXPECT_NE(victory->getResultText().find("as a prize"), std::string::npos);
    ASSERT_TRUE(choose(victory, "Leave"));
    settle("the victory to be left");
    backToMap();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending;"), 0);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameShip WHERE _id = %d;", enemyShipId)), 1);
}

// A claim we cannot pay shows the toast and changes nothing; one without a
// court of that faction in the region reports so and keeps the talent.
TEST_F(VictoryPrizeTest, AClaimWithoutTheFeeOrACourtChangesNothing) {
    struct Case {
        bool poor;
        const char* row;  // the report row; null for none
    };
    const Case cases[] = {{true, nullptr}, {false, "Faction Court Not Found"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poor ? "too poor" : "no court");
        changeSave(rowFormat("DELETE FROM GameConflict WHERE factionId = %d;", kPrizeEnemy));
        // Without a court the claim is heard by a faction with no zone here.
        const int hearing = c.poor ? court : courtlessFaction();
        ASSERT_GT(hearing, 0);
        addConflict(4, hearing);
        standWith(hearing, 5, 0);
        KVCombatResolutionVictory* victory = openVictory(1);
        ASSERT_NE(victory, nullptr);
        const int money = c.poor ? static_cast<int>(0.75 * enemyShipCost(victory)) - 1 : 100000000;
        setMoney(money);
        const int turn = gameTurn();
        ASSERT_TRUE(useTalentRow(victory, "Lawful Prize"));
        EXPECT_EQ(committed("SELECT money FROM GameData;"), money);
        EXPECT_EQ(gameTurn(), turn);
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = %d;", enemyShipId)) > 0,
                  true);
        if (c.poor) {
            auto* toast = dynamic_cast<engine::CCLabelBMFont*>(victory->getChildByTag(kKVToastTag));
            ASSERT_NE(toast, nullptr);
            EXPECT_STREQ(toast->getString(), "We cannot afford the court fees to claim this ship as a prize ship.");
        } else {
            EXPECT_NE(rowTitled(victory, c.row), nullptr);
        }
        EXPECT_NE(rowTitled(victory, "Lawful Prize"), nullptr) << "no cooldown";
        EXPECT_NE(rowTitled(victory, "Destroy"), nullptr);
        backToMap();
        changeSave("DELETE FROM GameCombatPending;");
    }
}

// The seeded table of the claims, each on a game of its own: what each
// leaves in the save, its rows and its draws.
class VictoryPrizeSeededTest : public VictoryPrizeTest, public testing::WithParamInterface<SeededPrizeClaim> {};

TEST_P(VictoryPrizeSeededTest, TheClaimLeavesTheTablesFigures) {
    const SeededPrizeClaim& c = GetParam();
    ASSERT_GT(setUpPrizeCase(map.get(), change(), c, court), 0);
    KVCombatResolutionVictory* victory = openVictory(1);
    ASSERT_NE(victory, nullptr);
    setMoney(100000000);
    const SaveQuery query = [this](const std::string& sql) { return committed(sql); };
    const std::vector<TalentFigure> before = prizeFigures(query, enemyShipId);
    const unsigned int rowsBefore = victory->getReportRows()->count();
    setRandomSeed(kSeededPrizeSeed);
    ASSERT_TRUE(useTalentRow(victory, c.talent));
    const int nextDraw = randomBelow(1000000);
    const std::string moved = movedFigures(before, prizeFigures(query, enemyShipId));
    const std::string rows = rowTexts(victory->getReportRows(), rowsBefore);
    EXPECT_EQ(moved, c.figures);
    EXPECT_EQ(nextDraw, c.nextDraw);
    EXPECT_EQ(rows, c.rows);
    if (HasFailure()) {
        ADD_FAILURE() << "figures: \"" << moved << "\", " << seededFigures(0, 0, 0, 0, nextDraw, rows);
    }
}

INSTANTIATE_TEST_SUITE_P(Claims, VictoryPrizeSeededTest, testing::ValuesIn(seededPrizeClaims()),
                         [](const testing::TestParamInfo<SeededPrizeClaim>& info) {
                             return std::string(info.param.id);
                         });

}  // namespace
