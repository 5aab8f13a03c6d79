// "In Memoriam" over a launched captain's files: the career summary's lines
// and their minimums, the log and award columns, the figure's scale and
// stance, and the one way out to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "game/status/KVStatusGameOver.h"
#include "tests/status/StatusStage.h"

namespace {

// Seeds a captain's save, opens the end screen over it and checks the label texts that end up in
// the screen's content layer. SetUp empties the log, score and award tables, so a test sees just
// the rows it inserts itself. open() commits the game before it creates the screen, because the
// screen is given the game's id and not the open map. The tests then call the tab handlers
// directly and read the column afresh after a switch.
class GameOverTest : public StatusStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openAt(1742, 980));
        changeSave("DELETE FROM CaptainsLog; DELETE FROM GameScore; DELETE FROM CharacterAward;");
    }
    KVStatusGameOver* open() {
        map->commitGame();
        return static_cast<KVStatusGameOver*>(pushSettled(KVStatusGameOver::create(gameId)));
    }
    static std::vector<std::string> columnTexts(KVStatusGameOver* screen) {
        return labelTextsUnder(screen->getContentLayer());
    }
    static bool shows(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Matches a fragment where shows() needs the whole label, for lines whose start or end varies,
    // such as the captain's name before " is dead!".
    static bool showsPart(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }
};

TEST_F(GameOverTest, ALineShowsOnlyFromItsMinimum) {
    // With 1 jump and 1 ship both lines stay hidden, with 2 and 2 both appear, so the minimum is
    // 2. The trade score is the same in both rounds.
    const struct {
        int jumps, ships;
        bool shown;
    } cases[] = {{1, 1, false}, {2, 2, true}};
    for (const auto& c : cases) {
        // The delete comes first because the rounds share one save; without it the second round
        // would add a second row for the same score types.
        changeSave("DELETE FROM GameScore; INSERT INTO GameScore (scoreType, scoreValue) VALUES (2, " +
                   std::to_string(c.jumps) + "), (6, " + std::to_string(c.ships) + "), (56, 1234567)");
        KVStatusGameOver* screen = open();
        ASSERT_NE(screen, nullptr);
        const std::vector<std::string> texts = columnTexts(screen);
        EXPECT_EQ(showsPart(texts, "Hyperwarp Jumps"), c.shown) << ::testing::PrintToString(texts);
        EXPECT_EQ(showsPart(texts, "Kelvari Ships"), c.shown) << ::testing::PrintToString(texts);
        EXPECT_TRUE(shows(texts, "Our highest profit trade in the legal Exchange was $1.23M.") ||
                    showsPart(texts, "Our highest profit trade in the legal Exchange was $"))
            << ::testing::PrintToString(texts);
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.3f);
    }
}

TEST_F(GameOverTest, AnEmptyCareerShowsTheHeadingsAndNothingBelow) {
    KVStatusGameOver* screen = open();
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> texts = columnTexts(screen);
    EXPECT_TRUE(showsPart(texts, " is dead!")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(shows(texts, "Career Summary"));
    EXPECT_TRUE(showsPart(texts, "This character has been defeated and cannot be played."));
    // The count catches stray lines: a summary line shown for a score without a row would be a
    // fifth label.
    EXPECT_EQ(texts.size(), 4u) << ::testing::PrintToString(texts);
}

TEST_F(GameOverTest, TheTabsShowTheLogTheAwardsAndTheSummaryReadAfresh) {
    changeSave(
        "INSERT INTO CaptainsLog (gameTurn, logEntry, entryTypeId, regionId) VALUES (520, 'Fell at Kelvar.', 2, 1);"
        "INSERT INTO CharacterAward (award_type_id, turnCreated) VALUES (1, 520);"
        "INSERT INTO GameScore (scoreType, scoreValue) VALUES (1, 4);");
    KVStatusGameOver* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->showLog(nullptr);
    EXPECT_TRUE(shows(columnTexts(screen), "Captain's Log"));
    EXPECT_TRUE(shows(columnTexts(screen), "Fell at Kelvar."));
    screen->showAwards(nullptr);
    EXPECT_TRUE(shows(columnTexts(screen), "Awards"));
    // An exact count also shows that the log's labels have left the column: 1 + 3 = 4 leaves no
    // room for them.
    EXPECT_EQ(columnTexts(screen).size(), 1u + 3u) << "heading, then the award's name, date and achieved text";
    screen->showSummary(nullptr);
    EXPECT_TRUE(shows(columnTexts(screen), "In my galactic travels, I visited 4 new planets."));
}

TEST_F(GameOverTest, TheFigureScalesWithTheWindowAndStandsByItsWeapon) {
    // The scale is the width over 1560, held between 1 and 1.25: 2000 / 1560 is about 1.28 and is
    // cut to 1.25, 1024 / 1560 is about 0.66 and is raised to 1. A second argument of 103
    // multiplies the result by 0.92.
    EXPECT_FLOAT_EQ(KVStatusGameOver::figureScale(2000, 3), 1.25f);
    EXPECT_FLOAT_EQ(KVStatusGameOver::figureScale(2000, 103), 1.25f * 0.92f);
    EXPECT_NEAR(KVStatusGameOver::figureScale(1800, 3), 1800.0f / 1560.0f, 1e-5);
    EXPECT_FLOAT_EQ(KVStatusGameOver::figureScale(1742, 3), 1742.0f / 1560.0f);
    EXPECT_FLOAT_EQ(KVStatusGameOver::figureScale(1024, 3), 1.0f);
    EXPECT_STREQ(KVStatusGameOver::standAnimation(3), "Stand weapon_blade_sabre");
    EXPECT_STREQ(KVStatusGameOver::standAnimation(2), "Stand weapon_lmg");
    // Weapon 9 gets the same stance as weapon 3.
    EXPECT_STREQ(KVStatusGameOver::standAnimation(9), "Stand weapon_blade_sabre");
}

// Escape is the desktop's back key: it leads out as the back button does.
TEST_F(GameOverTest, BackLeadsToTheMainMenuAndWritesNothing) {
    KVStatusGameOver* screen = open();
    ASSERT_NE(screen, nullptr);
    // Read before the key is pressed, so that the comparison below covers the whole way out.
    const std::string turnBefore = savedText("SELECT turn FROM GameData");
    backKey();
    advance(1.0f);
    EXPECT_EQ(runningScreen<KVStatusGameOver>(), nullptr);
    EXPECT_EQ(savedText("SELECT turn FROM GameData"), turnBefore);
}

}  // namespace
