// The director's statistics labels: made from the generated glyph image when
// the content scale changes while statistics are on (or when they are
// switched on), drawn in the lower left corner only while
// statistics are on, and absent (drawing nothing) without the image.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "RenderingTestSupport.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "engine/CCTextureCache.h"

namespace enginetest {
namespace {

constexpr int kStageWidth = 480;
constexpr int kStageHeight = 320;
// The three labels at scale 1: four, five and three 12 x 32 cells stacked
// 17 points apart from the lower left corner.
constexpr int kCornerWidth = 60;
constexpr int kCornerHeight = 66;

class CCDirectorStatsTest : public RenderingTest {
protected:
    // Lit pixels inside (x0, y0)-(x1, y1) of the frame just drawn.
    static int litPixels(int x0, int y0, int x1, int y1) {
        std::vector<unsigned char> all(static_cast<size_t>(kStageWidth * kStageHeight * 4));
        glReadPixels(0, 0, kStageWidth, kStageHeight, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
        int lit = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const size_t i = static_cast<size_t>((y * kStageWidth + x) * 4);
                lit += (all[i] | all[i + 1] | all[i + 2]) != 0;
            }
        }
        return lit;
    }

    // Statistics on or off, the labels rebuilt by a change of content scale.
    void drawWithStats(bool displayStats) {
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        runEmptyScene();
        director->setDisplayStats(displayStats);
        director->setContentScaleFactor(2);
        director->setContentScaleFactor(1);
        frames(2);
    }
};

TEST_F(CCDirectorStatsTest, LabelsDrawInTheLowerLeftCornerOnlyWhileStatisticsAreOn) {
    struct Case {
        bool displayStats;
        bool drawn;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.displayStats);
        drawWithStats(c.displayStats);
        EXPECT_EQ(litPixels(0, 0, kCornerWidth, kCornerHeight) > 0, c.drawn);
        EXPECT_EQ(litPixels(kCornerWidth + 20, 0, kStageWidth, kStageHeight), 0);
        TearDown();
        SetUp();
    }
}

TEST_F(CCDirectorStatsTest, GlyphsAreLoadedOnlyOnceStatisticsAreSwitchedOn) {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    drawWithStats(false);
    EXPECT_EQ(textures->textureForKey("cc_fps_images"), nullptr);
    director->setDisplayStats(true);
    EXPECT_NE(textures->textureForKey("cc_fps_images"), nullptr);
    frames(2);
    EXPECT_GT(litPixels(0, 0, kCornerWidth, kCornerHeight), 0);
}

TEST_F(CCDirectorStatsTest, WithoutTheGlyphImageNothingIsDrawn) {
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    engine::CCDictionary* missing = engine::CCDictionary::create();
    missing->setObject(engine::CCString::create("fonts/no_such_fps_images.png"), "fonts/fps_images.png");
    files->setFilenameLookupDictionary(missing);
    const engine::CCTexture2DPixelFormat format = engine::CCTexture2D::getDefaultAlphaPixelFormat();
    drawWithStats(true);
    files->setFilenameLookupDictionary(nullptr);
    EXPECT_EQ(litPixels(0, 0, kStageWidth, kStageHeight), 0);
    // The labels' own pixel format is not left behind for every later image.
    EXPECT_EQ(engine::CCTexture2D::getDefaultAlphaPixelFormat(), format);
}

}  // namespace
}  // namespace enginetest
