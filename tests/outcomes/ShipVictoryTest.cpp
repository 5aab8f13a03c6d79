// The victory screen's orders against a table: each case writes a won ship
// fight over a launched captain's game, lets the router open the victory
// screen, carries out orders and checks the rows of the save they leave
// and the orders the list still offers (a destroyed ship's picture gone
// from the header with her).
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShipOutcomeStage.h"
#include "engine/CCTouchDispatcher.h"
#include "game/combat/KVEncounterPaneHeader.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/CommandRowInView.h"
#include "tests/support/NodeSearch.h"

namespace {

constexpr int kVictoryState = 2;

class ShipVictoryTest : public ShipOutcomeStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1280, 800, nullptr));
        setRandomSeed(9);
    }

public:
    using ShipOutcomeStage::committed;
    using ShipOutcomeStage::map;

    KVCombatResolutionVictory* victory() { return shown<KVCombatResolutionVictory>(); }
    bool offers(const std::string& title) {
        KVEGenericTableItem* row = rowTitled(victory(), title);
        return row != nullptr && row->getDisabled() == 0;
    }
    bool reports(const std::string& title) {
        KVEGenericTableItem* row = rowTitled(victory(), title);
        return row != nullptr && row->getDisabled() != 0;
    }
    bool order(const std::string& title) { return choose(victory(), title); }
    int money() { return committed("SELECT money FROM GameData;"); }
    int shipColumn(int shipId, const char* column) {
        return committed(rowFormat("SELECT %s FROM GameShip WHERE _id = %d;", column, shipId));
    }
    int rep(int faction) {
        return committed(rowFormat("SELECT rep FROM CharacterRank WHERE factionId = %d;", faction));
    }
    // Our tanks 10 short of full, the enemy's holding 50.
    void setFuel(int enemyShip) {
        KVEGameShipModel* ours = map->getShipSprite()->getShip();
        ours->setFuelMax(std::max(ours->getFuelMax(), 40));
        ours->setFuel(ours->getFuelMax() - 10);
        changeSave(rowFormat("UPDATE GameShip SET fuel = 50 WHERE _id = %d;", enemyShip));
    }
};

struct VictoryCase {
    const char* name;
    int faction;
    int aiType;
    std::function<void(ShipVictoryTest&, int enemyShip)> prepare;
    std::function<void(ShipVictoryTest&, int enemyShip, int moneyBefore)> play;
};

}  // namespace

TEST_F(ShipVictoryTest, EachOrderLeavesItsRows) {
    const std::vector<VictoryCase> cases = {
        {"ransom pays the faction's price", kEnemyFaction, 5, nullptr,
         [](ShipVictoryTest& t, int, int moneyBefore) {
             ASSERT_TRUE(t.order("Ransom"));
             EXPECT_EQ(t.money(), moneyBefore + t.victory()->getRansomPaid());
             EXPECT_TRUE(t.reports("Ship Ransomed"));
             EXPECT_FALSE(t.offers("Ransom"));
             EXPECT_FALSE(t.offers("Destroy"));
             EXPECT_TRUE(t.offers("Leave"));
         }},
        {"destroy, then salvage once", kEnemyFaction, 4, nullptr,
         [](ShipVictoryTest& t, int, int moneyBefore) {
             EXPECT_NE(descendantWithTag(t.victory(), kKVEncounterEnemyShipTag), nullptr) << "the beaten ship";
             ASSERT_TRUE(t.order("Destroy"));
             EXPECT_TRUE(t.reports("Ship Destroyed"));
             EXPECT_EQ(descendantWithTag(t.victory(), kKVEncounterEnemyShipTag), nullptr)
                 << "the header still shows the destroyed ship";
             ASSERT_TRUE(t.order("Salvage"));
             EXPECT_TRUE(t.reports("Ship Salvaged"));
             EXPECT_GE(t.money(), moneyBefore);
             EXPECT_FALSE(t.offers("Salvage"));
         }},
        {"take fuel tops off our tanks", kEnemyFaction, 3,
         [](ShipVictoryTest& t, int enemyShip) { t.setFuel(enemyShip); },
         [](ShipVictoryTest& t, int enemyShip, int) {
             ASSERT_TRUE(t.order("Take Fuel"));
             KVEGameShipModel* ours = t.map->getShipSprite()->getShip();
             EXPECT_EQ(t.shipColumn(ours->getId(), "fuel"), ours->getFuelMax());
             EXPECT_EQ(t.shipColumn(enemyShip, "fuel"), 40);
             EXPECT_TRUE(t.reports("Fuel Stolen"));
             EXPECT_FALSE(t.offers("Take Fuel"));
         }},
        {"an indie ship cannot be ransomed", 0, 5, nullptr,
         [](ShipVictoryTest& t, int, int) {
             EXPECT_FALSE(t.offers("Ransom"));
             EXPECT_TRUE(t.offers("Destroy"));
         }},
        {"a xeno opponent offers neither fuel, crew nor ransom", 50, 50,
         [](ShipVictoryTest& t, int enemyShip) { t.setFuel(enemyShip); },
         [](ShipVictoryTest& t, int, int) {
             EXPECT_FALSE(t.offers("Take Fuel"));
             EXPECT_FALSE(t.offers("Conscript Crew"));
             EXPECT_FALSE(t.offers("Ransom"));
             EXPECT_TRUE(t.offers("Destroy"));
         }},
    };
    for (const VictoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int moneyBefore = money();
        openResult(kVictoryState, 2, c.faction, c.aiType, [&](int enemyShip) {
            if (c.prepare) {
                c.prepare(*this, enemyShip);
            }
        });
        ASSERT_NE(victory(), nullptr);
        c.play(*this, enemyShipId, moneyBefore);
        ASSERT_TRUE(order("Leave"));
        settle("the victory to be left");
        EXPECT_EQ(leftOfCombat(), 0);
        backToMap();
    }
}

// The victory's reputation, experience and a ransom are stored with the
// row's mark: a game left on the screen and continued repeats none of them.
TEST_F(ShipVictoryTest, AQuitAndContinuedVictoryDoesNotRepeatItsEffects) {
    openResult(kVictoryState, 2, kEnemyFaction, 4);
    ASSERT_NE(victory(), nullptr);
    const int openingXp = victory()->getCrewXpTotal();
    ASSERT_GT(openingXp, 0);
    const std::string openingRows = screenRowTexts(victory());
    const size_t xpRow = openingRows.find("Crew Experience: ");
    ASSERT_NE(xpRow, std::string::npos) << openingRows;
    const size_t firstResult = openingRows.find('\n', xpRow) + 1;
    ASSERT_TRUE(order("Ransom"));
    const int toldXp = victory()->getCrewXpTotal();
    ASSERT_GT(toldXp, openingXp) << "the ransom pays the crew too";
    const int moneyAfter = money();
    const int repAfter = rep(kEnemyFaction);
    const int paid = victory()->getRansomPaid();
    ASSERT_GT(paid, 0);
    const std::string told = victory()->getResultText();
    reopenRouter();
    ASSERT_NE(victory(), nullptr);
    EXPECT_EQ(victory()->getRansomPaid(), paid);
    EXPECT_EQ(victory()->getResultText(), told) << "the sum paid is told the same";
    EXPECT_EQ(money(), moneyAfter);
    EXPECT_EQ(rep(kEnemyFaction), repAfter);
    EXPECT_FALSE(offers("Ransom"));
    EXPECT_EQ(victory()->getCrewXpTotal(), toldXp) << "the experience told before the quit is told again";
    const std::string rows = screenRowTexts(victory());
    EXPECT_NE(rows.find(openingRows.substr(firstResult)), std::string::npos)
        << "the opening's result rows, as first shown:\n"
        << openingRows << "\nnow:\n"
        << rows;
}

// The rows an order added before the game was left (the ransom's) come
// back with the continued screen, after those of the first showing.
TEST_F(ShipVictoryTest, AContinuedVictoryTellsTheOrdersTakenBeforeTheQuit) {
    openResult(kVictoryState, 2, kEnemyFaction, 4);
    ASSERT_NE(victory(), nullptr);
    ASSERT_TRUE(order("Ransom"));
    const std::string rows = screenRowTexts(victory());
    ASSERT_NE(rows.find("Ship Ransomed: "), std::string::npos) << rows;
    reopenRouter();
    ASSERT_NE(victory(), nullptr);
    EXPECT_EQ(screenRowTexts(victory()), rows);
}

// The back key leaves as Leave does, but while cargo or fuel could still be
// taken it asks first: no leaves the screen as it was, yes leaves.
TEST_F(ShipVictoryTest, TheBackKeyAsksBeforeLeavingLootBehind) {
    struct BackCase {
        const char* name;
        bool cargo;
        bool fuel;
        const char* beforeBack;  // an order carried out first; null = none
        bool asks;
    };
    const BackCase cases[] = {
        {"cargo aboard", true, false, nullptr, true},
        {"fuel in her tanks", false, true, nullptr, true},
        {"nothing left once she is destroyed", true, true, "Destroy", false},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        openResult(kVictoryState, 2, kEnemyFaction, 4, [&](int enemyShip) {
            changeSave(rowFormat("DELETE FROM ShipCargo WHERE gameShipId = %d;", enemyShip));
            if (c.cargo) {
                changeSave(
                    rowFormat("INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, "
                              "cargoCost) VALUES (%d, 1, 1, 20, 200);",
                              enemyShip));
            }
            if (c.fuel) {
                setFuel(enemyShip);
            } else {
                changeSave(rowFormat("UPDATE GameShip SET fuel = 0 WHERE _id = %d;", enemyShip));
            }
        });
        KVCombatResolutionVictory* screen = victory();
        ASSERT_NE(screen, nullptr);
        if (c.beforeBack != nullptr) {
            ASSERT_TRUE(order(c.beforeBack));
        }
        // Kept while the case looks at it, whether or not it has left.
        screen->retain();
        screen->keyBackClicked();
        settle("the back key's answer");
        if (c.asks) {
            EXPECT_NE(screen->getDialogId(), 0) << "a question is asked";
            EXPECT_GT(leftOfCombat(), 0) << "nothing is left behind unasked";
            screen->onDialogNo(nullptr);
            settle("the question to close");
            EXPECT_EQ(victory(), screen) << "no keeps the screen";
            EXPECT_GT(leftOfCombat(), 0);
            screen->keyBackClicked();
            settle("the question again");
            screen->onDialogYes(nullptr);
        }
        settle("the victory to be left");
        EXPECT_EQ(leftOfCombat(), 0) << "the screen is left";
        screen->release();
        backToMap();
    }
}

// On a phone the orders outgrow the list: what Take Fuel took, which stands
// last, is scrolled into view.
class ShipVictoryPhoneTest : public ShipVictoryTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1476, 720, "phone"));
        setRandomSeed(9);
    }
};

TEST_F(ShipVictoryPhoneTest, WhatTakeFuelTookIsScrolledIntoView) {
    openResult(kVictoryState, 2, 0, 4, [this](int enemyShip) { setFuel(enemyShip); });
    KVCombatResolutionVictory* screen = victory();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(order("Take Fuel"));
    frames(2);
    engine::CCArray* rows = screen->getCommands();
    unsigned int stolen = rows->count();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        if (static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i))->getTitle() == "Fuel Stolen") stolen = i;
    }
    ASSERT_LT(stolen, rows->count());
    ASSERT_TRUE(commandRowsOutgrowTheView(screen)) << "the orders outgrow the list on a phone";
    EXPECT_TRUE(commandRowInView(screen, stolen));
}

// A registry without the loot screen (this stage installs only the result
// screens): the order says so and leaves the victory screen usable.
TEST_F(ShipVictoryTest, LootWithoutItsScreenLeavesTheOrdersUsable) {
    openResult(kVictoryState, 2, kEnemyFaction, 3, [this](int enemyShip) {
        changeSave(
            rowFormat("INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, "
                      "cargoCost) VALUES (%d, 1, 1, 20, 200);",
                      enemyShip));
    });
    ASSERT_NE(victory(), nullptr);
    ASSERT_TRUE(order("Loot Cargo"));
    settle("the loot screen to open");
    EXPECT_EQ(victory(), shown<KVCombatResolutionVictory>());
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_TRUE(offers("Leave"));
}

// Destroying a Roviru ship in the brood's era moves the brood's progress on,
// but it stalls at a quarter until that milestone is reached.
TEST_F(ShipVictoryTest, TheBroodStallsAtAQuarterWithoutItsMilestone) {
    map->era = 4;
    changeSave(
        "DELETE FROM GameState WHERE stateType IN (9012, 9050); "
        "INSERT INTO GameState (stateType, stateStatus) VALUES (9012, 24);");
    openResult(kVictoryState, 2, 51, 51);
    ASSERT_NE(victory(), nullptr);
    ASSERT_TRUE(order("Destroy"));
    EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = 9012;"), 25);
    KVEGenericTableItem* row = rowTitled(victory(), "Gutting the Roviru Brood");
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->getText().find("75/100"), std::string::npos);
    EXPECT_NE(row->getText().find("stymied"), std::string::npos);
}

// With every milestone reached the brood's progress stops at full: the score
// never passes below 0/100 and the report tells the reduction that was made.
TEST_F(ShipVictoryTest, TheBroodScoreStopsAtNothing) {
    map->era = 4;
    changeSave(
        "DELETE FROM GameState WHERE stateType IN (9012, 9050, 9051, 9052, 9053, 9082); "
        "INSERT INTO GameState (stateType, stateStatus) VALUES (9012, 100), (9050, 1), (9051, 1), (9052, 1), "
        "(9053, 1);");
    openResult(kVictoryState, 2, 51, 51);
    ASSERT_NE(victory(), nullptr);
    ASSERT_TRUE(order("Destroy"));
    EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = 9012;"), 100);
    KVEGenericTableItem* row = rowTitled(victory(), "Gutting the Roviru Brood");
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->getText().find("reduced by 0 to 0/100."), std::string::npos) << row->getText();
}

// The loot screen takes cargo through the victory screen's count of what is
// left in the enemy hold: never more than is left, never below nothing.
TEST_F(ShipVictoryTest, TakingEnemyCargoNeverTakesMoreThanIsLeft) {
    openResult(kVictoryState, 2, kEnemyFaction, 5);
    KVCombatResolutionVictory* hold = victory();
    ASSERT_NE(hold, nullptr);
    hold->setEnemyCargoUnits(5);
    const struct {
        int asked;
        int taken;
        int left;
    } steps[] = {{3, 3, 2}, {8, 2, 0}, {4, 0, 0}};
    for (const auto& step : steps) {
        EXPECT_EQ(hold->takeEnemyCargo(step.asked), step.taken) << "asking " << step.asked;
        EXPECT_EQ(hold->getEnemyCargoUnits(), step.left) << "asking " << step.asked;
    }
    EXPECT_FALSE(hold->hasEnemyCargo());
}
