// The layout check (tests/support/LayoutCheck.h) over the spice hall's
// screens, each built over a launched captain in a fixed state at the
// desktop, phone and tablet design sizes: no two labels overlap, none
// leaves the window, none escapes its panel, button or row. Each screen
// also leaves a screenshot in the build's screenshots folder. A new spice
// hall screen adds one row to kSpiceHallScreens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "db/KWGGameDb.h"
#include "game/zoneservices/KVZoneRecruit.h"
#include "game/zoneservices/KVZoneSpiceHall.h"
#include "game/zoneservices/KVZoneSpiceHallDoctorCrew.h"
#include "game/zoneservices/KVZoneSpiceHallPayCrew.h"
#include "game/zoneservices/KVZoneSpiceHallSpiceCrew.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVESystemLogModel.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/StageScreenshot.h"
#include "tests/zoneservices/SpiceHallScreenFixture.h"

namespace {

class SpiceHallLayout;

struct SpiceHallScreen {
    const char* name;
    std::function<engine::CCNode*(SpiceHallLayout&)> build;
};

void PrintTo(const SpiceHallScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class SpiceHallLayout : public SpiceHallScreenTest,
                        public ::testing::WithParamInterface<std::tuple<SpiceHallScreen, layoutcheck::DesignSize>> {
public:
    void SetUp() override {}
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        SpiceHallScreenTest::TearDown();
    }
    void open(const layoutcheck::DesignSize& size) {
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        openAt(size.width, size.height);
    }
    // A crew in need of everything the hall sells.
    void wearTheCrew() {
        for (size_t i = 0; i < hands.size(); ++i) {
            hands[i]->setHealth(hands[i]->getMaxHealth() - 5 - static_cast<int>(i) * 7);
            hands[i]->setSpirit(45 + static_cast<int>(i) * 9);
            hands[i]->setPayTurn(kSpiceHallTurn - 50 - static_cast<int>(i) * 5);
        }
        if (!hands.empty()) hands[0]->setExperience(1000000);
    }
    template <class Screen>
    engine::CCNode* build() {
        wearTheCrew();
        return addSettled(Screen::create(zone.get(), map.get()));
    }
    engine::CCNode* news() {
        changeSave("DELETE FROM SystemLog;");
        const int region = map->getCurrentQuadrant()->getRegionId();
        for (int i = 1; i <= 4; ++i) {
            KVESystemLogModel* entry = KVESystemLogModel::create();
            entry->setGameTurn(900 + i * 10);
            entry->setLogEntry(
                "The Rychart fleet was sighted near the gate; traders are advised to keep their "
                "holds light and their papers in order.");
            entry->setRegionId(region);
            map->getGameDb()->insertSystemLog(entry);
        }
        return addSettled(KVZoneSpiceHall::create(zone.get(), map.get()));
    }
    engine::CCNode* recruitDetail() {
        auto* screen = static_cast<KVZoneRecruit*>(build<KVZoneRecruit>());
        if (screen->getRowCount() > 0) screen->showOfferDetail(0);
        advance(0.3f);
        return screen;
    }
};

const SpiceHallScreen kSpiceHallScreens[] = {
    {"Clinic", [](SpiceHallLayout& s) { return s.build<KVZoneSpiceHallDoctorCrew>(); }},
    {"SpiceLeave", [](SpiceHallLayout& s) { return s.build<KVZoneSpiceHallSpiceCrew>(); }},
    {"PayWages", [](SpiceHallLayout& s) { return s.build<KVZoneSpiceHallPayCrew>(); }},
    {"Recruit", [](SpiceHallLayout& s) { return s.build<KVZoneRecruit>(); }},
    {"RecruitOffer", [](SpiceHallLayout& s) { return s.recruitDetail(); }},
    {"News", [](SpiceHallLayout& s) { return s.news(); }},
};

TEST_P(SpiceHallLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    const SpiceHallScreen& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    engine::CCNode* built = screen.build(*this);
    ASSERT_NE(built, nullptr);
    advance(0.5f);
    const std::string shot =
        std::string(KELVARI_SCREENSHOT_DIR) + "/spicehall_" + screen.name + "_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
    for (const std::string& fault : layoutcheck::layoutFaults(built, engine::CCSize(size.width, size.height))) {
        ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(SpiceHallScreens, SpiceHallLayout,
                         ::testing::Combine(::testing::ValuesIn(kSpiceHallScreens),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
