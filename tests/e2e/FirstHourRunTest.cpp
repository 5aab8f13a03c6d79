// The first hour of a new captain, played by captions on the real binary as
// a newcomer plays it, at desktop, phone and tablet size: a new Nomad, the
// opening read line by line to the council's last line, the map, a world
// of the home quadrant through the atlas, orbit, the first landing, a trade
// in the market, back to the map, a flight to another world and orbit. The
// script (first-hour.script beside this file) checks the layout at every
// picture it takes; the pictures are kept in the build folder to be looked
// at. The council's last line sends the player to the missions list for
// the arbiter's request: the save must hold it there, waiting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/storage/CppSQLite3DB.h"
#include "tests/support/run/GameRun.h"
#include "tests/support/run/SaveLines.h"
#include "tests/support/run/ScriptText.h"

namespace {

struct FirstHourSize {
    const char* name;
    std::vector<std::string> device;  // the run's --device arguments
};

const FirstHourSize kFirstHourSizes[] = {
    {"desktop", {}}, {"phone", {"--device", "phone"}}, {"tablet", {"--device", "tablet"}}};

const char* const kFirstHourSteps[] = {"01-profile", "02-council", "03-map",    "04-atlas", "05-orbit", "06-landing",
                                       "07-choice",  "08-hub",     "09-bought", "10-map",   "11-orbit"};

// The arbiter's escort, the request the council's last line names.
constexpr int kFirstHourArbiterRequest = 5000;

class FirstHourRun : public ::testing::TestWithParam<FirstHourSize> {};

TEST_P(FirstHourRun, ANewcomerReadsTheOpeningTradesFliesAndComesToOrbit) {
    const FirstHourSize& size = GetParam();
    GameRun game;
    const std::string script = ScriptText::fill(ScriptText::readE2e("first-hour.script"), {{"{SIZE}", size.name}});
    game.writeFile("first-hour.txt", script);
    std::vector<std::string> args = {"--headless", "--fixed-dt", "--seed", "5", "--script", "first-hour.txt"};
    args.insert(args.end(), size.device.begin(), size.device.end());
    ASSERT_EQ(game.run(args, 900), 0) << game.output();
    for (const char* step : kFirstHourSteps) {
        game.keepScreenshot(std::string("first-hour-") + step + "-" + size.name, "");
    }
    CppSQLite3DB save;
    game.openSave(save);
    EXPECT_EQ(save.queryInt(("SELECT acceptState FROM GameMission WHERE missionType = " +
                             std::to_string(kFirstHourArbiterRequest) + ";")
                                .c_str(),
                            -1),
              1)
        << "the arbiter's request waits in the missions list, as the council's last line says";
    EXPECT_NE(SaveLines::read(save).cargo, "") << "the cargo bought at the first landing is aboard";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstHourRun, ::testing::ValuesIn(kFirstHourSizes),
                         [](const ::testing::TestParamInfo<FirstHourSize>& info) { return info.param.name; });

}  // namespace
