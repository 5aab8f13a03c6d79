// The backdrop of the new-game, crew file and game-over screens
// ("tiles/Blue-planet-and-interior.jpg") is shown whole on a tablet, so any
// line drawn across it runs through the texts and buttons those screens
// stand over it. Down to the foot where only their button bars lie, no row
// across the picture may be a bright line: markedly brighter than the rows
// a few pixels above and below it.
#include "platform/base/CCImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const kBackdrop = "tiles/Blue-planet-and-interior.jpg";
// The share of the height, from the top, where the screens stand texts.
constexpr double kTextBandFoot = 0.94;
// A line stands out from the rows this far above and below it by this much
// mean brightness (0 to 255) across the middle of the picture.
constexpr int kNeighbourGap = 5;
constexpr double kLineContrast = 12.0;

// The mean of the three colour channels along row y, across the middle
// three fifths of the picture.
double rowBrightness(engine::CCImage& image, int y) {
    const int w = image.getWidth();
    const unsigned char* px = image.getData();
    double sum = 0;
    int count = 0;
    for (int x = w / 5; x < w * 4 / 5; ++x) {
        const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 4;
        sum += (p[0] + p[1] + p[2]) / 3.0;
        ++count;
    }
    return sum / count;
}

TEST(ScreenBackdrop, NoBrightLineRunsAcrossTheBandOfTexts) {
    const char* res = std::getenv("KELVARI_RESOURCES");
    const fs::path resources = res != nullptr ? res : KELVARI_BUILD_RESOURCE_DIR;
    engine::CCImage image;
    ASSERT_TRUE(image.initWithImageFile((resources / kBackdrop).string())) << kBackdrop;
    const int h = image.getHeight();
    ASSERT_GT(h, 100);
    for (int y = kNeighbourGap; y < static_cast<int>(h * kTextBandFoot); ++y) {
        const double row = rowBrightness(image, y);
        const double above = rowBrightness(image, y - kNeighbourGap);
        const double below = rowBrightness(image, y + kNeighbourGap);
        EXPECT_FALSE(row - above > kLineContrast && row - below > kLineContrast)
            << "a bright line at row " << y << " of " << h << ": " << row << " against " << above << " above and "
            << below << " below";
    }
}

}  // namespace
