// The loot screen over the victory screen: what moving, claiming and
// dumping cargo leave in both holds, the room each hold has, the loot the
// victory screen credits (score, reputation once, result rows), the list's
// sorts and filters, and a game continued after looting.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VictoryCargoStage.h"
#include "engine/CCDirector.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTouchDispatcher.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "tests/support/StageScreenshot.h"

namespace {

constexpr int kCargoBiomass = 1;       // 10 credits; never costs reputation
constexpr int kCargoElectronics = 26;  // 105 credits, legal 10, no permit
constexpr int kCargoNarcotics = 35;    // 500 credits, legal 3
constexpr int kCargoWeaponParts = 38;  // 500 credits, legal 7, permit 2
constexpr int kCargoCraftParts = 42;   // 2000 credits, legal 10, permit 2
constexpr int kCargoTheirs = 2;        // the beaten ship's faction

class VictoryCargoTest : public VictoryCargoStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openAt(1600, 980));
        setRandomSeed(7);
    }
    int enemyRep() { return committed(rowFormat("SELECT rep FROM CharacterRank WHERE factionId = %d;", kCargoTheirs)); }
};

// A captain may loot before ever opening a cargo hold screen: the landing
// zone's sheet, which holds the column heads, is then not loaded yet.
TEST_F(VictoryCargoTest, OpensBeforeTheLandingSheetIsLoaded) {
    engine::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    std::vector<std::string> sheets = allSheetFiles();
    sheets.erase(std::remove(sheets.begin(), sheets.end(), std::string("sheets/landing.plist")), sheets.end());
    loadSheets(sheets);
    ASSERT_EQ(
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("ui_exchange_header_highdemand.png"),
        nullptr);
    ASSERT_NE(openLoot({}, {{kCargoBiomass, 0, 5, 0}}), nullptr);
    EXPECT_NE(
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("ui_exchange_header_highdemand.png"),
        nullptr);
}

// Each order on a fresh victory: the holds before, the tab and the order,
// both holds after, and what the victory screen credits.
TEST_F(VictoryCargoTest, OrdersLeaveBothHoldsAsTheyShould) {
    enum Order { kLoot, kMoveAcross, kDump };
    struct Case {
        const char* name;
        std::vector<CargoBatch> ours, theirs;
        int tab;
        Order order;
        int type, units;
        std::vector<CargoBatch> oursAfter, theirsAfter;
        int spriteChange;  // our ship's cargo count
        int credited;      // looted score and units the victory counts off
    };
    const Case cases[] = {
        {"a split batch keeps each part's truncated cost",
         {},
         {{kCargoElectronics, kCargoTheirs, 10, 105}},
         1,
         kLoot,
         kCargoElectronics,
         3,
         {{kCargoElectronics, kCargoTheirs, 3, 31}},
         {{kCargoElectronics, kCargoTheirs, 7, 73}},
         3,
         3},
        {"loot joins the batch of its resource and faction we carry",
         {{kCargoElectronics, kCargoTheirs, 5, 50}},
         {{kCargoElectronics, kCargoTheirs, 4, 40}},
         1,
         kLoot,
         kCargoElectronics,
         4,
         {{kCargoElectronics, kCargoTheirs, 9, 90}},
         {},
         4,
         4},
        {"our cargo moved across credits nothing",
         {{kCargoWeaponParts, 1, 6, 600}},
         {{kCargoBiomass, kCargoTheirs, 2, 20}},
         0,
         kMoveAcross,
         kCargoWeaponParts,
         6,
         {},
         {{kCargoBiomass, kCargoTheirs, 2, 20}, {kCargoWeaponParts, 1, 6, 600}},
         -6,
         0},
        {"dumping ours lowers our count and keeps a proportional cost",
         {{kCargoElectronics, 1, 10, 105}},
         {{kCargoBiomass, kCargoTheirs, 2, 20}},
         0,
         kDump,
         kCargoElectronics,
         4,
         {{kCargoElectronics, 1, 6, 63}},
         {{kCargoBiomass, kCargoTheirs, 2, 20}},
         -4,
         0},
        {"dumping theirs leaves our count and their loot count alone",
         {},
         {{kCargoElectronics, kCargoTheirs, 10, 100}},
         1,
         kDump,
         kCargoElectronics,
         10,
         {},
         {},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KVCombatResolutionVictoryCargo* screen = openLoot(c.ours, c.theirs);
        ASSERT_NE(screen, nullptr);
        const int countBefore = victory->getEnemyCargoUnits();
        const int spriteBefore = map->getShipSprite()->getCargoTotal();
        const int scoreBefore = lootedScore();
        const int moneyBefore = committed("SELECT money FROM GameData;");
        if (c.tab == 0) screen->showHold(KVCombatResolutionVictoryCargo::kOurHold);
        if (c.order == kDump) {
            dump(screen, c.type, c.units);
        } else {
            move(screen, c.type, c.units);
        }
        EXPECT_EQ(holdOf(ourShipId()), c.oursAfter);
        EXPECT_EQ(holdOf(enemyShipId), c.theirsAfter);
        EXPECT_EQ(map->getShipSprite()->getCargoTotal(), spriteBefore + c.spriteChange);
        EXPECT_EQ(lootedScore(), scoreBefore + c.credited);
        EXPECT_EQ(victory->getEnemyCargoUnits(), countBefore - c.credited);
        EXPECT_EQ(lootRows(), c.credited > 0 ? 1 : 0);
        EXPECT_EQ(committed("SELECT money FROM GameData;"), moneyBefore);
        // The list is read again with nothing selected.
        EXPECT_EQ(screen->getSelectedRow(), -1);
        EXPECT_EQ(screen->getListedCount(),
                  static_cast<int>((c.tab == 0 ? holdOf(ourShipId()) : holdOf(enemyShipId)).size()));
        backToMap();
        changeSave("DELETE FROM GameCombatPending;");
    }
}

// Claim all takes the dearest goods first while our hold has room, splits
// the batch that meets the last free unit and says the hold is full only
// when a batch was left for want of room.
TEST_F(VictoryCargoTest, ClaimAllTakesTheDearestFirstUntilTheHoldIsFull) {
    const std::vector<CargoBatch> theirs = {{kCargoBiomass, kCargoTheirs, 8, 80},
                                            {kCargoWeaponParts, kCargoTheirs, 3, 1500},
                                            {kCargoElectronics, kCargoTheirs, 6, 630}};
    struct Case {
        int room;
        std::vector<CargoBatch> oursAfter;
        std::vector<CargoBatch> theirsAfter;
        bool fullToast;
    };
    const Case cases[] = {
        {7,
         {{kCargoWeaponParts, kCargoTheirs, 3, 1500}, {kCargoElectronics, kCargoTheirs, 4, 420}},
         {{kCargoBiomass, kCargoTheirs, 8, 80}, {kCargoElectronics, kCargoTheirs, 2, 210}},
         true},
        {9,
         {{kCargoWeaponParts, kCargoTheirs, 3, 1500}, {kCargoElectronics, kCargoTheirs, 6, 630}},
         {{kCargoBiomass, kCargoTheirs, 8, 80}},
         true},
        {17,
         {{kCargoWeaponParts, kCargoTheirs, 3, 1500},
          {kCargoElectronics, kCargoTheirs, 6, 630},
          {kCargoBiomass, kCargoTheirs, 8, 80}},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        KVCombatResolutionVictoryCargo* screen = openLoot({}, theirs, c.room);
        ASSERT_NE(screen, nullptr);
        screen->claimAllCargo(nullptr);
        EXPECT_EQ(holdOf(ourShipId()), c.oursAfter);
        EXPECT_EQ(holdOf(enemyShipId), c.theirsAfter);
        EXPECT_EQ(toastOf(screen), c.fullToast ? "Cargo hold full." : "");
        EXPECT_EQ(map->getShipSprite()->getCargoTotal(), ourCapacity() - c.room + std::min(c.room, 17));
        backToMap();
        changeSave("DELETE FROM GameCombatPending;");
    }
}

// A hold is empty "again" only after this screen listed cargo in it: our
// hold that carried nothing is simply empty; the enemy's, once its cargo is
// taken, is empty again.
TEST_F(VictoryCargoTest, AHoldIsEmptyAgainOnlyAfterItsCargoWasTaken) {
    KVCombatResolutionVictoryCargo* screen = openLoot({}, {{kCargoBiomass, kCargoTheirs, 5, 50}});
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->getEmptyLabel()->isVisible());
    screen->showHold(KVCombatResolutionVictoryCargo::kOurHold);
    EXPECT_TRUE(screen->getEmptyLabel()->isVisible());
    EXPECT_STREQ(screen->getEmptyLabel()->getString(), "Captain, the cargo hold is empty.");

    screen->showHold(KVCombatResolutionVictoryCargo::kEnemyHold);
    screen->claimAllCargo(nullptr);
    ASSERT_EQ(holdOf(enemyShipId), std::vector<CargoBatch>{});
    EXPECT_TRUE(screen->getEmptyLabel()->isVisible());
    EXPECT_STREQ(screen->getEmptyLabel()->getString(), "Captain, the cargo hold is empty again.");
    screen->showHold(KVCombatResolutionVictoryCargo::kOurHold);
    EXPECT_FALSE(screen->getEmptyLabel()->isVisible()) << "the claimed cargo is in our hold";
}

// Claim all under a filter takes only the listed batches.
TEST_F(VictoryCargoTest, ClaimAllUnderAFilterTakesOnlyTheListed) {
    KVCombatResolutionVictoryCargo* screen = openLoot({}, {{kCargoBiomass, kCargoTheirs, 4, 40},
                                                           {kCargoWeaponParts, kCargoTheirs, 2, 1000},
                                                           {kCargoCraftParts, kCargoTheirs, 1, 2000}});
    ASSERT_NE(screen, nullptr);
    screen->chooseFilter(2);
    screen->claimAllCargo(nullptr);
    EXPECT_EQ(holdOf(ourShipId()), (std::vector<CargoBatch>{{kCargoCraftParts, kCargoTheirs, 1, 2000},
                                                            {kCargoWeaponParts, kCargoTheirs, 2, 1000}}));
    EXPECT_EQ(holdOf(enemyShipId), (std::vector<CargoBatch>{{kCargoBiomass, kCargoTheirs, 4, 40}}));
}

// Each hold takes no more than its room: the move slider stops there, and
// a full hold refuses with a toast and writes nothing.
TEST_F(VictoryCargoTest, EachHoldTakesNoMoreThanItsRoom) {
    KVCombatResolutionVictoryCargo* screen =
        openLoot({{kCargoElectronics, 1, 10, 100}}, {{kCargoBiomass, kCargoTheirs, 20, 200}}, 6);
    ASSERT_NE(screen, nullptr);
    screen->touchRow(rowOf(screen, kCargoBiomass));
    EXPECT_EQ(screen->getMoveAmount(), 6);
    EXPECT_EQ(screen->getDumpAmount(), 20);
    screen->touchRow(rowOf(screen, kCargoBiomass));
    EXPECT_EQ(screen->getMoveAmount(), 0) << "no batch, no amount";

    // Our tab: the enemy hold's room, read from her sound compartments.
    screen->showHold(KVCombatResolutionVictoryCargo::kOurHold);
    screen->touchRow(rowOf(screen, kCargoElectronics));
    EXPECT_EQ(screen->getMoveAmount(), std::clamp(enemyCapacity() - 20, 0, 10));

    screen->showHold(KVCombatResolutionVictoryCargo::kEnemyHold);
    move(screen, kCargoBiomass, 6);
    EXPECT_EQ(holdOf(ourShipId()),
              (std::vector<CargoBatch>{{kCargoElectronics, 1, 10, 100}, {kCargoBiomass, kCargoTheirs, 6, 60}}));
    // Each counter stands under its own hold's header: ours on the left.
    EXPECT_STREQ(screen->getOurHoldCounter()->getString(), rowFormat("%d/%d", ourCapacity(), ourCapacity()).c_str());
    EXPECT_STREQ(screen->getEnemyHoldCounter()->getString(), rowFormat("14/%d", enemyCapacity()).c_str());
    EXPECT_LT(screen->getOurHoldCounter()->getPositionX(), screen->getContentSize().width / 2);
    EXPECT_GT(screen->getEnemyHoldCounter()->getPositionX(), screen->getContentSize().width / 2);
    screen->touchRow(rowOf(screen, kCargoBiomass));
    EXPECT_EQ(screen->getMoveAmount(), 0);
    screen->setMoveAmount(3);
    screen->moveSelectedCargo(nullptr);
    EXPECT_EQ(toastOf(screen), "Cargo hold full.");
    EXPECT_EQ(holdOf(enemyShipId), (std::vector<CargoBatch>{{kCargoBiomass, kCargoTheirs, 14, 140}}));
    // The refused batch stays selected.
    ASSERT_EQ(screen->getSelectedRow(), rowOf(screen, kCargoBiomass));
    screen->setMoveAmount(0);
    screen->moveSelectedCargo(nullptr);
    EXPECT_EQ(toastOf(screen), "No orders were given to move cargo.");
    screen->setDumpAmount(0);
    screen->dumpSelectedCargo(nullptr);
    EXPECT_EQ(toastOf(screen), "No orders were given to dump cargo.");
    EXPECT_EQ(holdOf(enemyShipId), (std::vector<CargoBatch>{{kCargoBiomass, kCargoTheirs, 14, 140}}));
}

// However often cargo goes back and forth, one victory credits no more
// units than the enemy carried; past that, loot earns no score and no row.
TEST_F(VictoryCargoTest, CreditedLootNeverExceedsTheEnemysCargo) {
    KVCombatResolutionVictoryCargo* screen = openLoot({}, {{kCargoElectronics, kCargoTheirs, 10, 100}});
    ASSERT_NE(screen, nullptr);
    const int scoreBefore = lootedScore();
    move(screen, kCargoElectronics, 10);
    screen->showHold(KVCombatResolutionVictoryCargo::kOurHold);
    move(screen, kCargoElectronics, 10);
    screen->showHold(KVCombatResolutionVictoryCargo::kEnemyHold);
    move(screen, kCargoElectronics, 10);
    EXPECT_EQ(holdOf(ourShipId()), (std::vector<CargoBatch>{{kCargoElectronics, kCargoTheirs, 10, 100}}));
    EXPECT_EQ(lootedScore(), scoreBefore + 10);
    EXPECT_EQ(lootRows(), 1);
    EXPECT_EQ(victory->getEnemyCargoUnits(), 0);
}

// The looting reputation loss is charged at most once per victory, never
// for the two cheapest goods, never against a pirate, and never against a
// smuggler for goods that need a permit.
TEST_F(VictoryCargoTest, LootingCostsReputationOnceAndOnlyWhereTheLawSeesIt) {
    struct Case {
        int aiType;
        int type;
        bool charged;
    };
    const Case cases[] = {{1, kCargoElectronics, true},
                          {1, kCargoBiomass, false},
                          {3, kCargoElectronics, false},
                          {2, kCargoWeaponParts, false},
                          {2, kCargoElectronics, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "captain " << c.aiType << ", resource " << c.type);
        KVCombatResolutionVictoryCargo* screen = openLoot({}, {{c.type, kCargoTheirs, 10, 100}}, -1, c.aiType);
        ASSERT_NE(screen, nullptr);
        const int before = enemyRep();
        move(screen, c.type, 4);
        const int afterFirst = enemyRep();
        EXPECT_EQ(victory->isLootReputationCharged(), c.charged);
        if (c.charged) {
            EXPECT_GE(before - afterFirst, 1);
            EXPECT_LE(before - afterFirst, 6);
        } else {
            EXPECT_EQ(afterFirst, before);
        }
        move(screen, c.type, 4);
        EXPECT_EQ(enemyRep(), afterFirst) << "charged once";
        EXPECT_EQ(lootRows(), 2);
        backToMap();
        changeSave("DELETE FROM GameCombatPending;");
    }
}

// The looting loss is charged once per victory across a quit and continue:
// the mark is in the save with the loss.
TEST_F(VictoryCargoTest, AContinuedGameChargesNoSecondLootingLoss) {
    KVCombatResolutionVictoryCargo* screen = openLoot({}, {{kCargoElectronics, kCargoTheirs, 10, 100}}, -1, 1);
    ASSERT_NE(screen, nullptr);
    move(screen, kCargoElectronics, 4);
    const int afterFirst = enemyRep();
    ASSERT_TRUE(victory->isLootReputationCharged());
    reopenRouter();
    settle("the router to open its screen again");
    victory = shown<KVCombatResolutionVictory>();
    ASSERT_NE(victory, nullptr);
    EXPECT_TRUE(victory->isLootReputationCharged());
    ASSERT_TRUE(choose(victory, "Loot Cargo"));
    settle("the loot screen to open");
    screen = shown<KVCombatResolutionVictoryCargo>();
    ASSERT_NE(screen, nullptr);
    move(screen, kCargoElectronics, 4);
    EXPECT_EQ(enemyRep(), afterFirst) << "charged once";
}

// The list: sorted by price ascending at first, the name button toggles
// A-Z and Z-A, the price button goes back to ascending; the permit and
// illegal filters keep what they should; empty lists say why.
TEST_F(VictoryCargoTest, SortsAndFiltersOrderTheList) {
    KVCombatResolutionVictoryCargo* screen = openLoot({}, {{kCargoWeaponParts, kCargoTheirs, 1, 0},
                                                           {kCargoBiomass, kCargoTheirs, 1, 0},
                                                           {kCargoNarcotics, kCargoTheirs, 1, 0},
                                                           {kCargoElectronics, kCargoTheirs, 1, 0}});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getSortMode(), 3);
    const std::vector<int> byPrice = listedTypes(screen);
    ASSERT_EQ(byPrice.size(), 4u);
    EXPECT_EQ(byPrice[0], kCargoBiomass);
    EXPECT_EQ(byPrice[1], kCargoElectronics);
    screen->setSortMode(1, true);
    const std::vector<int> az = listedTypes(screen);
    screen->setSortMode(1, true);
    std::vector<int> za = listedTypes(screen);
    std::reverse(za.begin(), za.end());
    EXPECT_EQ(screen->getSortMode(), 2);
    EXPECT_EQ(az, za);
    EXPECT_NE(az, byPrice);
    screen->setSortMode(3, true);
    EXPECT_EQ(screen->getSortMode(), 3);
    EXPECT_EQ(listedTypes(screen), byPrice);

    screen->chooseFilter(3);
    EXPECT_EQ(listedTypes(screen), (std::vector<int>{kCargoNarcotics}));
    screen->chooseFilter(2);
    EXPECT_EQ(listedTypes(screen), (std::vector<int>{kCargoWeaponParts}));

    changeSave(
        rowFormat("DELETE FROM ShipCargo WHERE gameShipId = %d AND cargoTypeId = %d;", enemyShipId, kCargoWeaponParts));
    screen->reloadCargo();
    EXPECT_TRUE(screen->getEmptyLabel()->isVisible());
    EXPECT_STREQ(screen->getEmptyLabel()->getString(), "There are no resources under this filter setting.");
    changeSave(rowFormat("DELETE FROM ShipCargo WHERE gameShipId = %d;", enemyShipId));
    screen->chooseFilter(1);
    EXPECT_STREQ(screen->getEmptyLabel()->getString(), "Captain, the cargo hold is empty again.");
    EXPECT_EQ(screen->getListedCount(), 0);
}

// A selection the filter hides selects nothing; the pane never reads past
// the list.
TEST_F(VictoryCargoTest, AHiddenSelectionSelectsNothing) {
    KVCombatResolutionVictoryCargo* screen = openLoot({}, {{kCargoBiomass, kCargoTheirs, 1, 0},
                                                           {kCargoElectronics, kCargoTheirs, 1, 0},
                                                           {kCargoWeaponParts, kCargoTheirs, 1, 0}});
    ASSERT_NE(screen, nullptr);
    screen->touchRow(2);
    ASSERT_EQ(screen->getSelectedRow(), 2);
    screen->chooseFilter(2);
    EXPECT_EQ(screen->getSelectedRow(), -1);
    EXPECT_EQ(screen->getMoveAmount(), 0);
}

// A game left after looting and continued keeps what was taken: the
// victory screen comes back with the enemy's remaining cargo to loot.
TEST_F(VictoryCargoTest, AContinuedGameKeepsWhatWasTaken) {
    KVCombatResolutionVictoryCargo* screen =
        openLoot({}, {{kCargoElectronics, kCargoTheirs, 10, 100}, {kCargoBiomass, kCargoTheirs, 5, 50}});
    ASSERT_NE(screen, nullptr);
    move(screen, kCargoElectronics, 10);
    // The save holds the loot without another commit.
    EXPECT_EQ(saved(rowFormat("SELECT SUM(cargoCount) FROM ShipCargo WHERE gameShipId = %d AND cargoTypeId = %d;",
                              ourShipId(), kCargoElectronics)),
              10);
    EXPECT_EQ(saved(rowFormat("SELECT SUM(cargoCount) FROM ShipCargo WHERE gameShipId = %d;", enemyShipId)), 5);
    reopenRouter();
    settle("the router to open its screen again");
    victory = shown<KVCombatResolutionVictory>();
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->getEnemyCargoUnits(), 5);
    ASSERT_TRUE(choose(victory, "Loot Cargo"));
    settle("the loot screen to open");
    screen = shown<KVCombatResolutionVictoryCargo>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(listedTypes(screen), (std::vector<int>{kCargoBiomass}));
}

// Back returns to the victory screen with its input on; once the enemy hold
// is empty the order to loot it is gone.
TEST_F(VictoryCargoTest, BackReturnsToTheVictoryWithoutTheEmptiedOrder) {
    KVCombatResolutionVictoryCargo* screen = openLoot({}, {{kCargoElectronics, kCargoTheirs, 3, 30}});
    ASSERT_NE(screen, nullptr);
    move(screen, kCargoElectronics, 3);
    EXPECT_NE(rowTitled(victory, "Cargo Looted"), nullptr);
    screen->keyBackClicked();
    settle("the loot screen to close");
    EXPECT_EQ(shown<KVCombatResolutionVictory>(), victory);
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(rowTitled(victory, "Loot Cargo"), nullptr);
    EXPECT_NE(rowTitled(victory, "Leave"), nullptr);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending;"), 1) << "the fight goes on";
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/outcomes_LootedVictory.png";
    EXPECT_TRUE(writeStageScreenshot(shot, 1600, 980, [this] { frames(1); })) << shot;
}

}  // namespace
