// The rectangles a frame is redrawn in: whole points inside the window,
// near ones joined, far ones kept apart, never more than a few.
#include "engine/CCDamageRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace enginetest {
namespace {

using engine::CCDamageRegion;
using engine::CCRect;
using engine::CCSize;

const CCSize kRegionWindow(480, 320);
constexpr float kRegionPassArea = 400;  // a 20 x 20 square

struct DamageRegionCase {
    const char* name;
    std::vector<CCRect> damage;
    std::vector<CCRect> expected;
};

class CCDamageRegionJoinTest : public ::testing::TestWithParam<DamageRegionCase> {};

TEST_P(CCDamageRegionJoinTest, GivesTheExpectedRectangles) {
    CCDamageRegion region;
    for (const CCRect& rect : GetParam().damage) {
        region.add(rect, kRegionWindow);
    }
    region.join(kRegionPassArea);
    ASSERT_EQ(region.rects().size(), GetParam().expected.size());
    for (size_t i = 0; i < GetParam().expected.size(); ++i) {
        EXPECT_TRUE(region.rects()[i].equals(GetParam().expected[i]))
            << i << ": " << region.rects()[i].origin.x << ", " << region.rects()[i].origin.y << " "
            << region.rects()[i].size.width << " x " << region.rects()[i].size.height;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CCDamageRegionJoinTest,
    ::testing::Values(
        // Widened to whole points and a margin of two.
        DamageRegionCase{"whole", {CCRect(10.5f, 20.25f, 5, 5)}, {CCRect(8, 18, 10, 10)}},
        // Kept inside the window.
        DamageRegionCase{"edge", {CCRect(-10, 300, 30, 40)}, {CCRect(0, 298, 22, 22)}},
        DamageRegionCase{"outside", {CCRect(500, 10, 10, 10), CCRect(10, -50, 5, 20)}, {}},
        // Overlapping and touching ones become one.
        DamageRegionCase{"overlap", {CCRect(10, 10, 20, 20), CCRect(20, 20, 20, 20)}, {CCRect(8, 8, 34, 34)}},
        // Far apart ones stay apart.
        DamageRegionCase{"apart",
                         {CCRect(10, 10, 10, 10), CCRect(300, 200, 10, 10)},
                         {CCRect(8, 8, 14, 14), CCRect(298, 198, 14, 14)}},
        // A grown one reaches one it could not before.
        DamageRegionCase{
            "chain", {CCRect(10, 10, 10, 10), CCRect(60, 10, 10, 10), CCRect(30, 10, 10, 10)}, {CCRect(8, 8, 64, 14)}}),
    [](const ::testing::TestParamInfo<DamageRegionCase>& info) { return info.param.name; });

// However scattered, a frame is drawn in at most kMostRects rectangles, and
// every damaged point stays inside one of them.
TEST(CCDamageRegion, ManyScatteredRectanglesAreJoinedIntoAFewThatCoverThemAll) {
    std::vector<CCRect> damage;
    for (int i = 0; i < 200; ++i) {
        damage.emplace_back(static_cast<float>((i * 97) % 460), static_cast<float>((i * 61) % 300), 6, 6);
    }
    CCDamageRegion region;
    for (const CCRect& rect : damage) {
        region.add(rect, kRegionWindow);
    }
    region.join(kRegionPassArea);
    EXPECT_LE(region.rects().size(), CCDamageRegion::kMostRects);
    for (const CCRect& rect : damage) {
        bool covered = false;
        for (const CCRect& pass : region.rects()) {
            covered = covered || (pass.getMinX() <= rect.getMinX() && pass.getMinY() <= rect.getMinY() &&
                                  pass.getMaxX() >= rect.getMaxX() && pass.getMaxY() >= rect.getMaxY());
        }
        EXPECT_TRUE(covered) << rect.origin.x << ", " << rect.origin.y;
    }
}

// A rectangle cut around a core becomes the core and the strips around it:
// together they hold every point of it once, none reaching outside it.
TEST(CCDamageRegion, ACarvedRectangleIsItsCoreAndTheStripsAroundIt) {
    const struct {
        const char* name;
        CCRect core;
        size_t pieces;
    } cases[] = {
        {"middle", CCRect(20, 30, 100, 50), 5},
        {"at a corner", CCRect(10, 10, 100, 50), 3},
        {"along a side", CCRect(10, 30, 190, 50), 3},
        {"all of it", CCRect(10, 10, 190, 110), 1},
    };
    const CCRect whole(10, 10, 190, 110);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        CCDamageRegion region;
        region.add(CCRect(400, 300, 4, 4), kRegionWindow);
        region.add(CCRect(whole.origin.x + 2, whole.origin.y + 2, whole.size.width - 4, whole.size.height - 4),
                   kRegionWindow);
        ASSERT_TRUE(region.rects()[1].equals(whole));
        region.carve(1, each.core);
        ASSERT_EQ(region.rects().size(), each.pieces + 1);
        EXPECT_TRUE(region.rects()[0].equals(CCRect(398, 298, 8, 8))) << "another rectangle changed";
        EXPECT_TRUE(region.rects()[1].equals(each.core));
        // Every point of the whole, sampled at the middle of each square
        // point, lies in exactly one piece.
        for (float x = whole.getMinX() + 0.5f; x < whole.getMaxX(); x += 1) {
            for (float y = whole.getMinY() + 0.5f; y < whole.getMaxY(); y += 1) {
                int holders = 0;
                for (size_t i = 1; i < region.rects().size(); ++i) {
                    holders += region.rects()[i].containsPoint(engine::CCPoint(x, y)) ? 1 : 0;
                }
                ASSERT_EQ(holders, 1) << x << ", " << y;
            }
        }
        float pieces = 0;
        for (size_t i = 1; i < region.rects().size(); ++i) {
            pieces += region.rects()[i].size.width * region.rects()[i].size.height;
        }
        EXPECT_EQ(pieces, whole.size.width * whole.size.height) << "a piece reaches outside the whole";
    }
}

// The join as it was first written, kept to hold the faster one to it: a
// sweep over every pair, the grown rectangle checked again against all after
// it, repeated until a sweep joins nothing; then coarser until few enough.
CCRect unionOf(const CCRect& a, const CCRect& b) {
    const float left = std::min(a.getMinX(), b.getMinX());
    const float bottom = std::min(a.getMinY(), b.getMinY());
    return CCRect(left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left, std::max(a.getMaxY(), b.getMaxY()) - bottom);
}

float areaOf(const CCRect& rect) {
    return rect.size.width * rect.size.height;
}

bool sweepEveryPair(std::vector<CCRect>& rects, float passArea) {
    bool joined = false;
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size();) {
            const CCRect both = unionOf(rects[i], rects[j]);
            if (areaOf(both) - areaOf(rects[i]) - areaOf(rects[j]) < passArea) {
                rects[i] = both;
                rects[j] = rects.back();
                rects.pop_back();
                joined = true;
                j = i + 1;
            } else {
                ++j;
            }
        }
    }
    return joined;
}

std::vector<CCRect> joinedByEverySweep(std::vector<CCRect> rects, float passArea) {
    while (sweepEveryPair(rects, passArea)) {
    }
    while (rects.size() > CCDamageRegion::kMostRects) {
        passArea *= 2;
        while (sweepEveryPair(rects, passArea)) {
        }
    }
    return rects;
}

// Joins the region and expects what every sweep gives: the same rectangles,
// bit for bit, in the same order.
void expectJoinedAsEverySweep(CCDamageRegion& region, float passArea) {
    const std::vector<CCRect> expected = joinedByEverySweep(region.rects(), passArea);
    region.join(passArea);
    ASSERT_EQ(region.rects().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const CCRect& got = region.rects()[i];
        ASSERT_TRUE(got.origin.x == expected[i].origin.x && got.origin.y == expected[i].origin.y &&
                    got.size.width == expected[i].size.width && got.size.height == expected[i].size.height)
            << "rectangle " << i << ": " << got.origin.x << ", " << got.origin.y << " " << got.size.width << " x "
            << got.size.height << " instead of " << expected[i].origin.x << ", " << expected[i].origin.y << " "
            << expected[i].size.width << " x " << expected[i].size.height;
    }
}

// Seeded damage: rectangles around a few places of the window (particles,
// a moving ship and its trail), or scattered over it, and when carved, each
// cut around a core of fractions of a point, so that its strips do not lie
// on whole points.
struct RandomDamageCase {
    const char* name;
    CCSize window;
    float passArea;
    int most;       // rectangles in a set, up to
    float spread;   // how far from its place a rectangle may lie
    float largest;  // side
    bool carved;
    int seeds;
};

CCDamageRegion randomDamage(const RandomDamageCase& each, std::mt19937& random) {
    std::uniform_int_distribution<int> count(0, each.most);
    std::uniform_int_distribution<int> places(1, 8);
    std::uniform_real_distribution<float> inWindowX(0, each.window.width);
    std::uniform_real_distribution<float> inWindowY(0, each.window.height);
    std::uniform_real_distribution<float> offset(-each.spread, each.spread);
    std::uniform_real_distribution<float> side(0, each.largest);
    std::uniform_real_distribution<float> share(0, 1);
    std::vector<engine::CCPoint> centres(static_cast<size_t>(places(random)));
    for (engine::CCPoint& centre : centres) {
        centre.x = inWindowX(random);
        centre.y = inWindowY(random);
    }
    const int rects = count(random);
    CCDamageRegion region;
    for (int i = 0; i < rects; ++i) {
        const engine::CCPoint& centre = centres[static_cast<size_t>(i) % centres.size()];
        const float x = centre.x + offset(random);
        const float y = centre.y + offset(random);
        const float width = side(random);
        const float height = side(random);
        region.add(CCRect(x, y, width, height), each.window);
    }
    const size_t whole = region.rects().size();
    for (size_t i = 0; each.carved && i < whole; ++i) {
        const CCRect rect = region.rects()[i];
        const float left = share(random) * rect.size.width;
        const float bottom = share(random) * rect.size.height;
        const float width = share(random) * (rect.size.width - left);
        const float height = share(random) * (rect.size.height - bottom);
        region.carve(i, CCRect(rect.origin.x + left, rect.origin.y + bottom, width, height));
    }
    return region;
}

class CCDamageRegionSweepTest : public ::testing::TestWithParam<RandomDamageCase> {};

TEST_P(CCDamageRegionSweepTest, JoinsAsASweepOverEveryPairDoes) {
    std::mt19937 random(11);
    for (int seed = 0; seed < GetParam().seeds; ++seed) {
        SCOPED_TRACE(seed);
        CCDamageRegion region = randomDamage(GetParam(), random);
        expectJoinedAsEverySweep(region, GetParam().passArea);
        if (HasFatalFailure()) {
            return;
        }
    }
}

const CCSize kGameWindow(1742, 980);
constexpr float kGamePassArea = 1742.0f * 980.0f / 800;

INSTANTIATE_TEST_SUITE_P(
    Seeds, CCDamageRegionSweepTest,
    ::testing::Values(RandomDamageCase{"Scattered", kGameWindow, kGamePassArea, 300, 700, 60, false, 60},
                      RandomDamageCase{"Clustered", kGameWindow, kGamePassArea, 300, 90, 24, false, 60},
                      // More than kMostRects stay apart: joined again more coarsely.
                      RandomDamageCase{"BeyondTheMost", kGameWindow, 6, 500, 700, 3, false, 20},
                      RandomDamageCase{"AllJoin", kGameWindow, 1e9f, 200, 700, 60, false, 20},
                      RandomDamageCase{"Carved", kGameWindow, kGamePassArea, 120, 200, 80, true, 60},
                      // Areas far beyond a float's whole numbers: every difference rounds.
                      RandomDamageCase{"Rounded", CCSize(3e7f, 2e7f), 3e7f * 2e7f / 3200, 200, 3e6f, 4e5f, true, 40}),
    [](const ::testing::TestParamInfo<RandomDamageCase>& info) { return info.param.name; });

// Touching, nested, equal and empty rectangles, and a carved core with no
// area, join as every sweep joins them.
TEST(CCDamageRegion, EdgeCasesJoinAsASweepOverEveryPairDoes) {
    const struct {
        const char* name;
        std::vector<CCRect> damage;
        float passArea;
    } cases[] = {
        {"none", {}, kGamePassArea},
        {"one", {CCRect(10, 10, 5, 5)}, kGamePassArea},
        {"touching in a row",
         {CCRect(100, 100, 30, 10), CCRect(134, 100, 30, 10), CCRect(168, 100, 30, 10), CCRect(202, 100, 30, 10)},
         1},
        {"touching at corners", {CCRect(100, 100, 30, 30), CCRect(134, 134, 30, 30), CCRect(66, 134, 30, 30)}, 1},
        {"nested", {CCRect(100, 100, 300, 300), CCRect(150, 150, 10, 10), CCRect(390, 390, 5, 5)}, 0.5f},
        {"equal",
         {CCRect(50, 60, 20, 20), CCRect(50, 60, 20, 20), CCRect(300, 60, 20, 20), CCRect(50, 60, 20, 20)},
         0.5f},
        {"joined only once grown",
         {CCRect(10, 10, 10, 10), CCRect(200, 10, 10, 10), CCRect(60, 10, 10, 10), CCRect(110, 10, 10, 10),
          CCRect(160, 10, 10, 10), CCRect(30, 10, 10, 10)},
         400},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        CCDamageRegion region;
        for (const CCRect& rect : each.damage) {
            region.add(rect, kGameWindow);
        }
        expectJoinedAsEverySweep(region, each.passArea);
    }
    SCOPED_TRACE("a core with no area");
    CCDamageRegion region;
    region.add(CCRect(100, 100, 40, 40), kGameWindow);
    region.add(CCRect(120, 120, 40, 40), kGameWindow);
    region.carve(0, CCRect(110.5f, 110.5f, 0, 12.25f));
    expectJoinedAsEverySweep(region, kGamePassArea);
}

}  // namespace
}  // namespace enginetest
