/*
 * Pins down the geometry helpers: reading points, sizes and rectangles from text, comparing them,
 * testing containment and overlap, and small vector and number functions. The parsing tests run
 * tables of text and expected values, where malformed text has to give a zero result instead of an
 * error. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/CCGeometry.h"

using namespace engine;

namespace {

// One text and the pair it should give. Rejected text is listed with 0, 0, so a caller cannot tell
// a failure from a genuine "{0,0}".
struct PairCase {
    const char* text;
    float x;
    float y;
};

}  // namespace

TEST(CCGeometry, PointFromStringReadsGoodAndRejectsMalformedText) {
    const PairCase cases[] = {
        {"{3.5,-2}", 3.5f, -2.0f},
        {"  junk{1,2}tail", 1.0f, 2.0f},  // text outside the braces is ignored
        {"{a,2}", 0.0f, 2.0f},            // a non-number reads as 0
        {"{3,4,5}", 0, 0},
        {"{3}", 0, 0},
        {"{,4}", 0, 0},
        {"{4,}", 0, 0},
        {"3,4", 0, 0},
        {"{{3,4}}", 0, 0},
        {"}3,4{", 0, 0},
        {"{}", 0, 0},
        {"", 0, 0},
        {"{3,4", 0, 0},
    };
    for (const PairCase& c : cases) {
        CCPoint p = pointFromString(c.text);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.text;
    }
    EXPECT_TRUE(pointFromString(nullptr).equals(CCPointZero));
}

TEST(CCGeometry, SplitPairStringEmptiesOutputOnFailure) {
    // Starts with an old entry to show that a failed split clears the vector and does not leave
    // earlier pieces behind.
    std::vector<std::string> out{"stale"};
    EXPECT_FALSE(splitPairString("{1,2,3}", out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(splitPairString("{ 1 , 2 }", out));
    ASSERT_EQ(out.size(), 2u);
    // The pieces keep their spaces; dropping them is left to the number conversion.
    EXPECT_EQ(out[0], " 1 ");
    EXPECT_EQ(out[1], " 2 ");
}

TEST(CCGeometry, SizeFromStringSkipsLeadingSpaces) {
    CCSize s = sizeFromString("{ 10 , 20 }");
    EXPECT_FLOAT_EQ(s.width, 10.0f);
    EXPECT_FLOAT_EQ(s.height, 20.0f);
    EXPECT_TRUE(sizeFromString("{10}").equals(CCSizeZero));
}

TEST(CCGeometry, RectFromStringReadsNestedPairs) {
    struct Case {
        const char* text;
        CCRect expected;
    } cases[] = {
        {"{{1,2},{3,4}}", CCRect(1, 2, 3, 4)},
        {"{{-1.5, 2},{ 30,40.25}}", CCRect(-1.5f, 2, 30, 40.25f)},
        {"{{1,2},{3,4}", CCRectZero},     // last brace missing
        {"{{1,2}{3,4}}", CCRectZero},     // no comma between the pairs
        {"{{1,2,9},{3,4}}", CCRectZero},  // point with three pieces
        {"{{1,2},{3}}", CCRectZero},
        {"{1,2},{3,4}}", CCRectZero},  // point text lacks its "{"... and size its "}"
        {"}}}{", CCRectZero},
        {"", CCRectZero},
    };
    for (const Case& c : cases) {
        // A bad rectangle becomes zero as a whole. "{{1,2},{3}}" has a readable origin, yet the
        // result is not (1, 2, 0, 0).
        CCRect r = rectFromString(c.text);
        EXPECT_TRUE(r.equals(c.expected))
            << c.text << " -> " << r.origin.x << "," << r.origin.y << "," << r.size.width << "," << r.size.height;
    }
    EXPECT_TRUE(rectFromString(nullptr).equals(CCRectZero));
}

TEST(CCGeometry, EqualityUsesFloatEpsilonAndFuzzyEqualsIncludesBounds) {
    // Near 1 a float cannot hold a step of 1e-8, so both points are identical here. The size check
    // below, 0 against 1e-8, is the one that needs the tolerance; 1e-6 already lies outside it.
    EXPECT_TRUE(CCPoint(1.0f, 1.0f).equals(CCPoint(1.0f + 1e-8f, 1.0f)));
    EXPECT_FALSE(CCPoint(0.0f, 0.0f).equals(CCPoint(1e-6f, 0.0f)));
    EXPECT_TRUE(CCSize(0, 0).equals(CCSize(1e-8f, 0)));
    EXPECT_FALSE(CCRect(0, 0, 1, 1).equals(CCRect(0, 0, 1, 1.001f)));

    // Both coordinates sit exactly on the limit: 12 is 10 + 2 and 8 is 10 - 2.
    EXPECT_TRUE(CCPoint(10, 10).fuzzyEquals(CCPoint(12, 8), 2.0f));
    EXPECT_FALSE(CCPoint(10, 10).fuzzyEquals(CCPoint(12.5f, 10), 2.0f));
    EXPECT_TRUE(pointFuzzyEquals(CCPoint(0, 0), CCPoint(0.5f, -0.5f), 0.5f));
}

TEST(CCGeometry, ContainmentAndIntersectionIncludeEdges) {
    CCRect r(10, 10, 5, 5);
    // The far corner is 10 + 5 = 15 on both axes and still belongs to the rectangle.
    EXPECT_TRUE(r.containsPoint(CCPoint(15, 15)));
    EXPECT_TRUE(r.containsPoint(CCPoint(10, 10)));
    EXPECT_FALSE(r.containsPoint(CCPoint(15.001f, 15)));
    EXPECT_FALSE(r.containsPoint(CCPoint(12, 9.99f)));

    CCRect a(0, 0, 10, 10);
    // The rectangles share only the line x = 10, which is enough to count as intersecting.
    EXPECT_TRUE(a.intersectsRect(CCRect(10, 0, 5, 5)));
    EXPECT_FALSE(a.intersectsRect(CCRect(10.5f, 0, 5, 5)));
    EXPECT_TRUE(a.intersectsRect(CCRect(-5, -5, 5, 5)));  // corner touch
    EXPECT_FALSE(a.intersectsRect(CCRect(0, 10.5f, 5, 5)));
    EXPECT_FLOAT_EQ(CCRect(1, 2, -3, 4).getMaxX(), -2.0f);  // not normalised
}

TEST(CCGeometry, ConversionsAndArithmetic) {
    CCPoint p(CCSize(3, 4));
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, 4);
    CCSize s(CCPoint(5, 6));
    EXPECT_FLOAT_EQ(s.height, 6);
    // The sum is (3, 5), doubled to (6, 10), then divided by 4 to give (1.5, 2.5).
    CCPoint q = (CCPoint(1, 2) + CCPoint(3, 4) - CCPoint(1, 1)) * 2.0f / 4.0f;
    EXPECT_TRUE(q.equals(CCPoint(1.5f, 2.5f)));
}

TEST(CCGeometry, VectorHelpers) {
    // A zero vector has no direction, so the result is the unit x axis and not a division by zero.
    EXPECT_TRUE(pointNormalize(CCPoint(0, 0)).equals(CCPoint(1, 0)));
    CCPoint n = pointNormalize(CCPoint(3, 4));
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    EXPECT_FLOAT_EQ(pointDistance(CCPoint(1, 1), CCPoint(4, 5)), 5.0f);
    EXPECT_FLOAT_EQ(pointToAngle(CCPoint(0, 2)), 1.5707964f);

    // The limits may come in either order: 10, 0 means the same range as 0, 10.
    EXPECT_FLOAT_EQ(clampFloat(5, 10, 0), 5);
    EXPECT_FLOAT_EQ(clampFloat(-1, 10, 0), 0);
    EXPECT_FLOAT_EQ(clampFloat(11, 0, 10), 10);

    // Exact powers stay as they are, others round up (65 to 128), and 0 stays 0.
    const unsigned long inputs[] = {0, 1, 2, 3, 64, 65, 1000, 4096, 4097};
    const unsigned long expected[] = {0, 1, 2, 4, 64, 128, 1024, 4096, 8192};
    for (size_t i = 0; i < sizeof(inputs) / sizeof(inputs[0]); ++i) {
        EXPECT_EQ(nextPowerOfTwo(inputs[i]), expected[i]) << inputs[i];
    }
    // The answer is 2^32, which does not fit in 32 bits, so the rounding has to work in the upper
    // half of a 64-bit unsigned long.
    EXPECT_EQ(nextPowerOfTwo(0x80000001UL), 0x100000000UL);
}
