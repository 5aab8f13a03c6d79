// The region map scene on a launched captain's save: it opens the saved
// quadrant inside the save's transaction, and the voyage moves the ship,
// pays its fuel and turns, stores where it stopped and saves on arrival at
// a world; a tap during a leg aborts it; a route step without a place on the
// map is not flown; a tap on the ship's own world enters orbit, which
// saves; a quadrant without a readable tile map opens nothing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <GLES2/gl2.h>

#include <gtest/gtest.h>

#include "RegionMapStage.h"
#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCLabelBMFont.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "rules/GameFormat.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "engine/CCDictionary.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXTiledMap.h"
#include "game/map/KVScreens.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"

using engine::CCPoint;

namespace {

class RegionMapSceneTest : public RegionMapStage {
protected:
    int turn() { return map->getGameData()->getTurn(); }
    int fuel() { return ship()->getShip()->getFuel(); }
    int fuelCost() { return ship()->getEngine()->getMapFuelCost(); }
    std::string ofShip(const std::string& column) {
        return "SELECT " + column + " FROM GameShip WHERE _id = " + std::to_string(ship()->getShip()->getId()) + ";";
    }
};

}  // namespace

TEST_F(RegionMapSceneTest, OpensTheSavedQuadrantWithItsWorldsAndGates) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    EXPECT_EQ(map->getChildByTag(kRegionTileMapTag), map->getTileMap());
    EXPECT_EQ(map->getCurrentQuadrant()->getId(), committed("SELECT regionId FROM GameData;"));
    EXPECT_GT(map->getRegionPlanets()->count(), 0u);
    EXPECT_GT(map->getRegionGates()->count(), 0u);
    EXPECT_EQ(ship()->getTileX(), committed(ofShip("tileX")));
    EXPECT_EQ(ship()->getTileY(), committed(ofShip("tileY")));
    EXPECT_NE(map->getWaypointMarker(), nullptr);
    EXPECT_EQ(map->getScale(), 0.5f);
}

// The map hands a waiting fight to the router when it comes back to the
// front; one the router left unshown is not handed over again each time,
// or the player would bounce between the two with no way to act. A newer
// fight is.
TEST_F(RegionMapSceneTest, AFightTheRouterLeftWaitingIsNotHandedOverAgain) {
    openMap();
    int routers = 0;
    KVScreens::install(KVScreenId::CombatRouter, [&routers](const KVScreenArgs&) -> engine::CCNode* {
        ++routers;
        return nullptr;
    });
    auto addFight = [this] {
        KVEGameCombatPendingModel* fight = KVEGameCombatPendingModel::create();
        fight->setCombatType(1);
        map->getGameDb()->insertGameCombatPending(fight);
    };
    addFight();
    map->resumePendingCombat(kNewestPendingCombat);
    EXPECT_EQ(routers, 1);
    map->resumePendingCombat(kNewestPendingCombat);
    map->resumePendingCombat(kNewestPendingCombat);
    EXPECT_EQ(routers, 1) << "the same fight again";
    addFight();
    map->resumePendingCombat(kNewestPendingCombat);
    EXPECT_EQ(routers, 2) << "a newer fight is handed over";
    KVScreens::uninstall(KVScreenId::CombatRouter);
}

// A ship met in space hands its own row to the router, even when another
// fight (a story block's, written while the contact's banner shows) is the
// newest waiting row by then.
TEST_F(RegionMapSceneTest, AShipContactHandsItsOwnRowToTheRouter) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    std::vector<int> routedRows;
    KVScreens::install(KVScreenId::CombatRouter, [&routedRows](const KVScreenArgs& args) -> engine::CCNode* {
        routedRows.push_back(args.id);
        return nullptr;
    });
    KVPendingMapAction encounter = KVPendingMapAction::make(KVMapActionType::SpaceEncounter);
    encounter.param1 = 3;
    encounter.param2 = map->getCurrentQuadrant()->getFactionId();
    encounter.param3 = 0;
    map->runMapAction(encounter);
    const int contact = map->getGameDb()->readGameCombatPendingMaxId();
    KVEGameCombatPendingModel* storyFight = KVEGameCombatPendingModel::create();
    storyFight->setCombatType(2);
    const int newer = static_cast<int>(map->getGameDb()->insertGameCombatPending(storyFight));
    ASSERT_GT(newer, contact);
    advance(4.0f);
    ASSERT_FALSE(routedRows.empty()) << "the contact's fight reaches the router after its banner";
    EXPECT_EQ(routedRows.front(), contact);
    KVScreens::uninstall(KVScreenId::CombatRouter);
}

TEST_F(RegionMapSceneTest, AQuadrantsEntryBannerIsFollowedByACrewRemark) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    ASSERT_NE(map->getHud(), nullptr);
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner);
    banner.param1 = 1;
    map->runMapAction(banner);
    advance(1.0f);
    EXPECT_EQ(map->getHud()->getLastRemark(), "");
    advance(2.0f);
    EXPECT_NE(map->getHud()->getLastRemark(), "") << "someone aboard remarks on the quadrant";
}

TEST_F(RegionMapSceneTest, AMutinyHidesTheHudUntilItsBannerEnds) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    KVRegionMapHud* hud = map->getHud();
    ASSERT_NE(hud, nullptr);
    hud->showContent();
    hud->getCurtain()->setOpacity(0);
    map->showMutinyAlert();
    advance(0.6f);
    EXPECT_FALSE(hud->getContentLayer()->isVisible());
    EXPECT_GT(hud->getCurtain()->getOpacity(), 200) << "the map darkens behind the mutiny banner";
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner);
    banner.param1 = 42;
    map->runMapAction(banner);
    advance(3.7f);
    EXPECT_TRUE(hud->getContentLayer()->isVisible()) << "the banner's end brings the HUD back";
}

// A ship met in space darkens the map and hides the HUD's controls as the
// mutiny does, until the "Ship Contact!" banner has ended.
TEST_F(RegionMapSceneTest, AShipContactHidesTheHudUntilItsBannerEnds) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    KVRegionMapHud* hud = map->getHud();
    ASSERT_NE(hud, nullptr);
    hud->showContent();
    hud->getCurtain()->setOpacity(0);
    KVPendingMapAction encounter = KVPendingMapAction::make(KVMapActionType::SpaceEncounter);
    encounter.param1 = 3;
    encounter.param2 = map->getCurrentQuadrant()->getFactionId();
    encounter.param3 = 0;
    map->runMapAction(encounter);
    advance(0.6f);
    EXPECT_FALSE(hud->getContentLayer()->isVisible());
    EXPECT_GT(hud->getCurtain()->getOpacity(), 200) << "the map darkens behind the contact's banner";
    advance(3.0f);
    EXPECT_TRUE(hud->getContentLayer()->isVisible()) << "the banner's end brings the HUD back";
}

// The banner shows the opponent's ship, the ship its param4 names: mirrored
// to face ours, fading in and landing at its size, gone when the banner
// ends. A banner whose ship is missing shows none and still ends.
TEST_F(RegionMapSceneTest, TheShipContactBannerShowsTheOpponentsShip) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    KVRegionMapHud* hud = map->getHud();
    ASSERT_NE(hud, nullptr);
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner);
    banner.param1 = 28;
    banner.param2 = 3;
    banner.param3 = map->getCurrentQuadrant()->getFactionId();
    banner.param4 = ship()->getShip()->getId();  // a hull whose picture the game has
    map->runMapAction(banner);
    auto* picture = dynamic_cast<engine::CCSprite*>(hud->getChildByTag(kHudBannerShipTag));
    ASSERT_NE(picture, nullptr);
    const std::string path = ship()->getShipType()->imagePath();
    EXPECT_EQ(picture->getTexture(), engine::CCTextureCache::sharedTextureCache()->addImage(path.c_str()));
    EXPECT_TRUE(picture->isFlipX());
    EXPECT_EQ(picture->getOpacity(), 0);
    EXPECT_EQ(picture->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(picture->getAnchorPoint().y, 0.0f);
    EXPECT_EQ(picture->getPositionX(), windowSize().width * 0.75f);
    EXPECT_EQ(picture->getPositionY(), windowSize().height * 0.5f);
    advance(0.9f);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
    advance(2.3f);
    EXPECT_EQ(hud->getChildByTag(kHudBannerShipTag), nullptr) << "the ship leaves with the banner";
    EXPECT_TRUE(hud->getContentLayer()->isVisible());

    hud->hideContent();
    banner.param4 = 987654;  // no such ship
    map->runMapAction(banner);
    EXPECT_EQ(hud->getChildByTag(kHudBannerShipTag), nullptr);
    advance(3.2f);
    EXPECT_TRUE(hud->getContentLayer()->isVisible()) << "the banner ends without its ship";
}

TEST_F(RegionMapSceneTest, TheSaveStaysInsideATransactionThatCommitGameCommits) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const int before = committed("SELECT money FROM GameData;");
    map->getGameData()->setMoney(before + 321);
    map->getGameDb()->updateGameDataPosition(map->getGameData());
    EXPECT_EQ(committed("SELECT money FROM GameData;"), before);
    map->commitGame();
    EXPECT_EQ(committed("SELECT money FROM GameData;"), before + 321);
    // Committing again leaves a fresh transaction open.
    map->commitGame();
    map->getGameData()->setMoney(before);
    map->getGameDb()->updateGameDataPosition(map->getGameData());
    EXPECT_EQ(committed("SELECT money FROM GameData;"), before + 321);
}

// A purchase, a sale or an orbital card commits the save on its own: the
// captain list's turn follows each commit, and only what the save holds.
TEST_F(RegionMapSceneTest, EveryCommitOfTheSaveCarriesItsTurnToTheCaptainList) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    auto listedTurn = [this] {
        engine::CCArray* games = map->getCoreDb()->readSavedGames();
        for (unsigned int i = 0; i < games->count(); ++i) {
            auto* captain = static_cast<KVECoreDataModel*>(games->objectAtIndex(i));
            if (captain->getId() == gameId) {
                return captain->getTurn();
            }
        }
        return -99;
    };
    const int before = turn();
    map->getGameData()->setTurn(before + 6);
    map->getGameDb()->updateGameDataPosition(map->getGameData());
    map->commitGame();
    EXPECT_EQ(listedTurn(), before + 6);
    // A turn the save has not committed is not listed.
    map->getGameData()->setTurn(before + 9);
    map->commitGame();
    EXPECT_EQ(listedTurn(), before + 6);
}

TEST_F(RegionMapSceneTest, ALegStopsOnItsTileAndClearsTheReachedDestinationInTheSave) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const CCPoint from = shipTile();
    const CCPoint target = openTileAway(6);
    const int startTurn = turn();
    tapTile(target);
    ASSERT_TRUE(ship()->isMoving());
    EXPECT_EQ(committed(ofShip("destTileX")), -1) << "the destination waits for the next save";
    flyUntilStopped();
    ASSERT_FALSE(ship()->isMoving());
    EXPECT_EQ(shipTile().x, target.x);
    EXPECT_EQ(shipTile().y, target.y);
    // One ship-operations check every 1.5 tiles of the leg.
    EXPECT_EQ(map->getVoyageSteps(), static_cast<int>(std::hypot(target.x - from.x, target.y - from.y) / 1.5f));
    EXPECT_GT(turn(), startTurn) << "each ship-operations check of the leg advances the turn";
    // Nothing reached the file before the save point; after it the ship
    // stands on the tile and has no destination left.
    map->commitGame();
    EXPECT_EQ(committed(ofShip("tileX")), static_cast<int>(target.x));
    EXPECT_EQ(committed(ofShip("tileY")), static_cast<int>(target.y));
    EXPECT_EQ(committed(ofShip("fuel")), fuel());
    EXPECT_EQ(committed(ofShip("destTileX")), -1);
    EXPECT_EQ(committed(ofShip("destTileY")), -1);
}

TEST_F(RegionMapSceneTest, ArrivingAtAWorldSavesTheGame) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const CCPoint world = worldTileAway();
    tapTile(world);
    flyUntilStopped();
    advance(1.0f);  // the orbit entry runs behind the leg's checks
    EXPECT_EQ(committed(ofShip("tileX")), static_cast<int>(world.x));
    EXPECT_EQ(committed(ofShip("tileY")), static_cast<int>(world.y));
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), turn());
    EXPECT_TRUE(map->isActionQueueIdle());
}

TEST_F(RegionMapSceneTest, AShortHopCostsOneStepsFuelAndTwoTurns) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    // Out into open space first, where a tap next to the ship is not taken
    // for the world beside it.
    tapTile(openTileAway(6));
    flyUntilStopped();
    letQueueRunOut();
    const CCPoint next(shipTile().x + 1, shipTile().y + 1);
    const int startTurn = turn();
    const int startFuel = fuel();
    tapTile(next);
    flyUntilStopped();
    EXPECT_EQ(turn(), startTurn + 2);
    EXPECT_EQ(fuel(), std::max(0, startFuel - fuelCost()));
    EXPECT_EQ(map->getVoyageSteps(), 0);
}

TEST_F(RegionMapSceneTest, ATapDuringALegAbortsItWhereTheShipIs) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const CCPoint from = shipTile();
    const CCPoint target = openTileAway(10);
    tapTile(target);
    advance(1.2f);
    ASSERT_TRUE(ship()->isMoving());
    const int startTurn = turn();
    const int startFuel = fuel();
    tapTile(from);
    EXPECT_FALSE(ship()->isMoving());
    EXPECT_EQ(turn(), startTurn + 1);
    EXPECT_EQ(fuel(), std::max(0, startFuel - fuelCost()));
    EXPECT_NE(shipTile().x == target.x && shipTile().y == target.y, true);
}

TEST_F(RegionMapSceneTest, ARouteStepWithoutAPlaceOnThisMapIsNotFlown) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    KVEGamePathStepModel* step = KVEGamePathStepModel::create();
    step->setQuadrantId(0);
    step->setWorldId(987);  // no world of that id on this map
    map->getGameDb()->insertGamePathStep(step);
    const CCPoint from = shipTile();
    const int startTurn = turn();
    const int startFuel = fuel();
    map->navigateToWaypoint(true);
    advance(2.0f);
    EXPECT_FALSE(ship()->isMoving());
    EXPECT_EQ(shipTile().x, from.x);
    EXPECT_EQ(shipTile().y, from.y);
    EXPECT_EQ(turn(), startTurn);
    EXPECT_EQ(fuel(), startFuel);
}

TEST_F(RegionMapSceneTest, AQuadrantWithoutAReadableTileMapOpensNoScene) {
    changeGalaxy("UPDATE MapQuadrant SET regionId = 9999;");
    EXPECT_EQ(KVRegionMapScene::scene(), nullptr);
}

TEST_F(RegionMapSceneTest, ATapOnTheShipsOwnWorldEntersOrbitWhichSaves) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    ASSERT_NE(map->getWorldLayer()->tileGIDAt(shipTile()), 0u) << "a new captain starts at a world";
    map->getGameData()->setTurn(turn() + 3);
    tapTile(shipTile());
    EXPECT_FALSE(ship()->isMoving());
    advance(1.0f);
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), turn());
}

namespace {

std::vector<unsigned char> regionMapWindow(const engine::CCSize& size) {
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace

// Drawn in parts (the starfield and the gates' swirls change small squares
// every frame, many of them over the space tiles that hide the backdrop),
// the window shows what a whole frame of the same moment would.
TEST_F(RegionMapSceneTest, FramesDrawnInPartsShowWhatAWholeFrameWould) {
    openMap();
    EXPECT_GE(playFramesInParts(30), 15u);
    const std::vector<unsigned char> inParts = regionMapWindow(view->getFrameSize());
    director->setSkipsUnchangedFrames(false);
    frame();
    EXPECT_TRUE(regionMapWindow(view->getFrameSize()) == inParts) << "the window differs from a whole frame";
    director->setSkipsUnchangedFrames(true);
    director->resume();
}

// A new captain's opening blocks pay their gold as the map first shows: the
// HUD's tray reads the money the game holds from then on, not the sum of
// before the gold.
TEST_F(RegionMapSceneTest, TheTraysMoneyIsTheGamesOnceTheOpeningHasPaid) {
    {
        CppSQLite3DB save;
        openLaunchedSave(save, gameId);
        save.execute("INSERT INTO GameBlock (blockId, regionId, turn) VALUES (1, -1, -1);");
    }
    const int launched = committed("SELECT money FROM GameData;");
    ASSERT_NO_FATAL_FAILURE(openMap());
    advance(2.0f);
    ASSERT_GT(map->getGameData()->getMoney(), launched) << "the opening pays its gold";
    auto* money = dynamic_cast<engine::CCLabelBMFont*>(
        map->getHud()->getHudBar()->getPanel()->getChildByTag(kKWGTagCreditTrayMoney));
    ASSERT_NE(money, nullptr);
    EXPECT_STREQ(money->getString(), formatMoney(map->getGameData()->getMoney()));
}
