// A captain who dies, on the real region map scene in this process, each
// step kept as e2e-dead-captain-<step>.png: death is on, a boarding party
// meets our crew at the end of its strength, the crew fight is played by
// keys and taps to its loss, the outcome leads to "In Memoriam", whose back
// key leads to the main menu; its captain list says the captain died, and a
// new captain launched after it plays on the map.
#include <gtest/gtest.h>

#include <string>

#include "app/KWGMainMenu.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/status/KVStatusGameOver.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/CrewFightByKeys.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/run/RoadMaps.h"
#include "ui/base/KVLayer.h"

namespace {

engine::CCNode* makeDeadCaptainMainMenu() {
    return KWGMainMenu::create();
}

class DeadCaptainRun : public LaunchedStageRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    DeadCaptainRun() : LaunchedStageRun("dead-captain-", {"sheets/combatbatch.plist", "sheets/crewcombatbatch.plist"}) {
        setShotPrefix(std::string("dead-captain-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        setAdvanceUnseen(true);
    }
    void SetUp() override {
        LaunchedStageRun::SetUp();
        KVLayer::setMainMenuFactory(makeDeadCaptainMainMenu);
    }
    void TearDown() override {
        KVLayer::setMainMenuFactory(nullptr);
        LaunchedStageRun::TearDown();
    }

    // The crew fight played by keys and taps until it gives way to the
    // screens after it; whether it did.
    bool loseTheCrewFight() {
        CrewFightByKeys player([this](int key) { pressKey(key); },
                               [this](const engine::CCPoint& at) { tap(at.x * kShotScale, at.y * kShotScale); });
        return player.playUntilItEnds([this](float seconds) { advance(seconds); });
    }

    TemporaryHome home{"dead-captain"};
};

TEST_P(DeadCaptainRun, ALostFightEndsInMemoriamAndTheMenuListsTheDeadBeforeANewCaptain) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    // Death on, and no luck at death's door.
    map->getGameData()->setDefeatMode(2);
    map->getGameData()->setBaseDeathChance(-1000);
    map->setCrewCombatFast(true);
    map->commitGame();
    ASSERT_TRUE(startCrewFight(map, 4, 4));
    // The captain stands in the first slot.
    const int captainId = map->getShipSprite()->getCaptain()->getGameCharacterId();
    changeRunningSave(map, rowFormat("UPDATE GameCombatCharacter SET gameCharacterId = %d WHERE characterPlayerId = -1 "
                                     "AND slot = 0 AND NOT EXISTS (SELECT 1 FROM GameCombatCharacter WHERE "
                                     "characterPlayerId = -1 AND gameCharacterId = %d);",
                                     captainId, captainId));
    // Our crew comes to the fight at the end of its strength.
    engine::CCDictionary* crew = map->getShipSprite()->getCrew();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        static_cast<KVEGameCharacterModel*>(element->getObject())->setHealth(1);
    }
    advance(2.5f);
    ASSERT_NE(runningCrewFight(), nullptr);
    keepScreenshot("01-crew-fight");
    ASSERT_TRUE(loseTheCrewFight());

    KVStatusGameOver* over = nullptr;
    for (int step = 0; step < 8 && over == nullptr; ++step) {
        advance(2.0f);
        over = runningScreen<KVStatusGameOver>();
        if (over == nullptr) {
            keepScreenshot("02-after-" + std::to_string(step));
            backKey();
        }
    }
    ASSERT_NE(over, nullptr);
    keepScreenshot("03-in-memoriam");
    EXPECT_EQ(saved("SELECT status FROM Character WHERE _id = 1"), 5) << "the captain is dead in the save";

    backKey();
    advance(2.0f);
    auto* menu = runningScreen<KWGMainMenu>();
    ASSERT_NE(menu, nullptr);
    pressKey(' ');
    advance(1.5f);
    keepScreenshot("04-captain-list");
    bool listedDead = false;
    for (const std::string& text : labelTextsUnder(menu)) {
        listedDead = listedDead || text.rfind("Died at", 0) == 0;
    }
    EXPECT_TRUE(listedDead) << "the captain list says the captain died";

    const int newGameId = launchFirstTemplateCaptain("Ada Voss", launchMapId);
    ASSERT_GT(newGameId, gameId);
    KVLoadingSceneRegionMap::open(newGameId, 0);
    // The new captain's map once it is the screen on top.
    KVRegionMapScene* newMap = nullptr;
    for (int wait = 0; wait < 60 && newMap == nullptr; ++wait) {
        advance(0.5f);
        engine::CCScene* running = director->getRunningScene();
        engine::CCArray* children = running != nullptr ? running->getChildren() : nullptr;
        newMap = children != nullptr && children->count() > 0
                     ? dynamic_cast<KVRegionMapScene*>(children->objectAtIndex(0))
                     : nullptr;
    }
    ASSERT_NE(newMap, nullptr);
    advance(2.0f);
    keepScreenshot("05-new-captain");
    EXPECT_EQ(newMap->getCoreData()->getId(), newGameId);
    EXPECT_TRUE(touchesDispatched());
}

INSTANTIATE_TEST_SUITE_P(Galaxies, DeadCaptainRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
