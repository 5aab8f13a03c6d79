// The first hour of a new captain, played by captions on the real binary as
// a newcomer plays it, at desktop, phone and tablet size: a new Nomad, the
// opening read line by line to the council's last line, which sends her to
// Known Contacts to meet the arbiter; the links menu, Known Contacts and
// the arbiter's Travel, which fly the ship to her world; the landing there,
// where the first story's cards are turned by Space, Enter and Escape and
// its choice box asks its question and offers the job the council named;
// the job taken and the card that tells what it did read; a trade in the
// market, and the course the job set flown from the map to the prince's
// court. The script (first-hour.script beside this file) fails when a
// caption it taps is not on the screen, and checks the layout at every
// picture it takes; the pictures are kept in the build folder to be looked
// at. The save must hold the job taken: the arbiter's escort accepted, and
// her request no longer waiting beside it.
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

const char* const kFirstHourSteps[] = {"01-profile", "02-council", "03-map",   "04-links",       "05-contacts",
                                       "06-orbit",   "07-story",   "08-cards", "08a-third-card", "08b-fourth-card",
                                       "09-choice",  "10-chosen",  "11-told",  "12-hub",         "13-bought",
                                       "14-map",     "15-court"};

// The arbiter's escort: her request the opening leaves among the offers,
// and the job the first story's choice takes.
constexpr int kFirstHourArbiterEscort = 5000;

class FirstHourRun : public ::testing::TestWithParam<FirstHourSize> {};

TEST_P(FirstHourRun, ANewcomerMeetsTheArbiterTakesTheJobAndFliesToTheCourt) {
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
    const std::string escorts =
        "SELECT count(*) FROM GameMission WHERE missionType = " + std::to_string(kFirstHourArbiterEscort);
    EXPECT_EQ(save.queryInt((escorts + " AND acceptState = 0;").c_str(), -1), 1)
        << "the job taken: the arbiter's escort is accepted\n"
        << SaveLines::read(save).missions;
    EXPECT_EQ(save.queryInt((escorts + " AND acceptState <> 0;").c_str(), -1), 0)
        << "her request no longer waits beside the job taken\n"
        << SaveLines::read(save).missions;
    EXPECT_NE(SaveLines::read(save).cargo, "") << "the cargo bought at the first landing is aboard";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstHourRun, ::testing::ValuesIn(kFirstHourSizes),
                         [](const ::testing::TestParamInfo<FirstHourSize>& info) { return info.param.name; });

}  // namespace
