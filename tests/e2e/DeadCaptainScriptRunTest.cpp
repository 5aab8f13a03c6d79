// A captain who dies, on the real binary: death is on and a boarding party
// meets our crew at the end of its strength, the captain among them; the
// game is staged so in this process and saved. The game, started again,
// continues the captain from the main menu and its map resumes the crew
// fight; the script (dead-captain.script beside this file) loses it by
// talent keys and taps, goes through the screens after it to "In
// Memoriam", back to the main menu, whose captain list says the captain
// died, and launches a new captain from the main menu. The saves say so:
// the first captain dead, the new one alive in a game of its own. Each
// step's picture is kept in the build folder as
// e2e-<galaxy>-dead-script-NN-what.png.
#include <gtest/gtest.h>

#include <string>

#include "db/storage/CppSQLite3DB.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/RowText.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/GameRun.h"
#include "tests/support/run/HomeHandover.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/run/RoadMaps.h"
#include "tests/support/run/ScriptText.h"

namespace {

const char* const kDeadSteps[] = {"dead-script-01-crew-fight", "dead-script-02-after-fight",
                                  "dead-script-03-in-memoriam", "dead-script-04-captain-list",
                                  "dead-script-05-new-captain"};

// Each galaxy's seed and the turns of our side its crew fight takes with
// it: the game's dice repeat with the seed and the fixed frame time.
struct DeadFight {
    const char* galaxy;
    const char* seed;
    int crewTurns;
};
const DeadFight kDeadFights[] = {{"DefaultMapV2", "28", 10}, {"DefaultMap", "27", 12}};

const DeadFight& deadFight(const std::string& galaxy) {
    for (const DeadFight& fight : kDeadFights) {
        if (galaxy == fight.galaxy) return fight;
    }
    return kDeadFights[0];
}

class DeadCaptainScriptRun : public LaunchedStageRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    DeadCaptainScriptRun() : LaunchedStageRun("dead-script-") {
        setShotPrefix(std::string("dead-script-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        setAdvanceUnseen(true);
    }

    // Death on, no luck at death's door, a crew fight pending with the
    // captain in its first slot and our crew at the end of its strength. A
    // turn has passed: a game opened on its first turn starts its crew
    // rested.
    static bool stageALosingFight(KVRegionMapScene* map) {
        map->commitGame();
        if (!writeCrewFight(map, 4, 4)) {
            return false;
        }
        changeRunningSave(map,
                          "UPDATE GameData SET turn = turn + 1;"
                          "UPDATE GameConfig SET defeatMode = 2, baseDeathChance = -1000;");
        const int captainId = map->getShipSprite()->getCaptain()->getGameCharacterId();
        changeRunningSave(map,
                          rowFormat("UPDATE GameCombatCharacter SET gameCharacterId = %d WHERE characterPlayerId = -1 "
                                    "AND slot = 0 AND NOT EXISTS (SELECT 1 FROM GameCombatCharacter WHERE "
                                    "characterPlayerId = -1 AND gameCharacterId = %d);"
                                    "UPDATE Character SET health = 1 WHERE _id IN (SELECT gameCharacterId FROM "
                                    "GameCharacter WHERE gameShipId = %d);",
                                    captainId, captainId, map->getShipSprite()->getShip()->getId()));
        // Our crew on the map as in the save.
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            static_cast<KVEGameCharacterModel*>(element->getObject())->setHealth(1);
        }
        return true;
    }

    TemporaryHome home{"dead-script"};
};

TEST_P(DeadCaptainScriptRun, ALostFightEndsInMemoriamAndANewCaptainIsLaunched) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(stageALosingFight(map));
    GameRun game;
    ASSERT_TRUE(handOverHome(map, home.home(), game));

    const DeadFight& fight = deadFight(GetParam().name);
    const std::string script =
        ScriptText::fill(ScriptText::readE2e("dead-captain.script"),
                         {{"{CREW_TURNS}", ScriptText::repeated(ScriptText::crewFightTurn(), fight.crewTurns)}});
    const int played = game.play("dead.txt", script, fight.seed, 900);
    const std::string prefix = std::string(GetParam().name) + "-";
    for (const char* step : kDeadSteps) {
        game.keepScreenshot(step, prefix);
    }
    ASSERT_EQ(played, 0) << game.output();
    EXPECT_EQ(game.output().find("not on the screen"), std::string::npos)
        << "a tap missed its caption: " << game.output();

    CppSQLite3DB save;
    game.openSave(save);
    EXPECT_EQ(save.queryInt("SELECT status FROM Character WHERE _id = 1;", -1), 5) << "the first captain is dead";
    CppSQLite3DB core;
    game.openCore(core);
    EXPECT_EQ(core.queryInt("SELECT COUNT(*) FROM Games;", -1), 2) << "the new captain has a game of its own";
    EXPECT_NE(core.queryInt("SELECT status FROM CoreData WHERE _id = 1;", -1), 0) << "the list says the first died";
    EXPECT_EQ(core.queryInt("SELECT status FROM CoreData WHERE _id = 2;", -1), 0) << "the new captain lives";
    CppSQLite3DB second;
    game.openSave(second, 2);
    EXPECT_NE(second.queryInt("SELECT status FROM Character WHERE _id = 1;", -1), 5) << "the new captain is alive";
    EXPECT_EQ(second.queryInt("SELECT COUNT(*) FROM GameCombatPending;", -1), 0) << "the new game starts at peace";
}

INSTANTIATE_TEST_SUITE_P(Galaxies, DeadCaptainScriptRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
