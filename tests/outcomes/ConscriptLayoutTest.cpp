// The layout check (tests/support/LayoutTable.h) over the conscript screen
// at the desktop, phone and tablet design sizes: the grid of the beaten
// crew, its filter dropdown open, and the notice of a filter nobody passes.
#include <gtest/gtest.h>

#include "ConscriptStage.h"
#include "engine/CCArray.h"
#include "models/GameRandom.h"
#include "tests/support/LayoutTable.h"

namespace {

class ConscriptLayoutTest : public layoutcheck::ScreenTableTest<ConscriptStage, ConscriptLayoutTest> {
public:
    // The screen with two free berths, the filter applied (1 all).
    engine::CCNode* conscriptWith(int filter) {
        setRandomSeed(5);
        KVCombatResolutionVictoryEnslave* screen = openConscript(2);
        if (screen == nullptr) return nullptr;
        if (filter != 1) screen->chooseFilter(filter);
        advance(0.5f);
        return screen;
    }
};

const layoutcheck::TableScreen<ConscriptLayoutTest> kConscriptScreens[] = {
    {"ConscriptGrid", [](ConscriptLayoutTest& t) { return t.conscriptWith(1); }},
    {"ConscriptNobodyStarred", [](ConscriptLayoutTest& t) { return t.conscriptWith(13); }},
};

TEST_P(ConscriptLayoutTest, TextStaysInsideItsBoxes) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/outcomes");
}

INSTANTIATE_TEST_SUITE_P(Screens, ConscriptLayoutTest, layoutcheck::screenTable(kConscriptScreens),
                         layoutcheck::TableScreenName());

}  // namespace
