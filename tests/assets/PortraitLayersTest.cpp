// Crew portraits are stacks of separate pictures (outfit, face, over-chest
// piece, eyewear, hat) placed at one anchor, so every layer must share one
// canvas and draw where the others expect it: faces on the head, eyewear on
// the eye line, head-hiding helmets over the whole head and neck.
#include "PngImage.h"
#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/PortraitHead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using assetgen::PortraitHead;

namespace {

struct Rect {
    int x, y, w, h;
};

class PortraitLayers : public ::testing::Test {
protected:
    void SetUp() override {
        const char* res = std::getenv("KELVARI_RESOURCES");
        resources_ = res != nullptr ? res : KELVARI_BUILD_RESOURCE_DIR;
        std::string error;
        ASSERT_TRUE(manifest_.load(std::string(KELVARI_SOURCE_DIR) + "/assets/manifest.json", error)) << error;
    }

    PngImage load(const std::string& name) {
        PngImage png;
        std::string error;
        EXPECT_TRUE(png.load((resources_ / name).string(), error)) << name << ": " << error;
        return png;
    }

    // Every picture the manifest draws in the portrait style, with its layer.
    std::vector<std::pair<std::string, std::string>> portraitNames() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& item : manifest_.items(manifest_.document()["images"], "file")) {
            if (item.params.str("draw", "") != "portrait") continue;
            for (const auto& n : item.names) out.emplace_back(n.name, item.params.str("layer", ""));
        }
        return out;
    }

    static int alphaIn(const PngImage& png, const Rect& r) {
        int sum = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) sum += png.alphaAt(x, y);
        }
        return sum;
    }

    fs::path resources_;
    assetgen::AssetManifest manifest_;
};

// The game shows the outfit's texture from x 10 to 340 in the close-up and
// moves the other layers 60 to the left, which lines the mirrored layers up
// only on a 400 x 410 canvas.
TEST_F(PortraitLayers, EveryLayerIsDrawnOnTheSharedCanvas) {
    auto names = portraitNames();
    ASSERT_FALSE(names.empty());
    for (const auto& [name, layer] : names) {
        PngImage png = load(name);
        EXPECT_EQ(png.width(), 400) << name;
        EXPECT_EQ(png.height(), 410) << name;
    }
}

TEST_F(PortraitLayers, EachLayerDrawsWhereItBelongsAndNowhereElse) {
    const PortraitHead man(false), woman(true);
    const int headX = static_cast<int>(man.cx()), headY = static_cast<int>(man.cy());
    const Rect headCentre{headX - 10, headY - 10, 20, 20};
    const Rect chest{headX - 20, 300, 40, 30};
    const Rect aboveHead{headX - 20, static_cast<int>(man.top()) - 12, 40, 10};
    const Rect eyeLine{headX - 45, static_cast<int>(man.eyeY()) - 8, 90, 16};
    const Rect mouth{headX - 8, static_cast<int>(man.mouthY()) + 4, 16, 8};
    const Rect besideHead{headX + 62, headY - 10, 10, 20};
    const Rect neckBase{headX - 10, static_cast<int>(PortraitHead::kCollarY) - 14, 20, 12};
    const Rect whole{0, 0, 400, 410};
    const Rect none{0, 0, 0, 0};
    struct Case {
        const char* name;
        Rect drawn;  // must hold visible pixels
        Rect clear;  // must stay transparent
    } cases[] = {
        {"characters/crew_face1.png", headCentre, chest},
        {"characters/crew_fem_face_101.png", headCentre, chest},
        {"characters/crew_face1_hat.png", headCentre, aboveHead},
        {"characters/crew_fem_face_102_hat.png", headCentre, aboveHead},
        {"characters/crew_outfit_1.png", chest, headCentre},
        {"characters/crew_outfit_104.png", chest, headCentre},
        {"characters/crew_outfit_9036.png", headCentre, none},  // the sealed suit brings its own helmet
        {"characters/crew_outfit_overchest_9.png", neckBase, headCentre},
        {"characters/crew_outfit_overchest_106.png", neckBase, headCentre},
        {"characters/crew_acc_1_hat.png", aboveHead, mouth},
        {"characters/crew_fem_acc_9_hat.png", aboveHead, mouth},
        {"characters/crew_acc_3_hat.png", headCentre, chest},
        {"characters/crew_acc_10_hat_under.png", besideHead, chest},
        {"characters/crew_male_acc_1_eyewear.png", eyeLine, mouth},
        {"characters/crew_fem_acc_4_eyewear_alt.png", eyeLine, mouth},
        {"characters/crew_outfit_overchest_empty.png", none, whole},
    };
    EXPECT_NEAR(woman.cx(), man.cx(), 0.5) << "both cuts stand on one axis";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PngImage png = load(c.name);
        if (c.drawn.w > 0) {
            EXPECT_GT(alphaIn(png, c.drawn), 0);
        }
        if (c.clear.w > 0) {
            EXPECT_EQ(alphaIn(png, c.clear), 0);
        }
    }
}

// The game leaves the face out under hats 3, 8, 11 and 15, so they must
// cover the whole head and the neck down to the collar themselves.
TEST_F(PortraitLayers, HatsThatHideTheFaceCoverTheHeadAndNeck) {
    for (bool female : {false, true}) {
        const PortraitHead head(female);
        for (int hat : {3, 8, 11, 15}) {
            const std::string name = std::string(female ? "characters/crew_fem_acc_" : "characters/crew_acc_") +
                                     std::to_string(hat) + "_hat.png";
            SCOPED_TRACE(name);
            PngImage png = load(name);
            int uncovered = 0;
            for (int y = static_cast<int>(head.top()); y < PortraitHead::kCollarY; y += 3) {
                for (int x = static_cast<int>(head.cx() - head.rx()); x <= head.cx() + head.rx(); x += 3) {
                    double dx = (x - head.cx()) / head.rx(), dy = (y - head.cy()) / head.ry();
                    bool inHead = dx * dx + dy * dy <= 1;
                    bool inNeck = y > head.chin() - 4 && std::fabs(x - head.cx()) < head.neckHalfWidth();
                    if ((inHead || inNeck) && png.alphaAt(x, y) < 230) ++uncovered;
                }
            }
            EXPECT_EQ(uncovered, 0);
        }
    }
}

// Eyewear of every id and cut sits on the eye line and within the head.
TEST_F(PortraitLayers, EyewearSitsOnTheEyeLine) {
    int checked = 0;
    for (const auto& [name, layer] : portraitNames()) {
        if (layer != "eyewear") continue;
        SCOPED_TRACE(name);
        const PortraitHead head(name.find("_fem_") != std::string::npos);
        PngImage png = load(name);
        double weight = 0, sumY = 0;
        int left = png.width(), right = -1;
        for (int y = 0; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                int a = png.alphaAt(x, y);
                if (a == 0) continue;
                weight += a;
                sumY += static_cast<double>(a) * y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        ASSERT_GT(weight, 0);
        EXPECT_NEAR(sumY / weight, head.eyeY(), head.ry() * 0.25);
        EXPECT_GE(left, head.cx() - head.rx() * 1.15);
        EXPECT_LE(right, head.cx() + head.rx() * 1.15);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
