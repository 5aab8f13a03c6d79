// The victory's orders on their rules alone: the seeded table of the orders
// played on the outcome model over a launched captain's game, with
// no stage and no screen, to the figures the victory screen gives.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SeededVictoryOpening.h"
#include "SeededVictoryOrders.h"
#include "db/KWGGameDb.h"
#include "game/outcomes/KVOutcomeReports.h"
#include "game/outcomes/KVRegionMapOutcomeGame.h"
#include "game/outcomes/KVVictoryOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/RowText.h"
#include "rules/GameValues.h"
#include "tests/combat/CombatStage.h"
#include "tests/combat/FightRows.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

// The result rows as the screen lists them, "title: text" a line.
class RecordedReports : public KVOutcomeReports {
public:
    std::string rows;
    void addReport(const std::string& title, const std::string& text, const std::string&) override {
        rows += title + ": " + text + "\n";
    }
};

class VictoryOutcomeTest : public LaunchedGameFixture<CombatRegionMap> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture<CombatRegionMap>::SetUp());
        trainShipCrew(map.get());
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
        game = std::make_unique<KVRegionMapOutcomeGame>(map.get());
    }

    // A won fight against a new ship of the case's faction, as the router
    // serves it to the victory screen.
    KVVictoryOutcomeSetup wonFight(int faction, int aiType, bool lowTanks) {
        const SaveChange change = [this](const std::string& sql) { changeSave(sql); };
        const int enemyShipId = addEnemyTwin(map.get(), change, faction, true);
        if (lowTanks) {
            lowerTanks(map.get(), change, enemyShipId);
        }
        const int pendingId = addFightPending(map.get(), 1, 2, enemyShipId, aiType, -3);
        changeSave(
            rowFormat("UPDATE GameCombatPending SET resTypeId = 2, resAltTypeId = 1 WHERE _id = %d;", pendingId));
        KWGGameDb* gameDb = map->getGameDb();
        KVVictoryOutcomeSetup setup;
        setup.gameDb = gameDb;
        setup.gameData = map->getGameData();
        setup.pending = gameDb->readGameCombatPending(pendingId);
        setup.enemyShip = gameDb->readGameShip(enemyShipId);
        setup.enemyRank = map->getCharacterRank(setup.enemyShip->getFactionId());
        setup.quadrantRank = map->getCharacterRank(quadrantFaction());
        setup.game = game.get();
        setup.reports = &reports;
        setup.tally = &tally;
        return setup;
    }
    int quadrantFaction() {
        KVEMapQuadrantModel* quadrant = map->getCurrentQuadrant();
        return quadrant != nullptr ? quadrant->getFactionId() : 0;
    }
    int money() { return committed("SELECT money FROM GameData;"); }
    int reputation() {
        return reputationOverAll([this](const std::string& sql) { return committed(sql); });
    }
    int weightedReputation() {
        return reputationByFaction([this](const std::string& sql) { return committed(sql); });
    }

    std::unique_ptr<KVRegionMapOutcomeGame> game;
    RecordedReports reports;
    KVVictoryTally tally;
};

}  // namespace

TEST_F(VictoryOutcomeTest, TheSeededOrdersGiveTheScreensFigures) {
    for (const SeededVictoryOrders& c : seededVictoryOrders()) {
        SCOPED_TRACE(c.name);
        map->era = c.era;
        if (*c.saveChange != '\0') {
            changeSave(c.saveChange);
        }
        KVVictoryOutcome outcome(wonFight(c.faction, c.aiType, c.lowTanks));
        reports.rows.clear();
        tally = KVVictoryTally();
        tally.crewXpTotal = c.openingXp;
        const int moneyBefore = money();
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        setRandomSeed(kSeededOrdersSeed);
        for (const std::string& order : c.orders) {
            if (order == "Take Fuel") {
                outcome.stealFuel();
            } else if (order == "Ransom") {
                outcome.ransomShip();
            } else if (order == "Destroy") {
                outcome.destroyShip();
            } else {
                ASSERT_EQ(order, "Salvage");
                outcome.salvageShip();
            }
        }
        const int nextDraw = randomBelow(1000000);
        const int moneyGained = money() - moneyBefore;
        const int repGained = reputation() - repBefore;
        const int weightedGained = weightedReputation() - weightedBefore;
        EXPECT_EQ(moneyGained, c.money);
        EXPECT_EQ(repGained, c.reputation);
        EXPECT_EQ(weightedGained, c.weightedReputation);
        EXPECT_EQ(tally.crewXpTotal - c.openingXp, c.crewXp);
        EXPECT_EQ(nextDraw, c.nextDraw) << "the orders drew a different count of numbers";
        EXPECT_EQ(reports.rows, c.rows);
        if (HasFailure()) {
            ADD_FAILURE() << "figures: "
                          << seededFigures(moneyGained, repGained, weightedGained, tally.crewXpTotal - c.openingXp,
                                           nextDraw, reports.rows);
        }
    }
}

TEST_F(VictoryOutcomeTest, TheSeededOpeningGivesTheScreensFigures) {
    for (const SeededVictoryOpening& c : seededVictoryOpenings()) {
        SCOPED_TRACE(c.name);
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        KVVictoryOutcome outcome(wonFight(c.faction, c.aiType, false));
        reports.rows.clear();
        tally = KVVictoryTally();
        setRandomSeed(kSeededOpeningSeed);
        for (int i = 0; i < kRouterCoinsBeforeTheResult; ++i) {
            randomCoin();
        }
        outcome.giveVictoryExperience();
        if (!isXenoFaction(c.faction)) {
            outcome.chargeCaptainsKind(quadrantFaction());
        }
        const int nextDraw = randomBelow(1000000);
        const int repGained = reputation() - repBefore;
        const int weightedGained = weightedReputation() - weightedBefore;
        EXPECT_EQ(repGained, c.reputation);
        EXPECT_EQ(weightedGained, c.weightedReputation);
        EXPECT_EQ(tally.crewXpTotal, c.crewXp);
        EXPECT_EQ(nextDraw, c.nextDraw) << "the opening drew a different count of numbers";
        EXPECT_EQ(reports.rows, c.rows);
    }
}
