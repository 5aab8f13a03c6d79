/*
 * Keeps a story run going between stories by flying the ship between two empty tiles until a
 * wanted turn, and drives landings and mission steps on the same map. The flight and the return
 * from a town both hand any screen that covers the map to one answering routine, which does one
 * thing per call, so their loops look again after each answer. Those loops are bounded by a count
 * of looks, and a run that gets stuck ends with a screenshot and a test failure instead of
 * hanging. The map passed in has to stay the same object throughout, since screens are compared
 * with it by pointer.
 */
#include "tests/support/road/VoyageRoadRun.h"

#include "engine/CCArray.h"
#include "engine/CCPointArray.h"
#include "engine/CCScene.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "game/map/KVMapShipSprite.h"
#include "engine/CCInteger.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/run/MissionRunApproach.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// The game seconds a flight is watched between looks at the screen.
constexpr float kLook = 0.5f;
// The looks a run may take per turn asked for before it gives up.
constexpr int kLooksPerTurn = 6;

engine::CCPoint shipTileOf(KVRegionMapScene* map) {
    KVMapShipSprite* ship = map->getShipSprite();
    return engine::CCPoint(static_cast<float>(ship->getTileX()), static_cast<float>(ship->getTileY()));
}

}  // namespace

// The legs are fixed before the loop: with the ship at (10,10) and open space around, home is
// (14,10) and far is searched from home the other way, which gives (10,10) again. A turn already
// reached skips the loop and succeeds at once.
bool VoyageRoadRun::flyUntilTurn(KVRegionMapScene* map, int turn) {
    const engine::CCPoint start = shipTileOf(map);
    const engine::CCPoint home = openTile(map, start, 1);
    const engine::CCPoint far = openTile(map, home, -1);
    bool outward = true;
    // The budget grows with the turns asked for, plus a fixed 200 looks for screens met on the
    // way: 100 turns ahead gives 100 * 6 + 200 = 800 looks, at most 400 watched seconds.
    const int looks = (turn - map->getGameData()->getTurn()) * kLooksPerTurn + 200;
    for (int look = 0; look < looks && map->getGameData()->getTurn() < turn; ++look) {
        if (runningScreen<KVRegionMapScene>() != map) {
            if (!answerScreen(map)) return false;
            // An answered screen uses up a look but skips the flight code, so no order reaches the
            // map while something else is on top.
            continue;
        }
        // Both tests are needed before a new order: the ship may stand still while the map still
        // has queued actions to work off.
        if (map->isActionQueueIdle() && !map->getShipSprite()->isMoving()) {
            map->moveShip(outward ? far : home);
            // The direction flips with each order given, not on arrival, so a first leg to the
            // tile the ship already stands on is followed by one to the other end.
            outward = !outward;
        }
        advanceUndrawn(kLook);
    }
    // The turn is tested again, not the look count, so a flight that gets there on its very last
    // look still succeeds.
    if (map->getGameData()->getTurn() < turn) {
        keepScreenshot("flight-never-ended");
        ADD_FAILURE() << "the flights stopped at turn " << map->getGameData()->getTurn() << " on " << topName();
        return false;
    }
    return true;
}

bool VoyageRoadRun::putInAtTown(KVRegionMapScene* map) {
    KVZone* hub = landAtTown(map);
    if (hub == nullptr) return false;
    readThroughStory();
    hub->performAllTasks(nullptr);
    advance(1.0f);
    director->popScene();
    readThroughStory();
    return answerUntilMap(map);
}

// The map counts as back when it is the running screen, no ship meeting is found and its action
// queue is idle. Up to 40 answers are given, one per look, because one screen may uncover another.
bool VoyageRoadRun::answerUntilMap(KVRegionMapScene* map) {
    for (int look = 0; look < 40; ++look) {
        if (runningScreen<KVRegionMapScene>() == map && runningScreen<KVCombatShipPreamble>() == nullptr &&
            map->isActionQueueIdle()) {
            return true;
        }
        if (!answerScreen(map)) break;
    }
    keepScreenshot("map-never-came-back");
    ADD_FAILURE() << "the map never came back from " << topName();
    return false;
}

// Tries 13 distances, 4 to 16 tiles, along x and then y at each, and takes the first fit, so legs
// stay short. A tile off the map leaves the list null and is passed over, as is one with a world
// around it.
engine::CCPoint VoyageRoadRun::openTile(KVRegionMapScene* map, const engine::CCPoint& from, float side) const {
    // Out in the open: no world on the tile or next to it, where a leg's end
    // would put the ship in orbit.
    for (float reach = 4; reach <= 16; reach += 1) {
        for (const engine::CCPoint& way : {engine::CCPoint(side, 0), engine::CCPoint(0, side)}) {
            const engine::CCPoint tile(from.x + way.x * reach, from.y + way.y * reach);
            engine::CCPointArray* worlds = map->isTileInsideMap(tile) ? map->worldTilesAround(tile) : nullptr;
            if (worlds != nullptr && worlds->count() == 0) return tile;
        }
    }
    return from;
}

// The order of the tests matters: a ship meeting and a story are dealt with before the map is
// accepted, so neither is left standing when the map is found as well. The back key is the last
// resort for screens not recognised here.
bool VoyageRoadRun::answerScreen(KVRegionMapScene* map) {
    if (auto* preamble = runningScreen<KVCombatShipPreamble>()) {
        leaveShipMet(preamble);
        advance(2.0f);
        return true;
    }
    if (readThroughStory()) return true;
    if (runningScreen<KVRegionMapScene>() == map) return true;
    // A hub is left as a landing is left: the map below takes over.
    if (runningScreen<KVZone>() != nullptr) {
        leaveScreen();
        return true;
    }
    backKey();
    advance(1.0f);
    return true;
}

void VoyageRoadRun::leaveShipMet(KVCombatShipPreamble* preamble) {
    // The leading :: picks the free function; without it the name would resolve to this method and
    // call itself. The count rises when that function reports true.
    if (::leaveShipMet(preamble)) ++shipsMet_;
}

int VoyageRoadRun::carryOutStep(KVRegionMapScene* map, int stepId, const std::string& approach,
                                const std::string& shot) {
    const int zoneId = saved("SELECT mapZoneId FROM GameMissionStep WHERE _id = " + std::to_string(stepId) + ";");
    KVZone* hub = landAt(map, zoneId);
    if (hub == nullptr) {
        ADD_FAILURE() << "no hub at the step's zone " << zoneId;
        return 0;
    }
    readThroughStory();
    engine::CCNode* tile = engine::CCNode::create();
    // The hub's handler takes a sender node, so a bare node carrying the step's id stands in for
    // the tapped tile.
    tile->setUserObject(engine::CCInteger::create(stepId));
    hub->onMissionStepTapped(tile);
    KVZoneMissionRun* run = nullptr;
    // The run's screen is polled for up to 20 * 0.5 = 10 seconds, and the wait ends as soon as it
    // appears.
    for (int wait = 0; wait < 20 && run == nullptr; ++wait) {
        advance(0.5f);
        run = runningScreen<KVZoneMissionRun>();
    }
    if (run == nullptr) {
        ADD_FAILURE() << "the mission run did not open on " << topName();
        return 0;
    }
    advance(1.0f);
    keepScreenshot(shot + "-step");
    // Row -1 means nothing chosen. A named approach must equal a command's title exactly, and if
    // two rows share the title the later one wins, as the loop runs on to the end.
    int row = approach.empty() ? firstPlainApproach(run) : -1;
    for (unsigned int i = 0; !approach.empty() && i < run->getCommands()->count(); ++i) {
        if (static_cast<KVEGenericTableItem*>(run->getCommands()->objectAtIndex(i))->getTitle() == approach) {
            row = static_cast<int>(i);
        }
    }
    if (row < 0) {
        ADD_FAILURE() << "the step offers no approach " << (approach.empty() ? "a player takes first" : approach);
        return 0;
    }
    run->retain();  // an approach that ends in a fight closes the screen
    run->chooseCommand(row);
    advance(2.0f);
    keepScreenshot(shot + "-result");
    // The outcome is read before Continue is tapped, and Continue is tapped just for a step that
    // was carried out. The early returns above come before the retain, so they owe no release.
    const bool carried = !run->isCombatLaunched() && !run->getOutcome().missionFailed;
    const int paid = carried ? run->getOutcome().paymentTotal : 0;
    if (carried) run->continueTapped(nullptr);
    run->release();
    EXPECT_TRUE(carried) << "the approach carried the step out";
    readThroughStory();
    return paid;
}
