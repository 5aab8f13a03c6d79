// Replacing a ship component at the starport, over a launched captain: the
// purchase made through the components and replace-component screens lands
// in the save with its money taken; an installation checks the money, the
// slot's type and its size again when it runs, so a stale screen buys
// nothing the rules refuse; Escape answers an open question before it
// leaves the screen; and a ship's new name reaches the save and the core
// database as it was typed.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "game/starport/KVStarportUpgrade.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/starport/KVZoneStarportRepComp.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVGameTypes.h"
#include "tests/starport/StarportScreenFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

// Drives the starport's component screens by calling their handlers directly, then reads the
// outcome from the save with SQL. The helpers choose a compartment and a component, open the
// replace screen by way of the components screen, and translate between component ids and list
// rows. They share the fixture's map, zone and ship, and openReplace leaves the components screen
// in a member so that a test can still inspect it once the replace screen has gone. Frames are run
// after a screen is opened or acted on, before the running screen is looked up.
class StarportUpgradeTest : public StarportScreenTest {
protected:
    // A compartment of the active ship and a candidate the rules would
    // install there now.
    struct Pick {
        // -1 doubles as "nothing found", so a test must assert on this field before it uses the
        // price or the install time.
        int compartmentId = -1;
        int componentId = -1;
        int price = 0;
        int installTime = 0;
    };

    // Asks KVStarportUpgrade which purchase is possible instead of naming a fixed component, so
    // the tests follow the launched ship and the zone's ratings. The upgrade is handed the game
    // data, which is why callers set the money first.
    Pick findInstallable() {
        engine::CCArray* compartments = ship()->getCompartments();
        for (unsigned int i = 0; i < compartments->count(); ++i) {
            const int id = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i))->getId();
            KVStarportUpgrade upgrade(map->getGameDb(), map->getDataDb(), zone.get(), ship(), ship(),
                                      map->getGameData());
            // load comes before getCandidates, and a compartment it refuses is passed over.
            if (!upgrade.load(id)) continue;
            engine::CCArray* candidates = upgrade.getCandidates();
            for (unsigned int c = 0; c < candidates->count(); ++c) {
                auto* candidate = static_cast<KVEShipDeckCompartmentModel*>(candidates->objectAtIndex(c));
                const KVStarportUpgrade::Check check = upgrade.check(candidate);
                // Both flags are required: the price is later compared with the money taken, so a
                // candidate without one would leave nothing to compare.
                if (check.priced && check.installable) {
                    return {id, candidate->getId(), check.price, candidate->getInstallTime()};
                }
            }
        }
        return {};
    }

    // The first compartment of the active ship that matches.
    KVEShipDeckCompartmentModel* compartmentWhere(const std::function<bool(KVEShipDeckCompartmentModel*)>& test) {
        engine::CCArray* compartments = ship()->getCompartments();
        for (unsigned int i = 0; i < compartments->count(); ++i) {
            auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
            if (test(compartment)) return compartment;
        }
        // Null when no compartment matches; callers assert on it before reading an id.
        return nullptr;
    }

    // The replace-component screen of the compartment, opened as the
    // components screen opens it, with every level listed.
    KVZoneStarportRepComp* openReplace(int compartmentId) {
        // Kept in the member because the purchase test looks at this screen's compartments after
        // the replace screen has closed.
        components = KVZoneStarportComponents::create(zone.get(), map.get(), ship());
        pushSettled(components);
        components->openReplaceComponent(compartmentId);
        advance(0.6f);
        // Gives null when the running screen is of another type, so a replace screen that failed
        // to open is caught by the caller's assertion.
        KVZoneStarportRepComp* screen = runningScreen<KVZoneStarportRepComp>();
        // The progression view may leave out the wanted component, and rowOf would then return -1.
        // The key is tapped only while that view is on.
        if (screen != nullptr && screen->isProgressionView()) {
            screen->onFilterTapped(keyedSender(47));
        }
        return screen;
    }

    // Finds the row by component id, because onCellTouched takes a position in the shown list. The
    // result holds only until the list changes, and is -1 for a component that is not shown.
    static int rowOf(KVZoneStarportRepComp* screen, int componentId) {
        engine::CCArray* rows = screen->getShownComponents();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            if (static_cast<KVEShipDeckCompartmentModel*>(rows->objectAtIndex(i))->getId() == componentId) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Serves tests that need some replace screen and do not care which compartment it is for. The
    // ship must have at least one.
    int firstCompartmentId() {
        return static_cast<KVEShipDeckCompartmentModel*>(ship()->getCompartments()->objectAtIndex(0))->getId();
    }

    // Reads the ShipDeckCompartment row instead of the ship model, so a change made only in memory
    // does not pass for an installation.
    int installedIn(int compartmentId) {
        return committed("SELECT shipComponentId FROM ShipDeckCompartment WHERE _id = " +
                         std::to_string(compartmentId));
    }

    // Null until openReplace or a test creates the screen.
    KVZoneStarportComponents* components = nullptr;
};

TEST_F(StarportUpgradeTest, AComponentBoughtThroughTheScreenIsInTheSaveAndPaidFor) {
    setMoney(2000000);
    // Taken before the purchase, because the installation itself moves the turn on.
    const int turnBefore = map->getGameData()->getTurn();
    const Pick pick = findInstallable();
    ASSERT_NE(pick.compartmentId, -1) << "the launched ship has no compartment the starport can upgrade";
    KVZoneStarportRepComp* screen = openReplace(pick.compartmentId);
    ASSERT_NE(screen, nullptr);
    const int row = rowOf(screen, pick.componentId);
    ASSERT_GE(row, 0);
    screen->onCellTouched(row);
    EXPECT_EQ(screen->getSelectedRow(), row);
    // The screen's price has to agree with the one the rules gave findInstallable, since the money
    // check below subtracts that same figure.
    EXPECT_EQ(screen->getReplacementPrice(), pick.price);
    screen->onPurchaseTapped(nullptr);
    advance(0.6f);

    EXPECT_EQ(installedIn(pick.compartmentId), pick.componentId);
    EXPECT_EQ(saved("SELECT money FROM GameData"), 2000000 - pick.price);
    // The turn advances by the install time but ends no lower than 35: from turn 10 an
    // installation of 3 gives 35, from turn 40 it gives 43.
    EXPECT_EQ(saved("SELECT turn FROM GameData"), std::max(turnBefore + pick.installTime, 35));
    // The components screen shows the new build.
    EXPECT_EQ(runningScreen<KVZoneStarportRepComp>(), nullptr);
    // Compartment and component are matched as a pair, since the same component in another
    // compartment would prove nothing.
    bool listed = false;
    for (unsigned int i = 0; i < components->getCompartments()->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(components->getCompartments()->objectAtIndex(i));
        listed = listed ||
                 (compartment->getId() == pick.compartmentId && compartment->getShipComponentId() == pick.componentId);
    }
    EXPECT_TRUE(listed);
}

// The screen is opened and the row selected while the money suffices, then the balance drops to
// one below the price. With a price of 500 the captain holds 499.
TEST_F(StarportUpgradeTest, AnInstallationChecksTheMoneyAgainWhenItRuns) {
    setMoney(2000000);
    const Pick pick = findInstallable();
    ASSERT_NE(pick.compartmentId, -1);
    const int before = installedIn(pick.compartmentId);
    KVZoneStarportRepComp* screen = openReplace(pick.compartmentId);
    ASSERT_NE(screen, nullptr);
    screen->onCellTouched(rowOf(screen, pick.componentId));
    // The money went elsewhere while the pane still offered the purchase.
    setMoney(pick.price - 1);
    // Called directly instead of through onPurchaseTapped, so that the refusal has to come from
    // the installation step.
    screen->installReplacement(false);
    advance(0.6f);
    EXPECT_EQ(installedIn(pick.compartmentId), before);
    EXPECT_EQ(saved("SELECT money FROM GameData"), pick.price - 1);
    // A refused installation leaves the player on the replace screen.
    EXPECT_EQ(runningScreen<KVZoneStarportRepComp>(), screen);
}

// The dialog is raised by hand, so the ship need not be in dry dock for the question to be open.
TEST_F(StarportUpgradeTest, EscapeWithTheDryDockQuestionOpenAnswersItAndStays) {
    KVZoneStarportRepComp* screen = openReplace(firstCompartmentId());
    ASSERT_NE(screen, nullptr);
    // The question a dry-docked ship's purchase asks: queue, now or cancel.
    screen->showDialog(10, "btn_starport_queue", "btn_starport_now", "btn_cancel", "Dry Dock Upgrade", "", "", screen);
    // Without this check the later comparison with 0 would also pass if no dialog had ever opened.
    ASSERT_NE(screen->getDialogId(), 0);
    screen->keyBackClicked();
    advance(0.6f);
    EXPECT_EQ(screen->getDialogId(), 0);
    EXPECT_EQ(runningScreen<KVZoneStarportRepComp>(), screen) << "Escape closes the question, not the screen";
}

TEST_F(StarportUpgradeTest, TheFilterDropdownHoldsAButtonForEveryKeyOfItsRows) {
    KVZoneStarportRepComp* screen = openReplace(firstCompartmentId());
    ASSERT_NE(screen, nullptr);
    // Compared as a set: a key too many or too few fails, while the order of the buttons does not
    // matter. 47 is the key openReplace taps to leave the progression view.
    const std::set<int> keys = {0,  47, 1, 13, 33, 2,  3,  37, 38, 7,  6,  5,  39, 4, 12,
                                11, 10, 9, 8,  20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    EXPECT_EQ(menuItemTagsUnderTitled(screen, "Filter by:"), keys);
}

// Each case breaks one rule and satisfies the other conditions, so a refusal can be traced to that
// rule. The first offers the compartment's own size to a locked compartment; the second offers a
// different size to one that is not locked.
TEST_F(StarportUpgradeTest, AnInstallationChecksTheSlotsTypeAndSizeWhenItRuns) {
    struct Case {
        const char* name;
        std::function<bool(KVEShipDeckCompartmentModel*)> compartment;
        // The size of the offered component from the compartment's own.
        std::function<int(int)> offeredSize;
    };
    // The second case needs any size but the compartment's own: size 1 is offered 2, and size 3 is
    // offered 1.
    const Case cases[] = {
        {"another type in a compartment linked by type", [](KVEShipDeckCompartmentModel* c) { return c->isLocked(); },
         [](int size) { return size; }},
        {"another size", [](KVEShipDeckCompartmentModel* c) { return !c->isLocked(); },
         [](int size) { return size == 1 ? 2 : 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ample money rules out the price as the reason for the refusal.
        setMoney(2000000);
        KVEShipDeckCompartmentModel* compartment = compartmentWhere(c.compartment);
        ASSERT_NE(compartment, nullptr);
        const int compartmentId = compartment->getId();
        const int before = installedIn(compartmentId);
        KVZoneStarportRepComp* screen = openReplace(compartmentId);
        ASSERT_NE(screen, nullptr);
        // The size-only list never offers a Bridge, Engine or Hyperwarp Drive.
        engine::CCArray* offered =
            map->getGameDb()->readShipComponentsBySize(c.offeredSize(compartment->getComponentSize()));
        ASSERT_GT(offered->count(), 0u);
        // A list of one stands in for what an outdated screen would show, and row 0 selects its
        // single entry, bypassing the screen's own filtering.
        engine::CCArray* stale = engine::CCArray::create();
        stale->addObject(offered->objectAtIndex(0));
        screen->setShownComponents(stale);
        screen->setSelectedRow(0);
        screen->installReplacement(false);
        advance(0.6f);
        EXPECT_EQ(installedIn(compartmentId), before);
        EXPECT_EQ(saved("SELECT money FROM GameData"), 2000000);
        // Both screens opened by this case are dropped, so that the next one starts from the root
        // scene.
        director->popToRootScene();
        advance(0.6f);
    }
}

TEST_F(StarportUpgradeTest, ANewShipNameWithQuotesReachesTheSaveAndTheCoreAsTyped) {
    // The apostrophes would end an SQL literal early if the name were pasted into a statement
    // unescaped, and the text after the second would then be read as SQL.
    const std::string name = "Wren's \"Long\" Shot'); DROP TABLE GameShip; --";
    components = KVZoneStarportComponents::create(zone.get(), map.get(), ship());
    pushSettled(components);
    components->renameShip(name);
    // SQL writes an apostrophe inside a literal as two, so Wren''s here matches Wren's in the row.
    // A count of 1 also shows that the table still exists.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameShip WHERE _id = " + std::to_string(shipId()) +
                        " AND displayName = 'Wren''s \"Long\" Shot''); DROP TABLE GameShip; --'"),
              1);
    // The core database is a separate store, so it is opened and read on its own.
    KVXCoreDb coreDb;
    coreDb.open();
    EXPECT_EQ(coreDb.readCoreData()->getShipName(), name);
    coreDb.close();
    // The open screen must show the new name without being reopened.
    auto* label = dynamic_cast<engine::CCLabelBMFont*>(components->getDetailLayer()->getChildByTag(501));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->getString()), name);
}

TEST_F(StarportUpgradeTest, AwayFromAStarportAnOfficerRefusesEveryTap) {
    // A null zone is how the screen is told that the ship is not at a starport.
    components = KVZoneStarportComponents::create(nullptr, map.get(), ship());
    pushSettled(components);
    KVEShipDeckCompartmentModel* compartment = compartmentWhere([](KVEShipDeckCompartmentModel*) { return true; });
    ASSERT_NE(compartment, nullptr);
    // The sender carries the compartment's id, as a tap on that slot would.
    components->onSlotTapped(keyedSender(compartment->getId()));
    advance(0.1f);
    EXPECT_TRUE(showsLabelText(components, "We can only upgrade our ship at a starport."));
    EXPECT_EQ(runningScreen<KVZoneStarportRepComp>(), nullptr);
}

}  // namespace
