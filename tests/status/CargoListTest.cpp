// The cargo screen over a launched captain: the hold's rows of a seeded
// save under each filter and sort, the stash locations grouped under their
// zones, the pane's trade rules, and venting cargo: only after a yes, by the
// units chosen, kept after the game is quit and continued.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusCargoList.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "rules/GameLabels.h"
#include "engine/extensions/CCTableView.h"
#include "tests/status/StatusStage.h"
#include "ui/base/KVLayer.h"

namespace {

// Seeds the cargo tables with SQL, opens the cargo screen over the launched game and checks rows,
// labels and the saved tables. The usual order is seed, push, act, since the screen builds its
// rows from the save; a test that seeds under an open screen switches tabs afterwards. Tests that
// loop over cases pop their screen before pushing the next. Handlers are called directly with a
// null sender, and dialogs are answered through onDialogYes and onDialogNo.
class CargoListTest : public StatusStage {
protected:
    // The wrapper ends the setup if opening the game fails fatally, so that no test goes on
    // without a map.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openAt(1742, 980)); }

    // The hold holds exactly these batches: type, faction, count, cost.
    void seedHold(const std::string& values) {
        // The ship's id is put in front of each given row: for ship 7, (1, 0, 10, 100) is stored
        // as 7, 1, 0, 10, 100. The cost is for the whole batch, here 10 a unit. At least one row
        // must be passed, because an empty VALUES list is not valid SQL.
        const std::string ship = std::to_string(shipId());
        changeSave(
            "DELETE FROM ShipCargo; INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, "
            "cargoCount, cargoCost) SELECT " +
            ship + ", * FROM (VALUES " + values + ");");
    }
    // May return null, so callers assert before using the screen.
    KVStatusCargoList* pushCargo() {
        KVStatusCargoList* screen = KVStatusCargoList::create(nullptr, map.get());
        if (screen != nullptr) pushSettled(screen);
        return screen;
    }
    // The goods of the shown rows, in order (stash headers as -k).
    static std::vector<int> shownTypes(KVStatusCargoList* screen) {
        std::vector<int> types;
        for (int i = 0; i < screen->getRowCount(); ++i) types.push_back(screen->rowAt(i)->getCargoTypeId());
        return types;
    }
    // Returns a marker when there is no toast, so a failed comparison prints readable text instead
    // of dereferencing null.
    static std::string toast(engine::CCNode* screen) {
        auto* label = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kKVToastTag));
        return label != nullptr ? label->getString() : "<none>";
    }
    // nth counts in the order the database returns the zones, which need not be the order of their
    // ids. It must be below the number of zones in the quadrant.
    int zoneOfQuadrant(int nth) {
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        return static_cast<KVEMapZoneModel*>(zones->objectAtIndex(static_cast<unsigned int>(nth)))->getId();
    }
};

// Goods of the seed: Biomass 1 ($10, legal 10), Raw Spice 17 ($300, legal 8,
// permit 1), Narcotic Spice 35 ($500, legal 3), Weapon Components 38 ($500,
// legal 7, permit 2) and Duranium 3 ($15).
constexpr const char* kCargoSeed =
    "(17, 2, 4, 1200), (1, 0, 10, 100), (35, 5, 2, 1000), (38, 3, 1, 500), (3, 0, 6, 90)";

TEST_F(CargoListTest, HoldRowsFollowEveryFilterAndSort) {
    seedHold(kCargoSeed);
    KVStatusCargoList* screen = pushCargo();
    ASSERT_NE(screen, nullptr);
    // Unit prices are 10, 15, 300, 500 and 500 for goods 1, 3, 17, 35 and 38. Descending is not
    // the plain reverse of ascending: 35 stays ahead of 38 both ways because they tie. By name the
    // order is Biomass, Duranium, Narcotic Spice, Raw Spice, Weapon Components. The restricted
    // filter keeps legal 3 but not legal 7 or 8.
    const struct {
        int filter;
        int sort;
        std::vector<int> types;
    } cases[] = {
        // Price ascending is the first order; equal prices keep their read order.
        {KVStatusCargoList::kFilterAll, KVStatusCargoList::kSortPriceUp, {1, 3, 17, 35, 38}},
        {KVStatusCargoList::kFilterAll, KVStatusCargoList::kSortPriceDown, {35, 38, 17, 3, 1}},
        {KVStatusCargoList::kFilterAll, KVStatusCargoList::kSortNameUp, {1, 3, 35, 17, 38}},
        {KVStatusCargoList::kFilterAll, KVStatusCargoList::kSortNameDown, {38, 17, 35, 3, 1}},
        {KVStatusCargoList::kFilterPermit, KVStatusCargoList::kSortPriceUp, {17, 38}},
        {KVStatusCargoList::kFilterRestricted, KVStatusCargoList::kSortPriceUp, {35}},
    };
    // Checked before the loop sets a key, so this is the screen's own starting order.
    EXPECT_EQ(screen->getSortKey(), KVStatusCargoList::kSortPriceUp);
    for (const auto& c : cases) {
        // With false the key is taken as given; with true, as below, the call acts as a tap.
        screen->setSortColumn(c.sort, false);
        screen->setFilter(c.filter);
        EXPECT_EQ(shownTypes(screen), c.types) << "filter " << c.filter << ", sort " << c.sort;
    }
    // A tap flips the tapped column.
    screen->setSortColumn(KVStatusCargoList::kSortPriceUp, true);
    EXPECT_EQ(screen->getSortKey(), KVStatusCargoList::kSortPriceDown);
    // The list is on price descending here, so tapping the name column starts it ascending. Only a
    // tap on the column already in use reverses it.
    screen->setSortColumn(KVStatusCargoList::kSortNameUp, true);
    EXPECT_EQ(screen->getSortKey(), KVStatusCargoList::kSortNameUp);
}

TEST_F(CargoListTest, BatchCellsShowPricesDemandAndLegality) {
    // A single unit bought for 500 makes the average easy to read, 500 / 1, and also exercises the
    // singular "unit". The maximum is 500 x 1.8 = 900.
    seedHold("(35, 5, 1, 500)");
    KVStatusCargoList* screen = pushCargo();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getRowCount(), 1);
    // The search is confined to the table, so text elsewhere on the screen cannot satisfy it.
    engine::CCNode* table = screen->getTableView();
    // Narcotic Spice: $500, top 1.8 times that; most wanted by industry,
    // then luxury pop (its two lowest economy values).
    for (const std::string& text : {std::string("1 unit"), std::string("$500 avg"), std::string("$900 max"),
                                    std::string("[3]"), std::string(zoneTypeName(7))}) {
        EXPECT_TRUE(showsLabelText(table, text)) << text;
    }
    const KVEResourcesByResourceModel* spice = screen->resourceOf(35);
    ASSERT_NE(spice, nullptr);
    // The pair is ordered by demand: type 7 is the stronger, type 1 the runner-up.
    EXPECT_EQ(KVStatusCargoList::demandZones(*spice), std::make_pair(7, 1));
}

TEST_F(CargoListTest, EmptyMessagesSayWhyNothingShows) {
    // Hold and stash live in separate tables, and both must be empty for the two messages to
    // appear.
    changeSave("DELETE FROM ShipCargo; DELETE FROM StashCargo;");
    KVStatusCargoList* screen = pushCargo();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getEmptyLabel()->isVisible());
    EXPECT_EQ(std::string(screen->getEmptyLabel()->getString()), "The cargo hold is empty.");
    screen->showStashTab(nullptr);
    EXPECT_EQ(std::string(screen->getEmptyLabel()->getString()),
              "Captain, we have no cargo units hidden in wilderness zones at this time.");
    // Biomass needs no permit, so the hold now has cargo but the permit filter shows none of it.
    // That has its own message, distinct from the one for an empty hold.
    seedHold("(1, 0, 10, 100)");
    // The hold was seeded while the screen was open, so the tab is chosen again before its rows
    // are checked.
    screen->showHoldTab(nullptr);
    screen->setFilter(KVStatusCargoList::kFilterPermit);
    EXPECT_EQ(std::string(screen->getEmptyLabel()->getString()), "There are no resources under this filter setting.");
    screen->setFilter(KVStatusCargoList::kFilterAll);
    EXPECT_FALSE(screen->getEmptyLabel()->isVisible());
}

TEST_F(CargoListTest, StashesAreGroupedUnderTheirZonesAndHeadersStayUnderFilters) {
    const int first = zoneOfQuadrant(0);
    const int second = zoneOfQuadrant(1);
    // The smaller id becomes a, compared as numbers because text would put 10 before 9. The insert
    // below begins with b, so finding a's group first shows that the groups follow the zone ids
    // and not the order of insertion.
    const std::string a = std::to_string(std::min(first, second));
    const std::string b = std::to_string(std::max(first, second));
    changeSave(
        "DELETE FROM StashCargo; INSERT INTO StashCargo (mapZoneId, cargoTypeId, cargoFactionId, cargoCount, "
        "cargoCost, createdTurn) VALUES (" +
        b + ", 1, 0, 5, 50, 1), (" + a + ", 17, 2, 3, 900, 1), (" + a + ", 3, 0, 2, 30, 1);");
    KVStatusCargoList* screen = pushCargo();
    ASSERT_NE(screen, nullptr);
    screen->showStashTab(nullptr);
    // Header -1 leads zone a with goods 17 and 3, and header -2 leads zone b with good 1. Within a
    // zone the goods keep their seeded order here, although 3 is the cheaper.
    EXPECT_EQ(shownTypes(screen), (std::vector<int>{-1, 17, 3, -2, 1}));
    const std::string zoneA = map->getGameDb()->readMapZone(std::stoi(a))->getName();
    const std::string quadrant = map->getCurrentQuadrant()->getName();
    // Titles count from 1 while the index passed in counts from 0.
    EXPECT_EQ(screen->stashTitleAt(0), "1. Stash at " + zoneA + " in " + quadrant + " Quadrant");
    EXPECT_TRUE(showsLabelText(screen->getTableView(), "Click to plot course in local quadrant"));
    screen->setFilter(KVStatusCargoList::kFilterPermit);
    // Zone b holds only Biomass, which the permit filter hides, so its header is left with no rows
    // beneath it.
    EXPECT_EQ(shownTypes(screen), (std::vector<int>{-1, 17, -2})) << "headers stay under a filter";

    // Tapping a header plots a course and never selects it; the test map
    // finds no route there and says so instead of counting jumps.
    screen->onRowTapped(0);
    EXPECT_EQ(screen->getSelectedRow(), -1);
    EXPECT_EQ(toast(screen), "No course to this stash can be plotted from here.");
}

TEST_F(CargoListTest, PaneShowsTheGoodsTradeRules) {
    // The absent lists matter as much as the shown ones: good 17 needs a permit but gets no Trade
    // Law sentence, 35 is the other way round, and 1 has neither.
    const struct {
        int type;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    } cases[] = {
        {17,
         {"Permit:", "If we lack the required permit, we will need to seek out a Black Market or Indie world.",
          "DUMP CARGO?"},
         {"Unless we can find a world with Trade Law"}},
        {35,
         {"Unless we can find a world with Trade Law 3 or lower, we will need to seek out a Black Market."},
         {"Permit:"}},
        {1, {"In demand on Refinery, Industrial Zones."}, {"Permit:", "Unless we can find"}},
        {58, {"When selling Rare Trade Goods"}, {}},
    };
    for (const auto& c : cases) {
        // Seeding replaces the previous case's batch, so row 0 is always the good under test. Its
        // 4 units give the "4 Units" label checked below.
        seedHold("(" + std::to_string(c.type) + ", 0, 4, 100)");
        KVStatusCargoList* screen = pushCargo();
        ASSERT_NE(screen, nullptr);
        screen->onRowTapped(0);
        ASSERT_TRUE(screen->isPaneShown());
        advance(0.1f);
        const std::vector<std::string> texts = labelTextsUnder(screen->getPaneLayer());
        // Matches a part of a single label's text, so a sentence split over two labels would not
        // be found.
        auto shows = [&texts](const std::string& part) {
            for (const std::string& text : texts) {
                if (text.find(part) != std::string::npos) return true;
            }
            return false;
        };
        for (const std::string& part : c.shown) EXPECT_TRUE(shows(part)) << c.type << ": " << part;
        for (const std::string& part : c.absent) EXPECT_FALSE(shows(part)) << c.type << ": " << part;
        EXPECT_EQ(std::string(screen->getUnitsLabel()->getString()), "4 Units");
        screen->setDumpUnits(1);
        EXPECT_EQ(std::string(screen->getUnitsLabel()->getString()), "1 Unit");
        // The selected batch tapped again closes the pane.
        screen->onRowTapped(0);
        EXPECT_FALSE(screen->isPaneShown());
        EXPECT_EQ(screen->getSelectedRow(), -1);
        // Removes this case's screen so that the next one is not stacked on top of it.
        engine::CCDirector::sharedDirector()->popScene();
        frames(2);
    }
}

// demandSentence is static and works from the resource alone, so no screen or seed is needed.
TEST_F(CargoListTest, DemandSentenceNeverCutsIntoItsOpening) {
    KVEResourcesByResourceModel* calm = KVEResourcesByResourceModel::create();
    EXPECT_EQ(KVStatusCargoList::demandSentence(*calm, 5), "Not in high demand on any Zones.");
    calm->setLuxEcon(-1);
    calm->setPopEcon(-2);
    // The lower value means the stronger demand: Pop at -2 is named before Lux Pop at -1, although
    // Lux was set first.
    EXPECT_EQ(KVStatusCargoList::demandSentence(*calm, 5), "In demand on Pop, Lux Pop Zones.");
}

// Good 99 has no row in the trade table and 61 has one, so the lookup is tested on both sides.
TEST_F(CargoListTest, AGoodMissingFromTheTradeTableOpensWithoutItsDemand) {
    // Found by its id, a good the table does not know has no row rather
    // than another good's (or one past the end).
    seedHold("(99, 0, 2, 20), (61, 0, 1, 10)");
    KVStatusCargoList* screen = pushCargo();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->resourceOf(99), nullptr);
    ASSERT_NE(screen->resourceOf(61), nullptr);
    // Comparing the id shows that the row found is the good's own and not a neighbour's.
    EXPECT_EQ(screen->resourceOf(61)->getId(), 61);
    for (int i = 0; i < screen->getRowCount(); ++i) {
        // The second tap comes while the first row is still selected, so it must move the pane to
        // the new row and not close it.
        screen->onRowTapped(i);
        EXPECT_TRUE(screen->isPaneShown());
    }
}

// Runs the same steps on the hold and on a stash: refuse, agree, save and reload, then vent the
// remainder. Both stores are seeded with the same 10 units worth 100, so venting from the wrong
// one would show in the counts.
TEST_F(CargoListTest, VentingWaitsForAYesAndKeepsThePricePerUnitAfterQuitAndContinue) {
    const std::string zone = std::to_string(zoneOfQuadrant(0));
    const struct {
        const char* where;
        bool stash;
        const char* table;
    } cases[] = {{"hold", false, "ShipCargo"}, {"stash", true, "StashCargo"}};
    for (const auto& c : cases) {
        seedHold("(1, 0, 10, 100)");
        changeSave(
            "DELETE FROM StashCargo; INSERT INTO StashCargo (mapZoneId, cargoTypeId, cargoFactionId, "
            "cargoCount, cargoCost, createdTurn) VALUES (" +
            zone + ", 1, 0, 10, 100, 1);");
        KVStatusCargoList* screen = pushCargo();
        ASSERT_NE(screen, nullptr);
        if (c.stash) screen->showStashTab(nullptr);
        // Row 0 of the stash tab is the zone's header, which cannot be selected.
        const int batch = c.stash ? 1 : 0;  // under the stash's header
        screen->onRowTapped(batch);
        ASSERT_TRUE(screen->isPaneShown()) << c.where;
        EXPECT_EQ(screen->getDumpUnits(), 10) << "the whole batch to begin with";
        // Zero units is an accepted setting, but the order is then answered with a toast and the
        // batch is left alone.
        screen->setDumpUnits(0);
        screen->dumpCargo(nullptr);
        EXPECT_EQ(toast(screen), "No orders were given to dump cargo.");
        screen->setDumpUnits(3);
        screen->dumpCargo(nullptr);
        screen->onDialogNo(nullptr);
        EXPECT_EQ(savedText(std::string("SELECT cargoCount FROM ") + c.table), "10") << c.where << ": no keeps it";

        ASSERT_TRUE(screen->isPaneShown()) << c.where << ": no leaves the pane open";
        // The amount is set again after the refusal, so the test does not depend on whether the
        // pane kept it.
        screen->setDumpUnits(3);
        screen->dumpCargo(nullptr);
        screen->onDialogYes(nullptr);
        EXPECT_FALSE(screen->isPaneShown());
        EXPECT_EQ(screen->getSelectedRow(), -1);

        // Quit (the game saves) and continue: 7 units worth 70 are left.
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        // The commit has to come before the reset: what is read after the reload is what was
        // written here.
        map->commitGame();
        map.reset();
        ASSERT_NO_FATAL_FAILURE(openController());
        // Count and cost are joined into one text. Taking 3 of 10 units leaves 7, and the cost
        // falls from 100 to 70, so a unit still stands at 10.
        EXPECT_EQ(savedText(std::string("SELECT cargoCount || '/' || cargoCost FROM ") + c.table), "7/70") << c.where;
        EXPECT_EQ(savedText(std::string("SELECT cargoCount FROM ") + (c.stash ? "ShipCargo" : "StashCargo")), "10")
            << c.where << ": the other store is untouched";

        // Venting the rest removes the batch.
        screen = pushCargo();
        // The earlier pointer belonged to a popped screen, so a fresh one is pushed over the
        // reloaded map.
        ASSERT_NE(screen, nullptr);
        if (c.stash) screen->showStashTab(nullptr);
        screen->onRowTapped(batch);
        // No amount is set this time: a newly opened pane starts at the whole batch, here 7 units.
        screen->dumpCargo(nullptr);
        screen->onDialogYes(nullptr);
        // The row itself must be gone, not kept with a count of zero.
        EXPECT_EQ(savedText(std::string("SELECT count(*) FROM ") + c.table), "0") << c.where;
        // Clears the scenes before the next case seeds both stores afresh.
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
    }
}

}  // namespace
