// The layout check (tests/support/LayoutTable.h) over the conscript screen
// at the desktop, phone and tablet design sizes: the grid of the beaten
// crew, its filter dropdown open, and the notice of a filter nobody passes;
// and the question a tap on a card asks, which stands by that card.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "ConscriptStage.h"
#include "engine/CCArray.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"
#include "ui/lists/KVEGridView.h"

namespace {

// The card asked about: the first row's second, as a player taps it on the
// road of a won fight.
constexpr int kAskedCard = 1;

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
    // The screen asking whether to press the member of the asked card.
    engine::CCNode* conscriptAsked() {
        auto* screen = static_cast<KVCombatResolutionVictoryEnslave*>(conscriptWith(1));
        if (screen == nullptr) return nullptr;
        screen->itemTouched(screen->getGridView(), nullptr, kAskedCard);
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

// The question's frame lies by the card it asks about, whole inside the
// window: on a tablet it opened at the window's foot, far under the card.
class ConscriptQuestionTest : public ConscriptLayoutTest {};

const layoutcheck::TableScreen<ConscriptLayoutTest> kQuestionScreens[] = {
    {"ConscriptAsked", [](ConscriptLayoutTest& t) { return t.conscriptAsked(); }},
};

TEST_P(ConscriptQuestionTest, TheQuestionStandsByTheCardItAsksAbout) {
    auto* screen = dynamic_cast<KVCombatResolutionVictoryEnslave*>(buildRowSettled());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getDialogNode(), nullptr) << "the question is open";
    auto* member = static_cast<KVEGameCharacterModel*>(screen->getShownCrew()->objectAtIndex(kAskedCard));
    engine::CCRect name;
    bool named = false;
    for (const layoutcheck::PlacedLabel& label : layoutcheck::placedLabels(screen->getGridView(), windowSize())) {
        if (label.text == member->getDisplayName()) {
            name = label.box;
            named = true;
        }
    }
    ASSERT_TRUE(named) << member->getDisplayName() << " on a card";
    std::vector<engine::extension::CCScale9Sprite*> frames =
        childrenOf<engine::extension::CCScale9Sprite>(screen->getDialogNode());
    ASSERT_FALSE(frames.empty());
    const engine::CCRect box = layoutcheck::worldBox(frames.front());
    const float gap = std::max(box.getMinY() - name.getMaxY(), name.getMinY() - box.getMaxY());
    const float card = screen->getGridView()->getItemSize().height;
    EXPECT_LE(gap, card) << "the question's frame [" << box.getMinY() << ", " << box.getMaxY()
                         << "] lies far from the card named at [" << name.getMinY() << ", " << name.getMaxY() << "]";
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR "/outcomes_ConscriptAsked_") + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
    EXPECT_GE(box.getMinY(), 0);
    EXPECT_LE(box.getMaxY(), windowSize().height);
}

INSTANTIATE_TEST_SUITE_P(Screens, ConscriptQuestionTest, layoutcheck::screenTable(kQuestionScreens),
                         layoutcheck::TableScreenName());

}  // namespace
