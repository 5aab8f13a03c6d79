// The captain renamed in the crew studio, the ship on Ship Status or in the
// starport's components screen, while the map runs below: the map's bar
// names them anew at once, and the save and the captain list take the name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "game/crew/KVStatusCrewStudio.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/status/KVStatusMain.h"
#include "game/zone/KVZone.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/LaunchedStageRun.h"

namespace {

// Both tests start the region map, rename through a screen's own method, step the game clock, and
// then compare the title label of the map's bar with the map's core data. The running map is the
// shared state: the screens receive it when created, and the checks read it back after the screen
// is gone.
class CaptainNameRun : public LaunchedStageRun {
protected:
    CaptainNameRun() : LaunchedStageRun("captain-name-", {"sheets/crewcombatbatch.plist"}) {}
    TemporaryHome home{"captainname"};

    std::string mapBarTitle(KVRegionMapScene* map) { return map->getHud()->getHudBar()->getTitleLabel()->getString(); }

    // Shows screen in a scene pushed over the running one, as its opener does.
    void pushScreen(engine::CCNode* screen) {
        engine::CCScene* pushed = engine::CCScene::create();
        pushed->addChildKeepZ(screen);
        director->pushScene(pushed);
        advance(0.5f);
    }
};

}  // namespace

TEST_F(CaptainNameRun, ARenamedCaptainIsNamedOnTheMapsBarAndInTheSaveAndTheList) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    // The captain as the crew screens read it: a row of its own.
    engine::CCArray* captains = map->getGameDb()->readGameCharactersByShip(map->getShipSprite()->getShip()->getId(), 1);
    ASSERT_EQ(captains->count(), 1u);
    // The count check above guards this unchecked cast, since index 0 must exist. The studio edits
    // the model just read by query, so the test relies on the rename reaching the map's bar and
    // core data from there.
    KVStatusCrewStudio* studio =
        KVStatusCrewStudio::create(static_cast<KVEGameCharacterModel*>(captains->objectAtIndex(0)), map);
    ASSERT_NE(studio, nullptr);
    director->getRunningScene()->addChildKeepZ(studio);
    advance(0.5f);
    studio->onTextEntered("Ilse Varro");
    studio->removeFromParentAndCleanup(true);
    advance(0.5f);

    const std::string title = map->getHud()->getHudBar()->getTitleLabel()->getString();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "Ilse Varro - " followed by anything gives 0, and a name further in gives npos.
    EXPECT_EQ(title.rfind("Ilse Varro - ", 0), 0u) << title;
    // The commit comes before the save is opened, because the query below reads through a separate
    // database object and not the map's memory.
    map->commitGame();
    CppSQLite3DB save;
    openLaunchedSave(save, gameId);
    CppSQLite3Query row = save.query("SELECT gameTitle FROM GameData;");
    ASSERT_FALSE(row.atEnd());
    EXPECT_EQ(std::string(row.getStringAt(0, "")), "Ilse Varro");
    EXPECT_EQ(map->getCoreData()->getGame_title(), "Ilse Varro");
}

// Where a player renames the ship, and the screen's own bar if it has one.
struct ShipRename {
    const char* where;
    std::function<KVRegionMapHudEverywhere*(KVRegionMapScene*, const std::string&)> rename;
};

TEST_F(CaptainNameRun, ARenamedShipIsNamedOnTheMapsBarAtOnce) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const ShipRename renames[] = {
        {"Ship Status",
         [this](KVRegionMapScene* map, const std::string& name) {
             KVStatusMain* screen = KVStatusMain::create(0, map);
             pushScreen(screen);
             screen->renameShip(name);
             return screen->getHudBar();
         }},
        {"the starport's components",
         [this](KVRegionMapScene* map, const std::string& name) -> KVRegionMapHudEverywhere* {
             KVZone* hub = landAtTown(map);
             // A failed landing gives null, which the loop's assertion turns into a test failure.
             // Mixing this null with a typed pointer is why the lambda spells out its return type.
             if (hub == nullptr) return nullptr;
             auto* screen = KVZoneStarportComponents::create(hub, map, map->getShipSprite());
             pushScreen(screen);
             screen->renameShip(name);
             return findDescendant<KVRegionMapHudEverywhere>(screen);
         }},
    };
    for (const ShipRename& rename : renames) {
        SCOPED_TRACE(rename.where);
        // Each round gets its own name, such as "Saltwind of Ship Status", so the second cannot
        // pass on a title left by the first.
        const std::string name = std::string("Saltwind of ") + rename.where;
        KVRegionMapHudEverywhere* own = rename.rename(map, name);
        ASSERT_NE(own, nullptr);
        const std::string suffix = " - " + name;
        const std::string shown = own->getTitleLabel()->getString();
        // An ends-with test. For " - Saltwind of Ship Status", 26 characters, the title must be
        // longer than 26; checking size first also keeps the unsigned subtraction from wrapping.
        EXPECT_EQ(
            shown.size() > suffix.size() && shown.compare(shown.size() - suffix.size(), suffix.size(), suffix) == 0,
            true)
            << shown;
        // The screen's own bar is read before this pop takes its scene away. Returning to the root
        // also lets the next round start from the map.
        director->popToRootScene();
        advance(0.5f);
        const std::string title = mapBarTitle(map);
        EXPECT_NE(title.find(suffix), std::string::npos) << title;
        EXPECT_EQ(map->getCoreData()->getShipName(), name);
    }
}
