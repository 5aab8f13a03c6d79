/*
 * Gives story handlers short calls that read, change and write back rows of the save through the
 * map's database. Lookups signal a missing row by its id rather than by a null pointer, and
 * zoneById and planetOfZone turn that into null for their callers. Changes to contacts, standings
 * and money are made on a model and then written, while rumors are deleted and inserted as rows.
 * The turn comes from the shared story effects, so rumors start on the same clock.
 */
#include "game/world/era/KVEraStoryKit.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "engine/CCArray.h"
#include "platform/base/CCLog.h"

// The map must have its database open by now, as the pointer is dereferenced here, and must
// outlive the kit, which keeps references to both.
KVEraStoryKit::KVEraStoryKit(KVRegionMap& map)
    : map(map), db(*map.getGameDb()), flags(*map.getGameDb()), effects(map) {}

int KVEraStoryKit::now() {
    return effects.now();
}

int KVEraStoryKit::captainLevel() {
    KVMapShipSprite* ship = map.getShipSprite();
    // With no ship or no captain the level reads 0, so callers that need a usable level apply
    // their own floor.
    return ship != nullptr && ship->getCaptain() != nullptr ? ship->getCaptain()->getLevel() : 0;
}

int KVEraStoryKit::captainFactionId() {
    KVMapShipSprite* ship = map.getShipSprite();
    return ship != nullptr && ship->getCaptain() != nullptr ? ship->getCaptain()->getFactionId() : 0;
}

void KVEraStoryKit::addFlagOnce(int type, int value) {
    if (!flags.isSet(type)) {
        flags.add(type, value);
    }
}

void KVEraStoryKit::chooseBranchFlag(int first, int count) {
    // The whole run is checked before anything is added, so one flag found anywhere in it ends the
    // call.
    for (int type = first; type < first + count; ++type) {
        if (flags.isSet(type)) {
            return;
        }
    }
    // With first 9005 and count 2 the draw is 0 or 1, giving flag 9005 or 9006.
    flags.add(first + randomBelow(count));
}

int KVEraStoryKit::flagStatusOrZero(int type) {
    return flags.isSet(type) ? flags.status(type) : 0;
}

KVEGameContactModel* KVEraStoryKit::readStoryContact(int storyId) {
    return db.readGameContact(storyContactId(storyId));
}

int KVEraStoryKit::storyContactId(int storyId) {
    // Every ordinary contact carries story id 0: asking for it (a captain of
    // faction 0 names no story contact) must find none, not the first row.
    if (storyId <= 0) {
        return 0;
    }
    return db.lookupGameContactByStoryId(storyId);
}

void KVEraStoryKit::writeContact(KVEGameContactModel* contact) {
    // Lets a caller read a contact, change it and write it without testing whether it exists: an
    // absent one has _id -1 and is skipped here.
    if (contact->getId() > 0) {
        db.updateGameContact(contact);
    }
}

KVEMapZoneModel* KVEraStoryKit::zoneById(int zoneId) {
    if (zoneId <= 0) {
        return nullptr;
    }
    KVEMapZoneModel* zone = db.readMapZone(zoneId);
    // The row object is there even when the zone is not, so the id decides.
    return zone->getId() > 0 ? zone : nullptr;
}

KVEMapPlanetModel* KVEraStoryKit::planetOfZone(KVEMapZoneModel* zone) {
    if (zone == nullptr) {
        return nullptr;
    }
    KVEMapPlanetModel* planet = db.readMapPlanetById(zone->getPlanetId());
    return planet->getId() > 0 ? planet : nullptr;
}

KVEMapZoneModel* KVEraStoryKit::landedZone() {
    return zoneById(map.getLandedZoneId());
}

void KVEraStoryKit::punishFaction(int factionId, int loss, bool clearRank) {
    KVECharacterRankModel* rank = map.getCharacterRank(factionId);
    // Good standing is wiped out before the loss, bad standing is kept: with a loss of 100, a rep
    // of 40 becomes -100 and one of -30 becomes -130.
    rank->setRep(std::min(rank->getRep(), 0) - loss);
    if (clearRank) {
        rank->setRank(0);
    }
    rank->setEdict(0);
    writeRank(rank);
}

void KVEraStoryKit::writeRank(KVECharacterRankModel* rank) {
    db.updateCharacterRank(rank);
}

bool KVEraStoryKit::recruitAtZone(int storyCharacterId, int level, int factionId, bool officer, KVEMapZoneModel* zone) {
    KVEMapPlanetModel* planet = planetOfZone(zone);
    // Covers a null zone too, since planetOfZone answers null for it.
    if (planet == nullptr) {
        engine::CCLog("Story character %d cannot join: no world to meet them on.", storyCharacterId);
        return false;
    }
    if (map.recruitStoryCharacter(storyCharacterId, level, factionId, officer, planet, zone) == -1) {
        engine::CCLog("Story character %d is not one the crew can take on.", storyCharacterId);
        return false;
    }
    return true;
}

void KVEraStoryKit::giveMoney(int amount) {
    KVXGameDataModel* gameData = map.getGameData();
    gameData->addMoney(amount);
    db.updateGameDataPosition(gameData);
}

void KVEraStoryKit::addZoneRumor(int zoneId, int type, int knows, int turnEnding, bool replace) {
    if (replace) {
        KVERumorZoneModel* old = db.readRumorZone(zoneId);
        // An id of -1 means the zone had no rumor. Without replace, the new row is added beside
        // the old one.
        if (old->getId() != -1) {
            db.deleteRumorZone(old->getId());
        }
    }
    KVERumorZoneModel* rumor = KVERumorZoneModel::create();
    rumor->setMapZoneId(zoneId);
    rumor->setRumorType(type);
    rumor->setTurnStarted(now());
    rumor->setTurnEnding(turnEnding);
    rumor->setCharacterKnows(knows);
    db.insertRumorZone(rumor);
    // The stored economy predates the new rumor and would otherwise outlast it.
    db.deleteGameZoneEconByMapZone(zoneId);
}

void KVEraStoryKit::replaceQuadrantRumor(int regionId, int type, int knows, int turnEnding) {
    KVERumorQuadrantModel* old = db.readRumorQuadrantByRegion(regionId);
    // Here the old rumor goes without being asked, unlike in addZoneRumor.
    if (old->getId() != -1) {
        db.deleteRumorQuadrant(old->getId());
    }
    KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
    rumor->setRegionId(regionId);
    rumor->setRumorType(type);
    rumor->setTurnStarted(now());
    rumor->setTurnEnding(turnEnding);
    rumor->setCharacterKnows(knows);
    db.insertRumorQuadrant(rumor);
}

void KVEraStoryKit::dropPendingCombats(int lossBlockId) {
    engine::CCArray* pendings = db.readGameCombatPendings();
    for (unsigned int i = 0; i < pendings->count(); ++i) {
        auto* pending = static_cast<KVEGameCombatPendingModel*>(pendings->objectAtIndex(i));
        // Since -1 matches every row, it cannot be used to pick out just the combats whose own
        // loss block is -1.
        if (lossBlockId == -1 || pending->getLossBlockId() == lossBlockId) {
            db.deleteGameCombatPending(pending->getId());
        }
    }
}
