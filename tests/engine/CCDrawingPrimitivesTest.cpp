/*
 * Draws lines, outlines and points into small off-screen targets and reads pixels back to check
 * where they land and in which colour. Drawing colour and point size are state shared by
 * successive calls, so the fixture sets them before each test. Coordinates ending in .5 run
 * through pixel centres, which leaves no doubt about the row or column hit.
 */
#include "engine/CCDrawingPrimitives.h"

#include <gtest/gtest.h>

#include "RenderingTestSupport.h"
#include "engine/CCDirector.h"

namespace enginetest {
namespace {

using engine::CCPoint;

class CCDrawingPrimitivesTest : public RenderingTest {
protected:
    void SetUp() override {
        RenderingTest::SetUp();
        // The colour survives ccDrawFree, so freeing alone does not reset it and it has to be set
        // again below.
        engine::ccDrawFree();
        engine::ccDrawColor4B(255, 255, 255, 255);
        engine::ccPointSize(1);
        // Source times one plus destination times zero: a drawn pixel replaces what was there, so
        // colours can be compared directly.
        engine::ccGLBlendFunc(GL_ONE, GL_ZERO);
    }
};

TEST_F(CCDrawingPrimitivesTest, ALineIsOneDrawCallInTheCurrentColour) {
    RenderTarget target(16, 16);
    const unsigned int before = engine::g_uNumberOfDraws;
    engine::ccDrawLine(CCPoint(0, 4.5f), CCPoint(16, 4.5f));  // white by default
    EXPECT_EQ(engine::g_uNumberOfDraws, before + 1);
    EXPECT_TRUE(near(target.pixel(8, 4), {255, 255, 255, 255})) << target.pixel(8, 4);
    EXPECT_EQ(target.pixel(8, 6).a, 0);

    engine::ccDrawColor4B(255, 0, 0, 255);
    engine::ccDrawLine(CCPoint(8.5f, 0), CCPoint(8.5f, 16));
    EXPECT_TRUE(near(target.pixel(8, 12), {255, 0, 0, 255})) << target.pixel(8, 12);
}

TEST_F(CCDrawingPrimitivesTest, AnOpenPolygonLeavesOutTheClosingEdge) {
    // A square outline from (2.5, 2.5) to (12.5, 12.5); the closing edge is the left side.
    const CCPoint square[] = {CCPoint(2.5f, 2.5f), CCPoint(12.5f, 2.5f), CCPoint(12.5f, 12.5f), CCPoint(2.5f, 12.5f)};
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        RenderTarget target(16, 16);
        engine::ccDrawColor4B(0, 255, 0, 255);
        engine::ccDrawPoly(square, 4, closed);
        EXPECT_TRUE(near(target.pixel(7, 2), {0, 255, 0, 255})) << target.pixel(7, 2);    // bottom
        EXPECT_TRUE(near(target.pixel(12, 7), {0, 255, 0, 255})) << target.pixel(12, 7);  // right
        EXPECT_TRUE(near(target.pixel(7, 12), {0, 255, 0, 255})) << target.pixel(7, 12);  // top
        EXPECT_EQ(target.pixel(2, 7).g, closed ? 255 : 0);                                // left
        EXPECT_EQ(target.pixel(7, 7).a, 0);                                               // inside
    }
}

TEST_F(CCDrawingPrimitivesTest, PointSizeIsScaledByTheContentScaleFactor) {
    RenderTarget target(32, 32);
    director->setContentScaleFactor(2.0f);
    engine::ccPointSize(4);
    // The factor is applied when the size is set, not when the point is drawn: 4 x 2 = 8 stays in
    // force after the scale returns to 1.
    director->setContentScaleFactor(1.0f);
    engine::ccDrawPoint(CCPoint(16, 16));
    EXPECT_EQ(target.paintedPixels(), 64);  // an 8 x 8 square
}

TEST_F(CCDrawingPrimitivesTest, AfterFreeingTheNextDrawFetchesTheProgramAndKeepsTheColour) {
    engine::ccDrawColor4B(0, 0, 255, 255);
    {
        RenderTarget target(8, 8);
        engine::ccDrawLine(CCPoint(0, 2.5f), CCPoint(8, 2.5f));
    }
    engine::ccDrawFree();
    // A fresh target, so the blue pixel can only come from the draw after the free.
    RenderTarget target(8, 8);
    engine::ccDrawLine(CCPoint(0, 2.5f), CCPoint(8, 2.5f));
    EXPECT_TRUE(near(target.pixel(4, 2), {0, 0, 255, 255})) << target.pixel(4, 2);
}

}  // namespace
}  // namespace enginetest
