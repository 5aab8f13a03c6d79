// The layout check (engine/layoutcheck/LayoutCheck.h) over the exploration
// screen, dealt and after a draw, and its factors, at the desktop, phone and
// tablet design sizes: no two labels overlap, none leaves the window, none
// escapes its panel, button or row. Each state also leaves a screenshot in
// the build's screenshots folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/exploration/ExplorationStage.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"

namespace {

class ExplorationLayout : public layoutcheck::ScreenTableTest<ExplorationStage, ExplorationLayout> {
public:
    // A fixed hand: two rewards, two dangers of the planet, a fight.
    KVZoneExplore* exploration(bool drawn) {
        storeHand({21, 8, 14, 12, 7});
        KVZoneExplore* screen = openExploration(42);
        if (drawn) {
            setRandomSeed(42);
            screen->drawCard(nullptr);
            settle("the drawn card's reveal");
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

// The exploration screen under the HUD at each design size, dealt a fixed
// hand.
class ExplorationHud : public ExplorationStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {}
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        ExplorationStage::TearDown();
    }
    KVRegionMapHudEverywhere* openHud() {
        const layoutcheck::DesignSize& size = GetParam();
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        openAt(size.width, size.height);
        storeHand({21, 8, 14, 12, 7});
        screen = openExploration(42);
        if (screen == nullptr) return nullptr;
        return screen->getHud();
    }
    KVZoneExplore* screen = nullptr;
};

// The HUD's captain and ship names at the top left keep clear of the header
// in the middle, whose frame would hide their end.
TEST_P(ExplorationHud, TheTitleKeepsLeftOfTheHeader) {
    KVRegionMapHudEverywhere* hud = openHud();
    ASSERT_NE(hud, nullptr);
    engine::CCLabelBMFont* title = hud->getTitleLabel();
    engine::CCNode* header = hud->getPanel()->getChildByTag(kHudBarHeaderBackdropTag);
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(title->isVisible());
    const float titleRight = title->convertToWorldSpace(engine::CCPoint(title->getContentSize().width, 0)).x;
    const float headerLeft = header->convertToWorldSpace(engine::CCPoint(0, 0)).x;
    EXPECT_LE(titleRight, headerLeft) << title->getString();
}

// The cards' texts keep clear of the HUD's side button (the links drawer's
// arrow at the left edge's middle).
TEST_P(ExplorationHud, TheCardsKeepClearOfTheSideButton) {
    KVRegionMapHudEverywhere* hud = openHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getPopoutAlert(), nullptr);
    engine::CCNode* sideButton = hud->getPopoutAlert()->getParent();
    const layoutcheck::DesignSize& size = GetParam();
    for (const std::string& fault :
         layoutcheck::labelsCrossedBy(sideButton, screen, engine::CCSize(size.width, size.height))) {
        ADD_FAILURE() << fault;
    }
}

// A compact screen's two tabs stand in a centre box as wide as both and a
// margin (138 points a tab and 20 more), its top at 94, between two headers
// that meet its edges, the right one turned over; a wide screen has none.
TEST_P(ExplorationHud, ACompactScreensTabsStandInABoxBetweenTwoHeaders) {
    ASSERT_NE(openHud(), nullptr);
    const layoutcheck::DesignSize& size = GetParam();
    const bool compact = size.width < 1320 || size.height < 990;
    const float centre = screen->getContentSize().width / 2;
    std::vector<engine::CCRect> boxes;
    std::vector<engine::CCSprite*> headers;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(screen)) {
        auto* nine = dynamic_cast<engine::extension::CCScale9Sprite*>(child);
        if (nine != nullptr && nine->getPositionY() == 94) boxes.push_back(nine->boundingBox());
        if (spriteShowsFrame(child, "ui_table6_header.png")) headers.push_back(static_cast<engine::CCSprite*>(child));
    }
    if (!compact) {
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(headers.empty());
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].getMinX(), centre - 148);
    EXPECT_FLOAT_EQ(boxes[0].getMaxX(), centre + 148);
    EXPECT_FLOAT_EQ(boxes[0].getMaxY(), 94);
    ASSERT_EQ(headers.size(), 2u);
    for (engine::CCSprite* header : headers) {
        const engine::CCRect place = header->boundingBox();
        EXPECT_FLOAT_EQ(place.getMaxY(), 94);
        if (header->isFlipX()) {
            EXPECT_FLOAT_EQ(place.getMinX(), centre + 148) << "the right header meets the box";
        } else {
            EXPECT_FLOAT_EQ(place.getMaxX(), centre - 148) << "the left header meets the box";
        }
    }
    EXPECT_NE(headers[0]->isFlipX(), headers[1]->isFlipX()) << "one header on either side";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExplorationHud, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
