// The lists laid over a screen and closed from inside themselves: the
// Missions, Contacts, Factions and Rumors lists over Ship Status closed with
// their X, and a town's Missions list closed with its X or left with a
// mission step's Plot and Navigate Now. The host takes the list off its
// screen as it hears of the closing while the list's own button is still
// being answered; under the sanitizers a list (or step pane) used after it
// was freed stops this run.
#include <gtest/gtest.h>

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCMenuItem.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/status/KVStatusMain.h"
#include "game/status/KVStatusMissionList.h"
#include "game/status/KVStatusMissionStepList.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/MissionStepAtZone.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/zone/TownZone.h"
#include "ui/lists/KVLayerHalfTableBase.h"
#include "ui/lists/KVLayerHalfTableCell.h"

namespace {

using OpenList = void (KVStatusMain::*)(engine::CCObject*);

struct StatusListCase {
    const char* name;
    OpenList open;
};

const StatusListCase kStatusLists[] = {
    {"Missions", &KVStatusMain::openMissionList},
    {"Contacts", &KVStatusMain::openContactList},
    {"Factions", &KVStatusMain::openRankList},
    {"Rumors", &KVStatusMain::openRumorList},
};

class OverlayListsRun : public LaunchedStageRun {
protected:
    OverlayListsRun() : LaunchedStageRun("overlays-") {}

    // A zone of the quadrant on another world than the zone given, where a
    // mission step can wait for a course to be plotted to it; -1 when none.
    static int zoneOnAnotherWorld(KWGGameDb& gameDb, int quadrantId, int besideZoneId) {
        const int planet = gameDb.readMapZone(besideZoneId)->getPlanetId();
        engine::CCArray* zones = gameDb.readMapZonesByQuadrant(quadrantId);
        for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
            auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
            if (zone->getPlanetId() != planet) return zone->getId();
        }
        return -1;
    }
    // The step pane of the first row that shows one, each row chosen as a
    // tap on it chooses it.
    KVStatusMissionStepList* firstStepPane(KVStatusMissionList* list) {
        for (int row = 0; row < list->getRowCount() && list->getStepList() == nullptr; ++row) {
            KVLayerHalfTableCell* cell = KVLayerHalfTableCell::create();
            cell->setIdx(static_cast<unsigned int>(row));
            list->tableCellTouched(list->getTableView(), cell);
            advance(0.3f);
        }
        return list->getStepList();
    }

    TemporaryHome home{"overlays"};
};

}  // namespace

TEST_F(OverlayListsRun, EachListOverShipStatusClosesWithItsX) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int town = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(town, 0);
    // The Missions list opens only with a mission.
    addMissionStepAtZone(map->getGameDb(), town, map->getGameData()->getTurn() + 10000);
    map->openStatusScreen();
    advance(1.0f);
    KVStatusMain* status = runningScreen<KVStatusMain>();
    ASSERT_NE(status, nullptr);
    for (const StatusListCase& c : kStatusLists) {
        (status->*c.open)(nullptr);
        advance(0.5f);
        auto* list = dynamic_cast<KVLayerHalfTableBase*>(status->getChildByTag(kKVStatusOverlayTag));
        ASSERT_NE(list, nullptr) << c.name << " opens";
        ASSERT_NE(list->getCloseItem(), nullptr) << c.name;
        tapNode(list->getCloseItem(), 0.5f);
        EXPECT_FALSE(status->isOverlayOpen()) << c.name;
        EXPECT_EQ(status->getChildByTag(kKVStatusOverlayTag), nullptr) << c.name;
        EXPECT_TRUE(status->getTabLayer()->isVisible()) << c.name;
        EXPECT_EQ(runningScreen<KVStatusMain>(), status) << c.name;
    }
}

TEST_F(OverlayListsRun, ATownsMissionsListClosesWithItsXAndLeavesForTheMapOnNavigate) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    KWGGameDb& save = *map->getGameDb();
    const int quadrant = map->getCurrentQuadrant()->getId();
    const int town = townZoneOfQuadrant(save, quadrant);
    ASSERT_GT(town, 0);
    const int elsewhere = zoneOnAnotherWorld(save, quadrant, town);
    ASSERT_GT(elsewhere, 0) << "the quadrant has a second world";
    KVZone* hub = landAt(map, town);
    ASSERT_NE(hub, nullptr);
    addMissionStepAtZone(&save, elsewhere, map->getGameData()->getTurn() + 10000);
    engine::CCScene* mapScene = static_cast<engine::CCScene*>(map->getParent());

    hub->openMissionsOverlay(nullptr);
    advance(0.5f);
    auto* list = runningScreen<KVStatusMissionList>();
    ASSERT_NE(list, nullptr);
    tapNode(list->getCloseItem(), 0.5f);
    EXPECT_EQ(runningScreen<KVStatusMissionList>(), nullptr);

    hub->openMissionsOverlay(nullptr);
    advance(0.5f);
    list = runningScreen<KVStatusMissionList>();
    ASSERT_NE(list, nullptr);
    KVStatusMissionStepList* pane = firstStepPane(list);
    ASSERT_NE(pane, nullptr);
    engine::CCMenuItem* travel = menuItemCaptioned(list, "Plot and Navigate Now");
    ASSERT_NE(travel, nullptr);
    tapNode(travel, 1.5f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), mapScene) << "the map shows again";
    EXPECT_NE(map->getShipSprite()->getShip()->getDestTileX(), -1) << "with a course to the step";
}
