// The layout check (tests/support/LayoutCheck.h) over the cinematics, each
// played over a launched captain to a fixed moment at the desktop, phone
// and tablet design sizes: no two labels overlap, none leaves the window,
// none escapes its panel or button. Each also leaves a screenshot in the
// build's screenshots folder. A new cinematic adds one row to kCinemaScreens.
#include <functional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "game/cinema/KVCinema5000Intro.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/StageScreenshot.h"

namespace {

class CinemaLayout;

struct CinemaScreen {
    const char* name;
    int eventId;
    // Brings the played scene to the moment the check looks at.
    std::function<void(CinemaLayout&, KVCinemaBase*)> settle;
};

void PrintTo(const CinemaScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class CinemaLayout : public CinemaStage,
                     public ::testing::WithParamInterface<std::tuple<CinemaScreen, layoutcheck::DesignSize>> {
public:
    void SetUp() override {
        const layoutcheck::DesignSize& size = std::get<1>(GetParam());
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        CinemaStage::SetUp();
        setFlag(9011, map->getGameData()->getRegionId());
        map->getGameData()->setDefeatMode(1);
    }
    void TearDown() override {
        CinemaStage::TearDown();
        platform::Device::setCurrent(nullptr);
    }
    engine::CCSize stageSize() const override {
        const layoutcheck::DesignSize& size = std::get<1>(GetParam());
        return engine::CCSize(size.width, size.height);
    }
    // Taps on through the lines.
    void taps(int count) {
        for (int i = 0; i < count; ++i) {
            tap(windowSize().width / 2, windowSize().height / 2 + 150);
            advance(0.6f);
        }
    }
    void wait(float seconds) { advance(seconds); }
};

const CinemaScreen kCinemaScreens[] = {
    {"AssassinWarrant", 4104, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(5); }},
    {"VoidExecution", 4109, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(2); }},
    {"QuadrantArrival", 9000, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(6); }},
    {"HuntersHail", 4102, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(7); }},
    {"CoalitionAddress", 10001, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(2); }},
    {"CureAddress", 8000, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(4); }},
    {"VaultBreakIn", 2022, [](CinemaLayout& s, KVCinemaBase*) { s.wait(2), s.taps(4); }},
    {"LabVatRoom", 5423, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(3); }},
    {"OpeningCouncil", 5001,
     [](CinemaLayout& s, KVCinemaBase* cinema) {
         cinema->onSkipAll(nullptr);
         s.wait(4), s.taps(4);
     }},
};

TEST_P(CinemaLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    const CinemaScreen& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    KVCinemaBase* cinema = playCinema(screen.eventId);
    ASSERT_NE(cinema, nullptr);
    screen.settle(*this, cinema);
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/cinema_" + screen.name + "_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
    for (const std::string& fault : layoutcheck::layoutFaults(cinema, engine::CCSize(size.width, size.height))) {
        ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(CinemaScreens, CinemaLayout,
                         ::testing::Combine(::testing::ValuesIn(kCinemaScreens),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
