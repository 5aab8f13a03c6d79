/*
 * Builds a whole galaxy from a seed number. The generate method seeds the shared random generator,
 * inserts the Map row and passes its id to fillGalaxy, which walks the quadrant graph, has
 * KVGalaxyWorlds add the worlds, writes the route distances and then names the story zones, all
 * inside one transaction. The walk leaves its results in the member lists that later steps read,
 * so it must run first. A draw depends on the draws before it, so adding, dropping or moving one
 * changes what existing seeds produce.
 */
#include "game/galaxy/KVGalaxyGenerator.h"

#include <algorithm>
#include <filesystem>

#include "db/KVXCoreDb.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "game/galaxy/KVGalaxySeed.h"
#include "game/galaxy/KVGalaxyWorlds.h"
#include "game/galaxy/QuadrantRoutes.h"
#include "models/GameRandom.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "rules/GameLabels.h"
#include "rules/MapNames.h"

namespace {

const int kStartRegionId = 44;
const int kCoreRegionId = 45;
const int kFarRegionId = 46;

// Seeds the shared generator from the clock when the run ends, however it
// ends, so later play never follows from the galaxy seed.
struct ReseedOnExit {
    ~ReseedOnExit() { seedRandomFromTime(); }
};

// Keeps the map database closed on every way out of a run.
struct CloseOnExit {
    KWGMapDb& map;
    ~CloseOnExit() { map.close(); }
};

// The cast is unchecked, so the caller must name the row type that its query returned.
template <class Row>
Row* rowAt(engine::CCArray* rows, unsigned int i) {
    return static_cast<Row*>(rows->objectAtIndex(i));
}

// Only for rows of quadrants; the cast inside is fixed to that model.
std::vector<int> idsOf(engine::CCArray* rows) {
    std::vector<int> ids;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        ids.push_back(static_cast<KVEMapQuadrantModel*>(rows->objectAtIndex(i))->getId());
    }
    return ids;
}

std::vector<int> factionIdsOf(engine::CCArray* rows) {
    std::vector<int> ids;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        ids.push_back(rowAt<KVEMapFactionModel>(rows, i)->getId());
    }
    return ids;
}

KVGalaxyGenerator::Region regionOf(KVERegionModel* row) {
    KVGalaxyGenerator::Region region;
    region.id = row->getId();
    region.respawn = row->getRespawn();
    region.respawnDice = row->getRespawnDice();
    region.restorePurge = row->getRestorePurge();
    region.trapRating = row->getTrapRating();
    return region;
}

// Draws an index of the source, moves that element to the end of the
// target, once per element of the source.
void shuffleInto(std::vector<KVGalaxyGenerator::Region>& source, std::vector<KVGalaxyGenerator::Region>& target) {
    // The erase keeps the remaining elements in order, which the result depends on: from A, B, C
    // the draws 1, 1, 0 give B, C, A. Swapping with the last element instead would give another
    // order for the same seed. The last element costs a draw too, and the source ends up empty.
    while (!source.empty()) {
        const int i = randomBelow(static_cast<int>(source.size()));
        target.push_back(source[i]);
        source.erase(source.begin() + i);
    }
}

// Drops one copy only, which matters for the faction pool, where the same id stands several times
// and each copy is one share. A value not in the list changes nothing.
void removeFirst(std::vector<int>& list, int value) {
    auto at = std::find(list.begin(), list.end(), value);
    if (at != list.end()) {
        list.erase(at);
    }
}

// The faction a newly activated quadrant would get, and the list it came
// from (null when preset by the region).
int chooseFaction(const KVGalaxyGenerator::Region& region, const std::vector<int>& factions, std::vector<int>& unhanded,
                  std::vector<int>& pool, std::vector<int>*& source) {
    source = nullptr;
    if (region.restorePurge != 0) {
        // The preset counts from 1, so 3 picks the faction at index 2. This path makes no draw and
        // takes nothing from either list.
        const int row = region.restorePurge - 1;
        // A preset beyond the template's factions rules nothing rather than
        // reading past the list.
        return row >= 0 && row < static_cast<int>(factions.size()) ? factions[row] : 0;
    }
    // The pool is touched only once each faction in the unhanded list has been given out, so small
    // galaxies still get a spread of rulers.
    std::vector<int>& from = unhanded.empty() ? pool : unhanded;
    if (from.empty()) {
        return 0;
    }
    // The caller removes the id itself, and only if the quadrant really gets activated; a draw
    // made for an already active quadrant costs the faction nothing.
    source = &from;
    return from[randomBelow(static_cast<int>(from.size()))];
}

// One rename applied by nameStoryZone. The zone and its planet are named separately, since they
// can differ: Steel Fortress stands on the world Xetoch.
struct NamedStoryZone {
    int factionId;
    int storyId;
    const char* zoneName;
    int worldType;
    const char* worldName;
};

const NamedStoryZone kNamedStoryZones[] = {
    {9, 6102, "Xaderis", 1, "Xaderis"},         {9, 6104, "Gallor Hive", 8, "Gallor"},
    {2, 6202, "Cadonya", 4, "Cadonya"},         {8, 6301, "Mantleforge", 6, "Mantleforge"},
    {6, 6401, "Steel Fortress", 12, "Xetoch"},  {3, 6501, "Antuoch Cross", 2, "Antuoch"},
    {7, 6601, "Hydra Tri-C", 7, "Hydra Tri-C"}, {5, 6701, "Ottrusca Holding", 4, "Ottrusca"},
};

// Kept apart from the table above because fillGalaxy applies these rows after nameRuins has run.
const NamedStoryZone kLateStoryZones[] = {
    {4, 6801, "Bellix Prime", 5, "Bellix-Thulon"},
    {1, 6901, "De Gajha Prime", 4, "De Gajhe"},
};

}  // namespace

KVGalaxyGenerator::KVGalaxyGenerator(KVXCoreDb& core, KWGDataBaseDb& data) : m_core(core), m_data(data) {}

int KVGalaxyGenerator::generateGalaxyV1(const std::string& mapName, int quadCount, int density, int seedNumber) {
    return generate(1, mapName, quadCount, density, seedNumber);
}

int KVGalaxyGenerator::generateGalaxyV2(const std::string& mapName, int quadCount, int density, int seedNumber) {
    return generate(2, mapName, quadCount, density, seedNumber);
}

int KVGalaxyGenerator::generateGalaxyFromSeed(const std::string& mapName, const std::string& seed,
                                              std::string& problem) {
    KVGalaxySeed parsed;
    const KVGalaxySeed::Problem found = KVGalaxySeed::parse(seed, parsed);
    if (found != KVGalaxySeed::None) {
        // A missing token yields -1 with an empty problem, so callers must test the result and not
        // the text.
        problem = found == KVGalaxySeed::MissingToken ? "" : KVGalaxySeed::message(found);
        return -1;
    }
    problem.clear();
    return generate(parsed.version, mapName, parsed.quadCount, parsed.density, parsed.number);
}

int KVGalaxyGenerator::generate(int version, const std::string& mapName, int quadCount, int density, int seedNumber) {
    // Declared before the seeding so that its destructor also runs if a later step throws.
    ReseedOnExit reseed;
    setRandomSeed(seedNumber);

    KVEMapModel* row = KVEMapModel::create();
    row->setName(mapName);
    row->setDesc(std::to_string(quadCount) + " Quadrants with " + galaxyDensityName(density) + " density");
    row->setMapSeed(KVGalaxySeed::format(version, quadCount, density, seedNumber));
    // The row goes in before the map file is filled, because the id it returns selects that file.
    const int mapId = static_cast<int>(m_core.insertMap(row));

    fillGalaxy(mapId, version, quadCount, density);
    return mapId;
}

void KVGalaxyGenerator::openGalaxy(KWGMapDb& map, int mapId, const std::string& seed) {
    KVGalaxySeed parsed;
    // The packaged galaxies are copied from the package; only a generated
    // one can be made again, and only from a seed a generator wrote.
    if (mapId > 2 && !mapFileExists(mapId) && KVGalaxySeed::parse(seed, parsed) == KVGalaxySeed::None) {
        // Lives only inside this block, so the generator is back on the clock before the map is
        // opened below. The refill uses its own KWGMapDb, already closed when fillGalaxy returns.
        ReseedOnExit reseed;
        setRandomSeed(parsed.number);
        fillGalaxy(mapId, parsed.version, parsed.quadCount, parsed.density);
    }
    map.open(mapId, 1);
}

bool KVGalaxyGenerator::mapFileExists(int mapId) {
    // With an error code the check does not throw; a failed lookup returns false and so counts as
    // a missing file.
    std::error_code error;
    return std::filesystem::exists(
        engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "map_" + std::to_string(mapId) + ".db", error);
}

void KVGalaxyGenerator::fillGalaxy(int mapId, int version, int quadCount, int density) {
    KWGMapDb map;
    map.open(mapId, version);
    // Declared after the map, so it is destroyed first and closes a map object that still exists.
    // An exception on the way skips the commit and goes straight to this close.
    CloseOnExit closer{map};
    map.beginTransaction();

    placeQuadrants(map, version, quadCount, density);
    std::map<int, int> regionKinds;
    for (const Region& region : m_placed) {
        // Several quadrants may share a region, but the region is listed once in m_placed, so this
        // gives one zone-type table per region id.
        regionKinds[region.id] = region.respawnDice;
    }
    KVGalaxyWorlds(map, version, m_factions, regionKinds).generate();
    writeQuadrantRouteDistances(map);

    // Keep the order of the naming steps: their lookups read the same map that the earlier steps
    // have already written to.
    nameCapitals(map);
    markWildernessPair(map);
    for (const NamedStoryZone& z : kNamedStoryZones) {
        nameStoryZone(map, z.factionId, z.storyId, z.zoneName, z.worldType, z.worldName);
    }
    nameRuins(map);
    for (const NamedStoryZone& z : kLateStoryZones) {
        nameStoryZone(map, z.factionId, z.storyId, z.zoneName, z.worldType, z.worldName);
    }
    map.commitTransaction();
}

// Yields the regions with respawn 1 shuffled, then the core region, then the shuffled remainder.
// Regions with respawn 2 are taken out of the shuffle, and the three fixed regions are also
// remembered on their own so that the walk can place them deliberately.
void KVGalaxyGenerator::buildRegionOrder(engine::CCArray* rows) {
    std::vector<Region> rest;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        rest.push_back(regionOf(rowAt<KVERegionModel>(rows, i)));
    }
    m_start = m_coreRegion = m_far = Region();
    std::vector<Region> first;
    // Runs backwards so that an erase moves only elements already visited. It also collects the
    // first group in reverse row order, which the shuffle's outcome depends on.
    for (int i = static_cast<int>(rest.size()) - 1; i >= 0; --i) {
        const Region region = rest[i];
        if (region.id == kStartRegionId) {
            m_start = region;
        } else if (region.id == kCoreRegionId) {
            m_coreRegion = region;
        } else if (region.id == kFarRegionId) {
            m_far = region;
        }
        if (region.respawn == 1) {
            first.push_back(region);
        }
        if (region.respawn == 1 || region.respawn == 2) {
            rest.erase(rest.begin() + i);
        }
    }
    m_order.clear();
    shuffleInto(first, m_order);
    if (m_coreRegion.id != 0) {
        m_order.push_back(m_coreRegion);
    }
    shuffleInto(rest, m_order);
}

// Grows the galaxy as a random walk over the template's gates. Each step opens one closed gate of
// the current quadrant and moves through it, activating the far side if it is still inactive. The
// walk ends at quadCount active quadrants, or earlier when gates or regions run out.
void KVGalaxyGenerator::placeQuadrants(KWGMapDb& map, int version, int quadCount, int density) {
    buildRegionOrder(version == 2 ? m_data.readRegions() : m_data.readRegionsFirst46());
    // Read twice on purpose of use: m_factions stays whole, since presets index into it and later
    // steps loop over it, while unhanded is used up during the walk.
    m_factions = factionIdsOf(map.readMapFactions(9));
    std::vector<int> unhanded = factionIdsOf(map.readMapFactions(9));     // F2
    std::vector<int> inactive = idsOf(map.readMapQuadrantsByActive(-1));  // Q
    m_active.clear();
    m_placed.clear();

    // The name counter is drawn before the start quadrant; swapping the two draws would change
    // both results for a given seed.
    int nameCounter = randomBelow(228);
    const int startPick = randomBelow(static_cast<int>(inactive.size()));
    if (inactive.empty()) {
        return;
    }
    const int startId = inactive[startPick];
    inactive.erase(inactive.begin() + startPick);
    m_active.push_back(startId);
    // Sets the id even if the region list had no row 44; the other fields are then zero.
    m_start.id = kStartRegionId;
    m_placed.push_back(m_start);
    map.activateMapQuadrant(startId, kStartRegionId, 1, "Farfallen Rim");

    std::vector<int> pool;  // L
    if (!m_factions.empty()) {
        for (int i = 0; i < quadCount; ++i) {
            // Deals one share per quadrant, starting with the second faction. With 9 factions and
            // 12 quadrants the indexes run 1 to 8, then 0, 1, 2, 3.
            pool.push_back(m_factions[(i + 1) % m_factions.size()]);
        }
    }

    int current = startId;
    int steps = 0;
    while (static_cast<int>(m_active.size()) < quadCount) {
        engine::CCArray* gates = map.readInactiveGates(current);
        // After density steps the walk jumps to a random active quadrant. Density 2 therefore
        // gives short branches that bunch together, and 14 gives long chains. A quadrant with no
        // closed gate forces the jump early.
        if (gates->count() == 0 || steps >= density) {
            // Every activated quadrant out of closed gates: no walk can reach
            // another quadrant, so the galaxy stays smaller.
            if (gates->count() == 0 && !anyClosedGateLeft(map)) {
                break;
            }
            // The draw may land on the same quadrant or on another without closed gates; the
            // latter simply leads to a new draw on the next pass.
            current = m_active[randomBelow(static_cast<int>(m_active.size()))];
            steps = 0;
            continue;
        }
        KVEMapGateModel* gate = rowAt<KVEMapGateModel>(gates, randomBelow(static_cast<int>(gates->count())));
        // Opened before the far side is examined, so a gate between two active quadrants is opened
        // too and links them into a loop.
        map.activateMapGate(gate->getId());

        // The final quadrant is reserved for the far region. With quadCount 12 this holds while 11
        // are active, and it stays true if a step only reaches an active quadrant.
        const bool last = static_cast<int>(m_active.size()) + 1 == quadCount;
        const Region* chosen = last && m_far.id != 0 ? &m_far : (m_order.empty() ? nullptr : &m_order.front());
        if (chosen == nullptr) {
            break;  // no region left to give a new quadrant
        }
        const Region region = *chosen;
        std::vector<int>* source = nullptr;
        // Made before it is known whether the next quadrant is inactive, so its draw is spent on
        // each step through a gate. Moving it inside the test below would shift later draws.
        const int factionId = chooseFaction(region, m_factions, unhanded, pool, source);
        std::string name;
        if (region.id == kCoreRegionId) {
            name = "Alzean Core";
        } else if (region.id == kFarRegionId) {
            name = "Cirm Sector";
        } else {
            name = version == 2 ? quadrantNameV2(nameCounter) : quadrantNameV1(nameCounter);
            // Advances even when the step activates nothing, so the names in a galaxy can skip
            // entries.
            ++nameCounter;
        }

        // A gate has no direction: gate 7 to 12 entered from 12 leads to 7.
        const int nextId = gate->getQuadrant1_id() == current ? gate->getQuadrant2_id() : gate->getQuadrant1_id();
        KVEMapQuadrantModel* next = map.readMapQuadrant(nextId);
        // The walk moves on even into an active quadrant, and that step counts towards density as
        // well.
        current = next->getId();
        if (next->getActive() == -1) {
            map.activateMapQuadrant(nextId, region.id, factionId, name.c_str());
            removeFirst(inactive, nextId);
            m_active.push_back(nextId);
            if (region.trapRating > 0) {
                map.insertMapResourceQuadrant(nextId, region.trapRating);
            }
            auto placed = std::find_if(m_placed.begin(), m_placed.end(),
                                       [&region](const Region& r) { return r.id == region.id; });
            if (placed == m_placed.end()) {
                m_placed.push_back(region);
            }
            // The region is used up only by an activation; otherwise it stays in front for the
            // next step.
            if (!m_order.empty()) {
                m_order.erase(m_order.begin());
            }
            if (source != nullptr) {
                removeFirst(*source, factionId);
            }
        }
        ++steps;
    }
}

bool KVGalaxyGenerator::anyClosedGateLeft(KWGMapDb& map) const {
    for (int id : m_active) {
        if (map.readInactiveGates(id)->count() > 0) {
            return true;
        }
    }
    return false;
}

// Gives each faction's capital zone and its planet the same name, with the faction id as story id.
// A negative zone id means no capital was found, and that faction is skipped. Faction 6 takes the
// ending Prima, the others Prime.
void KVGalaxyGenerator::nameCapitals(KWGMapDb& map) {
    for (int factionId : m_factions) {
        KVEMapZoneModel* zone = map.readFactionCapitalZone(factionId, 0);
        if (zone->getId() < 0) {
            continue;
        }
        const int ruler = zone->getFactionId();
        const std::string name = std::string(factionShortName(ruler)) + (ruler == 6 ? " Prima" : " Prime");
        map.updateMapZoneStory(zone->getId(), factionId, name.c_str());
        map.updateMapPlanetName(zone->getPlanetId(), name.c_str());
    }
}

// Marks the first two zones found in the earliest placed region that has such a pair, with story
// ids 200 and 201. Their names are kept. A region is passed over if either zone already carries a
// story, and nothing is marked when no region fits.
void KVGalaxyGenerator::markWildernessPair(KWGMapDb& map) {
    for (const Region& region : m_placed) {
        engine::CCArray* wilds = map.readZonesByRegion(region.id, 9, 2);
        if (wilds->count() < 2) {
            continue;
        }
        KVEMapZoneModel* first = rowAt<KVEMapZoneModel>(wilds, 0);
        KVEMapZoneModel* second = rowAt<KVEMapZoneModel>(wilds, 1);
        if (first->getZoneStoryId() != 0 || second->getZoneStoryId() != 0) {
            continue;
        }
        map.updateMapZoneStory(first->getId(), 200, first->getName().c_str());
        map.updateMapZoneStory(second->getId(), 201, second->getName().c_str());
        return;
    }
}

// Does nothing when the faction has no matching zone, so a small galaxy may lack some of the story
// zones.
void KVGalaxyGenerator::nameStoryZone(KWGMapDb& map, int factionId, int storyId, const char* zoneName, int worldType,
                                      const char* worldName) {
    KVEMapZoneModel* zone = map.readFactionCapitalZone(factionId, 0);
    if (zone->getId() < 0) {
        return;
    }
    map.updateMapZoneStory(zone->getId(), storyId, zoneName);
    map.updateMapPlanetTypeName(zone->getPlanetId(), worldType, worldName);
}

void KVGalaxyGenerator::nameRuins(KWGMapDb& map) {
    // The order is a preference: the ruins go to the first faction with a matching zone, faction 5
    // before the rest, and no draw is made.
    static const int kFactionsToTry[] = {5, 1, 2, 3, 4, 6, 7, 8, 9};
    for (int factionId : kFactionsToTry) {
        engine::CCArray* wilds = map.readZonesByFaction(factionId, 9, 1);
        if (wilds->count() == 0) {
            continue;
        }
        KVEMapZoneModel* zone = rowAt<KVEMapZoneModel>(wilds, 0);
        map.updateMapZoneStory(zone->getId(), 6702, "Kambrian Ruins");
        map.updateMapPlanetTypeName(zone->getPlanetId(), 9, "Kambria");
        return;
    }
}
