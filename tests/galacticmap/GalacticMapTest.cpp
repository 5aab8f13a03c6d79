// The galactic map and the gate jump on a launched captain's game: the map
// opens on its generator's template with the galactic-map flag set, zooming
// stays within its limits, the quadrant panel plots a route and starts the
// voyage or says why it cannot, a flash never goes to a tile off the map,
// and a gate jump resolves once, moves the game to the far quadrant and
// spends fuel and time.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "GalacticMapStage.h"
#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCTMXTiledMap.h"
#include "game/galacticmap/KVGateJump.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/story/MapSeedVersion.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "ui/hovers/KVHoverMap.h"

namespace {

class GalacticMapTest : public GalacticMapStage {
protected:
    // A fatal assertion inside openGame only leaves openGame. The wrapper notices it and ends
    // SetUp as well, and gtest then skips the test body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1742, 980, nullptr)); }

    // The first active quadrant whose route length from the ship's is length.
    int quadrantAt(int length) {
        // A route length counts the quadrants at both ends, so 2 is a direct neighbour and 3 lies
        // two gates away. The result is -1 when no quadrant has that length.
        const int start = map->getCurrentQuadrant()->getId();
        engine::CCDictionary* quadrants = map->getGameDb()->readMapQuadrantsActive();
        engine::CCDictElement* element = nullptr;
        for (element = quadrants->firstElement(); element != nullptr; element = element->nextElement()) {
            const int id = static_cast<int>(element->getIntKey());
            if (id != start && map->getGameDb()->readMapRouteDistance(start, id) == length) {
                return id;
            }
        }
        return -1;
    }

    // The ship's own quadrant gets no row, so a course to a quadrant at length 3 is stored as 2
    // steps.
    int storedSteps() { return static_cast<int>(map->getGameDb()->readGamePathSteps()->count()); }

    // Gives an empty string when no toast is up, so a search in it fails the expectation instead
    // of reading through a null label.
    std::string toastText(KVQuadrantMap* screen) {
        auto* toast = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kKVToastTag));
        return toast != nullptr ? toast->getString() : std::string();
    }
};

TEST(GalacticMapZoom, ZoomStepsAndPinchesStayWithinTheirLimits) {
    // The limits win over the step. Zooming out takes 0.06 off, so 0.43 would land on 0.37 and is
    // held at 0.4. A pinch of 0.05 would take 1.48 to 1.53, held at 1.5, and 0.27 to 0.22, held at
    // 0.25.
    const struct {
        const char* name;
        float result;
        float expected;
    } cases[] = {
        {"zoom in below the top", KVQuadrantMap::zoomInStep(1.0f, 1.5f), 1.1f},
        {"zoom in near the top stops at it", KVQuadrantMap::zoomInStep(1.45f, 1.5f), 1.5f},
        {"zoom in at the top", KVQuadrantMap::zoomInStep(1.5f, 1.5f), 1.5f},
        {"zoom out above the bottom", KVQuadrantMap::zoomOutStep(1.0f, 0.4f), 0.94f},
        {"zoom out near the bottom stops at it", KVQuadrantMap::zoomOutStep(0.43f, 0.4f), 0.4f},
        {"zoom out at the bottom", KVQuadrantMap::zoomOutStep(0.4f, 0.4f), 0.4f},
        {"a wide pinch moves at most 0.05", KVQuadrantMap::pinchStep(1.0f, 2.0f), 1.05f},
        {"a small pinch moves all the way", KVQuadrantMap::pinchStep(1.0f, 1.02f), 1.02f},
        {"pinching out stops at 1.5", KVQuadrantMap::pinchStep(1.48f, 2.0f), 1.5f},
        {"pinching in stops at 0.25", KVQuadrantMap::pinchStep(0.27f, 0.1f), 0.25f},
    };
    // The tolerance covers float rounding in the sums. A failed case does not stop the loop, and
    // its name tells which one it was.
    for (const auto& c : cases) {
        EXPECT_NEAR(c.result, c.expected, 1e-5) << c.name;
    }
}

TEST_F(GalacticMapTest, OpensOnTheTemplateOfItsGeneratorAndHoldsTheFlagWhileItExists) {
    KVQuadrantMap* screen = openGalacticMap();
    ASSERT_NE(screen, nullptr);
    // The expected template follows from the map's own row, so the check holds for whichever seed
    // version the launched game was given.
    KVEMapModel* row = map->getCoreDb()->readMap(map->getGameDb()->readMapId());
    EXPECT_EQ(screen->getTemplatePath(), mapSeedVersion(row) == 1 ? "maps/world_map2.tmx" : "maps/world_map.tmx");
    EXPECT_TRUE(map->isGalacticMapOpen());
    EXPECT_GE(screen->getCurrentTile().x, 0) << "the ship's quadrant is on the map";
    EXPECT_LE(screen->getMinScale(), screen->getMaxScale());
    for (int i = 0; i < 12; ++i) {
        screen->zoomIn();
    }
    // Only an upper bound is checked, so this holds whether or not twelve presses reach the limit.
    // The slack is for float rounding, here and for the lower limit below.
    EXPECT_LE(screen->getScale(), screen->getMaxScale() + 1e-5f);
    for (int i = 0; i < 40; ++i) {
        screen->zoomOut();
    }
    EXPECT_GE(screen->getScale(), screen->getMinScale() - 1e-5f);
    // The director changes scenes on a following frame, so the flag is read only after some frames
    // have run. The screen goes with its scene and must not be used from here on.
    engine::CCDirector::sharedDirector()->popScene();
    frames(3);
    EXPECT_FALSE(map->isGalacticMapOpen());
}

// The templates hide their gate tiles, so the map finds its gates on its own
// touch tiles: the middle of every gate line answers its gate, and a resting
// pointer there opens the gate hover.
TEST_F(GalacticMapTest, EveryGateLineAnswersItsGateAndARestingPointerShowsItsHover) {
    KVQuadrantMap* screen = openGalacticMap();
    ASSERT_NE(screen, nullptr);
    ASSERT_GT(screen->getActiveGates()->count(), 0u);
    // The hover is already a child before anything is pointed at, and showing it only changes its
    // visibility. One lookup therefore serves the whole loop.
    auto* gateHover = dynamic_cast<KVHoverMap*>(screen->getChildByTag(kQuadrantMapGateHoverTag));
    ASSERT_NE(gateHover, nullptr);
    const engine::CCSize win = screen->getContentSize();
    int hovered = 0;
    engine::CCDictElement* element = nullptr;
    for (element = screen->getActiveGates()->firstElement(); element != nullptr; element = element->nextElement()) {
        const int gateId = static_cast<int>(element->getIntKey());
        engine::CCNode* line = screen->gateLine(gateId);
        // An active gate may have no line drawn on the map, and then there is no middle to ask
        // about.
        if (line == nullptr) {
            continue;
        }
        const engine::CCPoint tile = screen->tileAt(line->getPosition());
        if (screen->quadrantIdAt(tile) != 0) {
            continue;  // a quadrant's own tiles come first
        }
        EXPECT_EQ(screen->gateIdAt(tile), gateId) << "gate " << gateId;
        // The tile lookup above takes a position in the line layer, while a touch needs world
        // coordinates, so the same point is converted.
        const engine::CCPoint at = screen->getLineLayer()->convertToWorldSpace(line->getPosition());
        // Only the first line found in the clear area is hovered. The margins keep the pointer off
        // the controls, with the widest on the right: a content size of 1742 by 980 leaves x
        // between 120 and 1322 and y between 120 and 860.
        if (hovered == 0 && at.x > 120 && at.x < win.width - 420 && at.y > 120 && at.y < win.height - 120) {
            // A touch begun with the hover id stands for a pointer coming to rest, and ending it
            // for the pointer leaving, so the hover has to hide again.
            touchBegin(at.x, at.y, 0, kHoverTouch);
            EXPECT_TRUE(gateHover->isVisible()) << "gate " << gateId;
            touchEnd(at.x, at.y, 0, kHoverTouch);
            EXPECT_FALSE(gateHover->isVisible());
            ++hovered;
        }
    }
    // The count cannot pass 1, because the condition above lets one hover through. A 0 means no
    // line lay in the clear area and the hover checks never ran.
    EXPECT_EQ(hovered, 1) << "one gate line lies clear of the controls";
}

TEST_F(GalacticMapTest, NavigatingToAReachableQuadrantStoresTheRouteAndStartsTheVoyage) {
    const int far = quadrantAt(3);
    ASSERT_NE(far, -1);
    KVQuadrantMap* screen = openGalacticMap();
    ASSERT_NE(screen, nullptr);
    // The panel's answer acts on the selected quadrant, so the selection has to come first. An
    // answer of 1 navigates and -1 cancels.
    screen->selectQuadrant(far);
    ASSERT_EQ(screen->getSelectedQuadrantId(), far);
    screen->onDialogResult(kQuadrantMapPanelDialog, 1);
    EXPECT_EQ(map->voyages, 1);
    EXPECT_EQ(storedSteps(), 2);
    // Step 0 is the quadrant between the ship and the target, since the start is not stored. The
    // gate from there to the target is the last one of the route.
    const int between =
        static_cast<KVEGamePathStepModel*>(map->getGameDb()->readGamePathSteps()->objectAtIndex(0))->getQuadrantId();
    KVEMapGateModel* gate = map->getGameDb()->readMapGateForQuadPair(between, far);
    engine::CCNode* line = screen->gateLine(gate->getId());
    ASSERT_NE(line, nullptr);
    // The line carries two drawings as children. On the route the one tagged 1001 shows and the
    // one tagged 1000 is hidden.
    EXPECT_TRUE(line->getChildByTag(1001)->isVisible()) << "the gate of the route is highlighted";
    EXPECT_FALSE(line->getChildByTag(1000)->isVisible());
}

TEST_F(GalacticMapTest, AnUnreachableQuadrantStartsNoVoyageAndTheToastSaysWhy) {
    const int far = quadrantAt(3);
    const int near = quadrantAt(2);
    ASSERT_NE(far, -1);
    ASSERT_NE(near, -1);
    // A gate row can name the quadrant on either side, so both columns are matched. The gates are
    // closed before the map opens, so that the screen is built on the changed galaxy.
    changeGalaxy(rowFormat("UPDATE MapGate SET active = 0 WHERE quadrant1_id = %d OR quadrant2_id = %d;", far, far));
    KVQuadrantMap* screen = openGalacticMap();
    ASSERT_NE(screen, nullptr);
    // A course to a neighbour is planned first; the failed search keeps it.
    screen->selectQuadrant(near);
    screen->onDialogResult(kQuadrantMapPanelDialog, 1);
    // These two are fatal because the later checks look for unchanged counts, which would mean
    // nothing if the first course had not been planned.
    ASSERT_EQ(map->voyages, 1);
    ASSERT_EQ(storedSteps(), 1);
    // The ship has not moved, as navigateToWaypoint only counts in this game, so the planned gate
    // still starts at the current quadrant.
    engine::CCNode* planned =
        screen->gateLine(map->getGameDb()->readMapGateForQuadPair(map->getCurrentQuadrant()->getId(), near)->getId());
    ASSERT_NE(planned, nullptr);
    screen->selectQuadrant(far);
    const std::vector<std::string> texts = screen->quadrantPanelTexts(
        static_cast<KVEMapQuadrantModel*>(screen->getActiveQuadrants()->objectForIntKey(far)));
    ASSERT_GE(texts.size(), 2u);
    // A hyphen here would be the minus sign of a negative number, which a quadrant without a route
    // must not show.
    EXPECT_EQ(texts[1].find("-"), std::string::npos) << texts[1];
    screen->onDialogResult(kQuadrantMapPanelDialog, 1);
    EXPECT_EQ(map->voyages, 1) << "no second voyage";
    EXPECT_EQ(storedSteps(), 1) << "the planned course stays";
    EXPECT_TRUE(planned->getChildByTag(1001)->isVisible()) << "and stays drawn";
    EXPECT_NE(toastText(screen).find("No open hyperwarp route"), std::string::npos) << toastText(screen);
}

TEST_F(GalacticMapTest, CancelKeepsTheStoredRoute) {
    const int far = quadrantAt(3);
    ASSERT_NE(far, -1);
    KVQuadrantMap* screen = openGalacticMap();
    ASSERT_NE(screen, nullptr);
    screen->selectQuadrant(far);
    screen->onDialogResult(kQuadrantMapPanelDialog, 1);
    ASSERT_EQ(storedSteps(), 2);
    // A neighbour's course would be a single step, so finding 2 steps afterwards shows that the
    // first course was neither replaced nor cleared.
    screen->selectQuadrant(quadrantAt(2));
    screen->onDialogResult(kQuadrantMapPanelDialog, -1);
    EXPECT_EQ(storedSteps(), 2);
    EXPECT_EQ(screen->getSelectedQuadrantId(), -1);
}

TEST_F(GalacticMapTest, AFlashGoesOnlyToATileOnTheMap) {
    KVQuadrantMap* screen = openGalacticMap();
    ASSERT_NE(screen, nullptr);
    engine::CCTMXTiledMap* tiles = screen->getTiledMap();
    // A flash is added as a child of the tile map, so the child count tells whether one was made.
    const unsigned int before = tiles->getChildrenCount();
    screen->highlightTile(engine::CCPoint(-1, -1), true);
    EXPECT_EQ(tiles->getChildrenCount(), before);
    screen->highlightTile(screen->getCurrentTile(), true);
    EXPECT_EQ(tiles->getChildrenCount(), before + 1);
    // No quadrant is expected under this id, so the hook has no tile to go to and answers with a
    // toast that names the id.
    screen->overlayHook(99999);
    EXPECT_EQ(toastText(screen), "Could not locate valid Quadrant 99999");
}

TEST_F(GalacticMapTest, TheGateJumpResolvesOnceAndEntersTheFarQuadrant) {
    KVGateJump* jump = openGateJump();
    ASSERT_NE(jump, nullptr);
    KVEGameShipModel* ship = map->getShipSprite()->getShip();
    // The values are copied before the jump, because performJump changes the ship, the turn and
    // the score in place.
    const int fuel = ship->getFuel();
    const int turn = map->getGameData()->getTurn();
    const int jumps = map->getGameDb()->readGameScore(2)->getScoreValue();
    const int destination = jump->getDestinationQuadrant()->getId();
    jump->performJump();
    EXPECT_TRUE(jump->isJumped());
    // This game's enterQuadrant only records the id, so the check proves that the jump asked for
    // the right quadrant.
    EXPECT_EQ(map->enteredQuadrant, destination);
    EXPECT_LT(ship->getFuel(), fuel + 1);
    // The jump takes at least half the gate's length in turns, so a gate of length 8 moves the
    // turn on by 4 or more.
    EXPECT_GE(map->getGameData()->getTurn(), turn + jump->getGate()->getLength() / 2);
    EXPECT_EQ(map->getGameDb()->readGameScore(2)->getScoreValue(), jumps + 1);
    const std::vector<std::string> texts = jump->getResultTexts();
    ASSERT_FALSE(texts.empty());
    // The fuel used and the time taken stand centred in the result panel,
    // each icon and its words as one.
    for (const std::string& prefix : {std::string("Used "), std::string("Jump took ")}) {
        // With position 0, rfind can match only at the very start, which makes this a prefix test.
        // The words after the prefix vary with the jump.
        const auto fact = std::find_if(texts.begin(), texts.end(),
                                       [&](const std::string& text) { return text.rfind(prefix, 0) == 0; });
        ASSERT_NE(fact, texts.end()) << prefix;
        engine::CCLabelBMFont* words = findLabel(jump, *fact);
        ASSERT_NE(words, nullptr) << *fact;
        engine::CCNode* row = words->getParent();
        // The icon is a sibling of its label and carries the next tag up.
        engine::CCNode* icon = row->getChildByTag(words->getTag() + 1);
        ASSERT_NE(icon, nullptr);
        // Content size leaves out the label's own scale, so it is multiplied in. The icon's x is
        // the left end of the pair and this is the right end: with ends at 40 and 160 in a row 200
        // wide, the middle is 100, as it should be.
        const float right = words->getPositionX() + words->getContentSize().width * words->getScaleX();
        EXPECT_NEAR((icon->getPositionX() + right) / 2, row->getContentSize().width / 2, 1) << *fact;
    }
    // Set back to none, since a second entry into the same quadrant would otherwise go unnoticed.
    map->enteredQuadrant = -1;
    jump->performJump();
    EXPECT_EQ(map->enteredQuadrant, -1) << "a second press does nothing";
    EXPECT_EQ(map->getGameDb()->readGameScore(2)->getScoreValue(), jumps + 1);
}

TEST_F(GalacticMapTest, WithoutEnoughFuelTheJumpIsAnEmergencyThatUsesWhatIsLeft) {
    KVEGameShipModel* ship = map->getShipSprite()->getShip();
    const int cost = map->getShipSprite()->getComponentSummary()->getJumpCost();
    // A cost above 1 leaves some fuel after the next line, so using up what is left differs from
    // using nothing.
    ASSERT_GT(cost, 1);
    // One unit short, for example 4 for a cost of 5. It is set before the jump opens, because the
    // emergency and the briefing already show before the jump is resolved.
    ship->setFuel(cost - 1);
    KVGateJump* jump = openGateJump();
    ASSERT_NE(jump, nullptr);
    EXPECT_TRUE(jump->isEmergency());
    const std::vector<std::string>& briefing = jump->getBriefingTexts();
    EXPECT_NE(std::find(briefing.begin(), briefing.end(), rowFormat("Not Enough Fuel (%d)", cost)), briefing.end());
    const KVGateJumpOutcome outcome = jump->resolveJump();
    EXPECT_EQ(outcome.fuelUsed, cost - 1);
    EXPECT_EQ(ship->getFuel(), 0);
    // An emergency adds at least five times the gate's length, so a gate of length 10 costs 50 or
    // more in extra time.
    EXPECT_GE(outcome.extraTime, 5 * jump->getGate()->getLength());
}

TEST_F(GalacticMapTest, NoGateThatWayOpensNoJump) {
    // Calls create directly, because openGateJump picks a direction itself and would record the
    // expected null as a failure.
    EXPECT_EQ(KVGateJump::create(99, map.get()), nullptr);
}

}  // namespace
