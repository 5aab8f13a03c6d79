/*
 * Answers a story build's questions from the captain's game database and writes the build's plants
 * back to it. The database is fetched from the mission factory on each call and nothing is cached
 * here, so this object carries no state of its own between calls. It holds the factory by
 * reference, so the factory must outlive it. Draws and rumor zones are passed straight on.
 */
#include "game/missions/story/KVStoryBuildSave.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "models/GameRandom.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameStateModel.h"

bool KVStoryBuildSave::hasState(int stateType) {
    // A missing state is told by an id of -1 on the model that comes back, not by a null pointer.
    return m_factory.getGameDb()->readGameState(stateType)->getId() != -1;
}

bool KVStoryBuildSave::hasStoryContact(int storyContactId) {
    return m_factory.getGameDb()->lookupGameContactByStoryId(storyContactId) != 0;
}

int KVStoryBuildSave::drawBelow(int count) {
    return randomBelow(count);
}

bool KVStoryBuildSave::addRumorZone(int rumorType) {
    return m_factory.addRumorZone(rumorType);
}

int KVStoryBuildSave::keptZone(int stateType) {
    // The zone travels in the state's status number. Nothing here checks that the state exists, so
    // ask hasState first.
    return m_factory.getGameDb()->readGameState(stateType)->getStateStatus();
}

void KVStoryBuildSave::plantBlock(KVStoryBuildPlace place, int rowId, int blockId, int turn) {
    KWGGameDb* db = m_factory.getGameDb();
    // The place decides what rowId means: a map zone, a map planet or a game contact. Each case
    // fills its own model and there is no default, so a new place stores nothing until it gets a
    // case.
    switch (place) {
    case KVStoryBuildPlace::Zone: {
        KVEGameBlockZoneModel* block = KVEGameBlockZoneModel::create();
        block->setMapZoneId(rowId);
        block->setBlockId(blockId);
        block->setTurn(turn);
        db->insertGameBlockZone(block);
        return;
    }
    case KVStoryBuildPlace::Planet: {
        KVEGameBlockPlanetModel* block = KVEGameBlockPlanetModel::create();
        block->setMapPlanetId(rowId);
        block->setBlockId(blockId);
        block->setTurn(turn);
        db->insertGameBlockPlanet(block);
        return;
    }
    case KVStoryBuildPlace::Contact: {
        KVEGameBlockContactModel* block = KVEGameBlockContactModel::create();
        block->setGameContactId(rowId);
        block->setBlockId(blockId);
        block->setTurn(turn);
        db->insertGameBlockContact(block);
        return;
    }
    }
}

void KVStoryBuildSave::writeState(int stateType, int status, bool replace) {
    KWGGameDb* db = m_factory.getGameDb();
    // The delete takes only the type and cannot tell an old row from a new one, so it has to run
    // before the insert.
    if (replace) db->deleteGameState(stateType);
    db->insertGameState(stateType, status);
}

int KVStoryBuildSave::insertStoryContact(KVEGameContactModel* contact) {
    return static_cast<int>(m_factory.getGameDb()->insertGameContact(contact));
}

void KVStoryBuildSave::runEraEvent(int code, int argument) {
    m_factory.getMap()->runEraEvent(code, argument);
}
