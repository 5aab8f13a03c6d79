/*
 * Fills a map database with worlds and their zones. generate turns each tile of the active regions
 * into a world and inserts it before its zones, because they refer to it by its row id. The world
 * then gets either fixed story zones from the tables below, or a rolled first zone and perhaps a
 * second one that depends on the first one's type and faction. Weight tables chosen by version
 * drive the type rolls, and two running counters number the names. The draws form one sequence, so
 * adding, dropping or moving one shifts what later worlds and zones receive.
 */
#include "game/galaxy/KVGalaxyWorlds.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "db/KWGMapDb.h"
#include "engine/CCArray.h"
#include "game/galaxy/FactionRatingBonuses.h"
#include "models/GameRandom.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVEWeightedRoller.h"
#include "rules/MapNames.h"

namespace {

// One possible result of a table and its weight. Weights are relative and need no fixed sum: those
// of kT46 add up to 30, those of kAtm to 164.
struct Weight {
    int id;
    int weight;
};

// A view of one static weight array. It owns nothing and can be copied freely.
struct TableEntries {
    const Weight* entries;
    int count;
};

// Defines the array and a matching view whose name ends in Table. The count comes from sizeof, so
// a new pair needs no other change. The pairs must be variadic because the preprocessor splits
// arguments at commas inside braces.
#define ENTRIES(name, ...)               \
    const Weight name[] = {__VA_ARGS__}; \
    const TableEntries name##Table = {name, sizeof name / sizeof name[0]}

ENTRIES(kAtm, {1, 10}, {2, 12}, {3, 15}, {4, 20}, {5, 25}, {6, 25}, {7, 20}, {8, 15}, {9, 12}, {10, 10});
ENTRIES(kTyp, {1, 10}, {2, 10}, {3, 15}, {4, 20}, {5, 25}, {6, 25}, {7, 20}, {8, 15}, {9, 10}, {10, 10}, {11, 10},
        {12, 10});
ENTRIES(kT45, {1, 10}, {6, 15}, {7, 15});
ENTRIES(kT46, {2, 15}, {3, 15});
ENTRIES(kT44, {1, 10}, {2, 10}, {3, 15}, {4, 20}, {6, 25}, {8, 15}, {10, 10}, {11, 10});
ENTRIES(kSiz, {1, 10}, {2, 12}, {3, 15}, {4, 12}, {5, 10});
// The ids in the Z tables are zone types. Z0 is the general mix, and Z1 to Z7 belong to region
// kinds 1 to 7, as picked in makeFirstZone.
ENTRIES(kZ0, {1, 12}, {2, 12}, {3, 12}, {4, 15}, {5, 15}, {6, 14}, {7, 15}, {8, 5}, {9, 8}, {10, 5});
ENTRIES(kZ1, {1, 25}, {2, 15}, {5, 15}, {7, 20});
ENTRIES(kZ2, {2, 20}, {3, 20}, {4, 15}, {5, 15});
ENTRIES(kZ3, {1, 15}, {5, 15}, {6, 15}, {4, 25}, {8, 15});
ENTRIES(kZ4, {1, 15}, {2, 25}, {4, 20}, {5, 10});
ENTRIES(kZ5, {2, 10}, {1, 10}, {9, 30}, {10, 15});
ENTRIES(kZ6, {3, 10}, {4, 10}, {9, 30}, {10, 15});
ENTRIES(kZ7, {6, 15}, {7, 15}, {8, 15}, {4, 15});
// Zone types for a world's second zone, adjusted against the first zone's type in
// rollSecondZoneType.
ENTRIES(kS, {1, 15}, {2, 5}, {3, 10}, {4, 10}, {5, 5}, {6, 5}, {8, 10}, {9, 25}, {10, 10});
// Version 2 re-weights some tables.
ENTRIES(kT45v2, {1, 25}, {10, 10}, {11, 10}, {8, 5}, {9, 5});
ENTRIES(kT46v2, {2, 25}, {3, 25}, {12, 5}, {10, 10}, {11, 10});
ENTRIES(kZ0v2, {1, 8}, {2, 12}, {3, 12}, {4, 15}, {5, 15}, {6, 14}, {7, 10}, {8, 15}, {9, 8}, {10, 5});
ENTRIES(kZ7v2, {6, 25}, {7, 15}, {8, 15}, {4, 15});
ENTRIES(kZ4v2, {1, 10}, {2, 20}, {4, 20}, {5, 10}, {6, 5});
ENTRIES(kZ6v2, {3, 10}, {4, 10}, {9, 35}, {10, 15});
ENTRIES(kZ5v2, {2, 10}, {8, 10}, {9, 35}, {10, 15});
ENTRIES(kSv2, {1, 5}, {2, 10}, {3, 10}, {4, 10}, {5, 5}, {6, 5}, {8, 10}, {9, 25}, {10, 10});

#undef ENTRIES

// Only version 2 has its own variants. Any other version number gets the first set, and tables
// without a variant serve both.
TableEntries entriesOf(KVGalaxyWorlds::Table table, int version) {
    const bool v2 = version == 2;
    switch (table) {
    case KVGalaxyWorlds::Atm:
        return kAtmTable;
    case KVGalaxyWorlds::Typ:
        return kTypTable;
    case KVGalaxyWorlds::T45:
        return v2 ? kT45v2Table : kT45Table;
    case KVGalaxyWorlds::T46:
        return v2 ? kT46v2Table : kT46Table;
    case KVGalaxyWorlds::T44:
        return kT44Table;
    case KVGalaxyWorlds::Siz:
        return kSizTable;
    case KVGalaxyWorlds::Z0:
        return v2 ? kZ0v2Table : kZ0Table;
    case KVGalaxyWorlds::Z1:
        return kZ1Table;
    case KVGalaxyWorlds::Z2:
        return kZ2Table;
    case KVGalaxyWorlds::Z3:
        return kZ3Table;
    case KVGalaxyWorlds::Z4:
        return v2 ? kZ4v2Table : kZ4Table;
    case KVGalaxyWorlds::Z5:
        return v2 ? kZ5v2Table : kZ5Table;
    case KVGalaxyWorlds::Z6:
        return v2 ? kZ6v2Table : kZ6Table;
    case KVGalaxyWorlds::Z7:
        return v2 ? kZ7v2Table : kZ7Table;
    case KVGalaxyWorlds::S:
        return v2 ? kSv2Table : kSTable;
    case KVGalaxyWorlds::TableCount:
        break;
    }
    // An empty list for TableCount, so makeTable's loop would add no weights.
    return {nullptr, 0};
}

// Story worlds: a fixed name (null keeps the rolled one), a fixed type or the
// table that re-rolls it (0 keeps the rolled type), a faction (-1 keeps it)
// and a danger (-1 keeps it).
struct StoryWorld {
    int regionId;
    int worldId;
    const char* name;
    int type;
    int rollTable;
    int factionId;
    int danger;
};

// Table values start at 0, so -1 cannot be mistaken for a table.
const int kNoRoll = -1;

// Rows are matched on region and world id together, and the first match wins, so a second row for
// the same pair would have no effect. A type of 0 is a filler that is not read when a roll table
// is given.
const StoryWorld kStoryWorlds[] = {
    {44, 1, "Syndicate Coreworld", 0, KVGalaxyWorlds::T44, 1, -1},
    {44, 2, "Rezaz Pavonis", 0, KVGalaxyWorlds::T44, 2, -1},
    {44, 3, "Gamma-Javat", 0, KVGalaxyWorlds::T44, 5, -1},
    {44, 4, "Ursae-Vidive", 0, KVGalaxyWorlds::T44, 4, -1},
    {44, 5, "Xi", 0, KVGalaxyWorlds::T44, 6, -1},
    {44, 6, "Rinze", 0, KVGalaxyWorlds::T44, 0, -1},
    {44, 7, "Tennath", 11, kNoRoll, 3, -1},
    {44, 8, "Vevovoz Erazo", 0, KVGalaxyWorlds::T44, 1, -1},
    {44, 9, "Chalicstine", 0, KVGalaxyWorlds::T44, 3, -1},
    {44, 10, "Gloomhorn", 10, kNoRoll, 0, -1},
    {44, 11, "Galaria", 0, KVGalaxyWorlds::T44, 2, -1},
    {44, 12, "Traneldor", 0, KVGalaxyWorlds::T44, 4, -1},
    {45, 1, "Gallor", 0, KVGalaxyWorlds::T45, 9, -1},
    {45, 2, "Alzean V", 0, KVGalaxyWorlds::T45, 10, -1},
    {45, 3, "Tombworld", 0, KVGalaxyWorlds::T45, 10, -1},
    {45, 4, "Zaraef", 0, KVGalaxyWorlds::T45, 10, -1},
    {45, 5, nullptr, 0, KVGalaxyWorlds::T45, 0, 8},
    {45, 6, nullptr, 0, KVGalaxyWorlds::T45, -1, -1},
    {45, 7, nullptr, 0, KVGalaxyWorlds::T45, -1, -1},
    {46, 1, "Galantia Cross", 0, KVGalaxyWorlds::T46, 3, -1},
    {46, 2, "Cirm Prime", 0, KVGalaxyWorlds::T46, 3, -1},
    {46, 3, "Rycha Principus", 0, KVGalaxyWorlds::T46, 3, -1},
    {46, 4, nullptr, 0, KVGalaxyWorlds::T46, 0, 8},
    {46, 5, "Mouk Ilk-Prime", 11, kNoRoll, 0, 10},
    {46, 6, nullptr, 0, KVGalaxyWorlds::T46, -1, -1},
    {46, 7, nullptr, 0, KVGalaxyWorlds::T46, -1, -1},
};

// The rows below are filled by position, so the order of these fields must not change. The first
// row reads as faction 1, zone type 7, econ 26, starport 9, military 9, gov 10, spice 6, law 7 and
// population 9.
struct SettledStoryZone {
    int regionId, worldId, storyId;
    const char* name;
    int factionId, zoneType, econ, starport, military, gov, spice, law, population;
};

// A world may have several rows, such as world 1 of region 44. They are inserted in the order
// listed here.
const SettledStoryZone kSettledStoryZones[] = {
    {44, 1, 13001, "Syndicate Capital", 1, 7, 26, 9, 9, 10, 6, 7, 9},
    {44, 1, 13002, "Marquiss Landing", 1, 7, 18, 8, 6, 8, 6, 6, 8},
    {44, 2, 13003, "Pavonis Hold", 2, 7, 19, 8, 10, 7, 7, 7, 8},
    {44, 3, 13004, "Gamma Capital", 5, 6, 25, 7, 6, 6, 7, 5, 8},
    {44, 4, 13005, "Ursae Prime", 4, 8, 24, 9, 8, 7, 7, 7, 8},
    {44, 5, 13006, "Corelloth", 6, 6, 17, 9, 9, 5, 8, 8, 9},
    {44, 6, 13007, "Rinze Mining Camp", 0, 3, 7, 5, 3, 2, 3, 3, 4},
    {44, 7, 13009, "Tennath Outpost", 3, 10, 8, 4, 4, 3, 3, 3, 4},
    {44, 8, 6000, "Ryeline", 1, 6, 20, 10, 10, 10, 6, 6, 7},
    {44, 9, 13026, "Chalicstine", 3, 5, 18, 8, 7, 8, 6, 7, 9},
    {44, 10, 13027, "Temple of Refuge", 0, 10, 6, 5, 3, 4, 5, 2, 5},
    {44, 11, 13029, "Galarian Gate", 2, 6, 11, 7, 6, 5, 4, 6, 8},
    {44, 12, 13031, "Traneldor", 4, 4, 12, 8, 8, 7, 7, 9, 6},
    {45, 1, 6104, "Gallor Hive", 9, 7, 12, 7, 7, 7, 7, 9, 10},
    {45, 2, 13012, "Alzean Fortress", 10, 1, 7, 5, 10, 3, 4, 8, 4},
    {45, 3, 13014, "Port of Souls", 10, 1, 5, 6, 8, 6, 5, 8, 7},
    {45, 4, 13015, "Gate of Zaraef", 10, 1, 4, 5, 8, 6, 7, 8, 4},
    {45, 5, 13016, "Munaitti", 0, 1, 3, 5, 2, 2, 4, 5, 4},
    {46, 1, 13018, "Galantia Hold", 3, 1, 21, 8, 7, 6, 8, 8, 8},
    {46, 2, 13020, "Cirm Prime", 3, 3, 17, 5, 4, 6, 7, 5, 5},
    {46, 3, 13021, "Talfra Hold", 3, 7, 12, 8, 7, 4, 7, 8, 5},
    {46, 3, 13022, "Illgard Temple", 0, 1, 3, 4, 2, 2, 1, 7, 3},
    {46, 4, 13023, "Righteous Fallen", 10, 10, 3, 0, 8, 5, 2, 10, 2},
};

// Story zones of type 9. They carry no faction or settlement ratings, and a world can have one
// beside its settled zones.
struct WildStoryZone {
    int regionId, worldId, storyId;
    const char* name;
    int explorer, gather, cache, richness, danger;
};

const WildStoryZone kWildStoryZones[] = {
    {44, 6, 13008, "Hills of Ghactllli", 4, 6, 1, 2, 9}, {44, 7, 13010, "Tennath Wastes", 4, 2, 2, 3, 10},
    {44, 10, 13028, "Ihaca Basin", 6, 4, 5, 2, 8},       {44, 11, 13030, "Ninth Kingdom", 2, 8, 4, 6, 10},
    {44, 12, 13032, "Dire Necropolis", 8, 1, 1, 1, 10},  {45, 2, 13013, "Alzean Wastes", 7, 6, 3, 3, 10},
    {45, 5, 13017, "Necrotis Swamps", 4, 8, 8, 5, 9},    {46, 1, 13019, "Galantia Wastes", 8, 1, 1, 2, 9},
    {46, 4, 13024, "Klava Synchro", 7, 6, 3, 3, 8},      {46, 5, 13025, "Sayek Pits", 2, 8, 1, 8, 7},
};

// Decides which worlds skip the rolled zones. These ranges must agree with the two zone tables: a
// row outside them is never inserted, and a world inside them without a row ends up with no zone.
// Worlds 6 and 7 of regions 45 and 46 are story worlds but still get rolled zones.
bool hasStoryZones(int regionId, int worldId) {
    if (worldId < 1) {
        return false;
    }
    return (regionId == 44 && worldId <= 12) || ((regionId == 45 || regionId == 46) && worldId <= 5);
}

// A die term R(n) + add; n 0 means "no draw, add only".
struct Die {
    int n;
    int add;
};

// With a draw of 1 to 4, the die {4, 2} gives 3 to 6.
int rollDie(Die die) {
    return randomFrom1(die.n) + die.add;
}

// First zone: law, military, government by population 1 to 10 (10 stands for
// every larger population).
const Die kFirstZoneRatings[10][3] = {
    {{3, 0}, {3, 0}, {3, 0}}, {{4, 0}, {3, 1}, {3, 1}}, {{4, 2}, {4, 1}, {4, 1}}, {{4, 3}, {4, 2}, {4, 3}},
    {{4, 4}, {4, 3}, {4, 3}}, {{4, 5}, {4, 4}, {4, 4}}, {{5, 5}, {4, 5}, {5, 4}}, {{5, 5}, {5, 5}, {6, 4}},
    {{5, 5}, {4, 6}, {6, 4}}, {{5, 5}, {4, 6}, {5, 5}},
};

// Second zone: law, military, government, econ, spice, starport.
const Die kSecondZoneRatings[10][6] = {
    {{3, 0}, {3, 0}, {3, 0}, {4, 1}, {4, 0}, {2, 1}}, {{4, 0}, {3, 1}, {3, 1}, {6, 1}, {6, 1}, {3, 1}},
    {{4, 2}, {4, 1}, {4, 1}, {6, 2}, {6, 2}, {3, 1}}, {{4, 3}, {4, 2}, {4, 3}, {6, 2}, {6, 2}, {3, 2}},
    {{4, 4}, {4, 3}, {4, 3}, {5, 2}, {4, 1}, {6, 2}}, {{4, 4}, {4, 3}, {4, 4}, {5, 2}, {4, 1}, {6, 2}},
    {{4, 4}, {4, 4}, {4, 5}, {6, 2}, {5, 1}, {6, 2}}, {{4, 5}, {4, 4}, {5, 5}, {7, 2}, {5, 2}, {6, 2}},
    {{4, 5}, {5, 4}, {5, 5}, {7, 3}, {6, 2}, {6, 3}}, {{4, 5}, {5, 5}, {5, 5}, {6, 4}, {6, 4}, {6, 3}},
};

// The population must be at least 1, since 0 would give row -1. Both callers handle empty zones
// first. A population of 1 gives row 0, and 12 gives row 9.
int ratingRow(int population) {
    return std::min(population, 10) - 1;
}

// v1 keeps the rolled type; v2 dries out worlds with thin air.
int thinAirType(int type) {
    switch (type) {
    case 6:
    case 7:
        return 1;
    case 5:
    case 8:
        return 2;
    case 4:
    case 9:
        return 3;
    default:
        return type;
    }
}

}  // namespace

// The faction list and region kinds are copied, but the map is held by reference and must outlive
// this object.
KVGalaxyWorlds::KVGalaxyWorlds(KWGMapDb& map, int version, const std::vector<int>& factionIds,
                               const std::map<int, int>& regionKinds)
    : m_map(map), m_version(version), m_factionIds(factionIds), m_regionKinds(regionKinds) {
    for (int t = 0; t < TableCount; ++t) {
        m_tables[t] = makeTable(static_cast<Table>(t), version);
        // This retain is balanced by the release in the destructor.
        m_tables[t]->retain();
    }
}

KVGalaxyWorlds::~KVGalaxyWorlds() {
    for (KVEWeightedRoller* table : m_tables) {
        if (table != nullptr) {
            table->release();
        }
    }
}

// The roller is returned without an extra retain, so a caller that keeps it must retain it, as the
// constructor does.
KVEWeightedRoller* KVGalaxyWorlds::makeTable(Table table, int version) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    const TableEntries entries = entriesOf(table, version);
    for (int i = 0; i < entries.count; ++i) {
        roller->setWeight(entries.entries[i].id, entries.entries[i].weight);
    }
    return roller;
}

int KVGalaxyWorlds::roll(Table table) const {
    return m_tables[table]->roll();
}

void KVGalaxyWorlds::generate() {
    // Random starting points make the names begin at a different place in each run. The counters
    // then advance as worlds and zones are made.
    m_zoneCounter = randomBelow(227);
    m_worldCounter = randomBelow(371);
    engine::CCArray* tiles = m_map.readActiveRegionWorlds();
    for (unsigned int i = 0; i < tiles->count(); ++i) {
        KVEMapPlanetModel* world = makeWorld(static_cast<KVERegionMapWorldModel*>(tiles->objectAtIndex(i)));
        // Story zones replace both rolled zones. The zone counter stays where it is, because their
        // names are fixed.
        if (insertStoryZones(world)) {
            continue;
        }
        KVEMapZoneModel* first = makeFirstZone(world);
        // The second zone reads the type and faction of the first, so the first must be finished
        // by now.
        makeSecondZone(world, first);
    }
}

KVEMapPlanetModel* KVGalaxyWorlds::makeWorld(KVERegionMapWorldModel* tile) {
    KVEMapPlanetModel* world = KVEMapPlanetModel::create();
    world->setWorldId(tile->getWorldId());
    world->setRegionId(tile->getRegionId());
    world->setName(m_version == 2 ? systemNameV2(m_worldCounter) : systemNameV1(m_worldCounter));
    world->setSize(roll(Siz));
    world->setAtmosphere(roll(Atm));
    world->setType(roll(Typ));
    // Version 2 takes the danger terms from the rolled type before thin air
    // changes it.
    const int typeTerm = std::abs(world->getType() - 5);
    // Danger grows with the distance from type 5 and atmosphere 6. A world of type 9 and
    // atmosphere 2 has terms 4 and 4, so its danger is 8 to 10, and in version 2 its type then
    // becomes 3.
    const int airTerm = std::abs(world->getAtmosphere() - 6);
    if (m_version == 2 && world->getAtmosphere() <= 2 && world->getType() <= 9) {
        world->setType(thinAirType(world->getType()));
    }
    // The cap matters later: the first zone's population is 12 minus danger, so it starts at 2 or
    // more, and dice of 18 minus danger keep at least 8 sides.
    world->setDanger(std::min(10, randomBelow(3) + typeTerm + airTerm));
    int factionId = tile->getFactionId();
    // The draw stands before the id test, so worlds 1 and 2 use it up as well although they keep
    // the tile's faction.
    if (randomFrom1(10) > 5 && tile->getWorldId() > 2) {
        const int pick = randomBelow(static_cast<int>(m_factionIds.size()));
        // A template without factions leaves the quadrant's ruler.
        if (!m_factionIds.empty()) {
            factionId = m_factionIds[pick];
        }
    }
    world->setFactionId(factionId);
    // Story values must be in place before the insert below writes the row. The danger was
    // computed from the rolled type, so a story type does not alter it.
    applyStoryWorld(world);
    // The zones need this id for their planet id, so the world has to be inserted before any of
    // them.
    world->setId(static_cast<int>(m_map.insertMapPlanet(world)));
    // Story worlds advance the counter too, even when a fixed name has replaced the numbered one.
    ++m_worldCounter;
    return world;
}

void KVGalaxyWorlds::applyStoryWorld(KVEMapPlanetModel* world) {
    for (const StoryWorld& story : kStoryWorlds) {
        if (story.regionId != world->getRegionId() || story.worldId != world->getWorldId()) {
            continue;
        }
        if (story.name != nullptr) {
            world->setName(story.name);
        }
        // A fixed type costs no draw, while a table costs one more. World 7 of region 44 gets type
        // 11 directly, and world 5 of region 45 rolls again on T45.
        world->setType(story.rollTable == kNoRoll ? story.type : roll(static_cast<Table>(story.rollTable)));
        // Faction 0 is a real setting that leaves the world without a ruler, so the test must let
        // it through.
        if (story.factionId >= 0) {
            world->setFactionId(story.factionId);
        }
        if (story.danger >= 0) {
            world->setDanger(story.danger);
        }
        return;
    }
}

// Returns whether the world is a story world with fixed zones, which tells generate to roll none.
bool KVGalaxyWorlds::insertStoryZones(KVEMapPlanetModel* world) {
    const int regionId = world->getRegionId();
    const int worldId = world->getWorldId();
    if (!hasStoryZones(regionId, worldId)) {
        return false;
    }
    for (const SettledStoryZone& s : kSettledStoryZones) {
        if (s.regionId != regionId || s.worldId != worldId) {
            continue;
        }
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setPlanetId(world->getId());
        zone->setZoneStoryId(s.storyId);
        zone->setName(s.name);
        zone->setFactionId(s.factionId);
        zone->setZoneType(s.zoneType);
        zone->setEconRating(s.econ);
        zone->setStarportRating(s.starport);
        zone->setMilitaryRating(s.military);
        zone->setGovRating(s.gov);
        zone->setSpiceRating(s.spice);
        zone->setLawType(s.law);
        zone->setPopulationRating(s.population);
        finishRatings(zone);
        m_map.insertMapZone(zone);
    }
    for (const WildStoryZone& s : kWildStoryZones) {
        if (s.regionId != regionId || s.worldId != worldId) {
            continue;
        }
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setPlanetId(world->getId());
        zone->setZoneStoryId(s.storyId);
        zone->setName(s.name);
        zone->setZoneType(9);
        zone->setExplorerRating(s.explorer);
        zone->setGatherRating(s.gather);
        zone->setCacheRating(s.cache);
        zone->setRichnessRating(s.richness);
        zone->setDangerRating(s.danger);
        finishRatings(zone);
        m_map.insertMapZone(zone);
    }
    return true;
}

KVEMapZoneModel* KVGalaxyWorlds::makeFirstZone(KVEMapPlanetModel* world) {
    const int atmosphere = world->getAtmosphere();
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setPlanetId(world->getId());
    zone->setFactionId(world->getFactionId());
    // Danger runs from 0 to 10, so this gives 12 down to 2: safer worlds are more populous.
    int population = 12 - world->getDanger();
    const bool temperate = atmosphere >= 5 && atmosphere <= 7;
    const bool rich = m_version == 2 ? (temperate || population >= 9) : temperate;
    // Each draw in its own statement: the order of the rolls is the galaxy.
    int econ = population + randomFrom1(population);
    if (rich) {
        econ += randomFrom1(5);
    }
    // The cap comes after econ has used the full value. With danger 1 in version 2, econ is 11
    // plus a draw up to 11 plus the rich bonus up to 5, and only then does the population drop to
    // 10. Version 1 keeps 11 and leaves the cap to ratingRow.
    if (m_version == 2) {
        population = std::min(population, 10);
    }

    const int typeRoll = randomFrom1(10);
    Table table = Z0;
    // Rolls 1 to 3 use the general table in every region, and 4 to 10 use the table of the
    // region's kind. A region with no kind, or one outside 1 to 7, stays on Z0.
    if (typeRoll >= 4) {
        auto kind = m_regionKinds.find(world->getRegionId());
        static const Table kKindTables[] = {Z1, Z2, Z3, Z4, Z5, Z6, Z7};
        if (kind != m_regionKinds.end() && kind->second >= 1 && kind->second <= 7) {
            table = kKindTables[kind->second - 1];
        }
    }
    int zoneType = roll(table);
    // Worlds of type 11 and 12 get a station, zone type 10. Version 2 lets a rolled wild zone
    // stand, version 1 overrides it. The new population is 4 to 7 in version 1 and 4 to 10 in
    // version 2, while econ keeps the value from the old one.
    if (world->getType() > 10 && (m_version == 1 || zoneType != 9)) {
        zoneType = 10;
        population = randomFrom1(m_version == 2 ? 7 : 4) + 3;
    }
    if (m_version == 2) {
        if (world->getType() == 1 && zoneType == 2) {
            zoneType = 3;
        } else if (world->getType() == 8 && zoneType == 3) {
            zoneType = 2;
        }
    }
    zone->setZoneType(zoneType);
    zone->setEconRating(econ);
    // Both ratings follow half of econ, with a floor for large populations. At population 8 or
    // more, econ 9 gives spice 6 and starport 7, and econ 20 gives 10 for both. Below 3 neither is
    // set here.
    if (population >= 8) {
        zone->setSpiceRating(std::min(econ / 2, 8) + 2);
        zone->setStarportRating(std::min(econ / 2, 7) + 3);
    } else if (population >= 3) {
        zone->setSpiceRating(std::min(econ / 2, 10));
        zone->setStarportRating(std::min(econ / 2, 10));
    }
    // Type 9 means wild, so the population is dropped and the branch below clears the ratings just
    // set.
    if (zoneType == 9) {
        population = 0;
    }
    zone->setPopulationRating(population);
    if (population <= 0) {
        setWildValues(zone, world->getDanger());
    } else {
        if (population == 1) {
            zone->setStarportRating(1);
        }
        const Die* dice = kFirstZoneRatings[ratingRow(population)];
        zone->setLawType(rollDie(dice[0]));
        zone->setMilitaryRating(rollDie(dice[1]));
        zone->setGovRating(rollDie(dice[2]));
    }
    if (zone->getZoneType() == 8) {
        zone->setLawType(std::min(zone->getLawType(), 3));
    }
    // High spice and high law do not go together: law is drawn again as 5 to 7. Type 8 zones were
    // held to 3 above, so this leaves them alone.
    if (zone->getSpiceRating() > 7 && zone->getLawType() > 7) {
        zone->setLawType(randomFrom1(3) + 4);
    }
    nameZone(zone, m_zoneCounter, world->getType(), zone->getFactionId());
    finishRatings(zone);
    // Type 7 needs a population of at least 5 and a faction, otherwise it becomes type 1. The test
    // comes after finishRatings here, so the bonuses still see type 7; makeSecondZone tests before
    // it.
    if (zone->getZoneType() == 7 && (zone->getPopulationRating() < 5 || zone->getFactionId() == 0)) {
        zone->setZoneType(1);
    }
    // Econ is read after the bonuses and the clamp, so this catches a zone whose final econ is 0.
    if (zone->getEconRating() == 0 && zone->getZoneType() != 9) {
        setWildValues(zone, world->getDanger());
    }
    zone->setId(static_cast<int>(m_map.insertMapZone(zone)));
    return zone;
}

bool KVGalaxyWorlds::rollsSecondZone(KVEMapPlanetModel* world) {
    const int size = world->getSize();
    if (m_version == 2) {
        int threshold = 0;
        switch (size) {
        case 2:
            threshold = 4;
            break;
        case 3:
            threshold = 5;
            break;
        case 4:
            threshold = 6;
            break;
        case 5:
            threshold = 10;
            break;
        default:
            break;
        }
        // A threshold t gives t - 1 chances in 10, so size 2 has 3, size 5 has 9 and size 1 has
        // none. The draw is made even for size 1, which keeps the sequence in step.
        return randomFrom1(10) < threshold;
    }
    // Size 1 has 2 chances in 10, and size 5 has 6.
    return randomFrom1(10) < size + 2;
}

int KVGalaxyWorlds::rollSecondZoneType(int firstType) {
    int type = roll(S);
    if (m_version == 2) {
        // Version 2 wants two different types, so the number of draws varies. The loop can end
        // because S holds more than one type.
        while (type == firstType) {
            type = roll(S);
        }
        // Types 3 and 4 do not share a world in version 2, so the second zone turns wild.
        if ((firstType == 4 && type == 3) || (firstType == 3 && type == 4)) {
            return 9;
        }
        if (firstType == 1 && type == 7) {
            return 8;
        }
        if (firstType == 7 && type == 1) {
            return 10;
        }
        return type;
    }
    // Version 1 does the opposite: a 3 and 4 pair is made equal by repeating the first type.
    if (firstType == 4 && type == 3) {
        return 4;
    }
    if (firstType == 3 && type == 4) {
        return 3;
    }
    if (firstType == 1 && type == 1) {
        return 8;
    }
    if (firstType == 7 && type == 7) {
        return 10;
    }
    return type;
}

void KVGalaxyWorlds::makeSecondZone(KVEMapPlanetModel* world, KVEMapZoneModel* first) {
    if (!rollsSecondZone(world)) {
        // With a single zone, that zone's faction decides. The update changes the stored world
        // row, which was inserted before the zones existed.
        if (first->getFactionId() == 0) {
            m_map.updateMapPlanetFaction(0, world->getId());
        }
        m_zoneCounter += 1;
        return;
    }
    const int danger = world->getDanger();
    const int atmosphere = world->getAtmosphere();
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setPlanetId(world->getId());
    zone->setFactionId(world->getFactionId());
    // Empty zones are common on dangerous worlds. At danger 8, draws 1 to 8 give 0 and draws 9 to
    // 12 give 1 to 4.
    int population = std::max(0, randomFrom1(12) - danger);
    zone->setEconRating(atmosphere < 5 || atmosphere > 6 ? population : 2 * population);
    int type = rollSecondZoneType(first->getZoneType());
    // The type was already rolled above, so overriding it does not change the number of draws.
    if (world->getType() > (m_version == 2 ? 9 : 10)) {
        type = 9;
    }
    if (type == 9) {
        population = 0;
    } else if (type == 10) {
        // A station gets 4 to 7 people even if the population roll came out as 0.
        population = randomFrom1(4) + 3;
    }
    zone->setZoneType(type);
    zone->setPopulationRating(population);
    // This also catches other zone types whose population roll was 0, which is why the type is set
    // to 9 at the end of the branch.
    if (population <= 0) {
        zone->setEconRating(0);
        zone->setLawType(0);
        zone->setMilitaryRating(0);
        zone->setGovRating(0);
        zone->setSpiceRating(0);
        zone->setFactionId(0);
        zone->setStarportRating(0);
        // Danger shrinks the die here, while setWildValues subtracts it from the draw. At danger 8
        // both reach from 1 to 10, but here the values are evenly spread and there the low draws
        // pile up at 1.
        zone->setCacheRating(randomFrom1(18 - danger));
        zone->setGatherRating(randomFrom1(18 - danger));
        zone->setExplorerRating(randomFrom1(18 - danger));
        zone->setRichnessRating(randomFrom1(18 - danger));
        zone->setDangerRating(randomFrom1(danger + 10));
        zone->setZoneType(9);
    } else {
        // Small settlements stand outside the ruling faction.
        if (population <= 4) {
            zone->setFactionId(0);
        }
        if (population == 1) {
            zone->setStarportRating(1);
        }
        const Die* dice = kSecondZoneRatings[ratingRow(population)];
        zone->setLawType(rollDie(dice[0]));
        zone->setMilitaryRating(rollDie(dice[1]));
        zone->setGovRating(rollDie(dice[2]));
        zone->setEconRating(rollDie(dice[3]));
        zone->setSpiceRating(rollDie(dice[4]));
        zone->setStarportRating(rollDie(dice[5]));
    }
    if (zone->getZoneType() == 8) {
        zone->setLawType(std::min(zone->getLawType(), 3));
    }
    // This must follow the faction change above, because a settlement of 4 or fewer has just lost
    // its faction.
    if (zone->getZoneType() == 7 && (zone->getPopulationRating() < 5 || zone->getFactionId() == 0)) {
        zone->setZoneType(1);
    }
    finishRatings(zone);
    // The first zone used the plain counter, so this one takes the next number. The name follows
    // the first zone's faction, since this zone may have none.
    nameZone(zone, m_zoneCounter + 1, world->getType(), first->getFactionId());
    if (zone->getEconRating() == 0 && zone->getZoneType() != 9) {
        setWildValues(zone, danger);
    }
    m_map.insertMapZone(zone);
    // Two numbers are used up here and one when there is no second zone, so the next world's names
    // start on a fresh number.
    m_zoneCounter += 2;
    // The world loses its ruler only when neither zone has a faction.
    if (zone->getFactionId() == 0 && first->getFactionId() == 0) {
        m_map.updateMapPlanetFaction(0, world->getId());
    }
}

// Turns a zone into a wild one: clears what belongs to a settlement, then makes five draws in a
// fixed order.
void KVGalaxyWorlds::setWildValues(KVEMapZoneModel* zone, int worldDanger) {
    zone->setEconRating(0);
    zone->setLawType(0);
    zone->setMilitaryRating(0);
    zone->setGovRating(0);
    zone->setSpiceRating(0);
    zone->setStarportRating(0);
    zone->setFactionId(0);
    // Danger lowers the finds, with 1 as the floor. At danger 10, draws up to 11 give 1 and a draw
    // of 18 gives 8.
    zone->setCacheRating(std::max(1, randomFrom1(18) - worldDanger));
    zone->setGatherRating(std::max(1, randomFrom1(18) - worldDanger));
    zone->setExplorerRating(std::max(1, randomFrom1(18) - worldDanger));
    zone->setRichnessRating(std::max(1, randomFrom1(18) - worldDanger));
    zone->setDangerRating(std::max(1, randomFrom1(worldDanger + 10)));
    zone->setZoneType(9);
}

void KVGalaxyWorlds::nameZone(KVEMapZoneModel* zone, int counter, int worldType, int nameFaction) {
    // The settled-name operation takes the faction as its second argument.
    switch (zone->getZoneType()) {
    // The name depends on the zone type at the time of the call, so callers settle the rolled type
    // first. A zone turned wild afterwards keeps its earlier name.
    case 9:
        zone->setName(wildZoneName(counter, worldType));
        break;
    case 10:
        zone->setName(stationName(counter));
        break;
    default:
        zone->setName(zoneName(counter, nameFaction));
        break;
    }
}

// The bonuses go first and the clamp last, so a bonus cannot leave a rating outside the limits of
// clampRatings. Story zones pass through here as well, so their stored ratings may differ from the
// table.
void KVGalaxyWorlds::finishRatings(KVEMapZoneModel* zone) {
    applyFactionRatingBonuses(zone);
    zone->clampRatings();
}
