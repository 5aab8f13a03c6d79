/*
 * Writes offers straight into the save through the stage and answers where zones lie relative to
 * the ship. An offer is built from the top down, mission, segment, then steps, because each level
 * stores the id of the one above. The zone searches share the ship's tile position and the map's
 * current quadrant, so moving the ship changes later answers. Tests therefore settle the ship's
 * place before they measure distances.
 */
#include "ContactOfferSeeds.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

int ContactOfferSeeds::seedOffer(int contactId, const SeededOffer& offer) {
    const int turn = m_stage.map->getGameData()->getTurn();
    // The mission starts at its first step's zone, or at the stage's zone when it has no steps.
    const int start = offer.stepZones.empty() ? m_stage.zoneId : offer.stepZones.front();
    // Turns are counted from the loaded game's turn: at turn 400, an offer made 41 turns ago with
    // 59 left runs from 359 to 459. The title goes between single quotes as it is, so it must not
    // contain one.
    m_stage.changeSave(rowFormat(
        "INSERT INTO GameMission (contactId, factionId, createdTurn, endTurn, mapZoneStartId, missionType, "
        "acceptState, gameConflictId, missionTitle, missionDesc, requiresEdict, requiresRank, requiresGuest, "
        "requiresPrisoner, requiresPackage, rumorId, rumorType, medicalRequired) VALUES (%d, 1, %d, %d, %d, %d, 1, 0, "
        "'%s', 'A job.', %d, %d, %d, 0, 0, 0, 0, 0);",
        contactId, turn - offer.createdTurnsAgo, turn + offer.endInTurns, start, offer.missionType, offer.title.c_str(),
        offer.requiresEdict, offer.requiresRank, offer.requiresGuest));
    // The row just inserted has the highest id, so this must be read before another mission is
    // added.
    const int missionId = m_stage.committed("SELECT max(_id) FROM GameMission;");
    m_stage.changeSave(
        rowFormat("INSERT INTO GameMissionSegment (missionId, counter, counterMax, segmentTypeId, "
                  "segmentTitle, segmentDesc) VALUES (%d, 0, 1, 1, 'Deliver', 'sealed case');",
                  missionId));
    const int segmentId = m_stage.committed("SELECT max(_id) FROM GameMissionSegment;");
    for (int zone : offer.stepZones) {
        // The payment is stored per step, so an offer of three steps pays three times
        // paymentPerStep. characterKnows -1 marks a step the captain has not yet been told of.
        m_stage.changeSave(rowFormat(
            "INSERT INTO GameMissionStep (missionId, missionSegmentId, forContactId, againstContactId, forFactionId, "
            "againstFactionId, missionActionId, payment, mapZoneId, counterValue, altId, altCount, characterKnows, "
            "stepTitle, stepDesc, winBlockId, lossBlockId, preBlockId) VALUES (%d, %d, %d, 0, 1, 0, 1, %d, %d, 0, 0, "
            "0, -1, 'Deliver the case', 'Hand it over.', 0, 0, 0);",
            missionId, segmentId, contactId, offer.paymentPerStep, zone));
    }
    return missionId;
}

int ContactOfferSeeds::zoneInQuadrant(bool own) {
    KWGGameDb* db = m_stage.map->getGameDb();
    engine::CCArray* zones = db->readMapZonesByQuadrant(m_stage.map->getCurrentQuadrant()->getId());
    for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        // A distance of 0 means the ship's world. With own true the first such zone is returned,
        // with own false the first at any other distance.
        if ((distanceTo(zone->getId()) == 0) == own) return zone->getId();
    }
    if (!own || zones == nullptr || zones->count() == 0) return -1;
    // The ship stands at no world of the quadrant: it moves to the first.
    const int first = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
    moveShipTo(first);
    return first;
}

// Follows zone, planet and region world to a tile and sets it on the ship's sprite. The zone must
// exist, as the lookups are used unchecked.
void ContactOfferSeeds::moveShipTo(int zoneId) {
    KWGGameDb* db = m_stage.map->getGameDb();
    KVEMapPlanetModel* planet = db->readMapPlanetById(db->readMapZone(zoneId)->getPlanetId());
    KVERegionMapWorldModel* world = db->readRegionMapWorld(planet->getRegionId(), planet->getWorldId());
    m_stage.map->getShipSprite()->setTileX(world->getTileX());
    m_stage.map->getShipSprite()->setTileY(world->getTileY());
}

int ContactOfferSeeds::zoneAtJumps(int jumps) {
    KWGGameDb* db = m_stage.map->getGameDb();
    const int here = m_stage.map->getCurrentQuadrant()->getId();
    for (int quadrant = 1; quadrant < 400; ++quadrant) {
        // The stored route distance is one more than the jumps, so 2 jumps look for 3. Quadrants
        // without zones are passed over.
        if (db->readMapRouteDistance(here, quadrant) != jumps + 1) continue;
        engine::CCArray* zones = db->readMapZonesByQuadrant(quadrant);
        if (zones != nullptr && zones->count() > 0) {
            return static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
        }
    }
    return -1;
}

int ContactOfferSeeds::distanceTo(int zoneId) {
    KWGGameDb* db = m_stage.map->getGameDb();
    KVEMapPlanetModel* planet = db->readMapPlanetById(db->readMapZone(zoneId)->getPlanetId());
    KVERegionMapWorldModel* world = db->readRegionMapWorld(planet->getRegionId(), planet->getWorldId());
    KVMapShipSprite* ship = m_stage.map->getShipSprite();
    const engine::CCPoint from(static_cast<float>(ship->getTileX()), static_cast<float>(ship->getTileY()));
    const engine::CCPoint to(static_cast<float>(world->getTileX()), static_cast<float>(world->getTileY()));
    // The fraction is dropped: tiles 2 across and 2 down are about 2.83 apart and count as 2.
    return static_cast<int>(engine::pointDistance(from, to));
}
