// The layout check handed the picture kept of the frame just drawn reads it
// instead of drawing the tree whole again, and only while it is that
// tree's picture: a change made after the picture (a cover shown or
// hidden) is judged as the tree stands, the same as without a picture.
// Asked whether several nodes show, it draws the tree whole once for all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayerColor.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "engine/layoutcheck/DrawnFrame.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/StageScreenshot.h"

namespace uitest {
namespace {

struct DrawnFrameCase {
    const char* name;
    bool coverAtPicture;  // the solid cover over the lower label shows when the picture is kept
    bool coverAtCheck;    // and when the check runs
    bool overlapSeen;
};

void PrintTo(const DrawnFrameCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutCheckDrawnFrameTest : public UiTest, public ::testing::WithParamInterface<DrawnFrameCase> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        lower = heldLabel("Hollow Drift Quadrant", 300, 300, 1);
        upper = heldLabel("Zore Atlas: Hollow Drift", 330, 305, 3);
        // Over the lower label whole, clear of the upper one but where they cross.
        cover = engine::CCLayerColor::create(engine::ccc4(20, 30, 60, 255), 600, 200);
        cover->setPosition(engine::CCPoint(0, 200));
        show(cover, 2);
    }

    // The next frame kept as a picture of the window, as a screen's table keeps it.
    layoutcheck::DrawnFrame keptFrame(const char* name) {
        layoutcheck::DrawnFrame drawn;
        const engine::CCSize window = windowSize();
        EXPECT_TRUE(writeStageScreenshot(
            ::testing::TempDir() + "drawn_frame_" + name + ".png", static_cast<int>(window.width),
            static_cast<int>(window.height), [this] { frame(); }, drawn));
        return drawn;
    }

    bool overlapFound(const layoutcheck::DrawnFrame& drawn) {
        const std::vector<std::string> faults =
            layoutcheck::layoutFaults(director->getRunningScene(), windowSize(), 1.5f, &drawn);
        for (const std::string& fault : faults) {
            if (fault.find("overlap") == std::string::npos) ADD_FAILURE() << fault;
        }
        return !faults.empty();
    }

    engine::CCLabelBMFont* lower = nullptr;
    engine::CCLabelBMFont* upper = nullptr;
    engine::CCLayerColor* cover = nullptr;
};

TEST_P(LayoutCheckDrawnFrameTest, TheCheckJudgesTheTreeAsItStandsWhateverPictureItIsHanded) {
    const DrawnFrameCase& c = GetParam();
    ASSERT_GT(lower->getContentSize().width, 0) << "the font did not load";
    cover->setVisible(c.coverAtPicture);
    const layoutcheck::DrawnFrame drawn = keptFrame(c.name);
    ASSERT_NE(drawn.signature, 0u) << "the frame's picture was not kept with what it was drawn from";
    cover->setVisible(c.coverAtCheck);
    EXPECT_EQ(overlapFound(drawn), c.overlapSeen);
}

const DrawnFrameCase kDrawnFrameCases[] = {
    {"NothingChangedClear", false, false, true},
    {"NothingChangedCovered", true, true, false},
    {"CoverShownAfterThePicture", false, true, false},
    {"CoverHiddenAfterThePicture", true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Changes, LayoutCheckDrawnFrameTest, ::testing::ValuesIn(kDrawnFrameCases),
                         [](const ::testing::TestParamInfo<DrawnFrameCase>& info) {
                             return std::string(info.param.name);
                         });

// Handed the picture of the frame as the tree stands, the check reads it
// and draws no whole picture of its own: a picture kept with the lower
// label left out, under the signature of the frame that shows it, hides
// the label from the check.
TEST_F(LayoutCheckDrawnFrameTest, TheCheckReadsThePictureOfTheFrameAsItStands) {
    cover->setVisible(false);
    const layoutcheck::DrawnFrame shown = keptFrame("shown");
    lower->setVisible(false);
    layoutcheck::DrawnFrame withoutLower = keptFrame("without_lower");
    lower->setVisible(true);
    ASSERT_NE(shown.signature, 0u);
    ASSERT_NE(withoutLower.signature, shown.signature) << "the label's leaving out changed no signature";
    withoutLower.signature = shown.signature;
    EXPECT_TRUE(overlapFound(shown));
    EXPECT_FALSE(overlapFound(withoutLower));
}

// Asked about several nodes at once, the check names those a player does
// not see, each as showsOnScreen answers alone: the label under the solid
// cover, and not the one drawn over it, however often asked.
TEST_F(LayoutCheckDrawnFrameTest, HiddenOnScreenNamesEachNodeThatDoesNotShow) {
    frame();
    const engine::CCSize window = windowSize();
    engine::CCNode* root = director->getRunningScene();
    EXPECT_EQ(layoutcheck::hiddenOnScreen({upper, lower, upper}, root, window), std::vector<engine::CCNode*>({lower}));
    EXPECT_TRUE(layoutcheck::showsOnScreen(upper, root, window));
    EXPECT_FALSE(layoutcheck::showsOnScreen(lower, root, window));
}

}  // namespace
}  // namespace uitest
