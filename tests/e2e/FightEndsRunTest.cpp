// A ship met in space and the fight against her played to each of its ends
// on the real region map scene in this process, each step kept as
// e2e-fight-ends-<galaxy>-<step>.png: fled by the retreat key turn after
// turn, surrendered at the preamble, and lost when our battered hull gives
// way while we only end our turns. Each end opens its result screen, and
// the save holds the fight at that result: the game handed to the real
// binary and continued from the main menu goes on at the same screen and
// never at the fight again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCGeometry.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/combat/KVPreambleOrders.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/map/KVMapShipSprite.h"
#include "game/outcomes/KVCombatResolutionDefeat.h"
#include "game/outcomes/KVCombatResolutionDraw.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameShipModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/road/FightRoadRun.h"
#include "tests/support/run/RoadMaps.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// The ship fight's keys as the game sets them by default.
constexpr int kRetreatKey = 'K';
constexpr int kEndTurnKey = 13;
// The surrender dialog's id and its Yes.
constexpr int kSurrenderDialog = 1;
constexpr int kYes = 1;
// The Yes of the ship fight's "Take No Action?" dialog, on the stage.
const engine::CCPoint kNoActionYes(445, 106);
// The hostility of an enemy who closes to attack yet takes a surrender.
constexpr int kOpenToSurrender = -3;

class FightEndsRun : public FightRoadRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    FightEndsRun() : FightRoadRun("fight-ends-") {
        setShotPrefix(std::string("fight-ends-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        setAdvanceUnseen(true);
    }

    // The ship met as an encounter meets her, opened by the router as the
    // map opens it; her preamble, or null.
    KVCombatShipPreamble* meetTheShip(KVRegionMapScene* map, int hostility = 0) {
        map->getGameData()->setDefeatMode(0);
        stageEncounterShip(map);
        map->commitGame();
        if (hostility != 0) {
            changeRunningSave(map, rowFormat("UPDATE GameCombatPending SET hostilityIndex = %d;", hostility));
        }
        director->pushScene(KVCombatRouter::createScene(nullptr, map));
        advance(3.0f);
        return runningScreen<KVCombatShipPreamble>();
    }

    // The preamble's order of this kind chosen as a tap on its row chooses
    // it; false when the preamble offers none.
    static bool choose(KVCombatShipPreamble* preamble, int kind) {
        engine::CCArray* commands = preamble->getCommands();
        for (unsigned int i = 0; commands != nullptr && i < commands->count(); ++i) {
            if (static_cast<KVEGenericTableItem*>(commands->objectAtIndex(i))->getType() == kind) {
                preamble->chooseCommand(static_cast<int>(i));
                return true;
            }
        }
        return false;
    }

    // Turns of the ship fight played by these keys and the end-turn key
    // until the result screen shows; the screen, or null.
    template <class Result>
    Result* playTurnsUntil(const std::vector<int>& keys, int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            for (float t = 0; t < 8.0f && runningShipFight() == nullptr; t += 0.5f) {
                if (Result* result = runningScreen<Result>()) {
                    return result;
                }
                EXPECT_EQ(runningScreen<KVCombatCrewSelect>(), nullptr) << "no boarding on this road";
                advance(0.5f);
            }
            for (int key : keys) {
                pressKey(key);
                advance(0.2f);
            }
            pressKey(kEndTurnKey);
            if (keys.empty()) {
                // Yes to "Take No Action?"
                advance(0.5f);
                tap(kNoActionYes);
            }
            advance(4.5f);
        }
        return runningScreen<Result>();
    }

    TemporaryHome home{"fight-ends"};
};

TEST_P(FightEndsRun, FledByTheRetreatKeyToTheWithdrawal) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    KVCombatShipPreamble* preamble = meetTheShip(map);
    ASSERT_NE(preamble, nullptr);
    keepScreenshot("fled-01-preamble");
    ASSERT_TRUE(choose(preamble, KVPreambleFight));
    advance(3.0f);
    ASSERT_NE(runningShipFight(), nullptr);
    keepScreenshot("fled-02-ship-fight");
    KVCombatResolutionDraw* draw = playTurnsUntil<KVCombatResolutionDraw>({kRetreatKey}, 40);
    ASSERT_NE(draw, nullptr) << "the retreat ends in a withdrawal";
    keepScreenshot("fled-03-withdrawn");
    expectResultSaved(KVCombatStateDraw);
    expectContinuedAtTheResult(map, home.home(), "fled-04", KVCombatStateDraw);
}

TEST_P(FightEndsRun, SurrenderedAtThePreambleToTheDefeat) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    // A ship that means to fight but would take our surrender.
    KVCombatShipPreamble* preamble = meetTheShip(map, kOpenToSurrender);
    ASSERT_NE(preamble, nullptr);
    ASSERT_TRUE(choose(preamble, KVPreambleSurrender)) << "the preamble offers a surrender";
    advance(0.5f);
    keepScreenshot("surrender-01-asked");
    preamble->onDialogResult(kSurrenderDialog, kYes);
    KVCombatResolutionDefeat* defeat = nullptr;
    for (int step = 0; step < 10 && defeat == nullptr; ++step) {
        advance(1.0f);
        defeat = runningScreen<KVCombatResolutionDefeat>();
    }
    ASSERT_NE(defeat, nullptr) << "the surrender opens its result";
    keepScreenshot("surrender-02-result");
    expectResultSaved(KVCombatStateSurrender);
    expectContinuedAtTheResult(map, home.home(), "surrender-03", KVCombatStateSurrender);
}

TEST_P(FightEndsRun, LostWhenOurHullGivesWayToTheDefeat) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    map->getShipSprite()->getShip()->setHull(1);
    changeRunningSave(map, "UPDATE GameShip SET hull = 1 WHERE active = 1;");
    KVCombatShipPreamble* preamble = meetTheShip(map);
    ASSERT_NE(preamble, nullptr);
    ASSERT_TRUE(choose(preamble, KVPreambleFight));
    advance(3.0f);
    ASSERT_NE(runningShipFight(), nullptr);
    KVCombatResolutionDefeat* defeat = playTurnsUntil<KVCombatResolutionDefeat>({}, 40);
    keepScreenshot("lost-01-defeat");
    ASSERT_NE(defeat, nullptr) << "the ship fight lost opens its result";
    expectResultSaved(KVCombatStateDefeat);
    expectContinuedAtTheResult(map, home.home(), "lost-02", KVCombatStateDefeat);
}

INSTANTIATE_TEST_SUITE_P(Galaxies, FightEndsRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
