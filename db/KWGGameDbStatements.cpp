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
    // Intel records and rumors.
    case RumorZoneByZone:
        return KWG_RUMOR_ZONE_JOINED "WHERE mapZoneId = ?1 LIMIT 1;";
    case RumorZoneExpiredRandom:
        return KWG_RUMOR_ZONE_JOINED "WHERE turnEnding < ?1 ORDER BY RANDOM() LIMIT 1;";
    case RumorZoneCountByZone:
        return "SELECT COUNT(_id) FROM RumorZone WHERE mapZoneId = ?1;";
    case RumorZoneCount:
        return "SELECT COUNT(_id) FROM RumorZone;";
    case RumorPlanetByPlanet:
        return KWG_RUMOR_PLANET_JOINED "WHERE mapPlanetId = ?1 LIMIT 1;";
    case RumorPlanetExpiredRandom:
        return KWG_RUMOR_PLANET_JOINED "WHERE turnEnding < ?1 ORDER BY RANDOM() LIMIT 1;";
    case RumorPlanetCount:
        return "SELECT COUNT(_id) FROM RumorPlanet;";
    case RumorPlanetOrbitalCount:
        return "SELECT COUNT(_id) FROM RumorPlanet WHERE rumorType IN (8, 9, 10, 11, 12);";
    case RumorQuadrantByRegion:
        return KWG_RUMOR_QUADRANT_JOINED "WHERE RumorQuadrant.regionId = ?1 LIMIT 1;";
    case RumorQuadrantByType:
        return KWG_RUMOR_QUADRANT_JOINED "WHERE RumorQuadrant.rumorType = ?1 LIMIT 1;";
    case RumorQuadrantExpiredRandom:
        return KWG_RUMOR_QUADRANT_JOINED
            "WHERE RumorQuadrant.turnEnding < ?1 AND RumorQuadrant.turnEnding != -1 ORDER BY RANDOM() LIMIT 1;";
    case RumorQuadrantCount:
        return "SELECT COUNT(_id) FROM RumorQuadrant;";
    // Conflicts, logs, bookmarks and stash cargo.
    case ConflictsByFaction:
        return "SELECT * FROM GameConflict WHERE factionId = ?1 OR factionId2 = ?1;";
    case ConflictRandomByFaction:
        return "SELECT * FROM GameConflict WHERE factionId = ?1 OR factionId2 = ?1 ORDER BY RANDOM() LIMIT 1;";
    case ConflictExpiredRandom:
        return "SELECT * FROM GameConflict WHERE turnEnding <= ?1 AND turnEnding != -1 ORDER BY RANDOM() LIMIT 1;";
    case ConflictBetween:
        return "SELECT * FROM GameConflict WHERE ((factionId = ?1 AND factionId2 = ?2) OR (factionId2 = ?1 AND "
               "factionId = ?2)) ORDER BY turnStarted ASC LIMIT 1;";
    case ConflictBetweenByType:
        return "SELECT * FROM GameConflict WHERE ((factionId = ?1 AND factionId2 = ?2) OR (factionId2 = ?1 AND "
               "factionId = ?2)) AND conflictType = ?3 ORDER BY turnStarted ASC LIMIT 1;";
    case ConflictCount:
        return "SELECT COUNT(_id) FROM GameConflict;";
    case SystemLogInsert:
        return "INSERT INTO SystemLog (gameTurn, logEntry, entryTypeId, regionId, characterKnows, gameContactId) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6);";
    case BookmarkByZone:
        return "SELECT * FROM GameZoneBookmark WHERE mapZoneId = ?1 LIMIT 1;";
    case StashCargoCountByZone:
        return "SELECT COUNT(_id) FROM StashCargo WHERE mapZoneId = ?1;";
    // Score counters.
    case ScoreByType:
        return "SELECT * FROM GameScore WHERE scoreType = ?1 LIMIT 1;";
    case ScoreInsert:
        return "INSERT INTO GameScore (scoreType, scoreValue) VALUES (?1, ?2);";
    case ScoreUpdate:
        return "UPDATE GameScore SET scoreValue = ?1 WHERE scoreType = ?2;";
    // Pending combat.
    case CombatPendingById:
        return "SELECT * FROM GameCombatPending WHERE _id = ?1 LIMIT 1;";
    case CombatPendingCount:
        return "SELECT COUNT(_id) FROM GameCombatPending;";
    case CombatPendingMaxId:
        return "SELECT MAX(_id) FROM GameCombatPending;";
    case CombatCharacterSlotUpdate:
        return "UPDATE GameCombatCharacter SET slot = ?1, initScore = ?2 WHERE gameCharacterId = ?3;";
    // Timed effects.
    case CharacterEffectsRead:
        return "SELECT e.*, c.activeTurns AS activeTurns FROM data.Effect e "
               "INNER JOIN CharacterEffect c ON c.effectType = e._id WHERE c.gameCharacterId = ?1;";
    case TraitEffectsRead:
        return KWG_TRAIT_EFFECTS ";";
    case TraitEffectsKnownRead:
        return KWG_TRAIT_EFFECTS " AND gct.characterKnows = 1;";
    case ShipEffectsRead:
        return "SELECT e.*, c.activeTurns AS activeTurns FROM data.ShipEffect e "
               "INNER JOIN GameShipEffect c ON c.effectType = e._id WHERE c.gameShipId = ?1;";
    case SmallCraftEffectsRead:
        return "SELECT e.*, c.activeTurns AS activeTurns FROM data.ShipEffect e "
               "INNER JOIN GameSmallCraftEffect c ON c.effectType = e._id WHERE c.gameSmallCraftId = ?1;";
    case CharacterEffectDeleteSame:
        return "DELETE FROM CharacterEffect WHERE effectType = ?1 AND gameCharacterId = ?2;";
    case CharacterEffectInsert:
        return "INSERT INTO CharacterEffect (gameCharacterId, effectType, activeTurns) VALUES (?1, ?2, ?3);";
    case CharacterEffectsDeleteByCategory:
        return "DELETE FROM CharacterEffect WHERE gameCharacterId = ?1 AND effectType IN "
               "(SELECT _id FROM data.Effect WHERE effectType = ?2);";
    case CharacterEffectDeleteOfType:
        return "DELETE FROM CharacterEffect WHERE gameCharacterId = ?1 AND effectType = ?2;";
    case StatementCount:
        break;
    }
    return "";
}
