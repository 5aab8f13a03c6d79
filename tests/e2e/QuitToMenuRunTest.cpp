// Quit to Menu from a fight's system menu ends the running game as the map's
// own Quit to Menu does: the game is saved, its map goes with its databases,
// and the captain launched again from the main menu comes at once onto the
// map (a save still held by the old game would hold the launch on the
// loading screen until SQLite gave up, and end on the main menu), with the
// save as it was left. One row per fight the menu is opened from.
#include <gtest/gtest.h>

#include <string>

#include "app/KVEMenuBoxCombat.h"
#include "app/KWGMainMenu.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "game/combat/KVCombatShip.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/scene/KVGameLoadScreens.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/road/FightRoadRun.h"

namespace {

constexpr int kBackKey = 27;

enum class FightKind { Ship, Crew };

struct QuitCase {
    const char* name;
    FightKind fight;
};

const QuitCase kQuitCases[] = {
    {"ShipFight", FightKind::Ship},
    {"CrewFight", FightKind::Crew},
};

std::string quitCaseName(const ::testing::TestParamInfo<QuitCase>& info) {
    return info.param.name;
}

class QuitToMenuRun : public FightRoadRun, public ::testing::WithParamInterface<QuitCase> {
protected:
    QuitToMenuRun() : FightRoadRun(std::string("quit-menu-") + GetParam().name + "-") {}
    void TearDown() override {
        KVGameLoadScreens::uninstall();
        FightRoadRun::TearDown();
    }

    // The fight of the row started as an encounter starts it; whether its
    // screen came.
    bool startTheFight(KVRegionMapScene* map) {
        map->getGameData()->setDefeatMode(0);
        if (GetParam().fight == FightKind::Ship) {
            startShipFight(map);
            return awaitScreen<KVCombatShip>() != nullptr;
        }
        return startCrewFight(map, 4, 4) && awaitScreen<KVCombatCrew>() != nullptr;
    }

    std::string integrity() const {
        CppSQLite3DB save;
        openLaunchedSave(save, gameId);
        CppSQLite3Query check = save.query("PRAGMA integrity_check;");
        return check.atEnd() ? std::string() : check.getStringAt(0, "");
    }

    TemporaryHome home{"quit-menu"};
};

TEST_P(QuitToMenuRun, TheCaptainLaunchedAgainComesAtOnceWithTheSaveWhole) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(startTheFight(map)) << "no fight: " << topName();
    // The back key, once the fight's opening moves have played.
    KVEMenuBoxCombat* menu = nullptr;
    for (int tries = 0; tries < 10 && menu == nullptr; ++tries) {
        advance(1.0f);
        backKey();
        advance(1.0f);
        menu = dynamic_cast<KVEMenuBoxCombat*>(topScreen());
    }
    ASSERT_NE(menu, nullptr) << "the back key opens the fight's system menu: " << topName();
    menu->quitToMenu(nullptr);
    ASSERT_NE(awaitScreen<KWGMainMenu>(), nullptr) << topName();
    keepScreenshot("01-main-menu");
    EXPECT_EQ(KVRegionMapScene::live(), nullptr) << "the quit game's map is gone, and its databases with it";
    EXPECT_EQ(integrity(), "ok");
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending;"), 1) << "the fight waits in the save for a continue";

    // The launch as the captain list's Launch opens it. The fight left
    // pending is resumed over the map as any continue resumes it.
    KVGameLoadScreens::install();
    ASSERT_TRUE(KVLoadingSceneRegionMap::open(gameId, 0));
    bool loadingShown = false;
    bool launched = false;
    for (int wait = 0; wait < 20 && !launched; ++wait) {
        advance(0.5f);
        if (runningScreen<KVLoadingSceneRegionMap>() != nullptr) {
            loadingShown = true;
            continue;
        }
        ASSERT_FALSE(loadingShown && runningScreen<KWGMainMenu>() != nullptr)
            << "the launch failed back to the main menu";
        launched = loadingShown && KVRegionMapScene::live() != nullptr;
    }
    ASSERT_TRUE(launched) << "the launch never reached the game: " << topName();
    keepScreenshot("02-launched");
    EXPECT_EQ(integrity(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Fights, QuitToMenuRun, ::testing::ValuesIn(kQuitCases), quitCaseName);

}  // namespace
