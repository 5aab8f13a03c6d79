// The dry dock: what a docked ship sells for; the distance and waypoint
// texts, with a quadrant no gate route reaches; taking command of a docked
// ship (the crew moves over, cargo stays with the old ship, which stays
// docked) and the refusal of a ship still in the upgrade bays; selling
// through the screen down to the empty dock; and the list away from a zone.
#include <gtest/gtest.h>

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "game/map/KVMapShipSprite.h"
#include "game/shipyard/KVDryDockRules.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "tests/shipyard/ShipyardFixture.h"

namespace {

// Plays the dry dock against a launched game and checks the outcome both in the live objects and
// in the committed save. The price and text rules are called directly with plain numbers. The
// other tests first buy a hull into the zone's dock, then load the ships into a KVDryDockRules or
// push the screen, which reaches the same rules through getRules, and act on a row. Purchases and
// edits of the save come before the list is loaded, because rows are chosen by their index in it.
class ShipyardDryDockTest : public ShipyardTest {
protected:
    // The id goes at the very end, so the statement passed in has to stop right after its last
    // equals sign.
    std::string ofShip(const char* sql, int shipId) { return std::string(sql) + std::to_string(shipId); }
    void addCargo(int shipId, int units) {
        KVEShipCargoModel* cargo = KVEShipCargoModel::create();
        cargo->setGameShipId(shipId);
        cargo->setCargoTypeId(3);
        cargo->setCargoCount(units);
        cargo->setCargoCost(units * 10);
        map->getGameDb()->addShipCargo(cargo);
    }
};

TEST_F(ShipyardDryDockTest, ResaleIsSixtyPercentOfTheBetterValueAndNeverNegative) {
    // Two values and the expected resale. 100000 and 200000 give 60% of the larger, 120000; with
    // 50000 or -1 as the second value the first one wins and gives 60000. Two negative values end
    // at 0, so a sale cannot cost the captain money.
    const int cases[][3] = {
        {100000, 200000, 120000}, {100000, 50000, 60000}, {100000, -1, 60000}, {-5000, -1, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVDryDockRules::resaleValue(c[0], c[1]), c[2]) << c[0] << " / " << c[1];
    }
}

TEST_F(ShipyardDryDockTest, DistanceAndWaypointTextsCountJumpsAndNameAMissingRoute) {
    EXPECT_EQ(KVDryDockRules::distanceText(true, 1, 42),
              "This ship is stored in dry dock in this quadrant, 42 AU away.");
    // The second argument counts the systems on the route, the starting one included, so 2 means
    // one jump and 4 means three. The singular has to read "1 jump".
    EXPECT_EQ(KVDryDockRules::distanceText(false, 2, 0), "This ship is stored in dry dock 1 jump away.");
    EXPECT_EQ(KVDryDockRules::distanceText(false, 4, 0), "This ship is stored in dry dock 3 jumps away.");
    // With the ship in another quadrant, a count below 2 holds no jump: less one, these would read
    // -2, -1 and 0 jumps. The text may neither show a minus sign nor claim that the ship is here.
    for (int jumps : {-1, 0, 1}) {
        const std::string text = KVDryDockRules::distanceText(false, jumps, 0);
        EXPECT_EQ(text.find("this quadrant"), std::string::npos) << jumps;
        EXPECT_EQ(text.find('-'), std::string::npos) << jumps;
    }
    EXPECT_EQ(KVDryDockRules::waypointText(1), "Waypoint set to local system with dry docked ship.");
    EXPECT_EQ(KVDryDockRules::waypointText(2), "1 jump waypoint set to dry docked ship.");
    EXPECT_EQ(KVDryDockRules::waypointText(3), "2 jump waypoint set to dry docked ship.");
    // The loop stops at 0 because a route of 1 is a proper answer here, the local system.
    for (int route : {-1, 0}) {
        const std::string text = KVDryDockRules::waypointText(route);
        EXPECT_EQ(text.find("jump waypoint"), std::string::npos) << route;
        EXPECT_EQ(text.find('-'), std::string::npos) << route;
    }
}

TEST_F(ShipyardDryDockTest, TakingCommandMovesTheCrewAndLeavesCargoWithTheDockedOldShip) {
    // Kept now because shipId() follows the player's sprite and names the other ship after the
    // swap.
    const int oldShip = shipId();
    addCargo(oldShip, 7);
    const int newShip = buyDockedHull(kCarrierHull);
    ASSERT_GT(newShip, 0);
    // Counted before the swap and required to be above zero; with an empty crew the comparisons
    // below would hold even if nobody moved.
    const int crew = count(ofShip("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = ", oldShip));
    ASSERT_GT(crew, 0);

    KVDryDockRules rules(map.get(), zone.get());
    rules.loadShips();
    ASSERT_EQ(rules.count(), 1);
    // Checked apart from takeCommand, which answers just true or false, so that a refusal prints
    // its reasons.
    ASSERT_TRUE(rules.readiness(rules.spriteAt(0)).ready()) << rules.readiness(rules.spriteAt(0)).reasons;
    ASSERT_TRUE(rules.takeCommand(0));

    EXPECT_EQ(shipId(), newShip) << "the player's sprite is the new ship";
    EXPECT_EQ(count(ofShip("SELECT active FROM GameShip WHERE _id = ", newShip)), 1);
    // The ship being flown is docked nowhere, which the save marks with zone -1, while the old
    // ship takes over the test zone's id, 4242.
    EXPECT_EQ(count(ofShip("SELECT mapZoneId FROM GameShip WHERE _id = ", newShip)), -1);
    EXPECT_EQ(count(ofShip("SELECT active FROM GameShip WHERE _id = ", oldShip)), 0);
    EXPECT_EQ(count(ofShip("SELECT mapZoneId FROM GameShip WHERE _id = ", oldShip)), 4242);
    EXPECT_EQ(count(ofShip("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = ", newShip)), crew);
    EXPECT_EQ(count(ofShip("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = ", oldShip)), 0);
    EXPECT_EQ(count(ofShip("SELECT SUM(cargoCount) FROM ShipCargo WHERE gameShipId = ", oldShip)), 7);
    EXPECT_EQ(map->getCoreData()->getShipName(), ship()->getShip()->getDisplayName());
}

TEST_F(ShipyardDryDockTest, AShipStillInTheUpgradeBaysCannotBeTaken) {
    const int oldShip = shipId();
    const int newShip = buyDockedHull(kCarrierHull);
    ASSERT_GT(newShip, 0);
    // Written after the purchase and before loadShips, so that the rules read the changed turn. On
    // turn 12, for instance, 5000 would leave 4988 turns to wait.
    changeSave(ofShip("UPDATE GameShip SET readyTurn = 5000 WHERE _id = ", newShip));
    KVDryDockRules rules(map.get(), zone.get());
    rules.loadShips();
    ASSERT_EQ(rules.count(), 1);
    EXPECT_EQ(rules.readiness(rules.spriteAt(0)).turnsLeft, 5000 - map->getGameData()->getTurn());
    EXPECT_FALSE(rules.takeCommand(0));
    // A refusal has to leave the old ship in command both on the map and in the save.
    EXPECT_EQ(shipId(), oldShip);
    EXPECT_EQ(count(ofShip("SELECT active FROM GameShip WHERE _id = ", oldShip)), 1);
}

TEST_F(ShipyardDryDockTest, SellingTheLastShipPaysItsResaleAndEmptiesTheDock) {
    const int newShip = buyDockedHull(kCarrierHull);
    ASSERT_GT(newShip, 0);
    auto* screen =
        static_cast<KVZoneStarportDryDock*>(pushSettled(KVZoneStarportDryDock::create(zone.get(), map.get())));
    ASSERT_EQ(screen->getShipCount(), 1);
    ASSERT_EQ(screen->getSelectedRow(), 0);
    // Read before the sale, since row 0 no longer exists afterwards.
    const int resale = screen->getRules().resaleAt(0);
    EXPECT_GT(resale, 0);
    const int before = money();
    // Asking and selling are two steps: the first call puts the question, and the sale follows
    // from the Yes.
    screen->confirmSellShip(nullptr);
    screen->onDialogYes(nullptr);
    advance(0.3f);
    EXPECT_EQ(money(), before + resale);
    EXPECT_EQ(count("SELECT money FROM GameData"), before + resale) << "the sale is committed";
    EXPECT_EQ(count(ofShip("SELECT COUNT(*) FROM GameShip WHERE _id = ", newShip)), 0);
    // The compartments are rows of their own and have to go with the ship, or they would stay
    // behind under an id that no longer exists.
    EXPECT_EQ(count(ofShip("SELECT COUNT(*) FROM ShipDeckCompartment WHERE gameShipId = ", newShip)), 0);
    EXPECT_EQ(screen->getShipCount(), 0);
    // The cast gives null both when the tag is missing and when it belongs to another kind of
    // node, so one assertion covers both.
    auto* empty = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(500));
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty->getString(), "There are no ships in dry dock here.");
}

TEST_F(ShipyardDryDockTest, EscapeWithTheSaleQuestionOpenAnswersNoAndStays) {
    const int newShip = buyDockedHull(kCarrierHull);
    ASSERT_GT(newShip, 0);
    auto* screen =
        static_cast<KVZoneStarportDryDock*>(pushSettled(KVZoneStarportDryDock::create(zone.get(), map.get())));
    const int before = money();
    screen->confirmSellShip(nullptr);
    // A dialog id other than 0 means that a question is open; without this check the test could
    // pass with nothing to close.
    ASSERT_NE(screen->getDialogId(), 0);
    screen->keyBackClicked();
    advance(0.6f);
    EXPECT_EQ(screen->getDialogId(), 0);
    EXPECT_EQ(runningScreen<KVZoneStarportDryDock>(), screen) << "Escape closes the question, not the screen";
    EXPECT_EQ(money(), before);
    EXPECT_EQ(screen->getShipCount(), 1);
}

// Specs and Upgrade show the components of the ship chosen in the list, not
// of the running ship nor of the first docked one; only Upgrade brings the
// zone's starport along.
TEST_F(ShipyardDryDockTest, SpecsAndUpgradeShowTheChosenDockedShip) {
    const int ships[] = {buyDockedHull(kCarrierHull), buyDockedHull(8)};
    ASSERT_GT(ships[0], 0);
    ASSERT_GT(ships[1], 0);
    struct Case {
        int row;
        bool upgrade;
    };
    // Row 1 tells the chosen ship from the first docked one, and row 0 shows that the choice is
    // not simply the last one.
    for (const Case c : {Case{1, false}, Case{0, true}, Case{1, true}}) {
        auto* screen =
            static_cast<KVZoneStarportDryDock*>(pushSettled(KVZoneStarportDryDock::create(zone.get(), map.get())));
        ASSERT_EQ(screen->getShipCount(), 2);
        screen->selectRow(c.row);
        // The id comes from the row and not from ships[], so the test does not depend on the order
        // in which the dock lists them.
        const int chosen = screen->getRules().spriteAt(c.row)->getShip()->getId();
        if (c.upgrade) {
            screen->upgradeShip(nullptr);
        } else {
            screen->showShipSpecs(nullptr);
        }
        advance(0.6f);
        auto* components = runningScreen<KVZoneStarportComponents>();
        ASSERT_NE(components, nullptr) << c.row << " " << c.upgrade;
        EXPECT_EQ(components->getShipSprite()->getShip()->getId(), chosen) << c.row << " " << c.upgrade;
        EXPECT_NE(chosen, shipId());
        EXPECT_EQ(components->getZoneDelegate(), c.upgrade ? zone.get() : nullptr) << c.row << " " << c.upgrade;
        // Leaves both screens, so that the next case opens a dry dock of its own.
        engine::CCDirector::sharedDirector()->popToRootScene();
        advance(0.6f);
    }
}

TEST_F(ShipyardDryDockTest, AwayFromAZoneEveryShipButTheActiveOneIsListedAndNoneIsDockedHere) {
    const int first = buyDockedHull(kCarrierHull);
    const int second = buyDockedHull(8);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // One ship now lies in another zone and one still in 4242, so the list has to gather them
    // across zones.
    changeSave(ofShip("UPDATE GameShip SET mapZoneId = 999 WHERE _id = ", second));
    KVDryDockRules rules(map.get(), nullptr);
    rules.loadShips();
    ASSERT_EQ(rules.count(), 2);
    for (int row = 0; row < rules.count(); ++row) {
        EXPECT_NE(rules.spriteAt(row)->getShip()->getId(), shipId());
        // Without a zone even the ship in 4242 does not count as docked here, and both actions
        // have to refuse it.
        EXPECT_FALSE(rules.isDockedHere(rules.spriteAt(row)));
        EXPECT_FALSE(rules.takeCommand(row));
        EXPECT_FALSE(rules.sell(row));
    }
}

}  // namespace
