// The stash screen over a launched captain: what its list and panes say for
// empty and filtered lists, selecting and moving a batch, the quantity of 0,
// "Deposit All" saying what it moved (all of the hold, or only the listed
// part), "Claim All" with no room, tabs and closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "game/map/KVMapShipSprite.h"
#include "game/roller/KVStashList.h"
#include "game/roller/KVZoneStashPut.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEStashCargoModel.h"
#include "tests/roller/RollerFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/zone/RecordingZoneDelegate.h"

namespace {

// The SQL strings in the tests repeat this number as a literal, so a change here must be made
// there too.
constexpr int kStashScreenZone = 5151;

// Gives each test an empty hold with room for 50 and a named zone. Tests put cargo in place with
// load() and hide(), open the screen, call its handlers directly, and then read its labels, the
// delegate's counters and the database.
class StashScreenTest : public RollerScreenFixture {
protected:
    void SetUp() override {
        RollerScreenFixture::SetUp();
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setId(kStashScreenZone);
        zone->setName("Hollow Quay");
        // The screen is created with this delegate, so the zone has to be set before openStash().
        // Its id matches the rows that hide() inserts.
        hub.setZone(zone);
        KWGGameDb* db = map->getGameDb();
        engine::CCArray* cargo = db->readShipCargos(shipId());
        for (unsigned int i = 0; cargo != nullptr && i < cargo->count(); ++i) {
            db->sellShipCargo(static_cast<KVEShipCargoModel*>(cargo->objectAtIndex(i)));
        }
        // Selling the rows and resetting the cached total are separate steps. Tests check the
        // total after moves, so it must start in line with the empty hold.
        ship()->setCargoTotal(0);
        ship()->getComponentSummary()->setHoldsCargo(50);
    }

    KVMapShipSprite* ship() { return map->getShipSprite(); }
    int shipId() { return ship()->getShip()->getId(); }
    // Cargo of a type in the hold: legal 9 for type 1 (a legal good) and
    // whatever the catalogue says for others.
    void load(int type, int count, int cost) {
        KVEShipCargoModel* batch = KVEShipCargoModel::create();
        batch->setGameShipId(shipId());
        batch->setCargoTypeId(type);
        batch->setCargoFactionId(1);
        batch->setCargoCount(count);
        batch->setCargoCost(cost);
        map->getGameDb()->addShipCargo(batch);
        // Keeps the ship's cached total in step with the row just added; the deposit tests read
        // that total to see what stayed aboard.
        ship()->addCargoUnits(count);
    }
    // Puts a row straight into the zone's stash, past the hold and its total. Tests call it before
    // openStash(), so the screen finds the row when it builds its list.
    void hide(int type, int count, int cost) {
        KVEStashCargoModel* row = KVEStashCargoModel::create();
        row->setMapZoneId(kStashScreenZone);
        row->setCargoTypeId(type);
        row->setCargoFactionId(1);
        row->setCargoCount(count);
        row->setCargoCost(cost);
        map->getGameDb()->insertStashCargo(row);
    }
    // Returns null if the screen could not be created, which is why tests assert on the result
    // before using it. Time is advanced after adding it to the scene so that it has run before the
    // first tap.
    KVZoneStashPut* openStash(int view) {
        KVZoneStashPut* stash = KVZoneStashPut::create(&hub, map.get(), view);
        if (stash != nullptr) {
            director->getRunningScene()->addChildWithZ(stash, 25);
            advance(0.5f);
        }
        return stash;
    }
    // With no toast on the screen the cast yields null and the result is an empty string, so a
    // missing message shows up as a failed comparison instead of a crash.
    static std::string toast(KVZoneStashPut* stash) {
        auto* label = dynamic_cast<engine::CCLabelBMFont*>(stash->getChildByTag(kKVToastTag));
        return label != nullptr ? label->getString() : std::string();
    }
    // Stands in for the tapped button: the tab and filter handlers take their choice from the
    // integer attached to the sender.
    static engine::CCNode* coded(int code) {
        engine::CCNode* sender = engine::CCNode::create();
        sender->setUserObject(engine::CCInteger::create(code));
        return sender;
    }
    // A cargo type whose goods the illegal filter keeps, and one it hides.
    int typeOfLegality(bool illegal) {
        engine::CCArray* rows = map->getGameDb()->readResourcesByResources(-1);
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(i));
            // Legality 5 and below counts as illegal, 6 and above as legal. Picking the type from
            // the catalogue spares the tests a fixed id; -1 means no type matched, hence their
            // checks for a value above 0.
            if ((row->getLegal() <= 5) == illegal) return row->getId();
        }
        return -1;
    }

    RecordingZoneDelegate hub;
};

}  // namespace

TEST_F(StashScreenTest, EmptyListsSayWhyTheyAreEmpty) {
    KVZoneStashPut* stash = openStash(KVZoneStashPut::kStashView);
    ASSERT_NE(stash, nullptr);
    EXPECT_TRUE(stash->getEmptyLabel()->isVisible());
    EXPECT_STREQ(stash->getEmptyLabel()->getString(), "Captain, there is nothing hidden here.");
    EXPECT_FALSE(showsLabelText(stash, "Claim All"));
    // The same screen switches lists, so the message and the heading must both change without
    // reopening it.
    stash->onTabTapped(coded(KVZoneStashPut::kHoldView));
    EXPECT_STREQ(stash->getEmptyLabel()->getString(), "Captain, the cargo hold is empty.");
    EXPECT_TRUE(showsLabelText(stash, "CURRENT CARGO HOLD"));
    EXPECT_FALSE(showsLabelText(stash, "Deposit All"));
}

TEST_F(StashScreenTest, AFilterThatHidesEverythingSaysSoAndStillOffersDepositAll) {
    const int legalType = typeOfLegality(false);
    ASSERT_GT(legalType, 0);
    load(legalType, 4, 40);
    KVZoneStashPut* stash = openStash(KVZoneStashPut::kHoldView);
    ASSERT_NE(stash, nullptr);
    EXPECT_EQ(stash->getRowCount(), 1);
    // The one batch aboard is legal, so this filter drops it from the list while it stays in the
    // hold.
    stash->onFilterChosen(coded(KVStashList::kFilterIllegal));
    EXPECT_EQ(stash->getRowCount(), 0);
    EXPECT_STREQ(stash->getEmptyLabel()->getString(), "There are no resources under this filter setting.");
    // The button depends on the hold having cargo, not on the filtered list having rows; with a
    // truly empty hold it is not shown.
    EXPECT_TRUE(showsLabelText(stash, "Deposit All"));
}

// The filter button keeps its picture whatever the filter, and its mark
// shows exactly while a filter other than all is chosen.
TEST_F(StashScreenTest, TheFilterButtonShowsItsMarkOnlyWhileAFilterIsChosen) {
    KVZoneStashPut* stash = openStash(KVZoneStashPut::kHoldView);
    ASSERT_NE(stash, nullptr);
    auto* button = dynamic_cast<engine::CCMenuItemSprite*>(descendantWithTag(stash, kKVStashFilterButtonTag));
    ASSERT_NE(button, nullptr);
    // Fetched once before any filter change and used throughout the loop, so the button has to
    // keep the same picture node, not just a similar one.
    engine::CCNode* picture = button->getNormalImage();
    ASSERT_NE(picture, nullptr);
    // Ends on the first filter again, to prove that the mark goes away and was not merely hidden
    // at the start.
    const struct {
        int filter;
        bool marked;
    } cases[] = {{KVStashList::kFilterAll, false},
                 {KVStashList::kFilterIllegal, true},
                 {KVStashList::kFilterPermit, true},
                 {KVStashList::kFilterAll, false}};
    for (const auto& c : cases) {
        stash->onFilterChosen(coded(c.filter));
        EXPECT_TRUE(picture->isVisible()) << "filter " << c.filter;
        engine::CCNode* mark = picture->getChildByTag(1);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->isVisible(), c.marked) << "filter " << c.filter;
    }
}

TEST_F(StashScreenTest, DepositAllSaysWhatItMoved) {
    const int legalType = typeOfLegality(false);
    const int illegalType = typeOfLegality(true);
    ASSERT_GT(legalType, 0);
    ASSERT_GT(illegalType, 0);
    load(legalType, 4, 40);
    load(illegalType, 3, 90);
    KVZoneStashPut* stash = openStash(KVZoneStashPut::kHoldView);
    ASSERT_NE(stash, nullptr);
    // Leaves only the 3 illegal units listed, so the deposit is partial and the message has to
    // give a count instead of saying that all cargo moved.
    stash->onFilterChosen(coded(KVStashList::kFilterIllegal));
    stash->depositAllCargo(nullptr);
    EXPECT_EQ(toast(stash), "3 units of cargo have been moved to the hidden Stash.")
        << "the legal goods the filter hid stay aboard";
    EXPECT_EQ(ship()->getCargoTotal(), 4);
    EXPECT_EQ(hub.headerRefreshCount, 1);
    // Now the list is the whole remaining hold of 4 units, which is what allows the wording for
    // all cargo.
    stash->onFilterChosen(coded(KVStashList::kFilterAll));
    stash->depositAllCargo(nullptr);
    EXPECT_EQ(toast(stash), "All cargo has been moved to the hidden Stash.");
    EXPECT_EQ(ship()->getCargoTotal(), 0);
    // Both deposits together keep the full cost: 90 for the illegal batch and 40 for the legal
    // one.
    EXPECT_EQ(committed("SELECT SUM(cargoCost) FROM StashCargo WHERE mapZoneId = 5151"), 130);
    stash->depositAllCargo(nullptr);
    EXPECT_EQ(toast(stash), "No orders were given to move cargo.") << "an empty list moves nothing";
}

TEST_F(StashScreenTest, SelectingARowShowsItsDetailAndTappingItAgainReturnsToTheSummary) {
    hide(1, 10, 105);
    KVZoneStashPut* stash = openStash(KVZoneStashPut::kStashView);
    ASSERT_NE(stash, nullptr);
    ASSERT_EQ(stash->getRowCount(), 1);
    EXPECT_TRUE(showsLabelText(stash, "Claim All"));
    // Selecting a row proposes as many units as can move: the whole batch of 10 here, with 50
    // free.
    stash->selectRow(0);
    EXPECT_EQ(stash->getSelectedRow(), 0);
    EXPECT_EQ(stash->getQuantity(), 10) << "the hold has room for the whole batch";
    EXPECT_TRUE(showsLabelText(stash, "LOAD INTO CARGO HOLD"));
    EXPECT_TRUE(showsLabelText(stash, "10 Units"));
    // One unit is the edge case for the label, which must drop the plural.
    stash->chooseQuantity(1);
    EXPECT_TRUE(showsLabelText(stash, "1 Unit"));
    // A second tap clears the quantity along with the selection, so no amount is carried over to
    // the next row chosen.
    stash->selectRow(0);
    EXPECT_EQ(stash->getSelectedRow(), -1);
    EXPECT_EQ(stash->getQuantity(), 0);
    EXPECT_TRUE(showsLabelText(stash, "Claim All"));
}

TEST_F(StashScreenTest, MovingPartOfABatchKeepsTheRestAndItsCostInTheStash) {
    hide(1, 10, 105);
    KVZoneStashPut* stash = openStash(KVZoneStashPut::kStashView);
    ASSERT_NE(stash, nullptr);
    stash->selectRow(0);
    // A quantity of 0 is allowed but moves nothing. The selection survives the refused move, since
    // the next quantity is chosen without selecting the row again.
    stash->chooseQuantity(0);
    stash->moveSelectedCargo(nullptr);
    EXPECT_EQ(toast(stash), "No orders were given to move cargo.");
    // The average is 105 / 10 = 10 in whole numbers, so 4 units take 40 into the hold and the 6
    // left keep 65, remainder included.
    stash->chooseQuantity(4);
    stash->moveSelectedCargo(nullptr);
    // A completed move drops the selection, unlike the refused one above.
    EXPECT_EQ(stash->getSelectedRow(), -1);
    EXPECT_EQ(committed("SELECT cargoCount FROM StashCargo WHERE mapZoneId = 5151"), 6);
    EXPECT_EQ(saved("SELECT cargoCost FROM StashCargo WHERE mapZoneId = 5151"), 65);
    EXPECT_EQ(saved("SELECT SUM(cargoCost) FROM ShipCargo WHERE cargoTypeId = 1"), 40);
    EXPECT_EQ(ship()->getCargoTotal(), 4);
}

TEST_F(StashScreenTest, AFullHoldClaimsNothing) {
    // Set before the screen opens, so there is no free room from the start.
    ship()->getComponentSummary()->setHoldsCargo(0);
    hide(1, 2, 20);
    KVZoneStashPut* stash = openStash(KVZoneStashPut::kStashView);
    ASSERT_NE(stash, nullptr);
    stash->claimAllCargo(nullptr);
    EXPECT_EQ(toast(stash), "No more cargo can fit in the hold, captain.");
    // The row can still be selected without room; the proposed quantity is limited to the free
    // space, which is 0.
    stash->selectRow(0);
    EXPECT_EQ(stash->getQuantity(), 0) << "no room, nothing to move";
    EXPECT_EQ(committed("SELECT cargoCount FROM StashCargo WHERE mapZoneId = 5151"), 2);
}

TEST_F(StashScreenTest, SortOrdersToggleAndTheBackKeyClosesTheStash) {
    hide(1, 1, 10);
    hide(2, 1, 10);
    KVZoneStashPut* stash = openStash(KVZoneStashPut::kStashView);
    ASSERT_NE(stash, nullptr);
    // A newly opened stash sorts by price, lowest first.
    EXPECT_EQ(stash->getSortOrder(), KVStashList::kSortPriceUp);
    // Choosing the order already in use flips its direction. Choosing a different key starts it
    // ascending, even when the previous key was descending, as the switch from price to name
    // shows.
    stash->setSortOrder(KVStashList::kSortPriceUp);
    EXPECT_EQ(stash->getSortOrder(), KVStashList::kSortPriceDown);
    stash->setSortOrder(KVStashList::kSortNameUp);
    EXPECT_EQ(stash->getSortOrder(), KVStashList::kSortNameUp);
    stash->setSortOrder(KVStashList::kSortNameUp);
    EXPECT_EQ(stash->getSortOrder(), KVStashList::kSortNameDown);
    stash->keyBackClicked();
    // The back key must report the closing to the delegate exactly once.
    EXPECT_EQ(hub.closedCount, 1);
}
