// The layout check (engine/layoutcheck/LayoutCheck.h) over the black-market
// access screen, dealt and after a draw, at the desktop, phone and tablet
// design sizes: no two labels overlap, none leaves the window, none escapes
// its panel, button or row; and the HUD over it crosses none of its titles.
// Each state also leaves a screenshot in the build's screenshots folder. A
// new screen of this layer adds one row to kBlackMarketScreens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/hud/KVRegionMapHudEverywhere.h"
#include "tests/blackmarket/BlackMarketStage.h"
#include "tests/support/HudClearance.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"

namespace {

class BlackMarketLayout : public layoutcheck::ScreenTableTest<BlackMarketStage, BlackMarketLayout> {
public:
    // A fixed hand: two houses, a rumor, two risks; drawn as a Sting.
    KVZoneMarketOps* market(bool drawn) {
        changeSave("DELETE FROM GameTalent;");
        KVZoneMarketOps* screen = openMarket(3, 42);
        const int codes[] = {1, 24, 6, 20, 15};
        for (int position = 1; position <= 5; ++position) screen->replaceCard(position, codes[position - 1]);
        advance(1.0f);
        if (drawn) {
            fillHand(screen, 20);
            setRandomSeed(42);
            screen->drawCard(nullptr);
            advance(8.0f);
        }
        return screen;
    }
    // The risk and reward factors: the overlay that covers the cards where
    // the screen is compact, else the screen with its factors panel.
    engine::CCNode* factors() {
        KVZoneMarketOps* screen = market(false);
        engine::CCNode* overlay = screen->getFactorsOverlay();
        if (overlay == nullptr) return screen;
        screen->toggleFactorsOverlay(nullptr);
        advance(0.3f);
        return overlay;
    }
};

using BlackMarketScreenRow = layoutcheck::TableScreen<BlackMarketLayout>;

const BlackMarketScreenRow kBlackMarketScreens[] = {
    {"BlackMarketAccess", [](BlackMarketLayout& s) { return static_cast<engine::CCNode*>(s.market(false)); }},
    {"BlackMarketFactors", [](BlackMarketLayout& s) { return s.factors(); }},
    {"BlackMarketAccessDrawn", [](BlackMarketLayout& s) { return static_cast<engine::CCNode*>(s.market(true)); }},
};

TEST_P(BlackMarketLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/blackmarket");
}

INSTANTIATE_TEST_SUITE_P(BlackMarketScreens, BlackMarketLayout, layoutcheck::screenTable(kBlackMarketScreens),
                         layoutcheck::TableScreenName());

// The access screen stands under its HUD: the header with the captain's and
// ship's names, the range and fuel under the hull bar and the alert icons
// cross none of the cards' titles or other texts, dealt or drawn, and no
// button of the screen covers the HUD's words.
class BlackMarketHudLayout : public BlackMarketLayout {};

TEST_P(BlackMarketHudLayout, TheTitlesKeepClearOfTheHud) {
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    engine::CCNode* screen = std::get<0>(GetParam()).build(*this);
    ASSERT_NE(screen, nullptr);
    advance(0.5f);
    auto* hud = findDescendant<KVRegionMapHudEverywhere>(screen);
    ASSERT_NE(hud, nullptr);
    ASSERT_GT(layoutcheck::placedLabels(hud, windowSize()).size(), 1u) << "the HUD shows its header";
    const std::vector<std::string> faults = layoutcheck::hudClearanceFaults(hud, screen, windowSize());
    EXPECT_TRUE(faults.empty()) << size.name << ":\n  " << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(BlackMarketScreens, BlackMarketHudLayout,
                         layoutcheck::screenTableOf(kBlackMarketScreens,
                                                    {"BlackMarketAccess", "BlackMarketAccessDrawn"}),
                         layoutcheck::TableScreenName());

}  // namespace
