/*
 * Resolves a quest log entry to its place on the map. The entry's story type selects how find
 * reaches a zone: through a contact, a game state or a lookup by story id. questPlaceOfZone then
 * derives world, region and quadrant from that zone's planet. Types 0 and 4 return before that
 * step, which is why listed accepts them without a zone.
 */
#include "game/status/KVQuestLocation.h"

#include "db/KWGGameDb.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEQuestLog2Model.h"
#include "models/KVERumorQuadrantModel.h"

namespace {

// The place of a zone: its planet's world and quadrant.
void questPlaceOfZone(KWGGameDb& db, KVQuestLocation& place) {
    // A zone with id -1 counts as absent; nulling it makes listed return false and skips the
    // planet lookup.
    if (place.zone == nullptr || place.zone->getId() == -1) {
        place.zone = nullptr;
        return;
    }
    KVEMapPlanetModel* planet = db.readMapPlanetById(place.zone->getPlanetId());
    KVEMapQuadrantModel* quadrant = db.readMapQuadrantByRegion(planet->getRegionId());
    place.worldId = planet->getWorldId();
    place.regionId = planet->getRegionId();
    place.quadrantId = quadrant->getId();
}

}  // namespace

bool KVQuestLocation::listed() const {
    return kind == 0 || kind == 4 || zone != nullptr;
}

KVQuestLocation KVQuestLocation::find(KWGGameDb& db, const KVEQuestLog2Model& entry) {
    KVQuestLocation place;
    place.kind = entry.getStoryTypeId();
    switch (place.kind) {
    case 0:
        return place;
    case 1:
    case 6: {
        int contactId = -1;
        if (place.kind == 1) {
            contactId = db.lookupGameContactByStoryId(entry.getStoryId());
        } else {
            // For type 6 the state's status is the contact's id; without a state, -1 goes to the
            // contact lookup.
            KVEGameStateModel* state = db.readGameState(entry.getStoryId());
            contactId = state->getId() != -1 ? state->getStateStatus() : -1;
        }
        place.contact = db.readGameContact(contactId);
        place.zone = db.readMapZone(place.contact->getMapZoneId());
        break;
    }
    case 3: {
        KVEGameStateModel* state = db.readGameState(entry.getStoryId());
        // Here the status is a zone id, not a contact id.
        if (state->getId() != -1) place.zone = db.readMapZone(state->getStateStatus());
        break;
    }
    case 4: {
        // A rumor leads only to a quadrant and region, so zone and worldId are not assigned.
        KVERumorQuadrantModel* rumor = db.readRumorQuadrantByType(entry.getStoryId());
        KVEMapQuadrantModel* quadrant = db.readMapQuadrantByRegion(rumor->getRegionId());
        place.quadrantId = quadrant->getId();
        place.regionId = quadrant->getRegionId();
        return place;
    }
    default:
        place.zone = db.readMapZone(db.lookupMapZoneByStoryId(entry.getStoryId()));
        break;
    }
    questPlaceOfZone(db, place);
    return place;
}
