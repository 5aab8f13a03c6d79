// Whole-game runs of kelvari's start-up options: headless frames with a
// screenshot, a scripted run, and the refusals of bad command lines.
#include "tests/support/run/GameRun.h"

#include "platform/base/CCImage.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The picture exists, has the window's size and shows the game's first
// screen rather than one flat colour (sampled on a grid).
void expectGamePicture(const std::string& file) {
    engine::CCImage image;
    ASSERT_TRUE(image.initWithImageFile(file)) << file;
    // These size checks are fatal because the sampling below indexes with a fixed 1600 by 900; a
    // smaller picture would be read past its end. A fatal check leaves only this helper, and the
    // calling test carries on.
    ASSERT_EQ(image.getWidth(), 1600);
    ASSERT_EQ(image.getHeight(), 900);
    const unsigned char* d = image.getData();
    std::set<std::vector<unsigned char>> colours;
    // Steps of 149 and 199 give rows 0 to 894 and columns 0 to 1592, so 7 by 9, or 63 samples, all
    // inside the picture.
    for (int y = 0; y < 900; y += 149) {
        for (int x = 0; x < 1600; x += 199) {
            // Four bytes a pixel, rows packed without padding: the last sample, at 1592, 894,
            // starts at byte 5727968 of 5760000.
            const unsigned char* p = d + (static_cast<size_t>(y) * 1600 + x) * 4;
            colours.insert(std::vector<unsigned char>(p, p + 4));
        }
    }
    EXPECT_GT(colours.size(), 10u);
}

}  // namespace

TEST(Startup, HeadlessFramesWriteTheLastOneAsPng) {
    GameRun game;
    int status = game.run({"--headless", "--fixed-dt", "--frames", "3", "--screenshot", "last.png"});
    ASSERT_EQ(status, 0) << game.output();
    expectGamePicture(game.path("last.png"));
}

TEST(Startup, ScriptedRunPlaysToItsQuit) {
    GameRun game;
    game.writeFile("play.txt",
                   "# a player taps, drags, presses keys and types\n"
                   "tap 800 450\n"
                   "drag 100 100 600 400\n"
                   "key escape\n"
                   "key pagedown\n"
                   "text \"Vex\"\n"
                   "wait 0.25\n"
                   "screenshot after.png\ncheck\n"
                   "quit\n");
    // No frame count is passed here, so the script's own quit has to end the run.
    int status = game.run({"--headless", "--fixed-dt", "--script", "play.txt"});
    ASSERT_EQ(status, 0) << game.output();
    expectGamePicture(game.path("after.png"));
}

TEST(Startup, ATapByCaptionPressesTheControlOrFailsTheRunNamingIt) {
    GameRun game;
    game.writeFile("play.txt",
                   "wait 0.5\n"
                   "tap \"New  Game\"\n"
                   "wait 1.0\n"
                   "tap \"Warp Drive\"\n"
                   "tap \"Skip All\" if shown\n"
                   "screenshot wizard.png\ncheck\n"
                   "quit\n");
    EXPECT_EQ(game.run({"--headless", "--fixed-dt", "--script", "play.txt"}), 1);
    EXPECT_NE(game.output().find("script line 4: no \"Warp Drive\" on the screen to tap"), std::string::npos)
        << game.output();
    EXPECT_NE(game.output().find("script line 5: no \"Skip All\" on the screen; passed over"), std::string::npos);
    EXPECT_NE(game.output().find("tapped 1 caption(s) that were not on the screen"), std::string::npos)
        << "a tap if shown is not counted";
    EXPECT_EQ(game.output().find("script line 2:"), std::string::npos) << "the main menu reads \"New  Game\"";
    game.keepScreenshot("wizard", "caption-tap-");
}

TEST(Startup, BadCommandLinesAreRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--headless", "--frames", "0"}, "--frames needs a positive whole number, not '0'"},
        {{"--headless", "--screenshot", "x.png"}, "--screenshot needs --frames N"},
        {{"--warp"}, "unknown option '--warp'"},
        {{"--headless", "--script", "missing.txt"}, "cannot read input script missing.txt"},
        {{"--headless", "--script", "bad.txt"}, "bad.txt: line 2: tap needs X Y"},
    };
    for (const Case& c : cases) {
        GameRun game;
        game.writeFile("bad.txt", "wait 1\ntap 10\nquit\n");
        EXPECT_EQ(game.run(c.args), 2) << c.message;
        EXPECT_NE(game.output().find(c.message), std::string::npos) << game.output();
    }
}
