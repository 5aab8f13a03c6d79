// A sprite given print margins is drawn once into a print and copied into
// later frames while it moves by whole pixels within them; anything else it
// draws itself, and what a frame shows is what a plain sprite's draw shows.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderingTestSupport.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "engine/CCWindowPrint.h"
#include "engine/ccGLStateCache.h"

namespace enginetest {
namespace {

using engine::CCPoint;
using engine::CCSprite;
using engine::CCTexture2D;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr int kSide = 32;      // the picture's texels a side
constexpr float kScale = 3.5;  // drawn over 112 x 112 pixels, filtered
constexpr float kMargin = 6;   // points (pixels here) beyond each edge

// A picture of sharp and smooth changes, so that any shift or flip shows;
// `seed` makes another one of the same size.
Bytes picture(int seed) {
    Bytes texels;
    seed *= 101;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            texels.insert(texels.end(), {static_cast<unsigned char>((x * 8 + seed) & 255),
                                         static_cast<unsigned char>((y * 37 + x * x + seed) & 255),
                                         static_cast<unsigned char>(((x ^ y) * 16 + seed * 3) & 255), 255});
        }
    }
    return texels;
}

class CCWindowPrintTest : public RenderingTest {
protected:
    void SetUp() override {
        RenderingTest::SetUp();
        if (!engine::CCWindowPrint::isOffered()) {
            GTEST_SKIP() << "this GL copies no print as plain memory";
        }
        texture_ = new CCTexture2D();
        const Bytes texels = picture(0);
        ASSERT_TRUE(texture_->initWithData(texels.data(), engine::kCCTexture2DPixelFormat_RGBA8888, kSide, kSide,
                                           engine::CCSize(kSide, kSide)));
    }
    void TearDown() override {
        if (texture_ != nullptr) {
            texture_->release();
        }
        RenderingTest::TearDown();
    }

    // An opaque sprite of the picture, unblended, centred at `where`.
    CCSprite* sprite(const CCPoint& where, float scale = kScale) {
        CCSprite* made = CCSprite::createWithTexture(texture_, engine::CCRect(0, 0, kSide, kSide));
        made->setBlendFunc(engine::ccBlendFunc{GL_ONE, GL_ZERO});
        made->setScale(scale);
        made->setPosition(where);
        return made;
    }

    // The texels changed behind the sprites' backs: a copy of a print made
    // before still shows the old picture, a draw the new one.
    void setPicture(int seed) {
        const Bytes texels = picture(seed);
        engine::ccGLBindTexture2D(texture_->getName());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }

    // A frame of `node` into a BGRA target, as a window's frame is drawn.
    static Bytes frame(RenderTarget& target, CCSprite* node) {
        target.clear(0, 0, 0, 0);
        node->visit();
        return target.allPixels();
    }

    // Two draws alike: the second prints.
    static void printAt(RenderTarget& target, CCSprite* node) {
        frame(target, node);
        frame(target, node);
    }

    static int largestDifference(const Bytes& a, const Bytes& b) {
        int largest = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            largest = std::max(largest, std::abs(a[i] - b[i]));
        }
        return largest;
    }

    CCTexture2D* texture_ = nullptr;
};

const CCPoint kHome(30, 26);

TEST_F(CCWindowPrintTest, MovedByWholePixelsWithinTheMarginsACopyShowsWhatADrawThere) {
    const struct { float dx, dy; } moves[] = {{0, 0}, {3, -2}, {-6, 5}, {6, -6}, {-1, 0}};
    for (const auto& move : moves) {
        SCOPED_TRACE(testing::Message() << "moved " << move.dx << ", " << move.dy);
        RenderTarget target(kWidth, kHeight, GL_BGRA_EXT);
        ASSERT_TRUE(target.complete());
        CCSprite* printed = sprite(kHome);
        printed->setPrintMargins(kMargin, kMargin, kMargin, kMargin);
        printAt(target, printed);
        const CCPoint there(kHome.x + move.dx, kHome.y + move.dy);
        printed->setPosition(there);
        const Bytes copied = frame(target, printed);
        const Bytes drawn = frame(target, sprite(there));
        EXPECT_LE(largestDifference(copied, drawn), 1);
        // And it was the print: the old picture still shows after a change.
        setPicture(1);
        EXPECT_EQ(frame(target, printed), copied);
        setPicture(0);
    }
}

TEST_F(CCWindowPrintTest, ASpriteBeyondItsMarginsOrNotCoveringThePrintDrawsItself) {
    const struct {
        const char* what;
        float dx, dy, scale;
    } cases[] = {{"moved beyond the right margin", -9, 0, kScale},
                 {"moved beyond the bottom margin", 0, 9, kScale},
                 {"moved by part of a pixel", 0.5f, 0, kScale},
                 {"too small to cover the print", 0, 0, 2.0f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        RenderTarget target(kWidth, kHeight, GL_BGRA_EXT);
        ASSERT_TRUE(target.complete());
        CCSprite* printed = sprite(kHome, each.scale);
        printed->setPrintMargins(kMargin, kMargin, kMargin, kMargin);
        printAt(target, printed);
        setPicture(1);
        const CCPoint there(kHome.x + each.dx, kHome.y + each.dy);
        printed->setPosition(there);
        EXPECT_EQ(frame(target, printed), frame(target, sprite(there, each.scale)));
        setPicture(0);
    }
}

}  // namespace
}  // namespace enginetest
