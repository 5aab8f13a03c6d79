// The layout check reports a map that pans shown past its edge: a tile
// map's ground larger than the window one way that leaves a strip of the
// window bare at a side that way (black past the galaxy's top under the
// HUD once a pan went too far), and leaves alone a map that covers the
// window, one smaller than the window shown whole, one on a screen
// beneath another, and one whose top or foot stops at a bar drawn over the
// window's edge (the band between a HUD's bars is the map's view), but not
// far short of the bar, nor at a bar drawn beneath the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCLayerColor.h"
#include "engine/CCScene.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/layoutcheck/LayoutCheck.h"

namespace uitest {
namespace {

// A bar 80 points deep across the window's top or foot, over the map or
// beneath it.
enum class MapBar { None, OverTop, OverFoot, BeneathTop };

struct MapEdgeCase {
    const char* name;
    float scale;
    engine::CCPoint at;  // the map's lower-left corner in the 1024 x 768 window
    bool covered;        // a screen laid over the whole window
    const char* side;    // the bare side reported; null: no fault
    MapBar bar = MapBar::None;
};

void PrintTo(const MapEdgeCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutCheckMapEdgeTest : public UiTest, public ::testing::WithParamInterface<MapEdgeCase> {};

TEST_P(LayoutCheckMapEdgeTest, AMapShownPastItsEdgeIsAFault) {
    const MapEdgeCase& c = GetParam();
    // The galaxy: 2560 x 1728 points of space tiles.
    engine::CCTMXTiledMap* map = engine::CCTMXTiledMap::create("maps/world_map2.tmx");
    ASSERT_NE(map, nullptr);
    map->setScale(c.scale);
    map->setPosition(c.at);
    show(map, 1);
    if (c.bar != MapBar::None) {
        engine::CCLayerColor* bar = engine::CCLayerColor::create(engine::ccc4(40, 60, 90, 255), 1024, 80);
        bar->setPosition(engine::CCPoint(0, c.bar == MapBar::OverFoot ? 0 : 688));
        show(bar, c.bar == MapBar::BeneathTop ? 0 : 2);
    }
    if (c.covered) {
        // An opaque screen with a panel on it.
        show(engine::CCLayerColor::create(engine::ccc4(10, 20, 30, 255)), 2);
        show(engine::CCLayerColor::create(engine::ccc4(90, 120, 160, 255), 300, 200), 3);
    }
    frame();

    std::vector<std::string> edges;
    for (const std::string& fault : layoutcheck::layoutFaults(director->getRunningScene(), windowSize())) {
        if (fault.find("the map ") == 0) edges.push_back(fault);
    }
    if (c.side == nullptr) {
        EXPECT_TRUE(edges.empty()) << ::testing::PrintToString(edges);
    } else {
        ASSERT_EQ(edges.size(), 1u) << ::testing::PrintToString(edges);
        EXPECT_NE(edges[0].find(std::string("bare at its ") + c.side), std::string::npos) << edges[0];
    }
}

const MapEdgeCase kMapEdgeCases[] = {
    {"CoversTheWindow", 1, {-700, -500}, false, nullptr},
    {"TopBelowTheWindowsTop", 1, {-700, -1200}, false, "top"},
    {"FootAboveTheWindowsFoot", 1, {-700, 40}, false, "foot"},
    {"LeftSideInsideTheWindow", 1, {60, -500}, false, "left"},
    {"RightSideInsideTheWindow", 1, {-1600, -500}, false, "right"},
    {"SmallerThanTheWindowShownWhole", 0.3f, {100, 100}, false, nullptr},
    {"WiderOnlyWithSpaceAboveAndBelow", 0.42f, {-20, 10}, false, nullptr},
    {"WiderOnlyWithItsLeftSideInside", 0.42f, {30, 10}, false, "left"},
    {"OnAScreenBeneath", 1, {-700, -1200}, true, nullptr},
    {"TopAtTheFootOfABarOverTheWindowsTop", 1, {-700, -1060}, false, nullptr, MapBar::OverTop},
    {"TopFarBelowABarOverTheWindowsTop", 1, {-700, -1200}, false, "top", MapBar::OverTop},
    {"FootAtTheTopOfABarOverTheWindowsFoot", 1, {-700, 96}, false, nullptr, MapBar::OverFoot},
    {"TopAtTheFootOfABarBeneathTheMap", 1, {-700, -1060}, false, "top", MapBar::BeneathTop},
};

INSTANTIATE_TEST_SUITE_P(Maps, LayoutCheckMapEdgeTest, ::testing::ValuesIn(kMapEdgeCases),
                         [](const ::testing::TestParamInfo<MapEdgeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace uitest
