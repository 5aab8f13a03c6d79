// Every hull is its own ship on the screens that draw it: the hull pictures
// "ships/<skinName>.png", the hull top views "ships/<skinName>_top.png" and
// the small craft's pictures "ships/<pngPath>.png" that tools/skeletongen
// draws for every row of the game data come at their canvas size, and any
// two of a kind differ clearly once shrunk to the size of the smallest
// screen that shows them (the encounter draws a hull 72 points high, the
// starport a top view and the craft cards a craft at half size), seen on
// the panels' dark blue. Two hulls drawn alike, as before every hull but
// seven had a picture of its own, fail here.
#include "PngImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct PictureKind {
    const char* name;  // the case's
    const char* what;
    bool (*holds)(const std::string& file);
    int width, height;            // the canvas
    int shownWidth, shownHeight;  // the smallest size a screen draws it at
};

bool endsIn(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isHullPicture(const std::string& file) {
    return file.rfind("ship_", 0) == 0 && !endsIn(file, "_top.png");
}
bool isHullTopView(const std::string& file) {
    return file.rfind("ship_", 0) == 0 && endsIn(file, "_top.png");
}
bool isCraftPicture(const std::string& file) {
    return file.rfind("craft_", 0) == 0;
}

const PictureKind kKinds[] = {
    {"Hulls", "hull pictures", isHullPicture, 256, 320, 58, 72},
    {"HullTopViews", "hull top views", isHullTopView, 320, 256, 160, 128},
    {"Craft", "craft pictures", isCraftPicture, 240, 120, 120, 60},
};

void PrintTo(const PictureKind& kind, std::ostream* out) {
    *out << kind.what;
}

// The least mean difference (0 to 1 over the colour samples) between two
// pictures of a kind at their shown size.
constexpr double kLeastHullDifference = 0.005;

// The picture shrunk to w x h by averaging, laid over the panels' colour.
std::vector<double> shrunkOnPanel(const PngImage& image, int w, int h) {
    const double panel[] = {0x0e / 255.0, 0x1a / 255.0, 0x2e / 255.0};
    std::vector<double> sums(size_t(w) * h * 3, 0.0);
    std::vector<int> counts(size_t(w) * h, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t p = image.pixelAt(x, y);
            const double alpha = (p & 255) / 255.0;
            const size_t cell = size_t(y * h / image.height()) * w + size_t(x * w / image.width());
            for (int c = 0; c < 3; ++c) {
                const double colour = ((p >> (24 - 8 * c)) & 255) / 255.0;
                sums[cell * 3 + c] += colour * alpha + panel[c] * (1 - alpha);
            }
            ++counts[cell];
        }
    }
    for (size_t i = 0; i < sums.size(); ++i) sums[i] /= std::max(1, counts[i / 3]);
    return sums;
}

double shownDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / double(a.size());
}

class HullPictures : public ::testing::TestWithParam<PictureKind> {
protected:
    void SetUp() override {
        const char* res = std::getenv("KELVARI_RESOURCES");
        folder = fs::path(res != nullptr ? res : KELVARI_BUILD_RESOURCE_DIR) / "ships";
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
    }
    fs::path folder;
};

TEST_P(HullPictures, AreDrawnAtTheirSizeAndNoTwoLookAlike) {
    const PictureKind& kind = GetParam();
    std::vector<std::string> files;
    std::vector<std::vector<double>> looks;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!endsIn(file, ".png") || !kind.holds(file)) continue;
        PngImage image;
        std::string error;
        ASSERT_TRUE(image.load(entry.path().string(), error)) << error;
        EXPECT_EQ(image.width(), kind.width) << file;
        EXPECT_EQ(image.height(), kind.height) << file;
        files.push_back(file);
        looks.push_back(shrunkOnPanel(image, kind.shownWidth, kind.shownHeight));
    }
    ASSERT_GT(files.size(), 1u) << "no " << kind.what << " in " << folder;
    for (size_t i = 0; i < files.size(); ++i) {
        for (size_t j = i + 1; j < files.size(); ++j) {
            EXPECT_GT(shownDifference(looks[i], looks[j]), kLeastHullDifference)
                << files[i] << " and " << files[j] << " look alike";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ships, HullPictures, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<PictureKind>& info) { return info.param.name; });

}  // namespace
