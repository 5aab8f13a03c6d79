// The layout check (tests/support/LayoutCheck.h) over the shipyard's
// screens, each built over a launched captain in a fixed state at the
// desktop, phone and tablet design sizes: no two labels overlap, none
// leaves the window, none escapes its panel, button or row. Each screen
// also leaves a screenshot in the build's screenshots folder. A new
// shipyard screen adds one row to kShipyardScreens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/shipyard/KVZoneStarportNewCraft.h"
#include "game/shipyard/KVZoneStarportNewShip.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/shipyard/ShipyardFixture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/StageScreenshot.h"

namespace {

class ShipyardScreenLayout;

struct ShipyardScreen {
    const char* name;
    std::function<engine::CCNode*(ShipyardScreenLayout&)> build;
};

void PrintTo(const ShipyardScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class ShipyardScreenLayout : public ShipyardTest,
                             public ::testing::WithParamInterface<std::tuple<ShipyardScreen, layoutcheck::DesignSize>> {
public:
    void SetUp() override {}
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        ShipyardTest::TearDown();
    }
    void open(const layoutcheck::DesignSize& size) {
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        openAt(size.width, size.height);
    }

    engine::CCNode* newShip() {
        setMoney(400000);
        return pushSettled(KVZoneStarportNewShip::create(zone.get(), map.get()));
    }
    engine::CCNode* dryDock() {
        buyDockedHull(kCarrierHull);
        return pushSettled(KVZoneStarportDryDock::create(zone.get(), map.get()));
    }
    engine::CCNode* newCraft() {
        const int docked = buyDockedHull(kCarrierHull);
        dock = std::make_unique<KVDryDockRules>(map.get(), zone.get());
        dock->loadShips();
        auto* screen = KVZoneStarportNewCraft::create(zone.get(), map.get(), dock->spriteAt(0), hangarOf(docked));
        pushSettled(screen);
        if (screen != nullptr && screen->getShownCount() > 0) screen->selectRow(0);
        return screen;
    }

    std::unique_ptr<KVDryDockRules> dock;
};

const ShipyardScreen kShipyardScreens[] = {
    {"NewShip", [](ShipyardScreenLayout& s) { return s.newShip(); }},
    {"DryDock", [](ShipyardScreenLayout& s) { return s.dryDock(); }},
    {"NewCraft", [](ShipyardScreenLayout& s) { return s.newCraft(); }},
};

TEST_P(ShipyardScreenLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    const ShipyardScreen& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    engine::CCNode* built = screen.build(*this);
    ASSERT_NE(built, nullptr);
    advance(0.5f);
    const std::string shot =
        std::string(KELVARI_SCREENSHOT_DIR) + "/shipyard_" + screen.name + "_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
    for (const std::string& fault : layoutcheck::layoutFaults(built, engine::CCSize(size.width, size.height))) {
        ADD_FAILURE() << fault;
    }
    dock.reset();
}

INSTANTIATE_TEST_SUITE_P(ShipyardScreens, ShipyardScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(kShipyardScreens),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
