// The layout check (tests/support/LayoutCheck.h) over the running game's
// region map of a launched captain at the desktop, phone and tablet design
// sizes: the world names stay apart and none leaves the map; the HUD's texts
// (header, bar, tray, event list) stay apart and inside their boxes once the
// entry banner has passed; and Escape, the
// desktop's back key, saves the game on an idle map (the way back to the
// menus goes through the system menu the app shell installs).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RegionMapStage.h"
#include "game/hud/KVRegionMapHud.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/LayoutCheck.h"

namespace {

class RegionMapLayoutTest : public RegionMapStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

std::string sizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(RegionMapLayoutTest, WorldNamesStayApart) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    const std::vector<std::string> faults = layoutcheck::layoutFaults(map->getMarksLayer(), windowSize());
    EXPECT_TRUE(faults.empty()) << GetParam().name << ":\n  " << ::testing::PrintToString(faults);
}

TEST_P(RegionMapLayoutTest, HudTextsStayApartAndInTheirBoxes) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    advance(4.0f);  // the entry banner's caption types, fades and leaves
    ASSERT_NE(map->getHud(), nullptr);
    const std::vector<std::string> faults = layoutcheck::layoutFaults(map->getHud(), windowSize());
    EXPECT_TRUE(faults.empty()) << GetParam().name << ":\n  " << ::testing::PrintToString(faults);
}

TEST_P(RegionMapLayoutTest, BackOnAnIdleMapSavesTheGame) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    map->getGameData()->setTurn(map->getGameData()->getTurn() + 7);
    backKey();
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), map->getGameData()->getTurn());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RegionMapLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), sizeName);
