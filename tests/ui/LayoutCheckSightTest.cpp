// The layout check counts only what a player sees: two labels drawn across
// each other are a fault, unless one lies wholly under a solid layer drawn
// over it; a see-through layer, or one drawn beneath, hides nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayerColor.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "engine/layoutcheck/LayoutCheck.h"

namespace uitest {
namespace {

struct SightCase {
    const char* name;
    GLubyte coverOpacity;  // of the layer laid over the lower label
    int coverZ;            // its z order beside the labels' holders (1 and 3)
    bool overlapSeen;
};

void PrintTo(const SightCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutCheckSightTest : public UiTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(LayoutCheckSightTest, AnOverlapCountsOnlyWhereBothLabelsShow) {
    const SightCase& c = GetParam();
    engine::CCLabelBMFont* lower = heldLabel("Hollow Drift Quadrant", 300, 300, 1);
    engine::CCLabelBMFont* upper = heldLabel("Zore Atlas: Hollow Drift", 330, 305, 3);
    ASSERT_GT(lower->getContentSize().width, 0) << "the font did not load";
    // The cover hides the lower label whole and leaves the upper one clear
    // of it except where they cross.
    auto* cover = engine::CCLayerColor::create(engine::ccc4(20, 30, 60, c.coverOpacity), 600, 200);
    cover->setPosition(engine::CCPoint(0, 200));
    show(cover, c.coverZ);
    frame();

    const std::vector<std::string> faults = layoutcheck::layoutFaults(director->getRunningScene(), windowSize());
    if (c.overlapSeen) {
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_NE(faults[0].find("overlap"), std::string::npos) << faults[0];
    } else {
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
    // The check leaves the labels as it found them.
    EXPECT_TRUE(lower->isVisible());
    EXPECT_TRUE(upper->isVisible());
}

const SightCase kSightCases[] = {
    {"NoCover", 0, 0, true},
    {"SolidCoverBetween", 255, 2, false},
    {"SeeThroughCoverBetween", 90, 2, true},
    {"SolidCoverBeneath", 255, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Covers, LayoutCheckSightTest, ::testing::ValuesIn(kSightCases),
                         [](const ::testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
