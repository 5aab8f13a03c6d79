// The real game started headless: it opens on the main menu, readies the
// player's files (core database, device id, game data, the UI scale of the
// launch) and takes a player's keys and taps without falling over. The
// menu's screenshot is kept beside the binary for a look by eye.
#include "tests/support/run/GameRun.h"

#include "platform/base/CCImage.h"
#include "platform/base/CCUserDefault.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

// The window's size; its design is 1742 x 980 points at a UI scale of 91.
constexpr int kWidth = 1600;
constexpr int kHeight = 900;

// The picture has the window's size and shows a drawn screen: many colours,
// not one flat fill.
void expectDrawnScreen(const std::string& file) {
    engine::CCImage image;
    ASSERT_TRUE(image.initWithImageFile(file)) << file;
    ASSERT_EQ(image.getWidth(), kWidth);
    ASSERT_EQ(image.getHeight(), kHeight);
    const unsigned char* d = image.getData();
    std::set<unsigned int> colours;
    for (int y = 0; y < kHeight; y += 37) {
        for (int x = 0; x < kWidth; x += 41) {
            const unsigned char* p = d + (static_cast<size_t>(y) * kWidth + x) * 4;
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    }
    EXPECT_GT(colours.size(), 50u);
}

// Reads the run's settings store as the game would.
int storedInteger(const std::string& home, const char* key) {
    const char* saved = std::getenv("KELVARI_HOME");
    const std::string previous = saved ? saved : "";
    setenv("KELVARI_HOME", home.c_str(), 1);
    engine::CCUserDefault::purgeSharedUserDefault();
    const int value = engine::CCUserDefault::sharedUserDefault()->getIntegerForKey(key, -100);
    engine::CCUserDefault::purgeSharedUserDefault();
    if (saved) {
        setenv("KELVARI_HOME", previous.c_str(), 1);
    } else {
        unsetenv("KELVARI_HOME");
    }
    return value;
}

TEST(MainMenuRun, OpensOnTheMainMenuAndReadiesThePlayersFiles) {
    GameRun game;
    ASSERT_EQ(game.run({"--headless", "--fixed-dt", "--frames", "20", "--screenshot", "menu.png"}), 0) << game.output();
    expectDrawnScreen(game.path("menu.png"));
    std::error_code ignored;
    std::filesystem::copy_file(game.path("menu.png"), GameRun::buildFolder() + "/e2e-main-menu.png",
                               std::filesystem::copy_options::overwrite_existing, ignored);

    EXPECT_TRUE(std::filesystem::exists(game.path("Documents/core.db")));
    EXPECT_TRUE(std::filesystem::exists(game.path("Documents/device_id")));
    EXPECT_TRUE(std::filesystem::exists(game.path("Library/Caches/data.db")));
    // A window smaller than the smallest design scales the design up, and
    // the scale that results is the player's from now on.
    EXPECT_EQ(storedInteger(game.folder(), "option_uiscale"), 91);
    EXPECT_EQ(storedInteger(game.folder(), "option_uiscale_atlaunch"), 91);
}

// With no captain, space still asks for the captain list; taps and keys on
// the menu keep the game running to the script's end.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// With --frames-as-drawn every frame is drawn as a window draws it (the
// menu's glide in parts, then kept) and the screenshot shows that frame, not
// one drawn whole for it: the same picture as the same moment drawn whole.
TEST(MainMenuRun, AScreenshotAsDrawnShowsWhatAWholeFrameShows) {
    GameRun game;
    // The first launch readies the player's files (its UI scale among them).
    ASSERT_EQ(game.run({"--headless", "--fixed-dt", "--frames", "1"}), 0) << game.output();
    ASSERT_EQ(game.run({"--headless", "--fixed-dt", "--frames", "90", "--screenshot", "whole.png"}), 0)
        << game.output();
    ASSERT_EQ(
        game.run({"--headless", "--fixed-dt", "--frames", "90", "--frames-as-drawn", "--screenshot", "drawn.png"}), 0)
        << game.output();
    expectDrawnScreen(game.path("drawn.png"));
    EXPECT_TRUE(fileBytes(game.path("drawn.png")) == fileBytes(game.path("whole.png")));
}

TEST(MainMenuRun, TakesKeysAndTapsToTheScriptsEnd) {
    GameRun game;
    game.writeFile("play.txt",
                   "wait 0.3\n"
                   "key space\n"
                   "wait 0.2\n"
                   "tap 100 500\n"
                   "key pagedown\n");
    ASSERT_EQ(
        game.run({"--headless", "--fixed-dt", "--script", "play.txt", "--frames", "60", "--screenshot", "after.png"}),
        0)
        << game.output();
    expectDrawnScreen(game.path("after.png"));
}

}  // namespace
