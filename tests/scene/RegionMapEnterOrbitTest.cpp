// Entering orbit from the region map of a launched captain: a tap on the
// ship's own world saves and pushes the orbit screen of that world, which
// remembers the orbit in the save; and when the save cannot be read for the
// orbit, the map stays on screen, in charge, with a message. A return to a
// landing that has ended meanwhile opens the orbit without a zone hub: no
// hub ever opens for a zone the galaxy does not hold.
#include <gtest/gtest.h>

#include "RegionMapStage.h"
#include <string>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTouchDispatcher.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVScreens.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/zone/KVZone.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "ui/base/KVLayer.h"

namespace {

class RegionMapEnterOrbitTest : public RegionMapStage {
protected:
    // The orbit screen on the running scene, or null.
    KVWorldOrbit* runningOrbit() {
        engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
        engine::CCArray* children = running != nullptr ? running->getChildren() : nullptr;
        const unsigned int count = children != nullptr ? children->count() : 0;
        for (unsigned int i = 0; i < count; ++i) {
            if (auto* orbit = dynamic_cast<KVWorldOrbit*>(children->objectAtIndex(i))) return orbit;
        }
        return nullptr;
    }
    // Runs a statement on the save between two of the map's transactions.
    void changeSave(const char* sql) { changeRunningSave(map, sql); }
};

}  // namespace

TEST_F(RegionMapEnterOrbitTest, ATapOnTheShipsWorldOpensItsOrbit) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    tapTile(shipTile());
    advance(1.5f);
    KVWorldOrbit* orbit = runningOrbit();
    ASSERT_NE(orbit, nullptr);
    EXPECT_TRUE(map->isOrbitOpen());
    EXPECT_EQ(map->getCurrentWorldId(), orbit->getPlanet()->getId());
    map->commitGame();
    EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = 60;"), orbit->getPlanet()->getId());
}

// A world's name is the biggest thing of it on the map: a tap on the name
// of the ship's world opens its orbit as a tap on the world does, with no
// flight to the name's own tile and no fuel spent.
TEST_F(RegionMapEnterOrbitTest, ATapOnTheNameOfTheShipsWorldOpensItsOrbit) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    const engine::CCPoint start = shipTile();
    const int fuel = ship()->getShip()->getFuel();
    std::string name;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getRegionPlanets(), element) {
        auto* planet = static_cast<KVEMapPlanetModel*>(element->getObject());
        if (planet->getTileX() == static_cast<int>(start.x) && planet->getTileY() == static_cast<int>(start.y))
            name = planet->getName();
    }
    engine::CCLabelBMFont* label = findLabel(map->getMarksLayer(), name);
    ASSERT_NE(label, nullptr) << name << " has its name on the map";
    ASSERT_NE(map->positionToTile(label->getPosition()).y, start.y) << "the name stands off the world's tile";
    tap(map->getMarksLayer()->convertToWorldSpace(label->getPosition()));
    advance(1.5f);
    ASSERT_NE(runningOrbit(), nullptr) << "the world's orbit opens";
    EXPECT_EQ(shipTile().x, start.x);
    EXPECT_EQ(shipTile().y, start.y);
    EXPECT_EQ(ship()->getShip()->getFuel(), fuel);
}

TEST_F(RegionMapEnterOrbitTest, AnUnreadableOrbitLeavesTheMapInChargeWithAMessage) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    engine::CCScene* mapScene = engine::CCDirector::sharedDirector()->getRunningScene();
    changeSave("DROP TABLE GameKnownPlanet;");
    tapTile(shipTile());
    advance(1.5f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), mapScene) << "no empty scene is pushed";
    EXPECT_EQ(runningOrbit(), nullptr);
    EXPECT_FALSE(map->isOrbitOpen());
    EXPECT_NE(map->getChildByTag(kKVToastTag), nullptr) << "the map says why nothing opened";
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(RegionMapEnterOrbitTest, AReturnToALandingThatHasEndedOpensNoZoneHub) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    int hubs = 0;
    KVScreens::install(KVScreenId::ZoneHub, [&hubs](const KVScreenArgs& args) {
        ++hubs;
        return KVZone::make(args);
    });
    tapTile(shipTile());
    advance(1.5f);
    KVWorldOrbit* orbit = runningOrbit();
    ASSERT_NE(orbit, nullptr);
    const int worldId = orbit->getPlanet()->getId();
    engine::CCDirector::sharedDirector()->popToRootScene();
    advance(1.0f);
    ASSERT_EQ(runningOrbit(), nullptr);
    // The return to a landing, queued while the ship was down, runs after
    // the landing ended: the landed zone reads 0.
    map->setLandedZoneId(0);
    KVPendingMapAction stale = KVPendingMapAction::make(KVMapActionType::EnterOrbit);
    stale.param1 = worldId;
    stale.param2 = 5;
    map->runMapAction(stale);
    advance(1.5f);
    EXPECT_EQ(hubs, 0) << "a zone hub opened for a zone the galaxy does not hold";
    EXPECT_NE(runningOrbit(), nullptr) << "the world's orbit opens";
}

// A tap on the ship's world queues its orbit, which opens a moment later:
// an input in that moment, a tap on open space or the Travel order to a
// waypoint set before, was meant for the orbit's screen and sets no course
// on the map under it.
TEST_F(RegionMapEnterOrbitTest, AnInputBeforeTheOrbitOpensSetsNoCourseUnderIt) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    for (const bool travelOrder : {false, true}) {
        SCOPED_TRACE(travelOrder ? "the Travel order" : "a tap on open space");
        const engine::CCPoint start = shipTile();
        const engine::CCPoint away = openTileAway(6);
        KVEGameShipModel* row = ship()->getShip();
        row->setDestTileX(static_cast<int>(away.x));
        row->setDestTileY(static_cast<int>(away.y));
        const int fuel = row->getFuel();
        tapTile(start);
        if (travelOrder) {
            map->travelOrder();
        } else {
            tapTile(away);
        }
        EXPECT_FALSE(ship()->isMoving()) << "the ship set off under the orbit";
        advance(1.5f);
        ASSERT_NE(runningOrbit(), nullptr) << "the world's orbit opens";
        EXPECT_EQ(shipTile().x, start.x);
        EXPECT_EQ(shipTile().y, start.y);
        EXPECT_EQ(ship()->getShip()->getFuel(), fuel);
        engine::CCDirector::sharedDirector()->popToRootScene();
        advance(1.0f);
    }
}
