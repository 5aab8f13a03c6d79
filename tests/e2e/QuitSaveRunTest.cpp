// What the save holds when the program ends at a moment no save point
// chose: a new captain's opening story, played as the map first shows, is
// in the committed save before any voyage (a kill then must not play it
// again), and a window closed mid-voyage saves the ship's place and fuel
// with the turns and money that passed, as one moment.
#include <gtest/gtest.h>

#include <string>

#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/LaunchedStageRun.h"

namespace {

// The opening's story blocks, each taking its own pending row as it plays.
const char* const kOpeningBlocksSql = "SELECT COUNT(*) FROM GameBlock WHERE blockId IN (1, 3);";

class QuitSaveRun : public LaunchedStageRun {
protected:
    QuitSaveRun() : LaunchedStageRun("quit-") {}
    TemporaryHome home{"quitsave"};
};

}  // namespace

TEST_F(QuitSaveRun, TheOpeningStoryIsSavedAsItPlays) {
    KVRegionMapScene* map = runRegionMap(6.0f);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(saved(kOpeningBlocksSql), 0) << "the played opening is committed";
    EXPECT_EQ(saved("SELECT money FROM GameData;"), map->getGameData()->getMoney()) << "with its gold";
}

TEST_F(QuitSaveRun, AWindowClosedMidVoyageSavesTheShipWhereItIsWithItsFuel) {
    KVRegionMapScene* map = runRegionMap(10.0f);
    ASSERT_NE(map, nullptr);
    KVEGameShipModel* ship = map->getShipSprite()->getShip();
    const int startX = saved("SELECT tileX FROM GameShip WHERE active = 1;");
    ASSERT_EQ(startX, ship->getTileX());
    // Twelve tiles left of the ship, which the map keeps at the window's middle.
    const engine::CCPoint target(kRunWidth / 2 - 192, kRunHeight / 2);
    tap(target.x * kShotScale, target.y * kShotScale);
    advance(2.5f);
    ASSERT_TRUE(map->getShipSprite()->isMoving()) << "still under way";

    KVRegionMapScene::saveLiveGame();
    const int savedX = saved("SELECT tileX FROM GameShip WHERE active = 1;");
    EXPECT_LT(savedX, startX) << "the ship is saved where it flew to";
    EXPECT_GT(savedX, startX - 12);
    EXPECT_EQ(saved("SELECT fuel FROM GameShip WHERE active = 1;"), ship->getFuel());
    EXPECT_EQ(saved("SELECT turn FROM GameData;"), map->getGameData()->getTurn());
    EXPECT_EQ(saved("SELECT money FROM GameData;"), map->getGameData()->getMoney());
}
