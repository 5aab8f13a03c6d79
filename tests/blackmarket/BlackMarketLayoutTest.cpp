// The layout check (tests/support/LayoutCheck.h) over the black-market
// access screen, dealt and after a draw, at the desktop, phone and tablet
// design sizes: no two labels overlap, none leaves the window, none escapes
// its panel, button or row. Each state also leaves a screenshot in the
// build's screenshots folder. A new screen of this layer adds one row to
// kBlackMarketScreens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "tests/blackmarket/BlackMarketStage.h"
#include "tests/support/LayoutTable.h"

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

}  // namespace
