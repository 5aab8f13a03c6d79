/*
 * These are the write-side helpers through which story events change the captain's save: they
 * build or fetch a row, alter it and store it through the region map's game database at once.
 * Where the map or the ship's sprite keeps its own view of the same facts, the helper updates that
 * after the write. Lookups turn the database's empty results into null, 0 or false, so callers
 * need not know its markers. No state is held here beyond the reference to the map, which must
 * outlive this object.
 */
#include "game/world/KVStoryEffects.h"

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "engine/CCArray.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameBlockModel.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/CharacterNames.h"

namespace {

// A drawn trait is settled here, once, and the result is stored with the contact, so it does not
// change on later reads.
int traitKnowledge(KVTraitKnown known) {
    switch (known) {
    case KVTraitKnown::Known:
        return 1;
    case KVTraitKnown::OneInThree:
        // Of the draws 0, 1 and 2 only 2 passes here, while 1 and 2 both pass in the case below.
        return randomBelow(3) > 1 ? 1 : 0;
    case KVTraitKnown::TwoInThree:
        return randomBelow(3) > 0 ? 1 : 0;
    case KVTraitKnown::Hidden:
        break;
    }
    return 0;
}

}  // namespace

int KVStoryEffects::now() {
    return map.getGameData()->getTurn();
}

// ---- Pending story blocks

void KVStoryEffects::addGameBlock(int blockId, int regionId, int turn) {
    map.getGameDb()->insertGameBlock(blockId, regionId, turn);
}

void KVStoryEffects::addZoneBlock(int mapZoneId, int blockId, int turn) {
    KVEGameBlockZoneModel* block = KVEGameBlockZoneModel::create();
    block->setMapZoneId(mapZoneId);
    block->setBlockId(blockId);
    block->setTurn(turn);
    map.getGameDb()->insertGameBlockZone(block);
}

void KVStoryEffects::addPlanetBlock(int mapPlanetId, int blockId, int turn) {
    KVEGameBlockPlanetModel* block = KVEGameBlockPlanetModel::create();
    block->setMapPlanetId(mapPlanetId);
    block->setBlockId(blockId);
    block->setTurn(turn);
    map.getGameDb()->insertGameBlockPlanet(block);
}

void KVStoryEffects::addContactBlock(int gameContactId, int blockId, int turn) {
    KVEGameBlockContactModel* block = KVEGameBlockContactModel::create();
    block->setGameContactId(gameContactId);
    block->setBlockId(blockId);
    block->setTurn(turn);
    map.getGameDb()->insertGameBlockContact(block);
}

void KVStoryEffects::removeBlock(int blockId) {
    map.getGameDb()->deleteGameBlockAll(blockId);
}

void KVStoryEffects::delayZoneBlock(int blockId, int turns) {
    map.getGameDb()->updateGameBlockZoneTurn(blockId, turns);
}

bool KVStoryEffects::hasZoneBlock(int blockId) {
    // The read answers with a row of id -1 when no such block is pending.
    return map.getGameDb()->readGameBlockZoneByBlockId(blockId)->getId() != -1;
}

bool KVStoryEffects::hasGameBlock(int blockId) {
    engine::CCArray* rows = map.getGameDb()->readGameBlocks();
    // The null test stands in the loop's condition, so a missing list counts as no pending blocks.
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        if (static_cast<KVEGameBlockModel*>(rows->objectAtIndex(i))->getBlockId() == blockId) {
            return true;
        }
    }
    return false;
}

// ---- Story contacts

KVEGameContactModel* KVStoryEffects::findStoryContact(int storyId) {
    KWGGameDb* gameDb = map.getGameDb();
    const int contactId = gameDb->lookupGameContactByStoryId(storyId);
    // Two markers mean "none": the lookup gives 0, and reading a missing row gives a contact with
    // id -1. Both become null for the caller.
    if (contactId == 0) {
        return nullptr;
    }
    KVEGameContactModel* contact = gameDb->readGameContact(contactId);
    return contact->getId() != -1 ? contact : nullptr;
}

int KVStoryEffects::createStoryContact(const KVStoryContactSketch& sketch) {
    KWGGameDb* gameDb = map.getGameDb();
    // The test comes before anything is written, so an event that runs twice does not create the
    // same person twice. Story id 0 skips it, as many contacts may go without one.
    if (sketch.storyId != 0 && gameDb->lookupGameContactByStoryId(sketch.storyId) != 0) {
        return 0;
    }
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setContactId(sketch.templateId);
    if (sketch.createdNow) {
        // At turn 5000 with createdTurnsAgo 300 the contact dates from turn 4700.
        contact->setCreatedTurn(now() - sketch.createdTurnsAgo);
    }
    contact->setDisplayName(sketch.displayName);
    contact->setFaceId(sketch.faceId != -1 ? sketch.faceId
                                           : randomContactFaceId(true, sketch.factionId, sketch.templateId));
    contact->setCharacterKnows(sketch.characterKnows);
    contact->setContactRep(sketch.contactRep);
    // A gain and the direct scores exclude each other: with a non-zero gain, influenceScore and
    // influenceScoreMax of the sketch are ignored.
    if (sketch.influenceGain != 0) {
        contact->addInfluence(sketch.influenceGain);
    } else {
        contact->setInfluenceScore(sketch.influenceScore);
        contact->setInfluenceScoreMax(sketch.influenceScoreMax);
    }
    contact->setFactionId(sketch.factionId);
    contact->setStoryContactId(sketch.storyId);
    contact->setMapZoneId(sketch.mapZoneId);
    // The insert yields the row's id. Traits and the contact block below refer to the contact by
    // it, so they must come after.
    contact->setId(static_cast<int>(gameDb->insertGameContact(contact)));
    for (const auto& trait : sketch.traits) {
        KVEGameContactTraitModel* row = KVEGameContactTraitModel::create();
        row->setGameContactId(contact->getId());
        row->setTraitId(trait.first);
        row->setCharacterKnows(traitKnowledge(trait.second));
        gameDb->insertGameContactTrait(row);
    }
    if (sketch.contactBlock != 0) {
        addContactBlock(contact->getId(), sketch.contactBlock, -1);
    }
    // The marker for no links is -2 because -1 is already a valid request, for any faction.
    if (sketch.linkFaction != -2) {
        map.linkContacts(contact, sketch.linkFaction);
    }
    return contact->getId();
}

// The callback only alters the loaded row; the write follows it here, so change need not save the
// contact itself. When the contact does not exist, change is not called.
bool KVStoryEffects::changeStoryContact(int storyId, const std::function<void(KVEGameContactModel*)>& change) {
    KVEGameContactModel* contact = findStoryContact(storyId);
    if (contact == nullptr) {
        return false;
    }
    change(contact);
    map.getGameDb()->updateGameContact(contact);
    return true;
}

int KVStoryEffects::zoneByDistance(int factionId, int zoneTypeFilter, int distance, int contactType) {
    KVEMapZoneModel* zone = map.pickZoneByFactionDistance(factionId, zoneTypeFilter, distance, contactType);
    // Both a null zone and one without a positive id become 0, so a caller has one value to test.
    return zone != nullptr && zone->getId() > 0 ? zone->getId() : 0;
}

// ---- Standing, cargo, scores and routes

void KVStoryEffects::gainReputation(int factionId, int amount) {
    KVECharacterRankModel* rank = map.getCharacterRank(factionId);
    rank->addReputation(amount);
    map.getGameDb()->updateCharacterRank(rank);
}

// A loss goes through the rank's own loss rule, so pass the amount here instead of a negated one
// to gainReputation.
void KVStoryEffects::loseReputation(int factionId, int amount) {
    KVECharacterRankModel* rank = map.getCharacterRank(factionId);
    rank->applyReputationLoss(amount);
    map.getGameDb()->updateCharacterRank(rank);
}

// Without a ship the gift is dropped silently. The hold's capacity is not tested either, so a
// caller that cares asks freeHold first.
void KVStoryEffects::giveShipCargo(int cargoTypeId, int cargoFactionId, int count, int cost) {
    KVMapShipSprite* ship = map.getShipSprite();
    if (ship == nullptr || ship->getShip() == nullptr) {
        return;
    }
    KVEShipCargoModel* cargo = KVEShipCargoModel::create();
    cargo->setGameShipId(ship->getShip()->getId());
    cargo->setCargoTypeId(cargoTypeId);
    cargo->setCargoFactionId(cargoFactionId);
    cargo->setCargoCount(count);
    cargo->setCargoCost(cost);
    map.getGameDb()->addShipCargo(cargo);
    // The sprite keeps its own count of units, which must follow the row just stored.
    ship->addCargoUnits(count);
}

int KVStoryEffects::freeHold() {
    KVMapShipSprite* ship = map.getShipSprite();
    if (ship == nullptr || ship->getShip() == nullptr || ship->getComponentSummary() == nullptr) {
        return 0;
    }
    // The load is summed from the stored cargo, not taken from the sprite. A hold of 40 with 25
    // units stored leaves 15; the result is negative if more is stored than the hold takes.
    return ship->getComponentSummary()->getHoldsCargo() - map.getGameDb()->sumShipCargo(ship->getShip()->getId());
}

void KVStoryEffects::stashCargo(int mapZoneId, int cargoTypeId, int cargoFactionId, int count) {
    KVEStashCargoModel* cargo = KVEStashCargoModel::create();
    cargo->setMapZoneId(mapZoneId);
    cargo->setCargoTypeId(cargoTypeId);
    cargo->setCargoFactionId(cargoFactionId);
    cargo->setCargoCount(count);
    // Stashed goods carry no purchase cost.
    cargo->setCargoCost(0);
    cargo->setCreatedTurn(now());
    map.getGameDb()->insertStashCargo(cargo);
}

void KVStoryEffects::raiseScore(int scoreType, int amount) {
    KWGGameDb* gameDb = map.getGameDb();
    KVEGameScoreModel* score = gameDb->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + amount);
    gameDb->updateGameScore(score);
    // The award check gets the row after the raise is stored, so it sees the new total: a score of
    // 7 raised by 2 is checked as 9.
    map.checkAwards(score);
}

// The route must be planned before the ship is sent along it. Marks are redrawn last, and only on
// request.
void KVStoryEffects::routeToZone(int mapZoneId, bool refreshMarks) {
    map.planRouteToZone(mapZoneId);
    map.navigateToWaypoint(false);
    if (refreshMarks) {
        map.refreshMapMarks();
    }
}
