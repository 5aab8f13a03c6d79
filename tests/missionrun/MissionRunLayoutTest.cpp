// The layout check (engine/layoutcheck/LayoutCheck.h) over the mission run at
// the desktop, phone and tablet design sizes: its orders, its two
// information tabs, a step it cannot attempt yet, the rows a step kind's
// builder lists (the longest texts and test lines), and the end panel with
// Continue alone and with Plot Course. No two labels overlap, none leaves
// the window, none escapes its panel, button or row; each state leaves a
// screenshot in the build's screenshots folder.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/extensions/CCTableView.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/TapReach.h"
#include "game/missionrun/KVMissionApproachBuilders.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/GameRandom.h"
#include "tests/support/LayoutTable.h"
#include "ui/base/CCScrollViewHover.h"
#include "tests/support/NodeSearch.h"

namespace {

class MissionRunLayout : public layoutcheck::ScreenTableTest<MissionRunStage, MissionRunLayout> {
public:
    // A two-step mission whose first step is a public meeting.
    KVZoneMissionRun* orders(int action) {
        const std::vector<int> steps = addMission(12, {{2, action, 1200}, {3, 1, 800, 0, "crate"}});
        return openRun(steps[0]);
    }
    engine::CCNode* onTab(int tab) {
        KVZoneMissionRun* run = orders(2);
        if (run != nullptr) {
            run->onTabTapped(run->getTabMenu()->getChildByTag(tab));
            frames(3);
        }
        return run;
    }
    // Every row the builder of the step's kind lists, at a zone with a
    // spice hall, a palace and an exchange.
    engine::CCNode* builderRows(int action) {
        setZoneRatings(3, 5, 4);
        KVZoneMissionRun* run = orders(action);
        if (run != nullptr) {
            run->setCommands(engine::CCArray::create());
            KVMissionApproachBuilders::build(*run, run->getMissionStep()->getMissionActionId());
            run->setCommandCount(static_cast<int>(run->getCommands()->count()));
            run->getTableView()->reloadData();
            frames(3);
        }
        return run;
    }
    // The end panel after the step, resolved by the option; lastStep, the
    // mission's only step.
    engine::CCNode* ended(bool lastStep, int option = 2) {
        const std::vector<int> steps =
            lastStep ? addMission(12, {{3, 2, 1200}}) : addMission(12, {{2, 2, 1200}, {3, 1, 800, 0, "crate"}});
        KVZoneMissionRun* run = openRun(steps[0]);
        if (run != nullptr) {
            setRandomSeed(6);
            run->resolveApproach(option);
            advance(4.0f);
        }
        return run;
    }
    // The end panel with its first line long enough to break over two
    // lines: the broken line stays inside the list.
    engine::CCNode* endedWithABrokenLine() {
        auto* run = static_cast<KVZoneMissionRun*>(ended(true));
        if (run == nullptr || run->getResultLines()->count() == 0) return nullptr;
        auto* first = static_cast<engine::CCLabelBMFont*>(run->getResultLines()->objectAtIndex(0));
        first->setString(
            "We gained +3 Rep with Richard Shahin, who has gained +2 Influence through our actions and now commands "
            "21 Influence, and the dock talks of nothing else from the spice district to the landing field.");
        frames(2);
        return run;
    }
};

using MissionRunScreenRow = layoutcheck::TableScreen<MissionRunLayout>;

const MissionRunScreenRow kMissionRunScreens[] = {
    {"MissionRunOrders", [](MissionRunLayout& s) { return static_cast<engine::CCNode*>(s.orders(2)); }},
    {"MissionRunReputation", [](MissionRunLayout& s) { return s.onTab(2); }},
    {"MissionRunRumors", [](MissionRunLayout& s) { return s.onTab(3); }},
    {"MissionRunNotYet", [](MissionRunLayout& s) { return static_cast<engine::CCNode*>(s.orders(9)); }},
    {"MissionRunPassengerRows", [](MissionRunLayout& s) { return s.builderRows(127); }},
    {"MissionRunPrisonerRows", [](MissionRunLayout& s) { return s.builderRows(205); }},
    // A story step: its red warning of wounds and the talent sentence of its rows.
    {"MissionRunStoryRows", [](MissionRunLayout& s) { return static_cast<engine::CCNode*>(s.orders(2027)); }},
    {"MissionRunKindNotYet", [](MissionRunLayout& s) { return static_cast<engine::CCNode*>(s.orders(101)); }},
    {"MissionRunEndPlotCourse", [](MissionRunLayout& s) { return s.ended(false); }},
    {"MissionRunEndContinue", [](MissionRunLayout& s) { return s.ended(true); }},
    // The long paragraphs of a palace visit with a hostile diplomat.
    {"MissionRunEndPalace", [](MissionRunLayout& s) { return s.ended(true, 58); }},
    {"MissionRunEndBrokenLine", [](MissionRunLayout& s) { return s.endedWithABrokenLine(); }},
};

TEST_P(MissionRunLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/missionrun");
}

// The words drawn on a button's faces (pictures, which the label check
// does not see) stay on the button: a caption wider than its face runs over
// the neighbouring button.
void collectCaptionsOffButtons(engine::CCNode* node, std::vector<std::string>& faults) {
    if (node == nullptr || !node->isVisible()) {
        return;
    }
    if (auto* item = dynamic_cast<engine::CCMenuItemSprite*>(node)) {
        for (engine::CCNode* face : {item->getNormalImage(), item->getSelectedImage()}) {
            const float width = face != nullptr ? face->getContentSize().width : 0;
            for (engine::CCSprite* caption : childrenOf<engine::CCSprite>(face)) {
                const engine::CCRect box = caption->boundingBox();
                if (box.getMinX() < -1 || box.getMaxX() > width + 1) {
                    faults.push_back("a caption from x " + std::to_string(box.getMinX()) + " to " +
                                     std::to_string(box.getMaxX()) + " leaves its button of width " +
                                     std::to_string(width));
                }
            }
        }
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectCaptionsOffButtons(static_cast<engine::CCNode*>(children->objectAtIndex(i)), faults);
    }
}

TEST_P(MissionRunLayout, ButtonCaptionsStayOnTheirButtons) {
    ASSERT_NO_FATAL_FAILURE(open(std::get<1>(GetParam())));
    engine::CCNode* built = std::get<0>(GetParam()).build(*this);
    ASSERT_NE(built, nullptr);
    advance(0.5f);
    std::vector<std::string> faults;
    collectCaptionsOffButtons(built, faults);
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(MissionRunScreens, MissionRunLayout, layoutcheck::screenTable(kMissionRunScreens),
                         layoutcheck::TableScreenName());

// The end panel's result lines, whatever colour each is drawn in, read at
// one size: a line's letters stand as tall as every other line's.
class MissionRunEndLines : public MissionRunLayout {};

TEST_P(MissionRunEndLines, TheResultLinesReadAtOneSize) {
    ASSERT_NO_FATAL_FAILURE(open(std::get<1>(GetParam())));
    auto* run = dynamic_cast<KVZoneMissionRun*>(std::get<0>(GetParam()).build(*this));
    ASSERT_NE(run, nullptr);
    engine::CCArray* lines = run->getResultLines();
    ASSERT_NE(lines, nullptr);
    ASSERT_GE(lines->count(), 2u);
    float first = 0;
    for (unsigned int i = 0; i < lines->count(); ++i) {
        auto* line = static_cast<engine::CCLabelBMFont*>(lines->objectAtIndex(i));
        // The font's letters at the line's scale, measured on one line of them.
        engine::CCLabelBMFont* sample = engine::CCLabelBMFont::create("Hg", line->getFontFile());
        ASSERT_NE(sample, nullptr) << line->getFontFile();
        const float height = sample->getContentSize().height * line->getScaleY();
        if (i == 0) first = height;
        EXPECT_FLOAT_EQ(height, first) << "\"" << line->getString() << "\" in " << line->getFontFile();
    }
}

INSTANTIATE_TEST_SUITE_P(MissionRunScreens, MissionRunEndLines,
                         layoutcheck::screenTableOf(kMissionRunScreens,
                                                    {"MissionRunEndPlotCourse", "MissionRunEndContinue",
                                                     "MissionRunEndPalace"}),
                         layoutcheck::TableScreenName());

// Lines that run past the end panel's view (a phone's short pane) leave
// the button row saying more lines lie below, until the list is scrolled
// to its end; lines that all show leave no such words.
class MissionRunEndMoreLines : public MissionRunLayout {};

TEST_P(MissionRunEndMoreLines, TheButtonRowSaysWhenLinesLieBelow) {
    ASSERT_NO_FATAL_FAILURE(open(std::get<1>(GetParam())));
    auto* run = dynamic_cast<KVZoneMissionRun*>(std::get<0>(GetParam()).build(*this));
    ASSERT_NE(run, nullptr);
    // At the desktop's size every line of the step's result shows.
    if (std::string(std::get<1>(GetParam()).name) == "desktop") {
        EXPECT_EQ(run->getMoreLinesSign(), nullptr) << "every line shows";
    }

    // Twelve lines more than any size's pane holds, the panel shown again.
    for (engine::CCArray* parts : {run->getResultLines(), run->getResultIcons()}) {
        for (unsigned int i = 0; i < parts->count(); ++i) {
            static_cast<engine::CCNode*>(parts->objectAtIndex(i))->removeFromParentAndCleanup(true);
        }
    }
    for (int i = 0; i < 12; ++i) {
        run->addResultLine("We gained +2 Rep with the dockside traders for the crates we left.", "",
                           "fonts/kvx_font_body_italics.fnt");
    }
    run->showEndPanel();
    advance(6.0f);
    engine::CCNode* sign = run->getMoreLinesSign();
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->isVisible());
    EXPECT_TRUE(layoutcheck::showsOnScreen(sign, run, windowSize()));
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/missionrun", "MissionRunEndMoreLines",
                                           std::get<1>(GetParam()), run, [this] { frame(); });
    engine::extension::CCScrollView* view = run->getScrollView();
    view->setContentOffset(engine::CCPoint(0, 0), false);
    frames(1);
    EXPECT_FALSE(sign->isVisible()) << "scrolled to the last line";
}

INSTANTIATE_TEST_SUITE_P(MissionRunScreens, MissionRunEndMoreLines,
                         layoutcheck::screenTableOf(kMissionRunScreens, {"MissionRunEndContinue"}),
                         layoutcheck::TableScreenName());

}  // namespace
