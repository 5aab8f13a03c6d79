// The route: where a mission starts and the zones it visits, found by
// faction and distance, story id, contact, rumor or planet.
#include <cstdlib>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"

namespace {

constexpr int kWildernessZoneType = 9;
// The search for a zone near a faction widens one jump at a time; beyond
// this distance no map has a route, so the search gives up.
constexpr int kFarthestJumps = 64;
// A zone on the requesting zone's planet is drawn again at the same
// distance at most this often before the search widens.
constexpr int kRedrawsPerDistance = 8;

// Reads the filter by its sign: 0 takes any type, 3 only type 3, and -3 any type but 3.
bool passesZoneFilter(int zoneType, int filter) {
    if (filter == 0) return true;
    return filter > 0 ? zoneType == filter : zoneType != -filter;
}

}  // namespace

// Stands for "nothing found" in place of a null pointer, so callers can read the id without a null
// check and compare it with -1.
KVEMapZoneModel* KVMissionFactory::noZone() {
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setId(-1);
    return zone;
}

// Tries three sources in order: the zone the player is in, the contact's own zone, and last a
// random zone of the current region that is not wilderness. The last one draws anew on each call
// and records its pick as the mission's start.
KVEMapZoneModel* KVMissionFactory::startZone() {
    if (m_zoneDelegate != nullptr && m_zoneDelegate->getZone() != nullptr) {
        KVEMapZoneModel* zone = m_zoneDelegate->getZone();
        if (m_zoneDelegate->getPlanet() != nullptr) zone->setPlanetName(m_zoneDelegate->getPlanet()->getName());
        zone->setQuadName(m_map->getCurrentQuadrant()->getName());
        return zone;
    }
    if (m_contact->getId() >= 0) {
        KVEMapZoneModel* zone = getGameDb()->readMapZone(m_contact->getMapZoneId());
        zone->setPlanetName(m_contact->getPlanetName());
        zone->setQuadName(m_contact->getQuadName());
        return zone;
    }
    KVEMapQuadrantModel* quadrant = m_map->getCurrentQuadrant();
    KVEMapZoneModel* zone =
        getGameDb()->readMapZoneByNotTypeRandomInRegion(kWildernessZoneType, quadrant->getRegionId());
    zone->setPlanetName(getGameDb()->readMapPlanetById(zone->getPlanetId())->getName());
    zone->setQuadName(quadrant->getName());
    zone->setQuadId(quadrant->getId());
    // The mission may not exist yet when a start is asked for.
    if (m_mission != nullptr) m_mission->setMapZoneStartId(zone->getId());
    return zone;
}

// An empty route is measured from the start zone, so the first leg has an origin too.
KVEMapZoneModel* KVMissionFactory::lastRouteZone() {
    if (m_routeZones != nullptr && m_routeZones->count() > 0) {
        return static_cast<KVEMapZoneModel*>(m_routeZones->lastObject());
    }
    return startZone();
}

bool KVMissionFactory::isOnRoute(int zoneId) {
    for (unsigned i = 0; m_routeZones != nullptr && i < m_routeZones->count(); ++i) {
        if (static_cast<KVEMapZoneModel*>(m_routeZones->objectAtIndex(i))->getId() == zoneId) return true;
    }
    return false;
}

int KVMissionFactory::jumpsBetween(KVEMapZoneModel* from, KVEMapZoneModel* to) {
    // Only the quadrant ids count, so both zones need theirs filled in before they are compared.
    return getGameDb()->readMapRouteDistance(from->getQuadId(), to->getQuadId());
}

void KVMissionFactory::appendRouteZone(KVEMapZoneModel* zone) {
    if (zone == nullptr || zone->getId() == -1) {
        // A missing zone is counted and not added; the count alone later keeps isOfferable from
        // passing the mission.
        ++m_missingZones;
        return;
    }
    m_routeZones->addObject(zone);
    const unsigned count = m_routeZones->count();
    if (count >= 2) {
        auto* before = static_cast<KVEMapZoneModel*>(m_routeZones->objectAtIndex(count - 2));
        // Adds only the jumps beyond the first: a leg of 4 jumps adds 3, a leg of 1 adds nothing.
        m_legCount += jumpsBetween(before, zone) - 1;
    }
}

// Goes from zone to planet to the quadrant of the planet's region. Run it before appendRouteZone,
// which measures the leg by the quadrant id set here.
void KVMissionFactory::fillZoneNames(KVEMapZoneModel* zone) {
    KVEMapPlanetModel* planet = getGameDb()->readMapPlanetById(zone->getPlanetId());
    KVEMapQuadrantModel* quadrant = getGameDb()->readMapQuadrantByRegion(planet->getRegionId());
    zone->setPlanetWorldId(planet->getWorldId());
    zone->setPlanetName(planet->getName());
    zone->setQuadName(quadrant->getName());
    // When no quadrant is found, the id the zone already has is kept.
    if (quadrant->getId() != -1) zone->setQuadId(quadrant->getId());
}

// Widens the search one jump at a time until a zone of the faction turns up
// that is neither on the route nor the start, and not on the requesting
// zone's planet. The search is bounded: a zone drawn again and again on the
// requesting planet widens the distance too, and past the farthest jump the
// answer is "none" (_id -1).
KVEMapZoneModel* KVMissionFactory::pickZoneNearFaction(int factionId, int zoneTypeFilter) {
    int faction = factionId;
    int filter = zoneTypeFilter;
    if (faction == 11) {
        faction = 0;
    } else if (faction == 12) {
        faction = randomFrom1(9);
    }
    const int fromQuadrant = lastRouteZone()->getQuadId();
    int startId = 0;  // read when a redrawn zone is first compared with it
    bool startRead = false;
    auto isUsedZone = [&](KVEMapZoneModel* candidate) {
        if (isOnRoute(candidate->getId())) return true;
        // Read at most once per search, because startZone goes to the database and may draw a
        // different random zone on a second call.
        if (!startRead) {
            startId = startZone()->getId();
            startRead = true;
        }
        return candidate->getId() == startId;
    };
    // -1 means there is no requesting planet to avoid.
    const int delegatePlanet = m_zoneDelegate != nullptr && m_zoneDelegate->getZone() != nullptr
                                   ? m_zoneDelegate->getZone()->getPlanetId()
                                   : -1;
    auto search = [&](int distance) {
        return getGameDb()->readMapZoneRandomByFactionDistance(fromQuadrant, faction, distance, filter);
    };
    int distance = 0;
    KVEMapZoneModel* zone = nullptr;
    // With a range, the search begins at that many jumps plus one, so range 3 starts at 4. With
    // range 0 the current region is tried first; if it has nothing, the search goes on from
    // distance 2.
    if (m_range != 0) {
        distance = m_range + 1;
        zone = search(distance);
    } else {
        zone = pickRegionZone(faction, filter);
        distance = zone->getId() != -1 ? 1 : 2;
    }
    bool fellBack = false;
    int redraws = 0;
    // Each pass accepts the zone in hand, draws another at the same distance, or falls through to
    // the widening steps below. A continue sends a new zone back to the planet check at the top.
    for (;;) {
        if (zone->getId() != -1) {
            if (delegatePlanet == -1 || zone->getPlanetId() != delegatePlanet) break;
            if (++redraws <= kRedrawsPerDistance) {
                zone = search(distance);
                // Up to distance 49 a zone already used counts as no zone. From 50 on it is
                // accepted, since by then the choice has run thin.
                if (distance <= 49 && zone->getId() != -1 && isUsedZone(zone)) zone = noZone();
                if (zone->getId() != -1) continue;
            }
            // The redraws are spent or the last one failed, so the zone on the requesting planet
            // is dropped and the search widens.
            zone = noZone();
        } else {
            zone = search(distance);
            if (distance <= 49 && zone->getId() != -1 && isUsedZone(zone)) zone = noZone();
            if (zone->getId() != -1) continue;
        }
        redraws = 0;
        // When a faction has no wilderness at the first distance, the search starts over for
        // wilderness of faction 0. As faction is then 0, this happens only once.
        if (filter == kWildernessZoneType && faction != 0) {
            faction = 0;
            distance = m_range + 1;
            continue;
        }
        // From distance 20 the current region gets one try. The flag keeps later passes from
        // repeating it, and a zone found here still goes through the planet check.
        if (distance >= 20 && !fellBack) {
            zone = pickRegionZone(faction, filter);
            fellBack = true;
        }
        // An exact type is given up for any type but wilderness. Starting from distance 2 with
        // filter 3, distances 2 to 8 look for type 3; after 8 fails, distance 9 and beyond search
        // with -9.
        if (distance > 7 && filter > 0 && filter != kWildernessZoneType) filter = -kWildernessZoneType;
        ++distance;
        // Distance 64 is the last one searched. The id is tested too, so that a zone just found in
        // the region isn't thrown away.
        if (zone->getId() == -1 && distance > kFarthestJumps) return zone;
    }
    fillZoneNames(zone);
    return zone;
}

// Gathers the fitting zones from planets the faction holds in the current region, then draws one.
// The draw is over zones, so a planet with three of them is three times as likely as a planet with
// one.
KVEMapZoneModel* KVMissionFactory::pickRegionZone(int factionId, int zoneTypeFilter) {
    engine::CCArray* candidates = engine::CCArray::create();
    engine::CCDictionary* planets = m_map->getRegionPlanets();
    // Fetched once before the loops, so each candidate is compared with the same start.
    const int startId = planets != nullptr ? startZone()->getId() : -1;
    engine::CCDictElement* element = nullptr;
    if (planets != nullptr) {
        CCDICT_FOREACH(planets, element) {
            auto* planet = dynamic_cast<KVEMapPlanetModel*>(element->getObject());
            if (planet == nullptr || planet->getFactionId() != factionId) continue;
            engine::CCArray* zones = getGameDb()->readMapZonesByPlanet(planet->getId());
            for (unsigned i = 0; zones != nullptr && i < zones->count(); ++i) {
                auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
                if (isOnRoute(zone->getId()) || !passesZoneFilter(zone->getZoneType(), zoneTypeFilter) ||
                    zone->getId() == startId) {
                    continue;
                }
                candidates->addObject(zone);
            }
        }
    }
    auto* picked = static_cast<KVEMapZoneModel*>(candidates->randomObject());
    return picked != nullptr ? picked : noZone();
}

void KVMissionFactory::addRouteZone() {
    appendRouteZone(startZone());
}

// Returns the jumps between the last two zones of the route, or 1 while the route has fewer than
// two.
int KVMissionFactory::addZoneNearFaction(int factionId, int zoneTypeFilter) {
    appendRouteZone(pickZoneNearFaction(factionId, zoneTypeFilter));
    const unsigned count = m_routeZones->count();
    if (count < 2) return 1;
    return jumpsBetween(static_cast<KVEMapZoneModel*>(m_routeZones->objectAtIndex(count - 2)),
                        static_cast<KVEMapZoneModel*>(m_routeZones->lastObject()));
}

// Prefers the exact story zone. If this map has none, any zone near the fallback faction that is
// not wilderness takes its place, so the mission can still be built.
void KVMissionFactory::addStoryZone(int zoneStoryId, int fallbackFactionId) {
    const int zoneId = getGameDb()->lookupMapZoneByStoryId(zoneStoryId);
    KVEMapZoneModel* zone = zoneId > 0 ? getGameDb()->readMapZone(zoneId) : noZone();
    if (zone->getId() != -1) {
        fillZoneNames(zone);
        appendRouteZone(zone);
        return;
    }
    appendRouteZone(pickZoneNearFaction(fallbackFactionId, -kWildernessZoneType));
}

void KVMissionFactory::addContactZone(int storyContactId, int fallbackFactionId) {
    const int contactId = getGameDb()->lookupGameContactByStoryId(storyContactId);
    KVEMapZoneModel* zone = noZone();
    // Id 0 means there is no such contact. That case and a contact whose zone can't be read both
    // end in the fallback below.
    if (contactId != 0) {
        zone = getGameDb()->readMapZone(getGameDb()->readGameContact(contactId)->getMapZoneId());
    }
    if (zone->getId() != -1) {
        fillZoneNames(zone);
        appendRouteZone(zone);
        return;
    }
    appendRouteZone(pickZoneNearFaction(fallbackFactionId, -kWildernessZoneType));
}

// Returns false without counting a missing zone, so a failed rumor alone does not stop the mission
// from being offered.
bool KVMissionFactory::addRumorZone(int rumorType) {
    KVERumorZoneModel* rumor = getGameDb()->readRumorZoneRandomByType(rumorType);
    if (rumor->getId() == -1) return false;
    // The rumor becomes known as soon as it is drawn, before its zone is read.
    getGameDb()->updateRumorZoneToKnown(rumor->getMapZoneId());
    KVEMapZoneModel* zone = getGameDb()->readMapZone(rumor->getMapZoneId());
    if (zone->getId() == -1) return false;
    // The zone is treated as lying in the ship's current quadrant, unlike in fillZoneNames, which
    // looks the quadrant up by region.
    KVEMapQuadrantModel* quadrant = m_map->getCurrentQuadrant();
    zone->setPlanetName(getGameDb()->readMapPlanetById(zone->getPlanetId())->getName());
    zone->setQuadName(quadrant->getName());
    zone->setQuadId(quadrant->getId());
    appendRouteZone(zone);
    return true;
}

// A rumor quadrant already held by the factory wins, and rumorType is then not used. A faction of
// -1 stands for the one holding the rumored region's quadrant.
bool KVMissionFactory::addRumorQuadrantZone(int factionId, int rumorType, int excludedZoneType) {
    KVERumorQuadrantModel* rumor =
        m_rumorQuadrant != nullptr ? m_rumorQuadrant : getGameDb()->readRumorQuadrantByType(rumorType);
    if (rumor->getId() == -1) return false;
    const int faction =
        factionId == -1 ? getGameDb()->readMapQuadrantByRegion(rumor->getRegionId())->getFactionId() : factionId;
    KVEMapZoneModel* zone =
        getGameDb()->readMapZoneByNotTypeRandomInRegion(std::abs(excludedZoneType), rumor->getRegionId(), faction);
    if (zone->getId() == -1) return false;
    fillZoneNames(zone);
    appendRouteZone(zone);
    return true;
}

// Visits the rumored planet itself. Unlike the other rumor methods, a failure here counts as a
// missing zone.
bool KVMissionFactory::addPlanetZone(KVERumorPlanetModel* rumor) {
    KVEMapPlanetModel* planet = getGameDb()->readMapPlanetById(rumor->getMapPlanetId());
    engine::CCArray* zones = getGameDb()->readMapZonesByPlanet(planet->getId());
    if (zones == nullptr || zones->count() == 0) {
        // No place to go: the mission is not offered.
        ++m_missingZones;
        return false;
    }
    const std::string quadrantName = getGameDb()->readMapQuadrantByRegion(planet->getRegionId())->getName();
    KVEMapZoneModel* kept = nullptr;
    for (unsigned i = 0; i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        zone->setPlanetWorldId(planet->getWorldId());
        zone->setPlanetName(planet->getName());
        zone->setQuadName(quadrantName);
        // Keeps the last zone that has a faction, or the first zone if none has: factions 0, 5, 7
        // give the third zone, and 0, 0 the first.
        if (kept == nullptr || zone->getFactionId() != 0) kept = zone;
    }
    appendRouteZone(kept);
    return true;
}
