// A walking figure on a small fake tile map: it follows a tile path one tile
// per step, stops in place when a tile is refused, stops after the move
// under way when told to, and tells the map each time its walk ends.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCArray.h"
#include "engine/CCPointArray.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spAnimationState.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spTrackEntry.h"
#include "rules/activity/KVERegionMap.h"
#include "rules/path/KVEShortestPathStep.h"
#include "ui/widgets/KVECharacterSprite.h"

namespace {

using engine::CCPoint;

// Walks a test figure over a fake tile map, advancing time by hand and checking both the figure's
// logical tile and its node's position on screen. walkPath takes a linked path, and the figure
// asks tryEnterTile for each tile, which in turn asks the map whether the tile is open. When a
// walk ends, the figure's own hook runs first and the map's spriteArrived after it. The map and
// the figure record these calls, so the tests can check their order and number.
constexpr float kTile = 32;

// A 6 x 6 grid of 32-point tiles; some tiles are closed.
class FakeMap : public KVERegionMap {
public:
    void resumeActionQueue() override {}
    void pauseActionQueue() override {}
    // Refusing here does not hold the test figure back, because its tryEnterTile decides through
    // isWalkableTile instead.
    bool canSpriteEnter(const CCPoint&, int) override { return false; }
    int gridQueryHook() override { return 0; }
    void gridNoticeHook() override {}
    void gridSpareHook() override {}
    void centerMapOn(const CCPoint&, bool, bool) override {}
    // Answers the centre of the tile, not its corner: tile (2, 1) is at 2 * 32 + 16 = 80 across
    // and 48 up.
    CCPoint tileToPosition(const CCPoint& tile) override {
        return CCPoint(tile.x * kTile + kTile / 2, tile.y * kTile + kTile / 2);
    }
    // Notes the flag before deciding, so refused tiles are recorded too. Valid coordinates run
    // from 0 to 5 on both axes, and the range is tested on the floats before key() truncates them.
    bool isTileWithinMap(const CCPoint& tile, bool ignoreLayers) override {
        askedIgnoringLayers.push_back(ignoreLayers);
        return tile.x >= 0 && tile.y >= 0 && tile.x < 6 && tile.y < 6 && closed.count(key(tile)) == 0;
    }
    // Looks only one tile along x and one along y, never back, which keeps the expected lists
    // short. Each call also adds two entries to askedIgnoringLayers.
    engine::CCPointArray* passableNeighbours(const CCPoint& tile) override {
        engine::CCPointArray* around = engine::CCPointArray::create();
        for (const CCPoint& next : {CCPoint(tile.x + 1, tile.y), CCPoint(tile.x, tile.y + 1)}) {
            if (isTileWithinMap(next, false)) around->addControlPoint(next);
        }
        return around;
    }
    void spriteArrived(const CCPoint&, int) override { ++stops; }

    static std::pair<int, int> key(const CCPoint& tile) { return {static_cast<int>(tile.x), static_cast<int>(tile.y)}; }

    // Tiles the map refuses, by whole coordinates.
    std::set<std::pair<int, int>> closed;
    std::vector<bool> askedIgnoringLayers;
    int stops = 0;
};

// A figure that takes any tile the map lets it enter.
class TestFigure : public KVECharacterSprite {
public:
    // The new figure belongs to the autorelease pool, so a caller that needs it longer must retain
    // it, as SetUp does.
    static TestFigure* create() {
        auto* figure = new TestFigure();
        figure->init();
        figure->autorelease();
        return figure;
    }
    int canWalk() override { return walkAllowed; }
    // The id is recorded before the test, so a refused request counts as asked but not as entered.
    // An accepted tile becomes the figure's tile at once, while its node is still on the way
    // there; a refused one leaves the tile as it was.
    bool tryEnterTile(const CCPoint& tile, int spriteId) override {
        askedIds.push_back(spriteId);
        if (!isWalkableTile(tile)) return false;
        setTileX(static_cast<int>(tile.x));
        setTileY(static_cast<int>(tile.y));
        entered.push_back(FakeMap::key(tile));
        return true;
    }
    // Storing the map's count at this moment shows the order of the two notices: 0 for a first
    // walk means the map had not been told yet. The cast requires that the figure's map is a
    // FakeMap.
    void onWalkEnded() override { endedWhileMapStops.push_back(static_cast<FakeMap*>(getMap())->stops); }

    int walkAllowed = 1;
    std::vector<int> askedIds;
    std::vector<std::pair<int, int>> entered;
    std::vector<int> endedWhileMapStops;  // the map's stop count at each end
};

class KVEBaseSpriteTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The smallest skeleton the tests need: one bone and the two animations whose names they
        // compare.
        data.bones.push_back(std::make_unique<spine::spBoneData>());
        data.bones.back()->name = "root";
        data.animations.push_back(std::make_unique<spine::spAnimation>("Walk", 1.0f));
        data.animations.push_back(std::make_unique<spine::spAnimation>("Stand", 1.0f));
        node = spine::SkeletonAnimation::createWithData(&data);
        ASSERT_NE(node, nullptr);
        // Starting on "Walk" lets a test tell a stop that switches to "Stand" from one that leaves
        // the animation alone.
        node->setAnimation(0, "Walk", true);
        show(node);
        figure = TestFigure::create();
        figure->retain();
        figure->setMap(&map);
        figure->setNode(node);
        figure->setSpriteId(7);
        placeAt(1, 1);
    }

    void TearDown() override {
        figure->release();
        UiTest::TearDown();
    }

    // The logical tile and the node's position are separate state, so both must be set for a walk
    // to start from the right place.
    void placeAt(int x, int y) {
        figure->setTileX(x);
        figure->setTileY(y);
        node->setPosition(map.tileToPosition(CCPoint(static_cast<float>(x), static_cast<float>(y))));
    }

    // A path from the figure's tile through the tiles, as the search links it.
    KVEShortestPathStep* pathThrough(const std::vector<std::pair<int, int>>& tiles) {
        // The path begins with the tile the figure holds now, which is not counted in its length.
        // Each later step points back to the one before, and the last is returned: {2, 1}, {3, 1}
        // from (1, 1) gives (3, 1), whose parents are (2, 1) and then (1, 1).
        KVEShortestPathStep* step = KVEShortestPathStep::create(
            CCPoint(static_cast<float>(figure->getTileX()), static_cast<float>(figure->getTileY())));
        for (const auto& tile : tiles) {
            KVEShortestPathStep* next =
                KVEShortestPathStep::create(CCPoint(static_cast<float>(tile.first), static_cast<float>(tile.second)));
            next->setParent(step);
            step = next;
        }
        return step;
    }

    std::string animation() {
        spine::spTrackEntry* entry = node->getCurrent(0);
        return entry != nullptr && entry->animation != nullptr ? entry->animation->getName() : "";
    }

    void expectNodeOnTile(int x, int y) {
        const CCPoint at = node->getPosition();
        const CCPoint want = map.tileToPosition(CCPoint(static_cast<float>(x), static_cast<float>(y)));
        EXPECT_NEAR(at.x, want.x, 0.01) << "tile " << x << "," << y;
        EXPECT_NEAR(at.y, want.y, 0.01) << "tile " << x << "," << y;
    }

    spine::spSkeletonData data;
    spine::SkeletonAnimation* node = nullptr;
    FakeMap map;
    TestFigure* figure = nullptr;
};

TEST_F(KVEBaseSpriteTest, OneStepTakesAStepDurationAndEndsTheWalk) {
    figure->walkPath(pathThrough({{2, 1}}));
    EXPECT_TRUE(figure->isMoving());
    EXPECT_TRUE(figure->getWalkStarted());
    EXPECT_EQ(figure->getPathLength(), 1);
    // The walk begins on the next frame.
    EXPECT_TRUE(figure->entered.empty());
    frame();
    EXPECT_EQ(figure->entered.size(), 1u);
    // A step lasts 0.336 seconds by default, so after 0.3 the node is still short of the tile, and
    // the next 0.1 completes the move.
    advance(0.3f);
    EXPECT_TRUE(figure->isMoving());
    EXPECT_LT(node->getPosition().x, map.tileToPosition(CCPoint(2, 1)).x);
    advance(0.1f);
    expectNodeOnTile(2, 1);
    EXPECT_FALSE(figure->isMoving());
    EXPECT_EQ(map.stops, 1);
    EXPECT_EQ(figure->endedWhileMapStops, std::vector<int>{0});
    EXPECT_EQ(animation(), "Walk");
}

TEST_F(KVEBaseSpriteTest, FollowsThePathInOrderAndAsksWithItsId) {
    const std::vector<std::pair<int, int>> tiles = {{2, 1}, {3, 1}, {3, 2}, {3, 3}};
    figure->walkPath(pathThrough(tiles));
    EXPECT_EQ(figure->getPathLength(), 4);
    EXPECT_EQ(figure->getPath()->count(), 4u);
    // Four default steps take 1.344 seconds; the extra 0.1 leaves room for the frame on which the
    // walk begins.
    advance(4 * 0.336f + 0.1f);
    EXPECT_EQ(figure->entered, tiles);
    EXPECT_EQ(figure->askedIds, std::vector<int>(4, 7));
    expectNodeOnTile(3, 3);
    EXPECT_EQ(figure->getPath()->count(), 0u);
    EXPECT_FALSE(figure->isMoving());
    EXPECT_EQ(map.stops, 1);
    EXPECT_EQ(figure->getTilePosition().x, 3);
    EXPECT_EQ(figure->getTilePosition().y, 3);
}

TEST_F(KVEBaseSpriteTest, ARefusedTileStopsTheFigureWhereItStandsPlayingStand) {
    map.closed.insert({3, 1});
    // A duration other than the default makes it visible below that the stop restores the default.
    figure->setStepDuration(0.2f);
    figure->walkPath(pathThrough({{2, 1}, {3, 1}, {4, 1}}));
    advance(1.5f);
    EXPECT_EQ(figure->entered, (std::vector<std::pair<int, int>>{{2, 1}}));
    expectNodeOnTile(2, 1);
    EXPECT_EQ(animation(), "Stand");
    EXPECT_EQ(figure->getPath()->count(), 0u);
    EXPECT_FALSE(figure->isMoving());
    EXPECT_FLOAT_EQ(figure->getStepDuration(), figure->defaultStepDuration());
    EXPECT_EQ(map.stops, 1);
    EXPECT_EQ(figure->endedWhileMapStops.size(), 1u);
}

TEST_F(KVEBaseSpriteTest, ClearingKeepWalkingStopsAfterTheMoveUnderWayWithoutStand) {
    figure->walkPath(pathThrough({{2, 1}, {3, 1}, {4, 1}}));
    frame();
    advance(0.1f);
    // The figure is between (1, 1) and (2, 1) here: it must finish that move but never enter (3,
    // 1).
    figure->setKeepWalking(false);
    advance(1.0f);
    EXPECT_EQ(figure->entered, (std::vector<std::pair<int, int>>{{2, 1}}));
    expectNodeOnTile(2, 1);
    EXPECT_EQ(animation(), "Walk");
    EXPECT_FALSE(figure->isMoving());
    EXPECT_EQ(map.stops, 1);
}

TEST_F(KVEBaseSpriteTest, AFigureThatMayNotWalkEndsAtOnce) {
    figure->walkAllowed = 0;
    figure->walkPath(pathThrough({{2, 1}}));
    advance(0.5f);
    EXPECT_TRUE(figure->entered.empty());
    expectNodeOnTile(1, 1);
    EXPECT_FALSE(figure->isMoving());
    // The map is told of the end even though no tile was entered, so whoever waits for the walk is
    // not left waiting.
    EXPECT_EQ(map.stops, 1);
}

TEST_F(KVEBaseSpriteTest, ANewWalkTakesOverFromOneUnderWay) {
    figure->walkPath(pathThrough({{2, 1}, {3, 1}, {4, 1}}));
    frame();
    advance(0.2f);
    // Half-way to (2, 1), which it has taken: send it upwards from there.
    figure->walkPath(pathThrough({{2, 2}, {2, 3}}));
    advance(2.0f);
    // The rest of the first path, (3, 1) and (4, 1), is dropped. The second path starts from (2,
    // 1), since the figure held that tile already.
    EXPECT_EQ(figure->entered, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 3}}));
    expectNodeOnTile(2, 3);
    // Two walks but one stop: the walk that was replaced does not report an end of its own.
    EXPECT_EQ(map.stops, 1);
}

TEST_F(KVEBaseSpriteTest, DistancesBetweenPointsAndSteps) {
    struct Case {
        CCPoint a, b;
        float squared;
        int steps;
    };
    // The expected steps are the straight-line distance rounded up: the root of 2 gives 2, the
    // root of 5 gives 3 and the root of 25 exactly 5. Counting along the axes would give 7 for (3,
    // 4).
    const Case cases[] = {
        {CCPoint(0, 0), CCPoint(1, 1), 2, 2},
        {CCPoint(0, 0), CCPoint(3, 4), 25, 5},
        {CCPoint(2, 5), CCPoint(0, 4), 5, 3},
        {CCPoint(1, 1), CCPoint(1, 1), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(figure->squaredDistance(c.a, c.b), c.squared);
        EXPECT_EQ(figure->stepDistance(KVEShortestPathStep::create(c.a), KVEShortestPathStep::create(c.b)), c.steps);
    }
}

TEST_F(KVEBaseSpriteTest, TileTestsAskTheMapWithItsExclusionSets) {
    map.closed.insert({2, 2});
    EXPECT_TRUE(figure->isWalkableTile(CCPoint(1, 2)));
    EXPECT_FALSE(figure->isWalkableTile(CCPoint(2, 2)));
    EXPECT_FALSE(figure->isWalkableTile(CCPoint(6, 0)));
    // Checked before the neighbours are asked for, as that call would add more entries. The
    // refused tiles are among the three.
    EXPECT_EQ(map.askedIgnoringLayers, std::vector<bool>(3, false));
    engine::CCPointArray* around = figure->walkableNeighbours(CCPoint(1, 2));
    ASSERT_NE(around, nullptr);
    // From (1, 2) the map offers (2, 2), which is closed, and (1, 3), so one is left.
    ASSERT_EQ(around->count(), 1u);
    EXPECT_EQ(around->getControlPointAtIndex(0).y, 3);
}

TEST_F(KVEBaseSpriteTest, StartsOffTheMapWithEmptyListsAndNamesItsClass) {
    TestFigure* fresh = TestFigure::create();
    EXPECT_EQ(fresh->getTileX(), -1);
    EXPECT_EQ(fresh->getSpriteId(), -1);
    EXPECT_EQ(fresh->getUserValue(), 25);
    EXPECT_FALSE(fresh->isMoving());
    EXPECT_FLOAT_EQ(fresh->getStepDuration(), 0.336f);
    // The path list exists before any walk, so its count can be read on a new figure.
    ASSERT_NE(fresh->getPath(), nullptr);
    EXPECT_EQ(fresh->getUserListA()->count(), 0u);
    // The test's subclass does not override the name, so its parent's is answered.
    EXPECT_EQ(fresh->className(), "KVECharacterSprite");
    figure->hide();
    EXPECT_FALSE(node->isVisible());
}

}  // namespace
