// The captain renamed in the crew studio while the map runs below: the
// map's bar names the captain anew at once, and the save's title and the
// captain list's take the name.
#include <gtest/gtest.h>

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
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/LaunchedStageRun.h"

namespace {

class CaptainNameRun : public LaunchedStageRun {
protected:
    CaptainNameRun() : LaunchedStageRun("captain-name-", {"sheets/crewcombatbatch.plist"}) {}
    TemporaryHome home{"captainname"};
};

}  // namespace

TEST_F(CaptainNameRun, ARenamedCaptainIsNamedOnTheMapsBarAndInTheSaveAndTheList) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    // The captain as the crew screens read it: a row of its own.
    engine::CCArray* captains = map->getGameDb()->readGameCharactersByShip(map->getShipSprite()->getShip()->getId(), 1);
    ASSERT_EQ(captains->count(), 1u);
    KVStatusCrewStudio* studio =
        KVStatusCrewStudio::create(static_cast<KVEGameCharacterModel*>(captains->objectAtIndex(0)), map);
    ASSERT_NE(studio, nullptr);
    director->getRunningScene()->addChildKeepZ(studio);
    advance(0.5f);
    studio->onTextEntered("Ilse Varro");
    studio->removeFromParentAndCleanup(true);
    advance(0.5f);

    const std::string title = map->getHud()->getHudBar()->getTitleLabel()->getString();
    EXPECT_EQ(title.rfind("Ilse Varro - ", 0), 0u) << title;
    map->commitGame();
    CppSQLite3DB save;
    openLaunchedSave(save, gameId);
    CppSQLite3Query row = save.query("SELECT gameTitle FROM GameData;");
    ASSERT_FALSE(row.atEnd());
    EXPECT_EQ(std::string(row.getStringAt(0, "")), "Ilse Varro");
    EXPECT_EQ(map->getCoreData()->getGame_title(), "Ilse Varro");
}
