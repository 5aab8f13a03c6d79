/*
 * Checks the affine maths against hand-worked numbers: applying a transform to points and
 * rectangles, inverting, concatenating, translating, rotating and exporting to a 16-float matrix.
 * The tests build their inputs from literals and share no state, so their order does not matter.
 * Finite results that pass through a rotation or an inversion are compared with a tolerance,
 * because they carry float rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/CCAffineTransform.h"

using namespace engine;

namespace {

// The two offsets get a tolerance of 1e-4, ten times that of the linear part.
void expectTransform(const CCAffineTransform& t, float a, float b, float c, float d, float tx, float ty) {
    EXPECT_NEAR(t.a, a, 1e-5f);
    EXPECT_NEAR(t.b, b, 1e-5f);
    EXPECT_NEAR(t.c, c, 1e-5f);
    EXPECT_NEAR(t.d, d, 1e-5f);
    EXPECT_NEAR(t.tx, tx, 1e-4f);
    EXPECT_NEAR(t.ty, ty, 1e-4f);
}

}  // namespace

TEST(CCAffineTransform, ApplyMapsPointsWithLinearPartAndOffset) {
    CCAffineTransform t = CCAffineTransformMake(1, 2, 3, 4, 5, 6);
    CCPoint p = CCPointApplyAffineTransform(CCPoint(10, 100), t);
    // x' = a*x + c*y + tx = 10 + 300 + 5 = 315 and y' = b*x + d*y + ty = 20 + 400 + 6 = 426.
    // Swapping b and c would give 215 for x.
    EXPECT_FLOAT_EQ(p.x, 1 * 10 + 3 * 100 + 5);
    EXPECT_FLOAT_EQ(p.y, 2 * 10 + 4 * 100 + 6);
    CCPoint same = CCPointApplyAffineTransform(CCPoint(7, -8), CCAffineTransformMakeIdentity());
    EXPECT_TRUE(same.equals(CCPoint(7, -8)));
}

TEST(CCAffineTransform, InvertUndoesScaleAndTranslation) {
    // The determinant is 4, so a becomes 2/4 = 0.5, and the offset 10 turns into -10 * 0.5 = -5.
    CCAffineTransform inv = CCAffineTransformInvert(CCAffineTransformMake(2, 0, 0, 2, 10, 20));
    expectTransform(inv, 0.5f, 0, 0, 0.5f, -5, -10);

    CCAffineTransform t = CCAffineTransformRotate(CCAffineTransformMake(1.5f, 0, 0, 0.5f, 3, -7), 0.7f);
    CCPoint p(12.5f, -4.0f);
    CCPoint back = CCPointApplyAffineTransform(CCPointApplyAffineTransform(p, t), CCAffineTransformInvert(t));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);

    // The determinant is 1*4 - 2*2 = 0. Inversion signals no error here; the non-finite result is
    // the one sign a caller gets.
    CCAffineTransform singular = CCAffineTransformInvert(CCAffineTransformMake(1, 2, 2, 4, 0, 0));
    EXPECT_FALSE(std::isfinite(singular.a));
}

TEST(CCAffineTransform, ConcatAppliesFirstThenSecond) {
    CCAffineTransform scale = CCAffineTransformMake(2, 0, 0, 3, 0, 0);
    CCAffineTransform move = CCAffineTransformMake(1, 0, 0, 1, 10, 20);
    CCPoint p(1, 1);
    CCPoint viaConcat = CCPointApplyAffineTransform(p, CCAffineTransformConcat(scale, move));
    CCPoint stepwise = CCPointApplyAffineTransform(CCPointApplyAffineTransform(p, scale), move);
    EXPECT_TRUE(viaConcat.equals(stepwise));
    // Scaling first takes (1, 1) to (2, 3), and the move then takes it to (12, 23).
    EXPECT_TRUE(viaConcat.equals(CCPoint(12, 23)));
    // The other order scales the offset too.
    EXPECT_TRUE(CCPointApplyAffineTransform(p, CCAffineTransformConcat(move, scale)).equals(CCPoint(22, 63)));
}

TEST(CCAffineTransform, TranslateAndRotateWorkInTheTransformsOwnSpace) {
    // The translation passes through the existing scale before it reaches the offset: 2*3 + 1 = 7
    // and 2*4 + 1 = 9.
    CCAffineTransform t = CCAffineTransformTranslate(CCAffineTransformMake(2, 0, 0, 2, 1, 1), 3, 4);
    expectTransform(t, 2, 0, 0, 2, 7, 9);

    CCAffineTransform r = CCAffineTransformRotate(CCAffineTransformIdentity, static_cast<float>(M_PI / 2));
    CCPoint p = CCPointApplyAffineTransform(CCPoint(1, 0), r);
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);
}

TEST(CCAffineTransform, RectBoundsOfRotatedRect) {
    CCAffineTransform r = CCAffineTransformRotate(CCAffineTransformIdentity, static_cast<float>(M_PI / 2));
    CCRect out = CCRectApplyAffineTransform(CCRect(0, 0, 10, 20), r);
    // The corners land on (0, 0), (0, 10), (-20, 0) and (-20, 10), so the box around them starts
    // at (-20, 0) and width and height change places.
    EXPECT_NEAR(out.origin.x, -20.0f, 1e-4f);
    EXPECT_NEAR(out.origin.y, 0.0f, 1e-4f);
    EXPECT_NEAR(out.size.width, 20.0f, 1e-4f);
    EXPECT_NEAR(out.size.height, 10.0f, 1e-4f);
}

TEST(CCAffineTransform, GLMatrixIsColumnMajor) {
    float m[16];
    // The filler 99 exposes an element that the export leaves unwritten.
    std::fill(m, m + 16, 99.0f);
    affineTransformToGL(CCAffineTransformMake(1, 2, 3, 4, 5, 6), m);
    // Four consecutive floats form one column, which puts the offset at indices 12 and 13.
    const float expected[16] = {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], expected[i]) << i;
}
