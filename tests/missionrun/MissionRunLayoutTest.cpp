// The layout check (tests/support/LayoutCheck.h) over the mission run at
// the desktop, phone and tablet design sizes: its orders, its two
// information tabs, a step it cannot attempt yet, the rows a step kind's
// builder lists (the longest texts and test lines), and the end panel with
// Continue alone and with Plot Course. No two labels overlap, none leaves
// the window, none escapes its panel, button or row; each state leaves a
// screenshot in the build's screenshots folder.
#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "engine/extensions/CCTableView.h"
#include "game/missionrun/KVMissionApproachBuilders.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/GameRandom.h"
#include "tests/support/LayoutTable.h"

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
};

TEST_P(MissionRunLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/missionrun");
}

INSTANTIATE_TEST_SUITE_P(MissionRunScreens, MissionRunLayout, layoutcheck::screenTable(kMissionRunScreens),
                         layoutcheck::TableScreenName());

}  // namespace
