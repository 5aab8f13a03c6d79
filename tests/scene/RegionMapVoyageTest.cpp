// The voyage as a player watches it on a launched captain's region map: the
// ship turns its nose to every heading it flies and rests so; an arrival
// in open space leaves no waypoint behind in the HUD or on the ship; the
// camera keeps a short map between the HUD's bars while it follows the
// ship, and follows only once a glide has ended; the system menu opened
// during a flight stops the ship for its save and the voyage goes on when
// the menu closes.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RegionMapStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXTiledMap.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVScreens.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spBone.h"
#include "tests/support/NodeSearch.h"

using engine::CCPoint;

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kNoseSlack = 5;

class RegionMapVoyageTest : public RegionMapStage {
protected:
    // The map opened with no ship met on the way (a hostile index of 0
    // keeps them away) and full tanks (no leg waits for a question about
    // its fuel), so every leg flies to its end.
    void openQuietMap() {
        ASSERT_NO_FATAL_FAILURE(openMap());
        map->getGameData()->setHostileIndex(0);
        fillTanks();
    }
    void fillTanks() { ship()->getShip()->setFuel(ship()->getShip()->getFuelMax()); }
    // A tile with no world or gate within radius tiles, inside the map by as
    // much, so taps around it are not drawn to a world.
    CCPoint openSpace(int radius) {
        const engine::CCSize size = map->getTileMap()->getMapSize();
        for (int y = radius; y < static_cast<int>(size.height) - radius; ++y) {
            for (int x = radius; x < static_cast<int>(size.width) - radius; ++x) {
                if (clearAround(x, y, radius)) {
                    return CCPoint(static_cast<float>(x), static_cast<float>(y));
                }
            }
        }
        ADD_FAILURE() << "no open space on the map";
        return shipTile();
    }
    // Nor a world's name there, where a tap means the world.
    bool clearAround(int x, int y, int radius) {
        const std::vector<engine::CCLabelBMFont*> names = childrenOf<engine::CCLabelBMFont>(map->getMarksLayer());
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const CCPoint t(static_cast<float>(x + dx), static_cast<float>(y + dy));
                if (map->getWorldLayer()->tileGIDAt(t) != 0 || map->getGateLayer()->tileGIDAt(t) != 0) {
                    return false;
                }
                for (engine::CCLabelBMFont* name : names) {
                    if (name->boundingBox().containsPoint(map->tileToPosition(t))) return false;
                }
            }
        }
        return true;
    }
    void flyTo(const CCPoint& tile) {
        tapTile(tile);
        flyUntilStopped();
        ASSERT_EQ(shipTile().x, tile.x);
        ASSERT_EQ(shipTile().y, tile.y);
        letQueueRunOut();
        fillTanks();
    }
    CCPoint onScreen(const CCPoint& tile) { return map->getTileMap()->convertToWorldSpace(map->tileToPosition(tile)); }
    // Where the ship's picture points its nose on screen, in degrees
    // anticlockwise from +x: from the hull's own bone to its nose bone,
    // which sits at the hull's tip a few degrees off its axis (kNoseSlack).
    float noseOnScreen() {
        spine::SkeletonAnimation* node = ship()->getNode();
        spine::spBone* hull = node->findBone("ship");
        spine::spBone* nose = node->findBone("bone2");
        const CCPoint from = node->convertToWorldSpace(CCPoint(hull->worldX, hull->worldY));
        const CCPoint to = node->convertToWorldSpace(CCPoint(nose->worldX, nose->worldY));
        return std::atan2(to.y - from.y, to.x - from.x) * kDegrees;
    }
    // The map's foot and top on screen.
    float mapFoot() { return map->getTileMap()->convertToWorldSpace(CCPoint(0, 0)).y; }
    float mapTop() {
        return map->getTileMap()->convertToWorldSpace(CCPoint(0, map->getTileMap()->getContentSize().height)).y;
    }
    std::string rangeText() { return map->getHud()->getHudBar()->getRangeLabel()->getString(); }
    // The tiles of the map's worlds.
    std::vector<CCPoint> worldTiles() {
        std::vector<CCPoint> tiles;
        const engine::CCSize size = map->getTileMap()->getMapSize();
        for (int y = 0; y < static_cast<int>(size.height); ++y) {
            for (int x = 0; x < static_cast<int>(size.width); ++x) {
                const CCPoint t(static_cast<float>(x), static_cast<float>(y));
                if (map->getWorldLayer()->tileGIDAt(t) != 0) tiles.push_back(t);
            }
        }
        return tiles;
    }
    CCPoint shipOnScreen() {
        return ship()->getNode()->getParent()->convertToWorldSpace(ship()->getNode()->getPosition());
    }
    // Whether the window point lies in the band between the HUD's bars.
    bool inBand(const CCPoint& at) {
        return at.x >= 0 && at.x <= windowSize().width && at.y >= kHudBottom - 0.5f &&
               at.y <= windowSize().height - kHudTop + 0.5f;
    }
};

// The difference of two angles in degrees, folded into -180 .. 180.
float turnBetween(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

struct Heading {
    const char* name;
    int dx;
    int dy;  // tile rows count down
};

// Round an octagon: the eight headings in turn bring the ship back to its
// start.
const Heading kHeadings[] = {{"east", 1, 0},  {"north-east", 1, -1}, {"north", 0, -1}, {"north-west", -1, -1},
                             {"west", -1, 0}, {"south-west", -1, 1}, {"south", 0, 1},  {"south-east", 1, 1}};

}  // namespace

TEST_F(RegionMapVoyageTest, TheShipLeadsWithItsNoseAtEveryHeadingAndRestsSo) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    ASSERT_NE(ship()->getNode(), nullptr);
    map->setMapSpeedDouble(true);  // the turn takes 0.2 s, a leg of 3 tiles 1 s
    ASSERT_NO_FATAL_FAILURE(flyTo(openSpace(6)));
    float lastHeading = 0;
    for (const Heading& heading : kHeadings) {
        const CCPoint from = shipTile();
        const CCPoint to(from.x + 3 * heading.dx, from.y + 3 * heading.dy);
        const CCPoint a = onScreen(from);
        const CCPoint b = onScreen(to);
        lastHeading = std::atan2(b.y - a.y, b.x - a.x) * kDegrees;
        tapTile(to);
        advance(0.6f);
        ASSERT_TRUE(ship()->isMoving()) << heading.name;
        EXPECT_NEAR(turnBetween(noseOnScreen(), lastHeading), 0, kNoseSlack) << "flying " << heading.name;
        ASSERT_NO_FATAL_FAILURE(flyUntilStopped());
        EXPECT_NEAR(turnBetween(noseOnScreen(), lastHeading), 0, kNoseSlack) << "at rest after flying " << heading.name;
        letQueueRunOut();
        fillTanks();
    }
    // The ship loaded again from its row faces where it last flew.
    map->readyPlayerSprite(true);
    advance(0.1f);
    EXPECT_NEAR(turnBetween(noseOnScreen(), lastHeading), 0, kNoseSlack) << "loaded again";
}

// The reached destination is cleared before the HUD tells the distance to
// it, and with no route left the marker leaves the ship.
TEST_F(RegionMapVoyageTest, AnArrivalInOpenSpaceLeavesNoWaypointBehind) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    ASSERT_NE(map->getHud(), nullptr);
    const CCPoint target = openTileAway(6);
    tapTile(target);
    EXPECT_TRUE(map->getWaypointMarker()->isVisible());
    flyUntilStopped();
    ASSERT_EQ(shipTile().x, target.x);
    EXPECT_EQ(rangeText().find("to Waypoint"), std::string::npos) << rangeText();
    EXPECT_FALSE(map->getWaypointMarker()->isVisible()) << "the marker stays on the ship";
    EXPECT_EQ(ship()->getShip()->getDestTileX(), -1);
}

// Travel with no course set says so and how to plot one, instead of doing
// nothing a player can see.
TEST_F(RegionMapVoyageTest, TravelWithNoCourseSaysHowToPlotOne) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    ASSERT_NE(map->getHud(), nullptr);
    ASSERT_EQ(ship()->getShip()->getDestTileX(), -1);
    map->travelOrder();
    advance(0.5f);
    EXPECT_FALSE(ship()->isMoving());
    EXPECT_EQ(map->getHud()->getLastRemark().rfind("No course is set.", 0), 0u) << map->getHud()->getLastRemark();
}

// A map shorter than the space between the HUD's bars stays between them
// while the camera follows a ship flying the map's height, and after. A
// camera gliding somewhere follows only once it is there.
TEST_F(RegionMapVoyageTest, TheCameraKeepsAShortMapBetweenTheBarsWhileItFollowsTheShip) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->setFollowShip(false);
    map->centerMapOn(map->tileToPosition(openTileAway(8)), false, true);
    EXPECT_TRUE(map->isMapScrolling());
    EXPECT_FALSE(map->isFollowShip()) << "the camera follows before it has glided there";
    advance(0.8f);
    EXPECT_FALSE(map->isMapScrolling());
    EXPECT_TRUE(map->isFollowShip()) << "the glide has ended";

    const float window = windowSize().height;
    const float between = window - kHudTop - kHudBottom;
    const float shortScale = between * 0.9f / map->getTileMap()->getContentSize().height;
    map->setScale(std::min(map->getScale(), shortScale));
    const engine::CCSize size = map->getTileMap()->getMapSize();
    // A column from near the top of the map to near its foot.
    CCPoint top;
    CCPoint foot;
    bool found = false;
    for (int x = 2; x < static_cast<int>(size.width) - 2 && !found; ++x) {
        top = CCPoint(static_cast<float>(x), 2);
        foot = CCPoint(static_cast<float>(x), size.height - 3);
        found = clearAround(x, 2, 1) && clearAround(x, static_cast<int>(size.height) - 3, 1);
    }
    ASSERT_TRUE(found);
    map->setMapSpeedDouble(true);
    ASSERT_NO_FATAL_FAILURE(flyTo(top));
    map->centerMapOn(map->tileToPosition(top), true, false);
    tapTile(foot);
    for (int i = 0; i < 40 && ship()->isMoving(); ++i) {
        advance(0.5f);
        EXPECT_GE(mapFoot(), kHudBottom - 1) << "under the bottom bar while flying";
        EXPECT_LE(mapTop(), window - kHudTop + 1) << "under the top bar while flying";
    }
    ASSERT_FALSE(ship()->isMoving());
    advance(0.5f);
    EXPECT_GE(mapFoot(), kHudBottom - 1) << "under the bottom bar after the voyage";
    EXPECT_LE(mapTop(), window - kHudTop + 1) << "under the top bar after the voyage";
}

// A map that fits the window whole stands in the middle of the band between
// the HUD's bars, and of the window's width, with the camera on a world at
// any corner of it: after a flight to a world at the map's edge the map does
// not sit against one bar with black across the rest of the screen.
TEST_F(RegionMapVoyageTest, AMapThatFitsStandsInTheMiddleWhereverTheShipIs) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->getHud()->overlayClosed();
    const engine::CCSize window = windowSize();
    const float between = window.height - kHudTop - kHudBottom;
    const float fitScale = between * 0.9f / map->getTileMap()->getContentSize().height;
    map->setScale(std::min(map->getScale(), fitScale));
    const engine::CCSize size = map->getTileMap()->getMapSize();
    const float right = size.width - 1;
    const float foot = size.height - 1;
    for (const CCPoint& tile : {CCPoint(0, 0), CCPoint(right, 0), CCPoint(0, foot), CCPoint(right, foot)}) {
        SCOPED_TRACE(testing::Message() << "camera on tile " << tile.x << "," << tile.y);
        map->centerMapOn(map->tileToPosition(tile), true, false);
        EXPECT_NEAR(mapFoot() - kHudBottom, window.height - kHudTop - mapTop(), 1.0f);
        const float left = map->getTileMap()->convertToWorldSpace(CCPoint(0, 0)).x;
        const float far = map->getTileMap()->convertToWorldSpace(map->getTileMap()->getContentSize()).x;
        if (far - left <= window.width) {
            EXPECT_NEAR(left, window.width - far, 1.0f);
        }
    }
}

// A map larger than the band between the HUD's bars (zoomed in) keeps the
// ship in the middle only as far as the map's edges let it: with the camera
// on a world at any corner, its top and foot stop at the bars (taller than
// the window too, so the worlds at its edges come out from under them) and
// its sides at the window's (or it stands in the window's middle where
// narrower), where after a flight to a world at the map's top a third of
// the screen under the bar was black; on a world in its middle the ship is
// centred.
TEST_F(RegionMapVoyageTest, AMapLargerThanTheBandStopsAtItsEdgesWhereverTheShipIs) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->getHud()->overlayClosed();
    const engine::CCSize window = windowSize();
    const engine::CCSize size = map->getTileMap()->getMapSize();
    const float right = size.width - 1;
    const float foot = size.height - 1;
    const CCPoint middle(std::floor(size.width / 2), std::floor(size.height / 2));
    // Taller than the band only, then larger than the window both ways.
    for (const float scale : {1.0f, 1.5f}) {
        map->setScale(scale);
        ASSERT_GT(map->getTileMap()->getContentSize().height * scale, window.height - kHudTop - kHudBottom);
        for (const CCPoint& tile : {CCPoint(0, 0), CCPoint(right, 0), CCPoint(0, foot), CCPoint(right, foot)}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", camera on tile " << tile.x << "," << tile.y);
            map->centerMapOn(map->tileToPosition(tile), true, false);
            EXPECT_LE(mapFoot(), kHudBottom + 1) << "black over the bottom bar";
            EXPECT_GE(mapTop(), window.height - kHudTop - 1) << "black under the top bar";
            const float left = map->getTileMap()->convertToWorldSpace(CCPoint(0, 0)).x;
            const float far = map->getTileMap()->convertToWorldSpace(map->getTileMap()->getContentSize()).x;
            if (far - left <= window.width) {
                EXPECT_NEAR(left, window.width - far, 1.0f);
            } else {
                EXPECT_LE(left, 1) << "black at the left";
                EXPECT_GE(far, window.width - 1) << "black at the right";
            }
        }
        map->centerMapOn(map->tileToPosition(middle), true, false);
        EXPECT_NEAR(onScreen(middle).y, window.height / 2, 1.0f) << "scale " << scale;
    }
}

// A drag or a zoom takes a map larger than the window no further than its
// edges: dragged far up, down, left and right (and zoomed in and out on
// the way) it still covers the band between the HUD's bars and the
// window's width, where it was dragged off it, leaving the window black.
TEST_F(RegionMapVoyageTest, ADragOrAZoomKeepsALargeMapOverTheWindow) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->getHud()->overlayClosed();
    const engine::CCSize window = windowSize();
    map->setScale(1.0f);
    for (int i = 0; i < 3; ++i) map->zoomIn();
    const struct { float dx, dy; } drags[] = {{0, -60}, {0, 60}, {60, 0}, {-60, 0}};
    const CCPoint middle(window.width / 2, window.height / 2);
    for (const auto& drag : drags) {
        SCOPED_TRACE(testing::Message() << "dragged by " << drag.dx << "," << drag.dy << " a step");
        touchBegin(middle.x, middle.y);
        for (int step = 1; step <= 40; ++step) {
            touchMove(middle.x + drag.dx * static_cast<float>(step % 8),
                      middle.y + drag.dy * static_cast<float>(step % 8));
            frames(1);
            if (step % 8 == 7) {
                touchEnd(middle.x + drag.dx * 7, middle.y + drag.dy * 7);
                touchBegin(middle.x, middle.y);
            }
        }
        touchEnd(middle.x, middle.y);
        frames(10);
        map->zoomOut();
        map->zoomIn();
        EXPECT_LE(mapFoot(), kHudBottom + 1) << "black at the foot";
        EXPECT_GE(mapTop(), window.height - kHudTop - 1) << "black at the top";
        const float left = map->getTileMap()->convertToWorldSpace(CCPoint(0, 0)).x;
        const float far = map->getTileMap()->convertToWorldSpace(map->getTileMap()->getContentSize()).x;
        if (far - left <= window.width) {
            EXPECT_NEAR(left, window.width - far, 1.0f) << "a narrow map off the middle";
        } else {
            EXPECT_LE(left, 1) << "black at the left";
            EXPECT_GE(far, window.width - 1) << "black at the right";
        }
    }
}

// Zoomed in, the map runs on under the HUD's bars, where a world's name
// was drawn under the bars' texts and pictures, half read. Wherever the
// camera stands every name drawn lies in the band between the bars, and
// the names put out of sight there show again once the map fits the band.
TEST_F(RegionMapVoyageTest, AZoomedMapDrawsNoWorldNameUnderTheBars) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->getHud()->overlayClosed();
    const float window = windowSize().height;
    const float fitting = map->getScale();
    const engine::CCSize size = map->getTileMap()->getMapSize();
    const std::vector<engine::CCLabelBMFont*> names = childrenOf<engine::CCLabelBMFont>(map->getMarksLayer());
    ASSERT_FALSE(names.empty());
    int hidden = 0;
    map->setScale(1.2f);
    for (const CCPoint& tile : {CCPoint(0, 0), CCPoint(size.width - 1, size.height - 1),
                                CCPoint(std::floor(size.width / 2), std::floor(size.height / 2))}) {
        map->centerMapOn(map->tileToPosition(tile), true, false);
        for (engine::CCLabelBMFont* name : names) {
            if (!name->isVisible()) {
                ++hidden;
                continue;
            }
            const engine::CCSize box = name->getContentSize();
            SCOPED_TRACE(testing::Message()
                         << "camera on tile " << tile.x << "," << tile.y << ": " << name->getString());
            EXPECT_GE(name->convertToWorldSpace(CCPoint(0, 0)).y, kHudBottom - 0.5f) << "under the bottom bar";
            EXPECT_LE(name->convertToWorldSpace(CCPoint(box.width, box.height)).y, window - kHudTop + 0.5f)
                << "under the top bar";
        }
    }
    EXPECT_GT(hidden, 0) << "the zoomed map's edges reach under the bars";
    map->setScale(fitting);
    map->centerMapOn(map->tileToPosition(CCPoint(0, 0)), true, false);
    for (engine::CCLabelBMFont* name : names) {
        EXPECT_TRUE(name->isVisible()) << name->getString() << " stays out of sight on the fitted map";
    }
}

// At the closest zoom the map runs on under the HUD's bars, where the
// worlds at its very top and foot kept their names out of sight until the
// player zoomed out: with the camera on each world in turn, every world's
// name shows.
TEST_F(RegionMapVoyageTest, AtTheClosestZoomEveryWorldsNameComesOutFromUnderTheBars) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->getHud()->overlayClosed();
    const std::vector<engine::CCLabelBMFont*> names = childrenOf<engine::CCLabelBMFont>(map->getMarksLayer());
    ASSERT_FALSE(names.empty());
    std::set<engine::CCLabelBMFont*> seen;
    map->setScale(1.2f);
    for (const CCPoint& tile : worldTiles()) {
        map->centerMapOn(map->tileToPosition(tile), true, false);
        for (engine::CCLabelBMFont* name : names) {
            if (name->isVisible()) seen.insert(name);
        }
    }
    for (engine::CCLabelBMFont* name : names) {
        EXPECT_EQ(seen.count(name), 1u) << name->getString() << " never comes out from under the bars";
    }
}

// A tap under a bar is the bar's: where a world's name lies hidden under
// it, the tap set a course to the world.
TEST_F(RegionMapVoyageTest, ATapUnderABarOnAHiddenNameSetsNoCourse) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->getHud()->overlayClosed();
    const std::vector<engine::CCLabelBMFont*> names = childrenOf<engine::CCLabelBMFont>(map->getMarksLayer());
    const engine::CCSize window = windowSize();
    map->setScale(1.2f);
    int tapped = 0;
    for (const CCPoint& tile : worldTiles()) {
        map->centerMapOn(map->tileToPosition(tile), true, false);
        for (engine::CCLabelBMFont* name : names) {
            if (name->isVisible()) continue;
            const engine::CCSize box = name->getContentSize();
            for (const float across : {0.2f, 0.5f, 0.8f}) {
                const CCPoint at = name->convertToWorldSpace(CCPoint(box.width * across, box.height / 2));
                const bool underBar = at.y > window.height - kHudTop || at.y < kHudBottom;
                if (!underBar || at.x < 0 || at.x > window.width || at.y < 0 || at.y > window.height) continue;
                SCOPED_TRACE(testing::Message() << "a tap at " << at.x << "," << at.y << " on " << name->getString());
                tap(at);
                ++tapped;
                ASSERT_FALSE(ship()->isMoving()) << "the ship flies to the hidden name's world";
                ASSERT_EQ(ship()->getShip()->getDestTileX(), -1) << "a course is set";
            }
        }
    }
    EXPECT_GT(tapped, 0) << "no hidden name lies under a bar";
}

// Nor is a tap on the part of a hidden name that reaches into the band
// between the bars its world's: it is a tap on the tile beneath.
TEST_F(RegionMapVoyageTest, ATapOnAHiddenNamesPartInTheBandIsATapOnTheTileBeneath) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->getHud()->overlayClosed();
    const std::vector<engine::CCLabelBMFont*> names = childrenOf<engine::CCLabelBMFont>(map->getMarksLayer());
    map->setScale(1.2f);
    const float tile = map->getTileMap()->getTileSize().width;
    for (const CCPoint& world : worldTiles()) {
        map->centerMapOn(map->tileToPosition(world), true, false);
        for (engine::CCLabelBMFont* name : names) {
            const engine::CCSize box = name->getContentSize();
            const CCPoint foot = name->convertToWorldSpace(CCPoint(box.width / 2, 2));
            const CCPoint head = name->convertToWorldSpace(CCPoint(box.width / 2, box.height - 2));
            const CCPoint at = inBand(foot) ? foot : head;
            if (name->isVisible() || !inBand(at)) continue;
            SCOPED_TRACE(testing::Message() << "a tap at " << at.x << "," << at.y << " on " << name->getString());
            // The map point tapped, before the camera follows the ship away.
            const CCPoint point = map->getTileMap()->convertToNodeSpace(at);
            tap(at);
            const CCPoint dest(static_cast<float>(ship()->getShip()->getDestTileX()),
                               static_cast<float>(ship()->getShip()->getDestTileY()));
            ASSERT_NE(dest.x, -1) << "no course";
            const CCPoint set = map->tileToPosition(dest);
            EXPECT_LT(std::hypot(set.x - point.x, set.y - point.y), tile * 1.5f)
                << "the course is set to the name's world";
            return;
        }
    }
    FAIL() << "no hidden name reaches into the band";
}

// The arrow keys take a zoomed map no further than the bars: held far each
// way, the map still covers the band between them and the window's width,
// where it was scrolled off the window, leaving it black.
TEST_F(RegionMapVoyageTest, TheArrowKeysTakeAZoomedMapNoFurtherThanItsEdges) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->getHud()->overlayClosed();
    const engine::CCSize window = windowSize();
    map->setScale(1.2f);
    map->centerMapOn(map->tileToPosition(shipTile()), true, false);
    for (const int key : {38, 40, 37, 39}) {  // up, down, left, right
        SCOPED_TRACE(testing::Message() << "key " << key << " held");
        for (int i = 0; i < 25; ++i) {
            map->keyPressed(key);
            advance(0.15f);
        }
        EXPECT_LE(mapFoot(), kHudBottom + 1) << "black at the foot";
        EXPECT_GE(mapTop(), window.height - kHudTop - 1) << "black at the top";
        const float left = map->getTileMap()->convertToWorldSpace(CCPoint(0, 0)).x;
        const float far = map->getTileMap()->convertToWorldSpace(map->getTileMap()->getContentSize()).x;
        if (far - left > window.width) {
            EXPECT_LE(left, 1) << "black at the left";
            EXPECT_GE(far, window.width - 1) << "black at the right";
        }
    }
}

// A zoom by the keys or the wheel zooms about the ship while it is in
// sight, where it zoomed about the window's middle and a ship near the
// map's edge left the view: with the ship at each world, zoomed from the
// fitted map all the way in and out again, it stays between the bars at
// every step; and above the middle of a map larger than the band, a step
// leaves it where it was.
TEST_F(RegionMapVoyageTest, AZoomKeepsTheShipInSightAndZoomsAboutIt) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->getHud()->overlayClosed();
    const float fitted = map->getScale();
    for (const CCPoint& tile : worldTiles()) {
        SCOPED_TRACE(testing::Message() << "the ship at tile " << tile.x << "," << tile.y);
        ship()->getNode()->setPosition(map->tileToPosition(tile));
        map->setScale(fitted);
        map->centerMapOn(map->tileToPosition(tile), true, false);
        for (int step = 0; step < 16; ++step) {
            map->zoomIn();
            EXPECT_TRUE(inBand(shipOnScreen())) << "zoomed in to " << map->getScale();
        }
        for (int step = 0; step < 24; ++step) {
            map->zoomOut();
            EXPECT_TRUE(inBand(shipOnScreen())) << "zoomed out to " << map->getScale();
        }
    }
    const engine::CCSize size = map->getTileMap()->getMapSize();
    const CCPoint middle(std::floor(size.width / 2), std::floor(size.height / 2));
    map->setScale(1.2f);
    map->centerMapOn(map->tileToPosition(middle), true, false);
    // Above the middle: the map, narrower than the window, stays in its
    // middle across.
    ship()->getNode()->setPosition(map->tileToPosition(CCPoint(middle.x, middle.y - 5)));
    const CCPoint before = shipOnScreen();
    ASSERT_TRUE(inBand(before));
    map->zoomOut();
    EXPECT_NEAR(shipOnScreen().y, before.y, 1.0f) << "a zoom out moves the ship";
    map->zoomIn();
    EXPECT_NEAR(shipOnScreen().y, before.y, 1.0f) << "a zoom in moves the ship";
}

// A pinch zooms about the point between the fingers, where it zoomed about
// the window's middle: the map point under that point stays under it.
TEST_F(RegionMapVoyageTest, APinchZoomsAboutThePointBetweenTheFingers) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    map->getHud()->overlayClosed();
    const engine::CCSize window = windowSize();
    map->setScale(1.0f);
    const engine::CCSize size = map->getTileMap()->getMapSize();
    map->centerMapOn(map->tileToPosition(CCPoint(std::floor(size.width / 2), std::floor(size.height / 2))), true,
                     false);
    const CCPoint between(window.width / 2 + 120, window.height / 2 + 90);
    const CCPoint held = map->getTileMap()->convertToNodeSpace(between);
    touchBegin(between.x - 40, between.y, 0);
    touchBegin(between.x + 40, between.y, 1);
    for (int step = 1; step <= 6; ++step) {
        touchMove(between.x - 40 - 8.0f * step, between.y, 0);
        touchMove(between.x + 40 + 8.0f * step, between.y, 1);
        frames(1);
    }
    touchEnd(between.x - 88, between.y, 0);
    touchEnd(between.x + 88, between.y, 1);
    ASSERT_GT(map->getScale(), 1.05f) << "the pinch zoomed in";
    // Up and down (the map, narrower than the window, stays in its middle
    // across).
    EXPECT_NEAR(map->getTileMap()->convertToWorldSpace(held).y, between.y, 1.0f);
}

// Escape during a flight opens the system menu: the ship stops where it is
// for the save, paying one step's fuel, and flies on to its destination
// once the menu has closed, or once a screen the menu opened has.
TEST_F(RegionMapVoyageTest, TheSystemMenuOpenedInFlightLeavesTheVoyageAsItWas) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    ASSERT_NE(map->getHud(), nullptr);
    engine::CCNode* menu = nullptr;
    KVScreens::install(
        KVScreenId::GameMenu,
        [&menu](const KVScreenArgs&) -> engine::CCNode* {
            menu = engine::CCLayer::create();
            return menu;
        },
        KVScreens::Show::ByMaker);
    for (const bool throughOptions : {false, true}) {
        SCOPED_TRACE(throughOptions ? "the menu opened the options" : "the menu closed");
        const CCPoint target = openTileAway(12);
        tapTile(target);
        advance(1.5f);
        ASSERT_TRUE(ship()->isMoving());
        const int turn = map->getGameData()->getTurn();
        const int fuel = ship()->getShip()->getFuel();
        backKey();
        EXPECT_FALSE(ship()->isMoving()) << "the ship stops for the save";
        EXPECT_EQ(map->getGameData()->getTurn(), turn) << "a stop for the menu is no aborted voyage";
        EXPECT_EQ(map->getHud()->getLastRemark().find("Navigation aborted."), std::string::npos);
        EXPECT_EQ(ship()->getShip()->getFuel(), std::max(0, fuel - ship()->getEngine()->getMapFuelCost()));
        EXPECT_EQ(committed("SELECT tileX FROM GameShip WHERE active = 1;"), ship()->getTileX());
        EXPECT_EQ(committed("SELECT destTileX FROM GameShip WHERE active = 1;"), static_cast<int>(target.x));
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->getParent(), map->getParent()) << "the menu shows over the map";
        advance(1.0f);
        EXPECT_FALSE(ship()->isMoving()) << "the ship waits while the menu shows";
        // The menu closes as its Continue does: it tells the map, then leaves.
        map->menuBoxClosed();
        menu->removeFromParent();
        menu = nullptr;
        if (throughOptions) {
            map->getHud()->setOverlayOpen(true, false);
            advance(1.0f);
            EXPECT_FALSE(ship()->isMoving()) << "the ship waits under the options";
            map->optionsClosed();
        }
        advance(0.5f);
        EXPECT_TRUE(ship()->isMoving()) << "the voyage goes on";
        flyUntilStopped();
        EXPECT_EQ(shipTile().x, target.x);
        EXPECT_EQ(shipTile().y, target.y);
    }
    KVScreens::uninstall(KVScreenId::GameMenu);
}

namespace {

// The question the map puts before a voyage short of fuel, or empty.
std::string fuelQuestion(KVRegionMapScene* map) {
    engine::CCNode* dialog = map->getDialogId() != 0 ? map->getDialogNode() : nullptr;
    for (engine::CCLabelBMFont* label : shownDescendantsOf<engine::CCLabelBMFont>(dialog)) {
        const std::string text = label->getString();
        if (text.find("Fly anyway?") != std::string::npos) return text;
    }
    return "";
}

enum class Answer { None, Yes, No, Back };

struct FuelCase {
    const char* name;
    int fuel;  // -1: the tanks full
    Answer answer;
    bool flies;
};

const FuelCase kFuelCases[] = {
    {"full tanks", -1, Answer::None, true},
    {"too little to get there, and yes", 1, Answer::Yes, true},
    {"too little to get there, and no", 1, Answer::No, false},
    {"too little to get there, and Back", 1, Answer::Back, false},
};

}  // namespace

// A voyage that would run the tanks dry on the way is asked about first:
// the ship waits for the answer, stays where it is on No or Back and sets
// off on Yes; with fuel enough nothing is asked.
TEST_F(RegionMapVoyageTest, AVoyageShortOfFuelIsAskedAboutFirst) {
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    for (const FuelCase& c : kFuelCases) {
        SCOPED_TRACE(c.name);
        if (c.fuel >= 0) ship()->getShip()->setFuel(c.fuel);
        const CCPoint start = shipTile();
        const CCPoint target = openTileAway(10);
        tapTile(target);
        const std::string question = fuelQuestion(map);
        EXPECT_EQ(!question.empty(), c.answer != Answer::None) << question;
        if (c.answer != Answer::None) {
            EXPECT_NE(question.find("run dry"), std::string::npos) << question;
            EXPECT_FALSE(ship()->isMoving()) << "the ship waits for the answer";
            advance(1.0f);
            EXPECT_FALSE(ship()->isMoving()) << "the ship waits for the answer";
        }
        if (c.answer == Answer::Yes) map->onDialogYes(nullptr);
        if (c.answer == Answer::No) map->onDialogNo(nullptr);
        if (c.answer == Answer::Back) backKey();
        EXPECT_EQ(map->getDialogId(), 0) << "the question is answered";
        EXPECT_EQ(ship()->isMoving(), c.flies);
        flyUntilStopped();
        const CCPoint end = c.flies ? target : start;
        EXPECT_EQ(shipTile().x, end.x);
        EXPECT_EQ(shipTile().y, end.y);
        fillTanks();
        letQueueRunOut();
    }
}

// Where no world of the quadrant sells fuel, any voyage leaves the ship
// unable to reach one, and the player is told so before it starts.
TEST_F(RegionMapVoyageTest, WhereNoWorldSellsFuelAVoyageIsAskedAbout) {
    changeGalaxy("UPDATE MapZone SET starportRating = 0;");
    ASSERT_NO_FATAL_FAILURE(openQuietMap());
    tapTile(openTileAway(4));
    EXPECT_NE(fuelQuestion(map).find("too little to reach any world here that sells you fuel"), std::string::npos)
        << fuelQuestion(map);
    EXPECT_FALSE(ship()->isMoving());
}
