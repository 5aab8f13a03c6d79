// A crew fight lost to its last fighter, on the real region map scene in
// this process, each step kept as e2e-crew-loss-<galaxy>-<step>.png: death
// is off, a boarding party meets our crew at the end of its strength, the
// fight is played by keys and taps until our last fighter falls (actions
// of the fallen still wait in the queue as they fall), and the crew defeat
// screen follows. The save holds the lost fight, so a continue goes on at
// the result and never at the choice of fighters.
#include <gtest/gtest.h>

#include <string>

#include "engine/CCDictionary.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/map/KVMapShipSprite.h"
#include "game/outcomes/KVCombatResolutionDefeatCrew.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/CrewFightByKeys.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/run/RoadMaps.h"

namespace {

class CrewFightLossRun : public LaunchedStageRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    CrewFightLossRun() : LaunchedStageRun("crew-loss-", {"sheets/combatbatch.plist", "sheets/crewcombatbatch.plist"}) {
        setShotPrefix(std::string("crew-loss-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        setAdvanceUnseen(true);
    }

    // The crew fight played by keys and taps until it gives way; whether it did.
    bool loseTheCrewFight() {
        CrewFightByKeys player([this](int key) { pressKey(key); },
                               [this](const engine::CCPoint& at) { tap(at.x * kShotScale, at.y * kShotScale); });
        return player.playUntilItEnds([this](float seconds) { advance(seconds); });
    }

    TemporaryHome home{"crew-loss"};
};

TEST_P(CrewFightLossRun, OurLastFighterFallsAndTheDefeatIsWhereTheGameGoesOn) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    // Death off: the fight is lost, not the game.
    map->getGameData()->setDefeatMode(0);
    map->setCrewCombatFast(true);
    map->commitGame();
    ASSERT_TRUE(startCrewFight(map, 4, 4));
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        static_cast<KVEGameCharacterModel*>(element->getObject())->setHealth(1);
    }
    advance(2.5f);
    ASSERT_NE(runningCrewFight(), nullptr);
    keepScreenshot("01-crew-fight");
    ASSERT_TRUE(loseTheCrewFight());
    KVCombatResolutionDefeatCrew* defeat = nullptr;
    for (int step = 0; step < 10 && defeat == nullptr; ++step) {
        advance(1.0f);
        defeat = runningScreen<KVCombatResolutionDefeatCrew>();
        EXPECT_EQ(runningScreen<KVCombatCrewSelect>(), nullptr) << "the lost fight is never chosen for again";
    }
    ASSERT_NE(defeat, nullptr) << "the crew defeat screen follows the fall of our last fighter";
    keepScreenshot("02-crew-defeat");
    EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 2 AND combatState = %d;",
                              KVCombatStateDefeat)),
              1)
        << "a continue opens the result";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatCharacter WHERE characterPlayerId = -1;"), 0);
}

INSTANTIATE_TEST_SUITE_P(Galaxies, CrewFightLossRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
