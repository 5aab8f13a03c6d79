// A whole evening of the game as a new player plays it, on the real binary:
// New Game, a template, launch; a world of the home quadrant reached through
// the atlas, orbit, landing, cargo bought; a gate jump to another quadrant,
// a world there, landing, the cargo sold, refuel and repair at the starport;
// saved and quit. The game is started again, the captain continued and saved
// at once: the turn, place, money, cargo and crew must be what was saved.
// The script (main-road.script beside this file) taps what a player reads;
// only the names of the places and goods differ between the galaxies, so
// the same evening is played on both built-in maps. Each step's picture is
// kept in the build folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/storage/CppSQLite3DB.h"
#include "tests/support/run/GameRun.h"
#include "tests/support/run/SaveLines.h"
#include "tests/support/run/ScriptText.h"

namespace {

struct RoadGalaxy {
    const char* name;    // the test's name for it
    const char* seed;    // the game's random numbers, so the evening repeats
    const char* choose;  // script lines that pick the galaxy on the profile
    const char* world1;  // a world of the home quadrant, with a zone that sells the good
    const char* zone1;
    const char* good;
    const char* quadrant2;  // one gate jump away
    const char* world2;     // a world there, with a zone that buys the good
    const char* zone2;
};

const RoadGalaxy kRoadGalaxies[] = {
    {"DefaultMapV2", "11", "", "Rubicon", "Braydon Zone", "Grain", "Monik Belt", "Cyol", "Central Urso"},
    {"DefaultMap", "12", GameRun::chooseDefaultMapSteps(), "Hadley's Hope", "Centurion Fastness", "Duranthium Alloy",
     "Briens Pass", "Thesis Hold", "Margaret Capital"},
};

const char* const kRoadSteps[] = {"road-01-template", "road-02-profile",  "road-03-map",       "road-04-world",
                                  "road-05-orbit",    "road-06-hub",      "road-06a-contacts", "road-07-bought",
                                  "road-08-quadrant", "road-09-gate",     "road-10-arrived",   "road-11-orbit",
                                  "road-12-hub",      "road-13-sold",     "road-14-refuelled", "road-15-repaired",
                                  "road-16-saved",    "road-17-continued"};

std::string roadScript(const RoadGalaxy& galaxy) {
    return ScriptText::fill(ScriptText::readE2e("main-road.script"), {{"{GALAXY}", galaxy.choose},
                                                                      {"{WORLD1}", galaxy.world1},
                                                                      {"{ZONE1}", galaxy.zone1},
                                                                      {"{GOOD}", galaxy.good},
                                                                      {"{QUADRANT2}", galaxy.quadrant2},
                                                                      {"{WORLD2}", galaxy.world2},
                                                                      {"{ZONE2}", galaxy.zone2}});
}

// What the evening must keep: the save's lines, and the ship's state.
struct RoadSave {
    SaveLines lines;
    std::string ship;  // the active ship's tile, fuel and hull
    int fuel = -1;     // fuel in the tanks
    int damaged = -1;  // damaged compartments of the active ship
};

RoadSave readRoadSave(const GameRun& game) {
    CppSQLite3DB save;
    game.openSave(save);
    RoadSave read;
    read.lines = SaveLines::read(save);
    read.ship = SaveLines::text(save,
                                "SELECT tileX || ',' || tileY || '/' || fuel || '/' || hull FROM GameShip "
                                "WHERE active = 1;");
    read.fuel = save.queryInt("SELECT fuel FROM GameShip WHERE active = 1;", -1);
    read.damaged = save.queryInt(
        "SELECT COUNT(*) FROM ShipDeckCompartment WHERE componentDamage > 0 AND gameShipId = "
        "(SELECT _id FROM GameShip WHERE active = 1);",
        -1);
    return read;
}

class MainRoadRun : public ::testing::TestWithParam<RoadGalaxy> {};

TEST_P(MainRoadRun, AnEveningIsPlayedSavedAndContinued) {
    const RoadGalaxy& galaxy = GetParam();
    GameRun game;
    game.writeFile("road.txt", roadScript(galaxy));
    game.writeFile("continue.txt", GameRun::continueCaptainSteps("road-17-continued"));
    ASSERT_EQ(
        game.run({"--headless", "--fixed-dt", "--seed", galaxy.seed, "--script", "road.txt", "--frames", "9000"}, 1100),
        0)
        << game.output();
    const RoadSave evening = readRoadSave(game);
    EXPECT_EQ(evening.lines.cargo, "") << "the cargo bought at home was sold in the other quadrant";
    EXPECT_GT(evening.fuel, 0) << "refuelled after the jump emptied the tanks";
    EXPECT_EQ(evening.damaged, 0) << "repaired";
    EXPECT_FALSE(evening.lines.crew.empty());

    ASSERT_EQ(
        game.run({"--headless", "--fixed-dt", "--seed", galaxy.seed, "--script", "continue.txt", "--frames", "900"},
                 300),
        0)
        << game.output();
    for (const char* step : kRoadSteps) {
        game.keepScreenshot(step, std::string(galaxy.name) + "-");
    }
    const RoadSave continued = readRoadSave(game);
    EXPECT_EQ(continued.lines.game, evening.lines.game);
    EXPECT_EQ(continued.ship, evening.ship);
    EXPECT_EQ(continued.lines.cargo, evening.lines.cargo);
    EXPECT_EQ(continued.lines.crew, evening.lines.crew);
}

INSTANTIATE_TEST_SUITE_P(Galaxies, MainRoadRun, ::testing::ValuesIn(kRoadGalaxies),
                         [](const ::testing::TestParamInfo<RoadGalaxy>& info) { return info.param.name; });

}  // namespace
