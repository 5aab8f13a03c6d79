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

#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/blackmarket/BlackMarketStage.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/StageScreenshot.h"

namespace {

class BlackMarketLayout;

struct BlackMarketScreenRow {
    const char* name;
    std::function<engine::CCNode*(BlackMarketLayout&)> build;
};

void PrintTo(const BlackMarketScreenRow& screen, std::ostream* out) {
    *out << screen.name;
}

class BlackMarketLayout
    : public BlackMarketStage,
      public ::testing::WithParamInterface<std::tuple<BlackMarketScreenRow, layoutcheck::DesignSize>> {
public:
    void SetUp() override {}
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        BlackMarketStage::TearDown();
    }
    void open(const layoutcheck::DesignSize& size) {
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        openAt(size.width, size.height);
    }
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

const BlackMarketScreenRow kBlackMarketScreens[] = {
    {"BlackMarketAccess", [](BlackMarketLayout& s) { return static_cast<engine::CCNode*>(s.market(false)); }},
    {"BlackMarketFactors", [](BlackMarketLayout& s) { return s.factors(); }},
    {"BlackMarketAccessDrawn", [](BlackMarketLayout& s) { return static_cast<engine::CCNode*>(s.market(true)); }},
};

TEST_P(BlackMarketLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    const BlackMarketScreenRow& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    engine::CCNode* built = screen.build(*this);
    ASSERT_NE(built, nullptr);
    advance(0.5f);
    const std::string shot =
        std::string(KELVARI_SCREENSHOT_DIR) + "/blackmarket_" + screen.name + "_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
    for (const std::string& fault : layoutcheck::layoutFaults(built, engine::CCSize(size.width, size.height))) {
        ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(BlackMarketScreens, BlackMarketLayout,
                         ::testing::Combine(::testing::ValuesIn(kBlackMarketScreens),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
