// The Zore atlas over a launched captain's game: how it first opens, how the
// filter set and sort are stored and restored, bookmark stars written with
// their colour, keys, route plotting (also to a system no gate reaches) and
// moving a dry-docked ship.
#include <gtest/gtest.h>

#include <string>

#include "AtlasStage.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/atlas/KVDryDockTransfer.h"
#include "game/atlas/KVWorldList.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/NodeSearch.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

// Opens the atlas through openAtlas over a launched captain's save and drives it the way its
// buttons do: a handler is called with a node whose user object holds the value. Results are
// checked from several sides: the atlas's rows, the labels on screen, the state stored under a
// number, and the tables of the save. Tests that need a special situation change a model or the
// save first, then let the atlas read it. The host and map from the stage record closings and
// departures.
class KVWorldListTest : public AtlasStage {
protected:
    // A menu item carrying a value, as the atlas's buttons carry theirs.
    engine::CCNode* carrying(engine::CCObject* value) {
        engine::CCNode* item = engine::CCNode::create();
        item->setUserObject(value);
        return item;
    }
    // Goes through the menu handler itself, so storing the filter set and reloading the rows are
    // exercised along with the choice.
    void chooseFilter(KVWorldList* atlas, int key) { atlas->onFilterItem(carrying(engine::CCInteger::create(key))); }
    // Values come out in the dictionary's own iteration order, and the tests compare them as
    // vectors. A set expected as {3, 47} would therefore fail if it came out as 47, 3.
    std::vector<int> activeKeys(KVWorldList* atlas) {
        std::vector<int> keys;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(atlas->getActiveFilters(), element) {
            keys.push_back(static_cast<engine::CCInteger*>(element->getObject())->getValue());
        }
        return keys;
    }
    int bookmarkType(int zoneId) {
        return saved(rowFormat("SELECT bookmarkTypeId FROM GameZoneBookmark WHERE mapZoneId = %d;", zoneId));
    }
};

// The first menu item under node whose tag object is an array (an offer).
engine::CCMenuItemSprite* transferButtonUnder(engine::CCNode* node) {
    // Depth first, with the node itself tried before its children, so the first match in drawing
    // order of the tree wins. The node must not be null, because its children are read without a
    // check.
    auto* item = dynamic_cast<engine::CCMenuItemSprite*>(node);
    // A missing user object casts to null and is passed over, as is an item that carries a
    // CCInteger. Only an array marks an offer.
    if (item != nullptr && dynamic_cast<engine::CCArray*>(item->getUserObject()) != nullptr) {
        return item;
    }
    engine::CCArray* children = node->getChildren();
    // A node without children may give a null array, so the condition tests that before it asks
    // for the count.
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (engine::CCMenuItemSprite* found =
                transferButtonUnder(static_cast<engine::CCNode*>(children->objectAtIndex(i)))) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(KVWorldListTest, FirstOpensOnTheLocalQuadrantNearestFirst) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    // With nothing chosen, key 2 alone is active, which is also what the reset through key 1
    // returns to.
    EXPECT_EQ(activeKeys(atlas), std::vector<int>{2});
    EXPECT_EQ(atlas->getSortKey(), 5);
    const std::string name = map->getCurrentQuadrant()->getName();
    EXPECT_EQ(std::string(atlas->getTitleLabel()->getString()), "Zore Atlas: " + name);
    // The marker may not exist at all; only one that was made has to be hidden.
    if (atlas->getRareGoodMarker() != nullptr) {
        EXPECT_FALSE(atlas->getRareGoodMarker()->isVisible());
    }
    ASSERT_GT(atlas->getRowCount(), 0);
    // Starting at -1 lets a first row at distance 0 pass. Equal neighbours are allowed: 0, 3, 3
    // passes, while 0, 3, 2 fails on the third row.
    int last = -1;
    for (int i = 0; i < atlas->getRowCount(); ++i) {
        KVEMapPlanetModelAlt* row = atlas->rowAt(i);
        EXPECT_EQ(row->getMapQuadId(), map->getCurrentQuadrant()->getId());
        EXPECT_GE(row->getDistance(), last) << row->getListText();
        last = row->getDistance();
    }
    EXPECT_EQ(atlas->getSelectedRow(), 0);
    // Row 0 is selected without a tap, so its name must already stand in the detail texts.
    EXPECT_TRUE(showsLabelText(atlas, atlas->rowAt(0)->getListText() + " System"));
}

TEST_F(KVWorldListTest, ARangeFilterIsStoredAndRestoredOnReopening) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    // The local count is the baseline: a range filter may add rows but must not show fewer.
    const int localRows = atlas->getRowCount();
    // Choosing a range key drops the local key 2 instead of joining it, so the set is {47} and not
    // {2, 47}.
    chooseFilter(atlas, 47);
    EXPECT_EQ(activeKeys(atlas), std::vector<int>{47});
    EXPECT_EQ(gameState(46), 47);
    EXPECT_GE(atlas->getRowCount(), localRows);
    EXPECT_EQ(std::string(atlas->getTitleLabel()->getString()), "Multiple Quadrants");
    chooseFilter(atlas, 3);
    // Both keys share one stored integer, two decimal places to a key: 47 * 100 + 3 = 4703. Taken
    // off from the low end that gives 3 and then 47, the order expected after reopening.
    EXPECT_EQ(gameState(46), 4703);
    atlas->onSortItem(carrying(engine::CCInteger::create(2)));
    EXPECT_EQ(gameState(45), 2);
    atlas->close();
    EXPECT_EQ(host.closings, 1);

    // No filter or sort is chosen on this second atlas, so what it shows can only come from the
    // stored state.
    KVWorldList* again = openAtlas(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(activeKeys(again), (std::vector<int>{3, 47}));
    EXPECT_EQ(again->getSortKey(), 2);
    // Key 1 is a command and not a member of the set: both range keys go, and 2 is what gets
    // stored.
    chooseFilter(again, 1);
    EXPECT_EQ(activeKeys(again), std::vector<int>{2}) << "all resets to the local quadrant";
    EXPECT_EQ(gameState(46), 2);
}

TEST_F(KVWorldListTest, BookmarkStarsAreWrittenWithTheirColourAndWrapToNone) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    KVEMapPlanetModelAlt* row = atlas->rowAt(0);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->getZoneCount(), 0);
    // This is a position in getZones and not a zone id. The star button carries the same position,
    // while the SQL below needs the zone's id.
    const int index = row->getFirstZoneIndex();
    auto* zone = static_cast<KVEMapZoneModel*>(atlas->getZones()->objectAtIndex(static_cast<unsigned int>(index)));
    // Five taps go once round the cycle. The first expected value is 1, so the zone must start
    // without a bookmark.
    const int expected[] = {1, 2, 3, 4, 0};
    for (int colour : expected) {
        atlas->onBookmarkTapped(carrying(engine::CCInteger::create(index)));
        EXPECT_EQ(zone->getBookmarkTypeId(), colour);
        EXPECT_EQ(
            committed(rowFormat("SELECT bookmarkTypeId FROM GameZoneBookmark WHERE mapZoneId = %d;", zone->getId())),
            colour);
        // The count stays at 1 through all five taps: a new colour adds no second row, and the
        // final 0 is kept as a value in the row.
        EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM GameZoneBookmark WHERE mapZoneId = %d;", zone->getId())), 1);
    }
}

TEST_F(KVWorldListTest, TheAtlasKeyClosesItUnlessASearchIsBeingTyped) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    // Closing takes the atlas off its parent, which may drop the last reference. This one keeps it
    // alive for the getParent check and is given back at the end.
    atlas->retain();
    atlas->setSearchEditing(true);
    atlas->keyReleased(65);
    EXPECT_EQ(host.closings, 0);
    EXPECT_NE(atlas->getParent(), nullptr);
    atlas->setSearchEditing(false);
    // With editing off, a different key must still do nothing, so the closing that follows is due
    // to key 65 alone.
    atlas->keyReleased(66);
    EXPECT_EQ(host.closings, 0);
    atlas->keyReleased(65);
    EXPECT_EQ(host.closings, 1);
    EXPECT_EQ(atlas->getParent(), nullptr);
    atlas->release();
}

TEST_F(KVWorldListTest, ASystemNoGateReachesIsNotPlottedAndTheCaptainIsTold) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    KVEMapPlanetModelAlt* row = atlas->rowAt(0);
    ASSERT_NE(row, nullptr);
    // Only the row in memory is changed. It now points to a quadrant that the gates do not lead
    // to.
    row->setMapQuadId(987654);
    // One old step is stored first, so that a count of 0 afterwards proves a deletion and not
    // merely an empty table.
    KVEGamePathStepModel* step = KVEGamePathStepModel::create();
    step->setQuadrantId(map->getCurrentQuadrant()->getId());
    map->getGameDb()->insertGamePathStep(step);
    atlas->plotRoute(0);
    frames(2);
    EXPECT_TRUE(showsLabelText(atlas, "No gate route leads to this system."));
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GamePathStep;"), 0) << "the old route was dropped, none planned";
    EXPECT_TRUE(host.tiles.empty());
    EXPECT_TRUE(host.hooks.empty());
    // Plot and Navigate Now neither sets out nor closes the atlas.
    atlas->runPaneCommand(4);
    EXPECT_EQ(host.closings, 0);
    EXPECT_EQ(map->navigations, 0);
    EXPECT_NE(atlas->getParent(), nullptr);
}

TEST_F(KVWorldListTest, PlottingWithinTheQuadrantNamesTheDistance) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    atlas->plotRoute(0);
    frames(2);
    bool shown = false;
    for (const std::string& text : labelTextsUnder(atlas)) {
        // Only the start of the text is compared, since the distance after the bracket depends on
        // the save.
        shown = shown || text.rfind("Plotted route within Quadrant to System (", 0) == 0;
    }
    EXPECT_TRUE(shown);
    EXPECT_GE(committed("SELECT COUNT(*) FROM GamePathStep;"), 1);
    // The same command as in the unreachable case; here a route exists, so it sets out.
    atlas->runPaneCommand(4);
    EXPECT_EQ(map->navigations, 1);
    EXPECT_EQ(host.closings, 1) << "over the region map the atlas closes as the ship sets out";
}

TEST_F(KVWorldListTest, ADockedShipMovesToAStarportOfTheChosenSystemForItsFee) {
    KVWorldList* atlas = openAtlas(1);
    ASSERT_NE(atlas, nullptr);
    // Two zones are needed at least: one in the chosen system, and one elsewhere for the ship to
    // wait in.
    ASSERT_GE(atlas->getZones()->count(), 2u);
    KVEMapPlanetModelAlt* row = atlas->rowAt(0);
    auto* target = static_cast<KVEMapZoneModel*>(
        atlas->getZones()->objectAtIndex(static_cast<unsigned int>(row->getFirstZoneIndex())));
    KVEMapZoneModel* landed = nullptr;
    for (unsigned int i = 0; i < atlas->getZones()->count() && landed == nullptr; ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(atlas->getZones()->objectAtIndex(i));
        // A zone of another planet makes the move cross systems.
        if (zone->getPlanetId() != row->getId()) {
            landed = zone;
        }
    }
    ASSERT_NE(landed, nullptr);
    // Set on the object in the atlas's own list, so the zone can take the ship whatever the save
    // generated there.
    target->setZoneType(1);
    target->setFactionId(0);
    target->setStarportRating(9);

    KVEGameShipModel* spare = KVEGameShipModel::create();
    spare->setDisplayName("Old Lantern");
    // Borrowing the captain's ship type ensures that readShipType finds a base mass for the fee.
    spare->setShipTypeId(map->getShipSprite()->getShip()->getShipTypeId());
    spare->setMapZoneId(landed->getId());
    map->getGameDb()->insertGameShip(spare);
    map->setLandedZoneId(landed->getId());
    map->getGameData()->setMoney(5000000);
    // The atlas was opened before the spare ship and the landed zone were set, so it has to read
    // them again before the pane is built.
    atlas->reloadRows(false, true);
    ASSERT_EQ(atlas->getDockedShips()->count(), 1u);
    ASSERT_EQ(atlas->getSelectedRow(), 0);

    KVELinearLayer* pane = atlas->buildDetailPane(0);
    ASSERT_NE(pane, nullptr);
    engine::CCMenuItemSprite* offer = nullptr;
    for (unsigned int i = 0; i < pane->getNodes()->count() && offer == nullptr; ++i) {
        offer = transferButtonUnder(static_cast<engine::CCNode*>(pane->getNodes()->objectAtIndex(i)));
    }
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isEnabled());
    // Computed with the game's own fee method, so the test checks that exactly this amount is
    // charged without fixing the formula.
    const int fee = KVDryDockTransfer::fee(row->getJumpDistance(),
                                           map->getGameDb()->readShipType(spare->getShipTypeId())->getBaseMass());
    atlas->onTransferShipTapped(offer);
    EXPECT_EQ(map->getGameData()->getMoney(), 5000000 - fee);
    EXPECT_EQ(committed(rowFormat("SELECT mapZoneId FROM GameShip WHERE displayName = 'Old Lantern';")),
              target->getId());
    // The list follows the zone the captain landed in, and the ship has left it.
    EXPECT_EQ(atlas->getDockedShips()->count(), 0u);
}

// Rows the save cannot give raise out of the atlas's making, and the half-made
// atlas goes with them (else LeakSanitizer names it as the run ends).
TEST_F(KVWorldListTest, AnAtlasWhoseRowsDoNotReadRaisesAndLeavesNothingBehind) {
    // The table has to go before create runs, because the rows are read while the atlas is being
    // made.
    changeSave("DROP TABLE GameKnownPlanet;");
    EXPECT_THROW(KVWorldList::create(1, map->getCurrentQuadrant()->getId(), map.get()), CppSQLite3Exception);
}
