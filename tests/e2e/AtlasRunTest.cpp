// The Zore atlas on the real game: a new captain is launched from a built-in
// template, the atlas key (A) lays the atlas over the region map, and Escape
// takes it away again. The atlas must show (a picture full of colour that
// differs from the bare map's), and the pictures are kept beside the binary
// ("e2e-atlas-...png") for a look by eye.
#include "tests/support/run/GameRun.h"
#include "tests/support/run/PictureColours.h"
#include "LeakCheckOff.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "platform/base/CCImage.h"

namespace {

// Design points measured from the top left (design 1742 x 980).
const std::string kAtlasScript = GameRun::launchCaptainSteps() +
                                 "wait 8.0\n"
                                 "screenshot atlas-1-map.png\ncheck\n"
                                 "key a\n"  // the atlas shortcut
                                 "wait 1.5\n"
                                 "screenshot atlas-2-open.png\ncheck\n"
                                 "key escape\n"
                                 "wait 1.0\n"
                                 "screenshot atlas-3-closed.png\ncheck\n";

// The share of sampled pixels that differ clearly between two pictures.
double atlasChangedShare(engine::CCImage& a, engine::CCImage& b) {
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) {
        return 1.0;
    }
    int changed = 0;
    int total = 0;
    for (int y = 0; y < a.getHeight(); y += 5) {
        for (int x = 0; x < a.getWidth(); x += 5) {
            const size_t at = (static_cast<size_t>(y) * a.getWidth() + x) * 4;
            const int diff = std::abs(a.getData()[at] - b.getData()[at]) +
                             std::abs(a.getData()[at + 1] - b.getData()[at + 1]) +
                             std::abs(a.getData()[at + 2] - b.getData()[at + 2]);
            changed += diff > 60 ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? static_cast<double>(changed) / total : 0.0;
}

}  // namespace

TEST(AtlasRun, TheAtlasKeyLaysTheAtlasOverTheMapAndEscapeTakesItAway) {
    LeakCheckOffForChildren leakCheckOff;
    GameRun game;
    game.writeFile("atlas.txt", kAtlasScript);
    ASSERT_EQ(
        game.run({"--headless", "--fixed-dt", "--script", "atlas.txt", "--frames", GameRun::framesOf(kAtlasScript)},
                 300),
        0)
        << game.output();
    engine::CCImage map;
    engine::CCImage open;
    engine::CCImage closed;
    ASSERT_TRUE(map.initWithImageFile(game.path("atlas-1-map.png")));
    ASSERT_TRUE(open.initWithImageFile(game.path("atlas-2-open.png")));
    ASSERT_TRUE(closed.initWithImageFile(game.path("atlas-3-closed.png")));
    EXPECT_GT(gridColourCount(open), 20) << "the atlas picture is blank";
    EXPECT_GT(atlasChangedShare(map, open), 0.3) << "the atlas did not cover the map";
    EXPECT_LT(atlasChangedShare(map, closed), atlasChangedShare(map, open)) << "Escape left the atlas up";
    for (const char* shot : {"atlas-1-map", "atlas-2-open", "atlas-3-closed"}) {
        game.keepScreenshot(shot, "");
    }
}
