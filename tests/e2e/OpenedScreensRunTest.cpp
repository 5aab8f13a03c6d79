// The screens a player opens from buttons, played by captions on the real
// binary at desktop, phone and tablet size, with the layout checked in the
// state each button leaves: the template list's New Template as it first
// shows and the pickers opened from its rows (opened-template.script), and a
// Tracker's first evening through Ship Status, the crew manifest and its
// tabs, the crew's files and their panels (on a desktop with the pointer
// resting on each panel's button, its popup in the picture taken after the
// check as in the one before), the orbit, the New Ship list with each
// of its dropdowns open and closed by Escape, and a patrol's encounter
// (opened-captain.script); and a new Tracker's Known Contacts with each box
// of its menu bar open and closed by Escape (opened-contacts.script). A
// script fails when a caption it taps is not on the screen (the Sort tapped
// after Escape closed the Filter dropdown needs the list still up) and at
// every layout fault its checks find; the pictures are kept in the build
// folder to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/run/GameRun.h"
#include "tests/support/run/ScriptText.h"

namespace {

struct OpenedSize {
    const char* name;
    std::vector<std::string> device;  // the run's --device arguments
    // The lines that rest the pointer on the crew file's Equipment and Crew
    // Jobs buttons, each with its picture and check and a picture after the
    // check; none where no pointer exists (a phone, a tablet). The wait is
    // a frame short of half a second for the picture after the check: the
    // road's later frames, and what the patrol meets on them, stay where
    // they were (a frame later the patrol finds a rumour, not a ship).
    const char* pointerOnEquipment;
    const char* pointerOnJobs;
    // The pictures taken before and after a check: the check leaves the
    // screen as it found it, the hover popup up under the resting pointer.
    std::vector<std::pair<std::string, std::string>> sameAfterCheck;
};

const OpenedSize kOpenedSizes[] = {
    {"desktop",
     {},
     "point 740 36\nwait 0.48\nscreenshot opened-09a-equipment-pointer-desktop.png\ncheck\n"
     "screenshot opened-09b-equipment-pointer-checked-desktop.png\n",
     "point 915 36\nwait 0.48\nscreenshot opened-10a-crew-jobs-pointer-desktop.png\ncheck\n"
     "screenshot opened-10b-crew-jobs-pointer-checked-desktop.png\n",
     {{"09a-equipment-pointer", "09b-equipment-pointer-checked"},
      {"10a-crew-jobs-pointer", "10b-crew-jobs-pointer-checked"}}},
    {"phone", {"--device", "phone"}, "", "", {}},
    {"tablet", {"--device", "tablet"}, "", "", {}}};

// A script of this folder and the pictures it takes.
struct OpenedRoad {
    const char* script;
    std::vector<std::string> shots;
};

const OpenedRoad kOpenedRoads[] = {
    {"opened-template.script",
     {"01-fresh-template", "02-contacts-picker", "03-ship-picker", "04-attributes", "05-profile"}},
    {"opened-captain.script",
     {"06-ship-status",
      "07-crew-manifest",
      "07a-trait-list",
      "07b-crew-manifest-again",
      "08-crew-detail",
      "09-equipment",
      "09a-equipment-pointer",
      "09b-equipment-pointer-checked",
      "10-crew-jobs",
      "10a-crew-jobs-pointer",
      "10b-crew-jobs-pointer-checked",
      "11-map",
      "12-orbit",
      "13-new-ship",
      "14-filter",
      "15-sort",
      "16-sorted",
      "17-orbit",
      "18-patrol",
      "19-encounter"}},
    {"opened-contacts.script",
     {"20-contacts", "21-contacts-filter", "22-contacts-sort", "23-contacts-action", "24-contacts-closed"}},
};

// The bytes of a picture the run took; empty when it took none.
std::string pictureBytes(const GameRun& game, const std::string& shot) {
    std::ifstream in(game.path(shot + ".png"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class OpenedScreensRun : public ::testing::TestWithParam<OpenedSize> {};

TEST_P(OpenedScreensRun, EveryScreenOpenedFromAButtonKeepsItsLayout) {
    const OpenedSize& size = GetParam();
    for (const OpenedRoad& road : kOpenedRoads) {
        SCOPED_TRACE(road.script);
        GameRun game;
        game.writeFile("opened.txt", ScriptText::fill(ScriptText::readE2e(road.script),
                                                      {{"{SIZE}", size.name},
                                                       {"{POINTER_ON_EQUIPMENT}", size.pointerOnEquipment},
                                                       {"{POINTER_ON_JOBS}", size.pointerOnJobs}}));
        std::vector<std::string> args = {"--headless", "--fixed-dt", "--seed", "5", "--script", "opened.txt"};
        args.insert(args.end(), size.device.begin(), size.device.end());
        EXPECT_EQ(game.run(args, 600), 0) << game.output();
        for (const std::string& shot : road.shots) {
            game.keepScreenshot("opened-" + shot + "-" + size.name, "");
        }
        for (const auto& [before, after] : size.sameAfterCheck) {
            if (std::find(road.shots.begin(), road.shots.end(), before) == road.shots.end()) continue;
            const std::string seen = pictureBytes(game, "opened-" + before + "-" + size.name);
            EXPECT_FALSE(seen.empty()) << before;
            EXPECT_TRUE(seen == pictureBytes(game, "opened-" + after + "-" + size.name)) << after;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OpenedScreensRun, ::testing::ValuesIn(kOpenedSizes),
                         [](const ::testing::TestParamInfo<OpenedSize>& info) { return info.param.name; });

}  // namespace
