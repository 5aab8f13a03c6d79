// The layout check (tests/support/LayoutCheck.h) over the exploration
// screen, dealt and after a draw, and its factors, at the desktop, phone and
// tablet design sizes: no two labels overlap, none leaves the window, none
// escapes its panel, button or row. Each state also leaves a screenshot in
// the build's screenshots folder.
#include <gtest/gtest.h>

#include "tests/exploration/ExplorationStage.h"
#include "tests/support/LayoutTable.h"

namespace {

class ExplorationLayout : public layoutcheck::ScreenTableTest<ExplorationStage, ExplorationLayout> {
public:
    // A fixed hand: two rewards, two dangers of the planet, a fight.
    KVZoneExplore* exploration(bool drawn) {
        storeHand({21, 8, 14, 12, 7});
        KVZoneExplore* screen = openExploration(42);
        advance(1.0f);
        if (drawn) {
            setRandomSeed(42);
            screen->drawCard(nullptr);
            advance(9.0f);
        }
        return screen;
    }
    // The factors: the overlay over the cards on a compact screen, else the
    // screen with its factors panel.
    engine::CCNode* factors() {
        KVZoneExplore* screen = exploration(false);
        engine::CCNode* overlay = screen->getFactorsOverlay();
        if (overlay == nullptr) return screen;
        screen->toggleFactorsOverlay(nullptr);
        advance(0.3f);
        return overlay;
    }
};

using ExplorationScreenRow = layoutcheck::TableScreen<ExplorationLayout>;

const ExplorationScreenRow kExplorationScreens[] = {
    {"Exploration", [](ExplorationLayout& s) { return static_cast<engine::CCNode*>(s.exploration(false)); }},
    {"ExplorationFactors", [](ExplorationLayout& s) { return s.factors(); }},
    {"ExplorationDrawn", [](ExplorationLayout& s) { return static_cast<engine::CCNode*>(s.exploration(true)); }},
};

TEST_P(ExplorationLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/exploration");
}

INSTANTIATE_TEST_SUITE_P(ExplorationScreens, ExplorationLayout, layoutcheck::screenTable(kExplorationScreens),
                         layoutcheck::TableScreenName());

}  // namespace
