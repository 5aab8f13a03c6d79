// The layout check (tests/support/LayoutCheck.h) over the exploration
// screen, dealt and after a draw, and its factors, at the desktop, phone and
// tablet design sizes: no two labels overlap, none leaves the window, none
// escapes its panel, button or row. Each state also leaves a screenshot in
// the build's screenshots folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/CCLabelBMFont.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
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

// The HUD's captain and ship names at the top left keep clear of the header
// in the middle, whose frame would hide their end.
class ExplorationHudTitle : public ExplorationStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {}
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        ExplorationStage::TearDown();
    }
};

TEST_P(ExplorationHudTitle, KeepsLeftOfTheHeader) {
    const layoutcheck::DesignSize& size = GetParam();
    platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    storeHand({21, 8, 14, 12, 7});
    KVZoneExplore* screen = openExploration(42);
    ASSERT_NE(screen, nullptr);
    advance(1.0f);
    KVRegionMapHudEverywhere* hud = screen->getHud();
    ASSERT_NE(hud, nullptr);
    engine::CCLabelBMFont* title = hud->getTitleLabel();
    engine::CCNode* header = hud->getPanel()->getChildByTag(kHudBarHeaderBackdropTag);
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(title->isVisible());
    const float titleRight = title->convertToWorldSpace(engine::CCPoint(title->getContentSize().width, 0)).x;
    const float headerLeft = header->convertToWorldSpace(engine::CCPoint(0, 0)).x;
    EXPECT_LE(titleRight, headerLeft) << title->getString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExplorationHudTitle, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
