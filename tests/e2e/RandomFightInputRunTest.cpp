// The fight screens under a hail of random input, on the real region map
// scene in this process: a ship met as an encounter meets her and a
// boarding party at our crew, each opened by the combat router as the map
// opens it. A seeded run of taps, drags and keys plays over the preamble,
// the ship fight, the crew selection, the crew fight and the result screens
// they lead to (each seed meets the ship or the boarding party first);
// whenever the fight is over and the map shows again, the next one is met
// (the ship and the boarding party in turn), and a fight left pending is
// resumed by the router first. Death is off, so a lost
// fight never ends the game. On the sanitizer build with the runs'
// watchdog: no crash, no sanitizer report, no soft lock. A seed that once
// found a fault stays in the table after the mend.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/CCDirector.h"
#include "engine/CCTransitionScene.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/outcomes/KVCombatResoBase.h"
#include "game/outcomes/KVCombatResolutionVictoryCargo.h"
#include "game/outcomes/KVCombatResolutionVictoryEnslave.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/run/ScriptDice.h"

namespace {

struct FightInputCase {
    const char* name;
    uint32_t seed;
    int mapId;       // the packaged galaxy
    bool crewFirst;  // the boarding party met first, else the ship
    int steps;
};

// Back, Enter, Space, the number row of the talents, arrows and the fight
// screens' order letters, as desktop key codes.
const std::vector<int> kFightKeys = {27,  27,  13,  13,  32,  '1', '2', '3', '4', '5', '6', '7', '8', '9', '0',
                                     'A', 'A', 'B', 'D', 'E', 'F', 'M', 'R', 'S', 'W', 37,  38,  39,  40};

class RandomFightInputRun : public LaunchedStageRun, public ::testing::WithParamInterface<FightInputCase> {
protected:
    RandomFightInputRun()
        : LaunchedStageRun("random-fights-", {"sheets/combatbatch.plist", "sheets/crewcombatbatch.plist"}) {
        setShotPrefix(std::string("random-fights-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        setAdvanceUnseen(true);
    }

    bool fightOnScreen() {
        return runningScreen<KVCombatShipPreamble>() != nullptr || runningScreen<KVCombatShip>() != nullptr ||
               runningScreen<KVCombatCrewSelect>() != nullptr || runningScreen<KVCombatCrew>() != nullptr ||
               runningScreen<KVCombatResoBase>() != nullptr ||
               runningScreen<KVCombatResolutionVictoryCargo>() != nullptr ||
               runningScreen<KVCombatResolutionVictoryEnslave>() != nullptr;
    }

    // Once the map shows again (a scene change over), the fight still
    // pending is resumed, or the next one met; any other screen the input
    // opened over the map is closed first.
    void openFight(KVRegionMapScene* map) {
        if (dynamic_cast<engine::CCTransitionScene*>(director->getRunningScene()) != nullptr) {
            advance(0.5f);
            return;
        }
        if (runningScreen<KVRegionMapScene>() == nullptr) {
            director->popToSceneStackLevel(1);
            advance(1.0f);
            return;
        }
        // A crew fight popped above without its end let go of the save's
        // locks; they drop at the controller's next commit, before the save
        // is read beside it.
        map->commitGame();
        if (saved("SELECT COUNT(*) FROM GameCombatPending;") == 0) {
            if ((fightsMet + (GetParam().crewFirst ? 1 : 0)) % 2 == 0) {
                stageEncounterShip(map);
            } else {
                ASSERT_TRUE(writeCrewFight(map, 4, 4));
            }
            ++fightsMet;
            map->commitGame();
        }
        director->pushScene(KVCombatRouter::createScene(nullptr, map));
        advance(2.5f);
    }

    int fightsMet = 0;
    TemporaryHome home{"randomfights"};
};

}  // namespace

TEST_P(RandomFightInputRun, TheFightScreensSurviveAndNeverLock) {
    const FightInputCase& c = GetParam();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    map->getGameData()->setDefeatMode(0);
    map->setCrewCombatFast(true);
    map->commitGame();
    ScriptDice dice(c.seed);
    int shown = 0;
    for (int step = 0; step < c.steps && !HasFatalFailure(); ++step) {
        if (!fightOnScreen()) {
            openFight(map);
        }
        if (fightOnScreen()) ++shown;
        randomInput(dice, kFightKeys);
    }
    keepScreenshot("end");
    EXPECT_GT(shown, c.steps / 2) << "the input mostly met a fight screen";
}

const FightInputCase kFightInputCases[] = {
    {"Seed31", 31, 1, false, 2000},
    {"Seed32", 32, 2, true, 2000},
    {"Seed33", 33, 2, false, 2000},
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomFightInputRun, ::testing::ValuesIn(kFightInputCases),
                         [](const ::testing::TestParamInfo<FightInputCase>& info) { return info.param.name; });
