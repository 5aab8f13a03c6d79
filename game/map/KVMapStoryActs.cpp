/*
 * Carries out the acts of a story rule as direct calls on the captain's save, except for the route
 * and event acts, which go to the running map. It keeps only two references, the map and the
 * database taken from it, so both must outlive it. Rows are read afresh on every call, and the
 * existence tests treat null and id -1 alike as no row.
 */
#include "game/map/KVMapStoryActs.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"

// The database pointer is dereferenced here, so the map must already have its save open.
KVMapStoryActs::KVMapStoryActs(KVRegionMap& map) : map(map), db(*map.getGameDb()) {}

bool KVMapStoryActs::flagSet(int flag) {
    KVEGameStateModel* state = db.readGameState(flag);
    return state != nullptr && state->getId() != -1;
}

// Gives -1 when the flag has no row, which keeps an unset flag apart from one whose status is 0.
int KVMapStoryActs::flagStatus(int flag) {
    KVEGameStateModel* state = db.readGameState(flag);
    return state != nullptr && state->getId() != -1 ? state->getStateStatus() : -1;
}

// Deletes before inserting so the old value goes: a flag at 1 set to 3 ends with the new row
// holding 3. addFlag inserts without that delete.
void KVMapStoryActs::setFlag(int flag, int value) {
    db.deleteGameState(flag);
    db.insertGameState(flag, value);
}

void KVMapStoryActs::addFlag(int flag, int value) {
    db.insertGameState(flag, value);
}

void KVMapStoryActs::removeFlag(int flag) {
    db.deleteGameState(flag);
}

void KVMapStoryActs::clearQuestTimer(int type) {
    db.removeQuestState(type);
}

void KVMapStoryActs::addRegionBlock(int blockId, int regionId, int turn) {
    db.insertGameBlock(blockId, regionId, turn);
}

void KVMapStoryActs::addZoneBlock(int mapZoneId, int blockId, int turn) {
    KVEGameBlockZoneModel* block = KVEGameBlockZoneModel::create();
    block->setMapZoneId(mapZoneId);
    block->setBlockId(blockId);
    block->setTurn(turn);
    db.insertGameBlockZone(block);
}

void KVMapStoryActs::addPlanetBlock(int mapPlanetId, int blockId, int turn) {
    KVEGameBlockPlanetModel* block = KVEGameBlockPlanetModel::create();
    block->setMapPlanetId(mapPlanetId);
    block->setBlockId(blockId);
    block->setTurn(turn);
    db.insertGameBlockPlanet(block);
}

void KVMapStoryActs::removeBlock(int blockId) {
    db.deleteGameBlockAll(blockId);
}

void KVMapStoryActs::delayZoneBlock(int blockId, int turns) {
    db.updateGameBlockZoneTurn(blockId, turns);
}

void KVMapStoryActs::dropMission(int missionType) {
    db.deleteGameMissionByType(missionType);
}

KVEGameContactModel* KVMapStoryActs::storyContact(int storyId) {
    return db.readGameContactByStoryId(storyId);
}

bool KVMapStoryActs::storyContactExists(int storyId) {
    KVEGameContactModel* contact = storyContact(storyId);
    return contact != nullptr && contact->getId() != -1;
}

// The row is used without a test, so ask storyContactExists first; the same holds for
// storyContactRep and deleteStoryContactRow.
int KVMapStoryActs::storyContactZone(int storyId) {
    return storyContact(storyId)->getMapZoneId();
}

int KVMapStoryActs::storyContactRep(int storyId) {
    return storyContact(storyId)->getContactRep();
}

void KVMapStoryActs::deleteStoryContactRow(int storyId) {
    db.deleteGameContact(storyContact(storyId)->getId());
}

// An unknown zone gives planet 0.
int KVMapStoryActs::zonePlanet(int mapZoneId) {
    KVEMapZoneModel* zone = db.readMapZone(mapZoneId);
    return zone != nullptr && zone->getId() != -1 ? zone->getPlanetId() : 0;
}

// The route must be planned first, as navigateToWaypoint takes no target of its own.
void KVMapStoryActs::routeToZone(int mapZoneId) {
    map.planRouteToZone(mapZoneId);
    map.navigateToWaypoint(false);
}

void KVMapStoryActs::runEvent(int code, int argument) {
    map.runEraEvent(code, argument);
}
