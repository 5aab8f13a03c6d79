// The SQL of the statements KWGGameDb prepares once per open, one section
// per query family. A switch without a default: the compiler names any
// statement of the enum that has no SQL here.
#include "db/KWGGameDb.h"
#include "db/KWGGameDbSql.h"

const char* KWGGameDb::statementSql(Statement which)
{
    switch (which) {
    // Map and world.
    case MapQuadrantById:
        return "SELECT * FROM map.MapQuadrant WHERE _id = ?1 LIMIT 1;";
    case MapPlanetById:
        return "SELECT mp.*, rw.tileX AS tileX, rw.tileY AS tileY FROM map.MapPlanet mp "
               "INNER JOIN data.RegionMapWorld rw ON rw.regionId = mp.regionId AND rw.worldId = mp.worldId "
               "WHERE mp._id = ?1 LIMIT 1;";
    case MapGateByDirection:
        return "SELECT * FROM map.MapGate WHERE active = 1 AND ((quadrant1_id = ?1 AND quadrant1_dir = ?2) "
               "OR (quadrant2_id = ?3 AND quadrant2_dir = ?4)) LIMIT 1;";
    case MapZoneById:
        return KWG_ZONE_VIEW "WHERE mz._id = ?1 LIMIT 1;";
    case MapZonesByQuadrant:
        return KWG_ZONE_VIEW "WHERE mq._id = ?1;";
    case MapZoneFactionsByRegion:
        return "SELECT mz.factionId AS factionId " KWG_ZONE_JOINS "WHERE mq.regionId = ?1 GROUP BY mz.factionId;";
    case MapZoneCount:
        return "SELECT COUNT(_id) FROM map.MapZone;";
    case MapZoneCountByFactionInRegion:
        return "SELECT COUNT(mz._id) " KWG_ZONE_JOINS "WHERE mz.factionId = ?1 AND mp.regionId = ?2;";
    case MapZoneCountByPlanetType:
        return "SELECT COUNT(_id) FROM map.MapZone WHERE planetId = ?1 AND zoneType = ?2;";
    case MapFactionRandomAny:
        return "SELECT * FROM map.MapFaction WHERE _id <= 9 ORDER BY RANDOM() LIMIT 1;";
    // Zone economy and state.
    case KnownPlanetCount:
        return "SELECT COUNT(_id) FROM GameKnownPlanet WHERE planetId = ?1;";
    case StatementCount:
        break;
    }
    return "";
}
