// The worlds and landing zones of a newly generated galaxy: every world tile
// of the game data whose region belongs to an active quadrant becomes a
// MapPlanet with rolled size, atmosphere, type, danger and faction, and gets
// one or two MapZones. The start, core and far regions hold the story worlds
// and story zones the story missions look up by story id. Run once by a
// galaxy generator between the quadrant walk and the route distances; every
// roll comes from the shared generator in a fixed order.
#pragma once

#include <map>
#include <vector>

class KVEMapPlanetModel;
class KVEMapZoneModel;
class KVERegionMapWorldModel;
class KVEWeightedRoller;
class KWGMapDb;

class KVGalaxyWorlds {
public:
    // Creation: the open map database, the generator version (1 or 2), the
    // run's faction list and the region kind (respawnDice) of every placed
    // region.
    KVGalaxyWorlds(KWGMapDb& map, int version, const std::vector<int>& factionIds,
                   const std::map<int, int>& regionKinds);
    ~KVGalaxyWorlds();
    KVGalaxyWorlds(const KVGalaxyWorlds&) = delete;
    KVGalaxyWorlds& operator=(const KVGalaxyWorlds&) = delete;

    // Changes: writes every world and zone.
    void generate();

    // The weight tables, filled in the order of their version.
    enum Table { Atm, Typ, T45, T46, T44, Siz, Z0, Z1, Z2, Z3, Z4, Z5, Z6, Z7, S, TableCount };
    static KVEWeightedRoller* makeTable(Table table, int version);

private:
    KVEMapPlanetModel* makeWorld(KVERegionMapWorldModel* tile);
    void applyStoryWorld(KVEMapPlanetModel* world);
    bool insertStoryZones(KVEMapPlanetModel* world);
    KVEMapZoneModel* makeFirstZone(KVEMapPlanetModel* world);
    void makeSecondZone(KVEMapPlanetModel* world, KVEMapZoneModel* first);
    bool rollsSecondZone(KVEMapPlanetModel* world);
    int rollSecondZoneType(int firstType);
    void setWildValues(KVEMapZoneModel* zone, int worldDanger);
    void nameZone(KVEMapZoneModel* zone, int counter, int worldType, int nameFaction);
    void finishRatings(KVEMapZoneModel* zone);
    int roll(Table table) const;

    KWGMapDb& m_map;
    int m_version;                                 // 1 or 2
    std::vector<int> m_factionIds;                 // the run's faction list F
    std::map<int, int> m_regionKinds;              // respawnDice by placed region id
    KVEWeightedRoller* m_tables[TableCount] = {};  // retained; null before the constructor
    int m_zoneCounter = 0;                         // running zone name number
    int m_worldCounter = 0;                        // running world name number
};
