// The rectangles a frame is redrawn in: whole points inside the window,
// near ones joined, far ones kept apart, never more than a few.
#include "engine/CCDamageRegion.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace enginetest
