// A ship met in space, fought, boarded and plundered on the real binary:
// the encounter is staged in this process (a hostile twin of our ship with
// a crew and a hold of her own, pending as an encounter writes it) and
// saved; the game, started again, continues the captain from the main menu
// and its map resumes the encounter. The script (ship-fight.script beside
// this file) then plays it as a player does: the preamble, the pointer on
// the ship's banner, the "Fight" order, the ship fight by keys to a
// boarding, the crew selection, the crew fight by talent keys and taps on
// the enemy's cells to a victory, her cargo looted and one of her crew
// conscripted, saved. A second run continues the game and saves again: the
// same turn, place, money, cargo and crew. Each step's picture is kept in
// the build folder as e2e-fight-script-<galaxy>-NN-what.png.
#include <gtest/gtest.h>

#include <string>

#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameShipModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/GameRun.h"
#include "tests/support/run/HomeHandover.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/run/RoadMaps.h"
#include "tests/support/run/SaveLines.h"
#include "tests/support/run/ScriptText.h"

namespace {

const char* const kFightSteps[] = {
    "fight-script-01-preamble",    "fight-script-02-ship-banner", "fight-script-03-ship-fight",
    "fight-script-04-crew-select", "fight-script-05-crew-fight",  "fight-script-06-boarding-won",
    "fight-script-07-victory",     "fight-script-08-loot",        "fight-script-09-looted",
    "fight-script-10-conscripts",  "fight-script-11-conscripted", "fight-script-12-saved"};

// The game's dice repeat with the seed and the fixed frame time, so the
// script's counts of keys and taps hold from run to run.
const char* const kFightSeed = "21";

// Crew barracks among the ship components: the standard ones sleep four,
// the improved six.
constexpr int kStandardBarracks = 3;
constexpr int kImprovedBarracks = 10;

const std::string kFightContinue = GameRun::continueCaptainSteps("fight-script-13-continued");

// One turn of the ship fight: advance (at range 1, board) and end the turn.
const char* const kShipTurn =
    "key a\n"
    "key enter\n"
    "wait 4.5\n";

// The turns each galaxy's fight takes with the seed against the worn-out
// crew: the ship fight's to a boarding, the blind crew fight's to its end
// (on DefaultMapV2 75 crew turns do not win). The stars streaking past in
// the ship fight draw from the game's generator as they fade, so these
// counts hang on the frames the fight is shown as much as on its rolls.
struct FightTurns {
    const char* galaxy;
    int shipTurns;
    int crewTurns;
};
const FightTurns kFightTurns[] = {{"DefaultMapV2", 9, 78}, {"DefaultMap", 7, 105}};

std::string fightScript(const std::string& galaxy) {
    for (const FightTurns& turns : kFightTurns) {
        if (galaxy == turns.galaxy) {
            return ScriptText::fill(
                ScriptText::readE2e("ship-fight.script"),
                {{"{SHIP_TURNS}", ScriptText::repeated(kShipTurn, turns.shipTurns)},
                 {"{CREW_TURNS}", ScriptText::repeated(ScriptText::crewFightTurn(), turns.crewTurns)}});
        }
    }
    ADD_FAILURE() << "no fight turns for " << galaxy;
    return std::string();
}

// What a continued game must keep, one line per thing a player checks.
struct FightSave {
    SaveLines lines;
    int pending = -1;    // fights still pending
    int held = -1;       // cargo units in our hold
    int crewCount = -1;  // members of our crew
    int pressed = -1;    // members of our crew who came from the twin's
};

const char* const kFightOurShip = "(SELECT _id FROM GameShip WHERE active = 1)";

// twinCrew: the ids of the twin's crew as the fight began, comma-separated.
FightSave readFightSave(const GameRun& game, const std::string& twinCrew) {
    CppSQLite3DB save;
    game.openSave(save);
    FightSave read;
    read.lines = SaveLines::read(save);
    read.pending = save.queryInt("SELECT COUNT(*) FROM GameCombatPending;", -1);
    const std::string ours = std::string(" WHERE gameShipId = ") + kFightOurShip;
    read.held = save.queryInt(("SELECT IFNULL(SUM(cargoCount), 0) FROM ShipCargo" + ours + ";").c_str(), -1);
    read.crewCount = save.queryInt(("SELECT COUNT(*) FROM GameCharacter" + ours + ";").c_str(), -1);
    read.pressed =
        save.queryInt(("SELECT COUNT(*) FROM GameCharacter" + ours + " AND _id IN (" + twinCrew + ");").c_str(), -1);
    return read;
}

class FightScriptRun : public LaunchedStageRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    FightScriptRun() : LaunchedStageRun("fight-script-") {
        setShotPrefix(std::string("fight-script-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        setAdvanceUnseen(true);
    }

    // Our ship's standard crew barracks refitted to improved ones, so that
    // a full crew still has berths for conscripts.
    static void refitBarracks(KVRegionMapScene* map) {
        changeRunningSave(map,
                          rowFormat("UPDATE ShipDeckCompartment SET shipComponentId = %d WHERE shipComponentId = %d "
                                    "AND gameShipId = %d;",
                                    kImprovedBarracks, kStandardBarracks, map->getShipSprite()->getShip()->getId()));
    }

    // The twin's crew worn out by a long voyage, so that our boarders beat
    // her defenders in a few blind crew turns: fortitude and strength, which
    // set a fighter's maximum health (the ship fight's first showing restores
    // health to it), quickness and wisdom fall to the least, and the skills
    // of a fight aboard (firearms, melee, evasion, tactics, stealth) are
    // gone, and so is their armour. Her ship's skills stay, so the ship fight
    // is the same.
    static void wearOutCrew(KVRegionMapScene* map, int shipId) {
        changeRunningSave(
            map, rowFormat("UPDATE GameCharacter SET attFortitude = 1, attStrength = 1, attQuickness = 1, "
                           "attWisdom = 1, attResilience = 1, skLightFirearms = 0, skHeavyFirearms = 0, skMelee = 0, "
                           "skEvasion = 0, skTactics = 0, skStealth = 0 WHERE gameShipId = %d;",
                           shipId));
        changeRunningSave(map, rowFormat("UPDATE Character SET armorId = 0 WHERE _id IN "
                                         "(SELECT gameCharacterId FROM GameCharacter WHERE gameShipId = %d);",
                                         shipId));
    }

    // The ids of a ship's crew, comma-separated.
    std::string crewIds(int shipId) const {
        CppSQLite3DB save;
        openLaunchedSave(save, gameId);
        return SaveLines::text(
            save, "SELECT group_concat(_id) FROM GameCharacter WHERE gameShipId = " + std::to_string(shipId) + ";");
    }

    TemporaryHome home{"fight-script"};
};

TEST_P(FightScriptRun, AShipMetIsFoughtBoardedPlunderedAndContinued) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int twinId = stageEncounterShip(map);
    wearOutCrew(map, twinId);
    refitBarracks(map);
    map->commitGame();
    const std::string ours = "gameShipId = " + std::string(kFightOurShip);
    const int heldBefore = saved("SELECT IFNULL(SUM(cargoCount), 0) FROM ShipCargo WHERE " + ours + ";");
    const int crewBefore = saved("SELECT COUNT(*) FROM GameCharacter WHERE " + ours + ";");
    const std::string twinCrew = crewIds(twinId);
    GameRun game;
    game.drawWholeFrames();
    ASSERT_TRUE(handOverHome(map, home.home(), game));

    const std::string script = fightScript(GetParam().name);
    const int played = game.play("fight.txt", script, kFightSeed, 900);
    const std::string prefix = std::string(GetParam().name) + "-";
    for (const char* step : kFightSteps) {
        game.keepScreenshot(step, prefix);
    }
    ASSERT_EQ(played, 0) << game.output();
    EXPECT_EQ(game.output().find("not on the screen"), std::string::npos)
        << "a tap missed its caption: " << game.output();

    const FightSave fought = readFightSave(game, twinCrew);
    EXPECT_EQ(fought.pending, 0) << "the fight's pending rows are gone";
    EXPECT_GT(fought.held, heldBefore) << "the loot is in our hold";
    EXPECT_EQ(fought.crewCount, crewBefore + 1) << "the conscript is in our crew";
    EXPECT_EQ(fought.pressed, 1) << "one of the twin's crew serves on our ship";

    ASSERT_EQ(game.play("continue.txt", kFightContinue, kFightSeed, 300), 0) << game.output();
    game.keepScreenshot("fight-script-13-continued", prefix);
    const FightSave continued = readFightSave(game, twinCrew);
    EXPECT_EQ(continued.lines.game, fought.lines.game);
    EXPECT_EQ(continued.lines.cargo, fought.lines.cargo);
    EXPECT_EQ(continued.lines.crew, fought.lines.crew);
}

INSTANTIATE_TEST_SUITE_P(Galaxies, FightScriptRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
