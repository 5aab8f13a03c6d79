// The layout check (tests/support/LayoutTable.h) of the ship status screen
// and the record book over a launched captain at the desktop, phone and
// tablet design sizes: no two labels overlap, none leaves the window or its
// panel. Each screen leaves a picture in the build's screenshots folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/CCArray.h"
#include "engine/extensions/CCTableView.h"
#include "game/status/KVStatusAwardList.h"
#include "game/status/KVStatusCaptainsLog.h"
#include "game/status/KVStatusGameOver.h"
#include "game/status/KVStatusMain.h"
#include "game/status/KVStatusScoreList.h"
#include "tests/status/StatusStage.h"
#include "tests/support/LayoutTable.h"

namespace {

class StatusLayout : public layoutcheck::ScreenTableTest<StatusStage, StatusLayout> {
public:
    engine::CCNode* shipStatus() { return pushSettled(KVStatusMain::create(0, map.get())); }
    engine::CCNode* components() {
        auto* screen = static_cast<KVStatusMain*>(shipStatus());
        screen->showComponentsTab(nullptr);
        return screen;
    }
    engine::CCNode* log() {
        changeSave(
            "INSERT INTO CaptainsLog (gameTurn, logEntry, entryTypeId, regionId) VALUES "
            "(520, 'We left the yards of Kelvar with a full hold and a green crew.', 1, 1), "
            "(1039, 'An officer was hurt in a boarding action.', 3, 1)");
        return pushSettled(KVStatusCaptainsLog::create(nullptr, map.get()));
    }
    engine::CCNode* emptyLog() {
        changeSave("DELETE FROM CaptainsLog");
        return pushSettled(KVStatusCaptainsLog::create(nullptr, map.get()));
    }
    engine::CCNode* scores() {
        changeSave("INSERT INTO GameScore (scoreType, scoreValue) VALUES (56, 1234567), (1, 12)");
        return pushSettled(KVStatusScoreList::create(nullptr, map.get()));
    }
    engine::CCNode* gameOver(int tab) {
        changeSave(
            "INSERT INTO GameScore (scoreType, scoreValue) VALUES (1, 12), (2, 40), (56, 1234567), (67, 88);"
            "INSERT INTO CaptainsLog (gameTurn, logEntry, entryTypeId, regionId) VALUES "
            "(1039, 'The captain fell in a boarding action.', 2, 1);"
            "INSERT INTO CharacterAward (award_type_id, turnCreated) VALUES (1, 520)");
        map->commitGame();
        auto* screen = static_cast<KVStatusGameOver*>(pushSettled(KVStatusGameOver::create(gameId)));
        if (screen != nullptr && tab == 1) screen->showLog(nullptr);
        if (screen != nullptr && tab == 2) screen->showAwards(nullptr);
        return screen;
    }
    engine::CCNode* awards() {
        changeSave("INSERT INTO CharacterAward (award_type_id, turnCreated) VALUES (1, 520)");
        return pushSettled(KVStatusAwardList::create(nullptr, map.get()));
    }
};

const layoutcheck::TableScreen<StatusLayout> kStatusScreens[] = {
    {"ShipStatus", [](StatusLayout& t) { return t.shipStatus(); }},
    {"ShipComponents", [](StatusLayout& t) { return t.components(); }},
    {"CaptainsLog", [](StatusLayout& t) { return t.log(); }},
    {"CaptainsLogEmpty", [](StatusLayout& t) { return t.emptyLog(); }},
    {"Scores", [](StatusLayout& t) { return t.scores(); }},
    {"Awards", [](StatusLayout& t) { return t.awards(); }},
    {"GameOverSummary", [](StatusLayout& t) { return t.gameOver(0); }},
    {"GameOverLog", [](StatusLayout& t) { return t.gameOver(1); }},
    {"GameOverAwards", [](StatusLayout& t) { return t.gameOver(2); }},
};

TEST_P(StatusLayout, KeepsItsTextsApartAndOnScreen) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/status");
}

INSTANTIATE_TEST_SUITE_P(Screens, StatusLayout, layoutcheck::screenTable(kStatusScreens),
                         layoutcheck::TableScreenName());

// A window of 1920 x 1080 gets the full layout: the deck grid beside the
// stats panel instead of the two tabs.
class StatusWideLayout : public StatusStage {};

TEST_F(StatusWideLayout, FullLayoutShowsTheDeckBesideThePanel) {
    ASSERT_NO_FATAL_FAILURE(openAt(1920, 1080));
    auto* screen = static_cast<KVStatusMain*>(pushSettled(KVStatusMain::create(0, map.get())));
    ASSERT_NE(screen, nullptr);
    bool deckShown = false;
    for (const std::string& text : labelTextsUnder(screen->getStatsPanel()->getParent())) {
        deckShown = deckShown || text.rfind("SMALL Components:", 0) == 0;
    }
    EXPECT_TRUE(deckShown) << "the deck grid stands beside the panel";
    const layoutcheck::DesignSize wide{"wide", 1920, 1080};
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/status", "ShipStatus", wide, screen,
                                           [this] { frame(); });

    // The toggle shows the components as a list of rows instead, and back.
    screen->toggleComponentView(nullptr);
    advance(0.3f);
    EXPECT_FALSE(screen->getDeckGridLayer()->isVisible());
    EXPECT_TRUE(screen->getComponentTable()->isVisible());
    EXPECT_EQ(screen->getComponentCount(), static_cast<int>(map->getShipSprite()->getCompartments()->count()));
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/status", "ShipComponentList", wide, screen,
                                           [this] { frame(); });
    const float top = screen->getComponentTable()->getContentOffset().y;
    screen->keyReleased(288);
    EXPECT_FLOAT_EQ(screen->getComponentTable()->getContentOffset().y, top + 190) << "288 pages the list down";
    screen->toggleComponentView(nullptr);
    EXPECT_TRUE(screen->getDeckGridLayer()->isVisible());
    EXPECT_FALSE(screen->getComponentTable()->isVisible());
}

}  // namespace
