// What the orbit screen settles on entry beside its operations: the route's
// stop at this world is reached (the autopilot moves on to the next one),
// the world's condition is pinned under the HUD's events, the salvage of a
// wreck is pointed out, and on a compact screen the operation tabs sit in
// their box between two header strips.
#include <string>

#include <gtest/gtest.h>

#include "OrbitStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/hud/KVHudEventList.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"
#include "tests/support/NodeSearch.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// Child tags on the orbit's content layer. They have to equal the tags the orbit screen gives its
// menu and its tabs' box, or the lookups below find nothing.
constexpr int kOpsMenuTag = 3004;
constexpr int kOpsBackdropTag = 3005;

class OrbitMenuTest : public OrbitStage {
protected:
    // Clears the start world's conditions once the game is open, so a test has none unless it
    // calls setCondition. A failed openGame ends the set-up before startWorld is used.
    void SetUp() override {
        OrbitStage::SetUp();
        ASSERT_NO_FATAL_FAILURE(openGame(1742, 980, nullptr));
        changeSave(rowFormat("DELETE FROM RumorPlanet WHERE mapPlanetId = %d;", startWorld()->getId()));
    }
    // The start world under a condition of the type.
    void setCondition(int rumorType) {
        // Adds a row without removing an earlier one, so a test calls it once, and before
        // openOrbit, since the orbit settles its condition on entry.
        changeSave(
            rowFormat("INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, "
                      "characterKnows, characterIgnored, gameContactId) VALUES (%d, %d, 30, 900, 1, 0, -1);",
                      startWorld()->getId(), rumorType));
    }
    // Steps are told apart by the order of insertion, so the first call after a purge makes the
    // route's next stop.
    void addRouteStep(int quadrantId, int worldId) {
        KVEGamePathStepModel* step = KVEGamePathStepModel::create();
        step->setQuadrantId(quadrantId);
        step->setWorldId(worldId);
        map->getGameDb()->insertGamePathStep(step);
    }
    KVEShipsLogModel* pinned(KVWorldOrbit* orbit) { return orbit->getHudEventList()->getPinnedEntry(); }
};

}  // namespace

TEST_F(OrbitMenuTest, OrbitingTheRoutesNextWorldReachesThatStop) {
    map->getGameDb()->purgeGamePathSteps();
    addRouteStep(0, startWorld()->getWorldId());
    addRouteStep(7, 0);
    ASSERT_NE(openOrbit(), nullptr);
    // Of the steps (0, this world) and (7, 0), entry has to remove the first, so the next one read
    // is quadrant 7.
    KVEGamePathStepModel* next = map->getGameDb()->readGamePathStep();
    EXPECT_EQ(next->getQuadrantId(), 7) << "the autopilot's next leg is the one after this world";
    // A count of 1 shows that the reached step was deleted and not merely passed over.
    EXPECT_EQ(map->getGameDb()->readGamePathSteps()->count(), 1u);
}

TEST_F(OrbitMenuTest, ARouteThatGoesElsewhereKeepsItsSteps) {
    map->getGameDb()->purgeGamePathSteps();
    // The same two steps in reverse: this world is on the route but is not its next stop, so both
    // must remain.
    addRouteStep(7, 0);
    addRouteStep(0, startWorld()->getWorldId());
    ASSERT_NE(openOrbit(), nullptr);
    EXPECT_EQ(map->getGameDb()->readGamePathSteps()->count(), 2u);
}

TEST_F(OrbitMenuTest, TheWorldsConditionIsPinnedUnderTheEvents) {
    setCondition(8);
    KVWorldOrbit* orbit = openOrbit();
    ASSERT_NE(orbit, nullptr);
    KVEShipsLogModel* entry = pinned(orbit);
    ASSERT_NE(entry, nullptr);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; any other text gives npos.
    EXPECT_EQ(entry->getLogEntry().rfind("Rumor: ", 0), 0u) << entry->getLogEntry();
    EXPECT_EQ(entry->getRefScope(), 2) << "its hover explains a system's condition";
    // The 8 is the rumor type that setCondition stored.
    EXPECT_EQ(entry->getRefType(), 8);
}

TEST_F(OrbitMenuTest, AWorldWithoutAConditionPinsNothing) {
    KVWorldOrbit* orbit = openOrbit();
    ASSERT_NE(orbit, nullptr);
    // A pin is planted by hand so that the rebuild has something to clear; without it the null
    // check would pass even if buildOpMenu never touched the pin.
    KVEGenericTableItem* other = KVEGenericTableItem::create();
    other->setTitle("Rumor: elsewhere");
    orbit->getHudEventList()->pinEvent(KVEShipsLogModel::createFromTableItem(1, other));
    orbit->buildOpMenu();
    EXPECT_EQ(pinned(orbit), nullptr) << "the last place's pin is gone";
}

TEST_F(OrbitMenuTest, TheSalvageOfAWreckIsPointedOutInTheMenu) {
    setCondition(8);
    KVWorldOrbit* orbit = openOrbit();
    ASSERT_NE(orbit, nullptr);
    // Checked first, so that a missing highlight below can't be put down to a salvage that was not
    // on offer.
    ASSERT_TRUE(orbit->isSalvageOffered());
    auto* menu = dynamic_cast<engine::CCMenu*>(orbit->getContentLayer()->getChildByTag(kOpsMenuTag));
    ASSERT_NE(menu, nullptr);
    int highlighted = 0;
    // Counts all marked items instead of stopping at the first, so a second highlight fails the
    // test too.
    for (engine::CCMenuItemSprite* item : childrenOf<engine::CCMenuItemSprite>(menu)) {
        highlighted += item->getChildByTag(kKWGTagHexHighlight) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(highlighted, 1) << "the salvage item, and only it, is marked";
}

TEST_F(OrbitMenuTest, TheCompactTabsSitInTheirBoxAndARebuildReplacesIt) {
    setCondition(8);
    KVWorldOrbit* orbit = openOrbit();
    ASSERT_NE(orbit, nullptr);
    ASSERT_TRUE(orbit->isCompactLayout(-1));
    int frames = 0;
    // Counts by tag because getChildByTag returns a single match and would hide a duplicate box.
    for (engine::CCNode* child : childrenOf<engine::CCNode>(orbit->getContentLayer())) {
        frames += child->getTag() == kOpsBackdropTag ? 1 : 0;
    }
    EXPECT_EQ(frames, 1) << "the tabs' box";
    orbit->buildOpMenu();
    // Starts again from zero: a box left behind by the rebuild would give 2, and one removed but
    // not rebuilt 0.
    frames = 0;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(orbit->getContentLayer())) {
        frames += child->getTag() == kOpsBackdropTag ? 1 : 0;
    }
    EXPECT_EQ(frames, 1) << "a rebuilt menu replaces its box";
}
