// A working captain's evening on the real binary, by an input script
// (evening.script beside this file): New Game with the Tracker, a town of the
// home quadrant reached through the atlas, landing; at the hub a prince the
// captain knows met by his tile, a mission of his asked for, its offer looked
// at and accepted, a rank bought from him and his Known Details opened by
// their tile after the rank's panel closed; the status screens looked at on
// the way, saved at the system menu and quit. The game is started again, the
// captain continued and saved at once: turn, place, money, cargo, crew,
// missions and log must be what was saved. The evening also goes on from
// the hub, in runs of its own: to the first wilderness of the home quadrant,
// explored (evening-wilderness.script); and to the zone where the prince's
// mission sends her, with the errand it asks for run there (goods bought and
// brought back to the hub where the step waits), the step carried out until
// the mission pays (evening-mission.script, then
// evening-mission-step.script). Only the names of places, people and the
// prince's mission differ between the galaxies, so the same evening is played
// on both built-in maps; each step's picture is kept in the build folder.
#include <gtest/gtest.h>

#include <string>

#include "db/storage/CppSQLite3DB.h"
#include "tests/support/run/GameRun.h"
#include "tests/support/run/SaveLines.h"
#include "tests/support/run/ScriptText.h"

namespace {

struct EveningGalaxy {
    const char* name;    // the test's name for it
    const char* seed;    // the game's random numbers, so the evening repeats
    const char* choose;  // script lines that pick the galaxy on the profile
    const char* world;   // a world of the home quadrant, with a town where
    const char* town;    // a prince the captain knows has the influence to
    const char* prince;  // sell her the first rank of his house
    const char* flight;  // the seconds the flight there takes, with room
    // The first wilderness of the home quadrant that can be explored, its
    // world, the seconds the flight there from the town takes, and what the
    // captain does about a patrol that stops her over it (script lines).
    const char* wild;
    const char* wildWorld;
    const char* wildFlight;
    const char* patrol;
    // Where the prince's mission sends the captain: its world, the seconds
    // the flight there from the town takes, its zone, what the captain does
    // about a story told on landing there, and the errand she runs there,
    // which ends at the hub where the mission's step waits (script lines).
    const char* stepWorld;
    const char* stepFlight;
    const char* stepZone;
    const char* story;
    const char* errand;
    // The mission's tile at that hub and the step's approach that pays it.
    const char* mission;
    const char* approach;
};

// A story told on landing, read through by its Skip All button, the
// prince's tour it asks about turned down, and the card that tells so read.
const char* const kTurnTheCommissionDown =
    "tap \"Skip All\"\n"
    "wait 1.5\n"
    "tap \"Refuse Corwen Haldt's tour of the rival's worlds\"\n"
    "wait 1.0\n"
    "tap \"Skip All\"\n";

// A commodity delivery to the town: the goods bought at the farming zone's
// market (a hold's worth, more than the delivery asks), the market, hub and
// orbit left for the map, and the town flown back to through the atlas and
// landed on, where the prince's agents wait for the goods.
const char* const kBuyTheFertilizer =
    "tap \"Buy cargo\"\n"
    "wait 1.5\n"
    "tap \"Fertilizer\"\n"
    "wait 1.0\n"
    "tap \"Purchase\"\n"
    "wait 1.0\n"
    "screenshot evening-script-42a-bought.png\ncheck\n"
    "key escape\n"
    "wait 1.0\n"
    "key escape\n"
    "wait 1.5\n"
    "key escape\n"
    "wait 1.5\n"
    "key a\n"
    "wait 1.5\n"
    "tap \"Search\"\n"
    "wait 0.5\n"
    "text \"{WORLD}\"\n"
    "wait 0.3\n"
    "key enter\n"
    "wait 1.0\n"
    "tap \"{WORLD}\"\n"
    "wait 1.0\n"
    "tap \"Plot and Navigate Now\"\n"
    "wait {FLIGHT}\n"
    "tap \"Attempt Landing\" in \"{TOWN}\"\n"
    "wait 4.0\n"
    "tap \"Skip All\" if shown\n"
    "wait 1.0\n";

const EveningGalaxy kEveningGalaxies[] = {
    {"DefaultMapV2", "5", "", "Niaundut", "Aes Feif", "Richard Shahin", "16.0", "Albatrox Tropics", "Rubicon", "12.0",
     "", "Reshide", "18.0", "Za Watami Heights", kTurnTheCommissionDown, "", "One-Way Shipper", "At the Spice Table"},
    {"DefaultMap", "1", GameRun::chooseDefaultMapSteps(), "Xeviat", "Scottsbluff Towers", "Fernado zer Adu", "23.0",
     "Gacthoth Breach", "Lupinous", "21.0", "", "Shimda Shimra", "18.0", "Arrak", "", kBuyTheFertilizer,
     "Commodity Delivery", "Unload Fertilizer"},
};

// The first rank of a house, as the prince's offer sheet prices it.
constexpr int kFirstRankPrice = 1000;

const std::string kEveningContinue = GameRun::continueCaptainSteps("evening-script-25-continued");

const char* const kEveningSteps[] = {
    "evening-script-01-template",    "evening-script-02-profile",        "evening-script-03-map",
    "evening-script-04-world",       "evening-script-05-orbit",          "evening-script-06-hub",
    "evening-script-07-contacts",    "evening-script-08-contact",        "evening-script-09-goals",
    "evening-script-10-offer",       "evening-script-11-accepted",       "evening-script-12-rank",
    "evening-script-13-promoted",    "evening-script-13a-known-details", "evening-script-14-hub",
    "evening-script-15-ship-status", "evening-script-16-cargo",          "evening-script-17-missions",
    "evening-script-18-contacts",    "evening-script-19-factions",       "evening-script-20-rumors",
    "evening-script-21-log",         "evening-script-22-scores",         "evening-script-23-awards",
    "evening-script-24-saved",       "evening-script-25-continued"};

const char* const kWildernessSteps[] = {
    "evening-script-30-refuelled", "evening-script-31-wild-world", "evening-script-32-wild-orbit",
    "evening-script-33-landing",   "evening-script-34-wilderness", "evening-script-35-expedition",
    "evening-script-36-explored",  "evening-script-37-map",        "evening-script-38-saved"};

// The GameScore row counting the expeditions the captain has led.
constexpr int kExpeditionsScore = 11;

std::string eveningFile(const std::string& file, const EveningGalaxy& galaxy) {
    // The errand first: its lines name the town and the flight there.
    return ScriptText::fill(ScriptText::readE2e(file), {{"{ERRAND}", galaxy.errand},
                                                        {"{MISSION}", galaxy.mission},
                                                        {"{APPROACH}", galaxy.approach},
                                                        {"{GALAXY}", galaxy.choose},
                                                        {"{WORLD}", galaxy.world},
                                                        {"{TOWN}", galaxy.town},
                                                        {"{PRINCE}", galaxy.prince},
                                                        {"{FLIGHT}", galaxy.flight},
                                                        {"{WILDWORLD}", galaxy.wildWorld},
                                                        {"{WILDFLIGHT}", galaxy.wildFlight},
                                                        {"{WILD}", galaxy.wild},
                                                        {"{PATROL}", galaxy.patrol},
                                                        {"{STEPWORLD}", galaxy.stepWorld},
                                                        {"{STEPFLIGHT}", galaxy.stepFlight},
                                                        {"{STEPZONE}", galaxy.stepZone},
                                                        {"{STORY}", galaxy.story}});
}

std::string eveningScript(const EveningGalaxy& galaxy) {
    return eveningFile("evening.script", galaxy);
}

// The evening at the town's hub up to the rank bought, then the rest of
// the evening in the file.
std::string eveningFromTheHub(const EveningGalaxy& galaxy, const std::string& file) {
    const std::string evening = eveningScript(galaxy);
    const std::string hubLeft = "# the hub, then the orbit left for the map\n";
    return evening.substr(0, evening.find(hubLeft)) + eveningFile(file, galaxy);
}

const char* const kMissionSteps[] = {
    "evening-script-40-step-world", "evening-script-41-step-orbit",   "evening-script-42-landing",
    "evening-script-42a-bought",    "evening-script-43-step-hub",     "evening-script-44-saved",
    "evening-script-45-continued",  "evening-script-46-mission-tile", "evening-script-47-step",
    "evening-script-48-result",     "evening-script-49-paid",         "evening-script-50-saved"};

// The prince's accepted mission in the save: its rows, and what its steps
// pay.
struct PrincesMission {
    int missions = -1;
    int payment = -1;
    int money = -1;
};

// The ids of the prince's accepted missions, as an SQL list.
std::string princesMissions(const EveningGalaxy& galaxy) {
    return "(SELECT _id FROM GameMission WHERE acceptState = 0 AND contactId = (SELECT _id FROM GameContact WHERE "
           "displayName = '" +
           std::string(galaxy.prince) + "'))";
}

PrincesMission readPrincesMission(const GameRun& game, const EveningGalaxy& galaxy) {
    CppSQLite3DB save;
    game.openSave(save);
    const std::string missions = princesMissions(galaxy);
    PrincesMission read;
    read.missions = save.queryInt(("SELECT COUNT(*) FROM GameMission WHERE _id IN " + missions + ";").c_str(), -1);
    read.payment = save.queryInt(
        ("SELECT IFNULL(SUM(payment), 0) FROM GameMissionStep WHERE missionId IN " + missions + ";").c_str(), -1);
    read.money = save.queryInt("SELECT money FROM GameData;", -1);
    return read;
}

// The evening's opening alone: the captain launched, the map shown, quit.
std::string eveningOpening(const std::string& evening) {
    const std::string mapShown = "screenshot evening-script-03-map.png\ncheck\n";
    return evening.substr(0, evening.find(mapShown) + mapShown.size()) + "quit\n";
}

// What a continued game must keep, one line per thing a player checks.
struct EveningSave {
    SaveLines lines;
    std::string log;  // the captain's log
    int money = -1;
    int rank = -1;             // the captain's rank with the prince's house
    int princesMissions = -1;  // accepted missions of the prince
    int promotions = -1;       // log lines of a promotion
};

EveningSave readEveningSave(const GameRun& game, const EveningGalaxy& galaxy) {
    CppSQLite3DB save;
    game.openSave(save);
    const std::string prince = "(SELECT _id FROM GameContact WHERE displayName = '" + std::string(galaxy.prince) + "')";
    EveningSave read;
    read.lines = SaveLines::read(save);
    read.log =
        SaveLines::text(save, "SELECT group_concat(logEntry, ' | ') FROM (SELECT * FROM CaptainsLog ORDER BY _id);");
    read.money = save.queryInt("SELECT money FROM GameData;", -1);
    read.rank = save.queryInt(
        ("SELECT rank FROM CharacterRank WHERE factionId = (SELECT factionId FROM GameContact WHERE _id = " + prince +
         ");")
            .c_str(),
        -1);
    read.princesMissions =
        save.queryInt(("SELECT COUNT(*) FROM GameMission WHERE _id IN " + princesMissions(galaxy) + ";").c_str(), -1);
    read.promotions = save.queryInt("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%been promoted%';", -1);
    return read;
}

class EveningScriptRun : public ::testing::TestWithParam<EveningGalaxy> {};

TEST_P(EveningScriptRun, AnEveningAtTheHubIsPlayedSavedAndContinued) {
    const EveningGalaxy& galaxy = GetParam();
    const std::string evening = eveningScript(galaxy);

    // The same seed launches the same captain: her purse before the evening.
    GameRun launch;
    const std::string opening = eveningOpening(evening);
    ASSERT_EQ(launch.play("launch.txt", opening, galaxy.seed, 300), 0) << launch.output();
    const EveningSave launched = readEveningSave(launch, galaxy);
    EXPECT_EQ(launched.rank, 0);
    EXPECT_EQ(launched.princesMissions, 0);

    GameRun game;
    ASSERT_EQ(game.play("evening.txt", evening, galaxy.seed, 1100), 0) << game.output();
    const EveningSave saved = readEveningSave(game, galaxy);
    EXPECT_EQ(saved.princesMissions, 1) << "the prince's offer was accepted";
    EXPECT_EQ(saved.money, launched.money - kFirstRankPrice) << "the rank was paid for";
    EXPECT_EQ(saved.rank, launched.rank + 1) << "the rank was given";
    EXPECT_EQ(saved.promotions, launched.promotions + 1) << "the log tells of the promotion";

    ASSERT_EQ(game.play("continue.txt", kEveningContinue, galaxy.seed, 300), 0) << game.output();
    for (const char* step : kEveningSteps) {
        game.keepScreenshot(step, std::string(galaxy.name) + "-");
    }
    const EveningSave continued = readEveningSave(game, galaxy);
    EXPECT_EQ(continued.lines.game, saved.lines.game);
    EXPECT_EQ(continued.lines.cargo, saved.lines.cargo);
    EXPECT_EQ(continued.lines.crew, saved.lines.crew);
    EXPECT_EQ(continued.lines.missions, saved.lines.missions);
    EXPECT_EQ(continued.log, saved.log);
    EXPECT_FALSE(saved.lines.crew.empty());
    EXPECT_FALSE(saved.lines.missions.empty());
}

// The evening goes on from the hub to the first wilderness of the home
// quadrant (past a patrol where one stops the ship), explored by a card
// drawn: the expedition is counted in the save.
TEST_P(EveningScriptRun, AWildernessIsExplored) {
    const EveningGalaxy& galaxy = GetParam();
    const std::string script = eveningFromTheHub(galaxy, "evening-wilderness.script");
    GameRun game;
    ASSERT_EQ(game.play("wilderness.txt", script, galaxy.seed, 1100), 0) << game.output();
    for (const char* step : kWildernessSteps) {
        game.keepScreenshot(step, std::string(galaxy.name) + "-");
    }
    CppSQLite3DB save;
    game.openSave(save);
    EXPECT_EQ(
        save.queryInt(
            ("SELECT scoreValue FROM GameScore WHERE scoreType = " + std::to_string(kExpeditionsScore) + ";").c_str(),
            -1),
        1)
        << "the expedition is counted";
    const EveningSave saved = readEveningSave(game, galaxy);
    EXPECT_EQ(saved.rank, 1);
    EXPECT_FALSE(saved.lines.crew.empty());
}

// The evening goes on from the hub to the zone where the step of the
// prince's mission waits, and is saved there; continued at that zone's hub,
// the step is carried out from the hub's mission tile by its first plain
// approach: the mission is done and its payment is in the save.
TEST_P(EveningScriptRun, TheAcceptedMissionIsCarriedOutAndPaid) {
    const EveningGalaxy& galaxy = GetParam();
    const std::string script = eveningFromTheHub(galaxy, "evening-mission.script");
    const std::string step = eveningFile("evening-mission-step.script", galaxy);
    GameRun game;
    ASSERT_EQ(game.play("mission.txt", script, galaxy.seed, 1100), 0) << game.output();
    const PrincesMission landed = readPrincesMission(game, galaxy);
    ASSERT_EQ(landed.missions, 1) << "the prince's mission waits";
    EXPECT_GT(landed.payment, 0);

    ASSERT_EQ(game.play("step.txt", step, galaxy.seed, 300), 0) << game.output();
    for (const char* shot : kMissionSteps) {
        game.keepScreenshot(shot, std::string(galaxy.name) + "-");
    }
    const PrincesMission paid = readPrincesMission(game, galaxy);
    EXPECT_EQ(paid.missions, 0) << "the mission is done";
    EXPECT_EQ(paid.money, landed.money + landed.payment) << "the mission paid what its steps promised";
}

INSTANTIATE_TEST_SUITE_P(Galaxies, EveningScriptRun, ::testing::ValuesIn(kEveningGalaxies),
                         [](const ::testing::TestParamInfo<EveningGalaxy>& info) { return info.param.name; });

}  // namespace
