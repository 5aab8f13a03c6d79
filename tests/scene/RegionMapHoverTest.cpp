// The region map's hover and what the map shows on its HUD: a finger resting
// on a world or gate opens the box about it after a moment (a drag does
// not), lifting it closes the box; the mouse pointer opens it at once and a
// click still goes through. On entry the map pins the quadrant-wide rumor,
// sets the landing button and, on the first turn, opens the officers' help;
// the system menu dims the map and the dim fades when it closes; a HUD
// refresh redraws the marks; an overlay panel moves the view's centre.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "RegionMapStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCTMXLayer.h"
#include "game/map/KVScreens.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTiledMap.h"
#include "game/hud/KVHudEventList.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/KVEShipsLogModel.h"
#include "tests/support/NodeSearch.h"
#include "ui/hovers/KVHoverMap.h"

using engine::CCPoint;

namespace {

// Each test opens the map itself before anything else, because the helpers below use `map` without
// a null check. The call is wrapped in ASSERT_NO_FATAL_FAILURE since a fatal assertion inside a
// helper only leaves that helper; without the wrapper the test would run on with no map.
class RegionMapHoverTest : public RegionMapStage {
protected:
    KVHoverMap* hoverBox() { return map->getHoverMap(); }
    // A closed box may still exist as a hidden node, so both its presence and its visibility
    // count.
    bool hoverOpen() { return hoverBox() != nullptr && hoverBox()->isVisible(); }
    // The result holds only for the camera's present place: work it out after centerMapOn, and
    // again after any later move or zoom.
    CCPoint onScreen(const CCPoint& tile) { return map->getTileMap()->convertToWorldSpace(map->tileToPosition(tile)); }
    // The map in the middle of the window, so a world near it is on screen.
    CCPoint centredWorld() {
        // The tile is returned rather than a window point, so the caller converts it once the
        // camera has moved.
        const CCPoint tile = worldTileAway();
        map->centerMapOn(map->tileToPosition(tile), true, false);
        return tile;
    }
    // Scans row by row for the first tile whose GID is also a key in the region's gates. A tile
    // drawn on the gate layer without a gate model behind it is passed over.
    CCPoint gateTile() {
        const engine::CCSize size = map->getTileMap()->getMapSize();
        for (int y = 0; y < static_cast<int>(size.height); ++y) {
            for (int x = 0; x < static_cast<int>(size.width); ++x) {
                const CCPoint t(static_cast<float>(x), static_cast<float>(y));
                const int gate = static_cast<int>(map->getGateLayer()->tileGIDAt(t));
                if (gate != 0 && map->getRegionGates()->objectForIntKey(gate) != nullptr) {
                    return t;
                }
            }
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so a point must still be
        // returned.
        ADD_FAILURE() << "no gate on the map";
        return CCPoint();
    }
    // Another screen covers the map and goes again: the map enters anew.
    void coverAndReturn() {
        // The frames after each call let the director carry out the scene change. The map is not
        // built anew, so `map`, its HUD and values set on it beforehand stay usable across the
        // trip.
        engine::CCDirector::sharedDirector()->pushScene(engine::CCScene::create());
        frames(3);
        engine::CCDirector::sharedDirector()->popScene();
        frames(3);
    }
    // Null when nothing is pinned, which the rumor test relies on.
    KVEShipsLogModel* pinned() { return map->getHud()->getEventList()->getPinnedEntry(); }
};

}  // namespace

TEST_F(RegionMapHoverTest, AFingerRestingOnAWorldOpensItsSystemAndLiftingItClosesIt) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const CCPoint tile = centredWorld();
    const CCPoint at = onScreen(tile);
    touchBegin(at.x, at.y);
    // The two waits bracket the delay: still shut after 0.2 s, open by 0.5 s in all.
    advance(0.2f);
    EXPECT_FALSE(hoverOpen()) << "the box waits for the finger to rest";
    advance(0.3f);
    ASSERT_TRUE(hoverOpen());
    EXPECT_TRUE(map->isHoverShown());
    auto* planet = static_cast<KVEMapPlanetModel*>(
        map->getRegionPlanets()->objectForIntKey(static_cast<int>(map->getWorldLayer()->tileGIDAt(tile))));
    ASSERT_NE(planet, nullptr);
    EXPECT_NE(findLabel(hoverBox(), planet->getName()), nullptr) << "the box names the system";
    // The box is scaled along with the map, so its own scale must be the inverse: at a map scale
    // of 0.5 it needs 2, and the product stays 1.
    EXPECT_FLOAT_EQ(hoverBox()->getScale() * map->getScale(), 1.0f) << "it keeps its size at every zoom";
    EXPECT_FALSE(map->getHud()->getEventList()->isVisible()) << "the event list steps aside";

    // The finger lifts where it went down, which without the open box would be a tap on a world
    // and set a course; hence the check that the ship rests.
    touchEnd(at.x, at.y);
    EXPECT_FALSE(hoverOpen());
    EXPECT_TRUE(map->getHud()->getEventList()->isVisible());
    EXPECT_FALSE(ship()->isMoving()) << "lifting the finger off the box sets no course";
}

TEST_F(RegionMapHoverTest, AFingerRestingOnAGateTellsTheJumpThroughIt) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const CCPoint tile = gateTile();
    map->centerMapOn(map->tileToPosition(tile), true, false);
    auto* gate = static_cast<KVEMapGateModel*>(
        map->getRegionGates()->objectForIntKey(static_cast<int>(map->getGateLayer()->tileGIDAt(tile))));
    ASSERT_NE(gate, nullptr);
    const int here = map->getCurrentQuadrant()->getId();
    // A gate stores its two quadrants in either order, so the far side is the id that is not ours.
    // For a gate between 4 and 9, standing in 4 gives 9 and standing in 9 gives 4.
    const int there = gate->getQuadrant1_id() == here ? gate->getQuadrant2_id() : gate->getQuadrant1_id();
    // The name is copied into a string because the row read from the database does not outlast the
    // frame's pool, and frames run before the name is compared.
    const std::string name = map->getGameDb()->readMapQuadrant(there)->getName();
    const CCPoint at = onScreen(tile);
    touchBegin(at.x, at.y);
    advance(0.5f);
    ASSERT_TRUE(hoverOpen()) << "gate at " << tile.x << "," << tile.y << " on screen at " << at.x << "," << at.y
                             << " leads from " << here << " to " << there;
    EXPECT_NE(findLabel(hoverBox(), "Jump to " + name), nullptr) << "the box names the quadrant behind the gate";
    touchEnd(at.x, at.y);
    EXPECT_FALSE(hoverOpen());
}

TEST_F(RegionMapHoverTest, ADragFromAWorldOpensNoBox) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const CCPoint at = onScreen(centredWorld());
    touchBegin(at.x, at.y);
    // The move comes before the wait; the other way round the box would already be open. The half
    // second that follows is enough to open it under a resting finger.
    touchMove(at.x + 30, at.y);
    advance(0.5f);
    EXPECT_FALSE(hoverOpen());
    touchEnd(at.x + 30, at.y);
}

TEST_F(RegionMapHoverTest, ThePointerOpensTheBoxAtOnceAndAClickStillSetsTheCourse) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const CCPoint tile = centredWorld();
    const CCPoint at = onScreen(tile);
    hover(at.x, at.y);
    EXPECT_TRUE(hoverOpen()) << "the pointer resting on a world opens its box";
    const CCPoint open = onScreen(openTileAway(4));
    hover(open.x, open.y);
    EXPECT_FALSE(hoverOpen()) << "the pointer leaving the world closes it";
    // The box is opened again so that the tap lands while it is showing; a tap with the box shut
    // would not prove that clicks get through it.
    hover(at.x, at.y);
    ASSERT_TRUE(hoverOpen());
    tap(at);
    EXPECT_FALSE(hoverOpen());
    EXPECT_TRUE(ship()->isMoving()) << "the click on the world is not lost to its box";
}

// A tap during a voyage stops the ship and the crew says so. (Back then
// opens the system menu, which holds the voyage: RegionMapVoyageTest.)
TEST_F(RegionMapHoverTest, AnAbortedVoyageIsAnnouncedByTheCrew) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    // Puts a known, different text in the last remark, so the check below cannot pass on something
    // said earlier.
    map->getHud()->crewRemark("Course laid in.");
    // Taken before the ship leaves, as shipTile follows the ship.
    const CCPoint from = shipTile();
    tapTile(openTileAway(10));
    advance(1.2f);
    ASSERT_TRUE(ship()->isMoving());
    tapTile(from);
    EXPECT_EQ(map->getHud()->getLastRemark(),
              "Navigation aborted. A new order while under way stops the ship where it is; give the course again to "
              "go on.")
        << "the crew says why the ship stopped";
    advance(1.0f);
    EXPECT_FALSE(ship()->isMoving());
}

TEST_F(RegionMapHoverTest, EntryPinsTheQuadrantRumorOnceAndMarksItKnown) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    KWGGameDb* save = map->getGameDb();
    const int region = map->getCurrentQuadrant()->getRegionId();
    // Deletes the region's rumors one at a time until the read returns a model with id -1, its
    // sign for none. The rumor inserted below is then the only one the map can pin.
    for (KVERumorQuadrantModel* old = save->readRumorQuadrantByRegion(region); old->getId() != -1;
         old = save->readRumorQuadrantByRegion(region)) {
        save->deleteRumorQuadrant(old->getId());
    }
    KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
    rumor->setRegionId(region);
    rumor->setRumorType(2);
    rumor->setTurnStarted(30);
    rumor->setTurnEnding(900);
    // Starts as unknown, so the 1 read back later can only have been written by the map's entry.
    rumor->setCharacterKnows(0);
    const int rumorId = static_cast<int>(save->insertRumorQuadrant(rumor));
    // Counted before the rumor is first shown, so the comparison below covers both returns to the
    // map.
    const unsigned int history = map->getEventHistory()->count();
    coverAndReturn();
    ASSERT_NE(pinned(), nullptr);
    EXPECT_EQ(pinned()->getLogEntry().rfind("Quadrant-wide Rumor: ", 0), 0u) << pinned()->getLogEntry();
    EXPECT_EQ(pinned()->getRefScope(), 3) << "its hover explains a quadrant's rumor";
    EXPECT_EQ(pinned()->getRefType(), 2) << "of the rumor's type";
    // Read back from the save instead of from `rumor`, which would still hold the 0 set above.
    EXPECT_EQ(save->readRumorQuadrant(rumorId)->getCharacterKnows(), 1) << "the captain knows it now";
    coverAndReturn();
    EXPECT_EQ(map->getEventHistory()->count(), history) << "a return to the map adds no second rumor entry";

    save->deleteRumorQuadrant(rumorId);
    coverAndReturn();
    EXPECT_EQ(pinned(), nullptr) << "a quadrant without a rumor pins nothing";
}

TEST_F(RegionMapHoverTest, TheLandingButtonWorksOnlyWhileLanded) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    engine::CCMenuItemSprite* land = map->getHud()->getLandButton();
    ASSERT_NE(land, nullptr);
    const CCPoint world = worldTileAway();
    auto* planet = static_cast<KVEMapPlanetModel*>(
        map->getRegionPlanets()->objectForIntKey(static_cast<int>(map->getWorldLayer()->tileGIDAt(world))));
    ASSERT_NE(planet, nullptr);
    engine::CCArray* zones = map->getGameDb()->readMapZonesByPlanet(planet->getId());
    ASSERT_GT(zones->count(), 0u);
    // Only the landed zone's id is set; the ship is not flown there. The button takes up the
    // change when the map is entered, so the return must follow.
    map->setLandedZoneId(static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId());
    coverAndReturn();
    EXPECT_TRUE(land->isEnabled());
    tapTile(openTileAway(6));
    ASSERT_TRUE(ship()->isMoving());
    EXPECT_FALSE(land->isEnabled()) << "the ship left its landing";
    flyUntilStopped();
    // Entering again sets the button afresh, so this shows that the landing itself was forgotten,
    // not just that the button was switched off at departure.
    coverAndReturn();
    EXPECT_FALSE(land->isEnabled());
}

TEST_F(RegionMapHoverTest, TheFirstTurnOpensTheOfficersHelpOnceItsLessonIsUnseen) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    // Clears any tab opened on the first entry, so the tab seen later comes from the return.
    map->getHud()->overlayClosed();
    map->getGameData()->setTurn(35);
    map->getGameDb()->deleteGameState(3001);
    coverAndReturn();
    EXPECT_EQ(map->getHud()->getHudTab(), kHudTabConsult);
    map->getHud()->overlayClosed();
    // The turn is still 35, so the stored lesson is the only thing that differs from the case
    // above.
    map->getGameDb()->insertGameState(3001, 1);
    coverAndReturn();
    EXPECT_EQ(map->getHud()->getHudTab(), kHudTabNone) << "a lesson seen is not offered again";
    // The lesson is made unseen again, leaving the turn as the only reason for no help.
    map->getGameDb()->deleteGameState(3001);
    map->getGameData()->setTurn(36);
    coverAndReturn();
    EXPECT_EQ(map->getHud()->getHudTab(), kHudTabNone) << "only the first turn offers it";
}

TEST_F(RegionMapHoverTest, TheSystemMenuDimsTheMapUntilItCloses) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    KVScreens::install(
        KVScreenId::GameMenu, [](const KVScreenArgs&) -> engine::CCNode* { return engine::CCLayer::create(); },
        KVScreens::Show::ByMaker);
    map->openGameMenu();
    // Removed before the first assertion: a failing ASSERT returns at once and would leave the
    // empty screen installed for later tests.
    KVScreens::uninstall(KVScreenId::GameMenu);
    KVRegionMapHud* hud = map->getHud();
    auto* dim = dynamic_cast<engine::CCSprite*>(hud->getChildByTag(kRegionMenuDimTag));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 192);
    const engine::CCRect box = dim->boundingBox();
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    EXPECT_NEAR(box.origin.x, 0, 0.5);
    EXPECT_NEAR(box.origin.y, 0, 0.5);
    EXPECT_NEAR(box.size.width, window.width, 0.5);
    EXPECT_NEAR(box.size.height, window.height, 0.5);

    // While it fades, the dim carries the negated tag, so a lookup by kRegionMenuDimTag finds only
    // a dim that is fully in force.
    map->menuBoxClosed();
    EXPECT_EQ(hud->getChildByTag(kRegionMenuDimTag), nullptr) << "the fading dim is not found again";
    ASSERT_NE(hud->getChildByTag(-kRegionMenuDimTag), nullptr);
    advance(0.5f);
    EXPECT_EQ(hud->getChildByTag(-kRegionMenuDimTag), nullptr) << "the dim faded and left";
}

// Back with the links open closes them and nothing else; the next Back
// opens the system menu.
TEST_F(RegionMapHoverTest, BackClosesOpenLinksBeforeItOpensTheSystemMenu) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    // Lets the entry banner pass before Back is pressed.
    advance(4.0f);
    KVRegionMapHud* hud = map->getHud();
    // Installed over both presses, so the menu staying shut after the first is due to the links
    // and not to a screen that could not be made.
    KVScreens::install(
        KVScreenId::GameMenu, [](const KVScreenArgs&) -> engine::CCNode* { return engine::CCLayer::create(); },
        KVScreens::Show::ByMaker);
    hud->getHudBar()->toggleLinksPanel();
    ASSERT_TRUE(hud->getHudBar()->isLinksPanelOpen());
    backKey();
    EXPECT_FALSE(hud->getHudBar()->isLinksPanelOpen());
    EXPECT_EQ(hud->getChildByTag(kRegionMenuDimTag), nullptr) << "the system menu stays shut";
    backKey();
    EXPECT_NE(hud->getChildByTag(kRegionMenuDimTag), nullptr) << "the next Back opens the system menu";
    KVScreens::uninstall(KVScreenId::GameMenu);
}

TEST_F(RegionMapHoverTest, AHudRefreshRedrawsTheWorldMarks) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const unsigned int marks = map->getMarksLayer()->getChildrenCount();
    ASSERT_GT(marks, 0u);
    // Emptied by hand so that the equal count must come from the refresh; with the marks left in
    // place, a refresh that did nothing would pass too.
    map->getMarksLayer()->removeAllChildren(true);
    map->refreshHud();
    EXPECT_EQ(map->getMarksLayer()->getChildrenCount(), marks) << "every world's name and mark is back";
}

TEST_F(RegionMapHoverTest, AnOverlayPanelMovesTheViewsCentreByHalfItsWidth) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const CCPoint point = map->tileToPosition(shipTile());
    map->centerMapOn(point, true, false);
    const float plain = map->getPositionX();
    // An odd width shows the rounding: half of 481 is 240.5, yet the map must move by 240, the
    // half in whole units. An even width could not tell the two apart.
    map->getHud()->setOverlayWidth(481);
    map->getHud()->setOverlayOpen(true, true);
    // The same point is centred again with the panel open, so the panel is all that differs
    // between the two positions.
    map->centerMapOn(point, true, false);
    EXPECT_FLOAT_EQ(map->getPositionX(), plain + 240);
}
