// One run of a galaxy generator: a new core Map row and a "map_<id>.db"
// filled from the packaged template of the generator's version. The run is
// seeded with the seed number and draws in a fixed order, so a seed string
// always yields the same galaxy; afterwards the shared generator is seeded
// from the clock again. The new-galaxy screen runs it, directly or from a
// pasted seed string.
#pragma once

#include <map>
#include <string>
#include <vector>

class KVXCoreDb;
class KWGDataBaseDb;
class KWGMapDb;
namespace engine {
class CCArray;
}

class KVGalaxyGenerator {
public:
    // Creation: the open core and game-data databases.
    KVGalaxyGenerator(KVXCoreDb& core, KWGDataBaseDb& data);

    // Generators 1 (12 to 40 quadrants) and 2 (12 to 70); the result is the
    // new map id. A template or region list too small for the count gives a
    // smaller galaxy rather than a walk without end.
    int generateGalaxyV1(const std::string& mapName, int quadCount, int density, int seedNumber);
    int generateGalaxyV2(const std::string& mapName, int quadCount, int density, int seedNumber);
    // Checks the seed string and runs the generator of its version. The
    // result is the new map id, or -1 with the player's message in problem
    // (empty for a seed missing a token, which the game passes over silently).
    int generateGalaxyFromSeed(const std::string& mapName, const std::string& seed, std::string& problem);
    // Opens a galaxy's database for reading. A generated galaxy whose file
    // has gone is first made again from its stored seed under the same id,
    // so it never opens as the bare template.
    void openGalaxy(KWGMapDb& map, int mapId, const std::string& seed);
    // Whether "map_<id>.db" exists in the documents folder.
    static bool mapFileExists(int mapId);

    // The region fields a run reads, copied out of the game-data rows.
    struct Region {
        int id = 0;
        int respawn = 0;       // 1 placed first, 2 never shuffled
        int respawnDice = 0;   // zone-type table of its worlds
        int restorePurge = 0;  // preset faction row (1-based); 0 random
        int trapRating = 0;    // resource of its quadrant; 0 none
    };

private:
    int generate(int version, const std::string& mapName, int quadCount, int density, int seedNumber);
    // Fills the map database of mapId (the Map row exists) from the shared
    // generator, which the caller has seeded.
    void fillGalaxy(int mapId, int version, int quadCount, int density);
    void placeQuadrants(KWGMapDb& map, int version, int quadCount, int density);
    void buildRegionOrder(engine::CCArray* rows);
    bool anyClosedGateLeft(KWGMapDb& map) const;
    void nameCapitals(KWGMapDb& map);
    void markWildernessPair(KWGMapDb& map);
    void nameStoryZone(KWGMapDb& map, int factionId, int storyId, const char* zoneName, int worldType,
                       const char* worldName);
    void nameRuins(KWGMapDb& map);

    KVXCoreDb& m_core;
    KWGDataBaseDb& m_data;
    std::vector<int> m_factions;          // F: faction ids 1 to 9 of the template
    std::vector<Region> m_order;          // O: regions still to place, in order
    std::vector<Region> m_placed;         // D: placed regions in order of first placement
    std::vector<int> m_active;            // A: activated quadrant ids in order
    Region m_start, m_coreRegion, m_far;  // the fixed regions 44, 45, 46; id 0 when absent
};
