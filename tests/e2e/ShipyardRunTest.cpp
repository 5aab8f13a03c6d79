// The shipyard's road in one game: a captain with a military rank lands on a
// town whose starport builds hulls (the hub pushed as the orbit screen
// pushes it), buys a frigate at the new-ship screen, takes command of it in
// the dry dock (the crew moves over and the map shows the new ship), lands
// again, sells the old ship from the dry dock for its resale value, and
// buys a craft for the frigate's hangar at the new-craft screen. Each step's
// picture is kept beside the binary for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/run/LaunchedStageRun.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionFade.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/shipyard/KVZoneStarportNewCraft.h"
#include "game/shipyard/KVZoneStarportNewShip.h"
#include "game/zone/KVZone.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/Screenshot.h"
#include "tests/support/StartSheets.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/zone/TownZone.h"
#include "ui/base/SceneFade.h"

namespace {

constexpr int kShipyardFrigate = 9;

class ShipyardRun : public LaunchedStageRun {
protected:
    ShipyardRun() : LaunchedStageRun("shipyard-") {}
    template <class T>
    T* running() {
        return findDescendant<T>(engine::CCDirector::sharedDirector()->getRunningScene());
    }
    int shipsOfType(KWGGameDb& db, int type, int zoneId) {
        engine::CCArray* ships = db.readGameShips(zoneId);
        int found = -1;
        for (unsigned int i = 0; ships != nullptr && i < ships->count(); ++i) {
            auto* row = static_cast<KVEGameShipModel*>(ships->objectAtIndex(i));
            if (row->getShipTypeId() == type) found = row->getId();
        }
        return found;
    }

    TemporaryHome home{"shipyardrun"};
};

}  // namespace

TEST_F(ShipyardRun, ACaptainBuysAFrigateTakesItsCommandSellsTheOldShipAndBuysACraft) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    engine::CCNode* mapScene = map->getParent();
    KWGGameDb& db = *map->getGameDb();
    const int zoneId = townZoneOfQuadrant(db, map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0);
    const int faction = db.readMapZone(zoneId)->getFactionId();
    KVECharacterRankModel* rank = map->getCharacterRank(faction);
    rank->setRank(std::max(rank->getRank(), 1));
    db.updateCharacterRank(rank);
    map->getGameData()->setMoney(2000000);
    db.updateGameDataPosition(map->getGameData());
    const int oldShip = map->getShipSprite()->getShip()->getId();
    const int crew = db.countGameCharacterCrewByShip(oldShip) + db.countGameCharacterOfficersByShip(oldShip);

    // The new-ship screen: the frigate chosen and bought.
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    hub->openNewShipScreen(nullptr);
    advance(1.0f);
    auto* shipyard = running<KVZoneStarportNewShip>();
    ASSERT_NE(shipyard, nullptr) << "the hub opens the new-ship screen";
    keepScreenshot("1-newship");
    int row = -1;
    for (int i = 0; i < shipyard->getShownCount(); ++i) {
        if (static_cast<KVEShipTypeModel*>(shipyard->getShownShips()->objectAtIndex(i))->getId() == kShipyardFrigate) {
            row = i;
        }
    }
    ASSERT_GE(row, 0);
    shipyard->selectRow(row);
    advance(0.3f);
    keepScreenshot("2-frigate");
    const int price = shipyard->getRules().price(shipyard->selectedHull());
    shipyard->purchaseShip(nullptr);
    advance(1.0f);
    EXPECT_EQ(running<KVZoneStarportNewShip>(), nullptr) << "the purchase returns to the hub";
    EXPECT_EQ(map->getGameData()->getMoney(), 2000000 - price);
    const int frigate = shipsOfType(db, kShipyardFrigate, zoneId);
    ASSERT_GT(frigate, 0) << "the frigate waits in this zone's dry dock";

    // The dry dock: command of the frigate, back on the map.
    hub->openDryDockScreen(nullptr);
    advance(1.0f);
    auto* dock = running<KVZoneStarportDryDock>();
    ASSERT_NE(dock, nullptr) << "the hub opens the dry dock";
    keepScreenshot("3-drydock");
    ASSERT_EQ(dock->getShipCount(), 1);
    dock->takeCommand(nullptr);
    advance(1.5f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), mapScene);
    EXPECT_EQ(map->getShipSprite()->getShip()->getId(), frigate);
    EXPECT_EQ(db.countGameCharacterCrewByShip(frigate) + db.countGameCharacterOfficersByShip(frigate), crew);
    EXPECT_EQ(db.readGameShip(oldShip)->getMapZoneId(), zoneId) << "the old ship stays docked here";
    keepScreenshot("4-map");

    // Landed again: the old ship sold for its resale value.
    hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    hub->openDryDockScreen(nullptr);
    advance(1.0f);
    dock = running<KVZoneStarportDryDock>();
    ASSERT_NE(dock, nullptr);
    ASSERT_EQ(dock->getShipCount(), 1);
    const int resale = dock->getRules().resaleAt(0);
    const int beforeSale = map->getGameData()->getMoney();
    dock->confirmSellShip(nullptr);
    advance(0.3f);
    keepScreenshot("5-sell");
    dock->onDialogYes(nullptr);
    advance(0.5f);
    EXPECT_EQ(map->getGameData()->getMoney(), beforeSale + resale);
    EXPECT_EQ(db.readGameShip(oldShip)->getId(), -1) << "the old ship is gone";
    keepScreenshot("6-empty");
    backKey();
    advance(1.0f);

    // The frigate's hangar gets a craft.
    int hangar = -1;
    engine::CCArray* compartments = db.readShipDeckCompartments(frigate);
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getHoldsCraft() > 0) hangar = compartment->getId();
    }
    ASSERT_GT(hangar, 0);
    auto* craftShop = KVZoneStarportNewCraft::create(hub, map, map->getShipSprite(), hangar);
    ASSERT_NE(craftShop, nullptr);
    pushScreenWithFade(craftShop);
    advance(1.0f);
    ASSERT_GT(craftShop->getShownCount(), 0);
    craftShop->selectRow(0);
    advance(0.3f);
    keepScreenshot("7-craft");
    craftShop->purchaseCraft(nullptr);
    advance(0.5f);
    EXPECT_EQ(db.readGameSmallCraft(frigate, hangar)->getShipCompartmentId(), hangar);
    EXPECT_EQ(map->getShipSprite()->getSmallCraft()->count(), 1u) << "the live ship has its craft";
    keepScreenshot("8-docked");
    backKey();
    advance(1.0f);
    EXPECT_EQ(running<KVZoneStarportNewCraft>(), nullptr);
    backKey();
    advance(1.0f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), mapScene) << "Escape leaves the hub";
}
