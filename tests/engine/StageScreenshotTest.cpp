// The pictures the screens' tests keep: what the frame drew, top row first,
// every pixel opaque, in a file any PNG reader reads.
#include "tests/support/StageScreenshot.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/base/CCImage.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::CCImage;

// A frame of two halves: the top one colour, the bottom another, drawn
// half see-through so the kept picture's opacity is its own.
void drawHalves(int width, int height) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, height / 2, width, height - height / 2);
    glClearColor(1.0f, 0.0f, 0.0f, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(0, 0, width, height / 2);
    glClearColor(0.0f, 0.0f, 1.0f, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

struct Pixel {
    int r, g, b, a;
};

Pixel pixelAt(CCImage& image, int x, int y) {
    const unsigned char* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(StageScreenshotTest, AKeptPictureShowsTheFrameTopRowFirstAndOpaque) {
    ASSERT_TRUE(HeadlessStage::makeContextCurrent());
    TempFolder folder("stage-screenshot");
    const std::string path = folder.file("kept/halves.png");
    constexpr int kWidth = 37;
    constexpr int kHeight = 20;
    ASSERT_TRUE(writeStageScreenshot(path, kWidth, kHeight, [] { drawHalves(kWidth, kHeight); }));

    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path, CCImage::kFmtPng));
    ASSERT_EQ(image.getWidth(), kWidth);
    ASSERT_EQ(image.getHeight(), kHeight);
    for (int y : {0, kHeight / 2 - 1}) {
        const Pixel top = pixelAt(image, kWidth - 1, y);
        EXPECT_EQ(top.r, 255) << "row " << y;
        EXPECT_EQ(top.b, 0) << "row " << y;
        EXPECT_EQ(top.a, 255) << "row " << y;
    }
    for (int y : {kHeight / 2, kHeight - 1}) {
        const Pixel bottom = pixelAt(image, 0, y);
        EXPECT_EQ(bottom.r, 0) << "row " << y;
        EXPECT_EQ(bottom.b, 255) << "row " << y;
        EXPECT_EQ(bottom.a, 255) << "row " << y;
    }
}

TEST(StageScreenshotTest, AFolderThatCannotBeWrittenIsAFailure) {
    ASSERT_TRUE(HeadlessStage::makeContextCurrent());
    TempFolder folder("stage-screenshot");
    const std::string blocker = folder.write("file", "not a folder");
    EXPECT_FALSE(writeStageScreenshot(blocker + "/halves.png", 4, 4, [] { drawHalves(4, 4); }));
}

}  // namespace
