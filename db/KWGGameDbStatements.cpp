// The SQL of the statements KWGGameDb prepares once per open, one section
// per query family. A switch without a default: the compiler names any
// statement of the enum that has no SQL here.
#include "db/KWGGameDb.h"
#include "db/KWGGameDbCrewSql.h"
#include "db/KWGGameDbSql.h"

#include <string>

#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"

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
    // Crew.
    case CrewLowSpirit:
        return KWG_MEMBER_VIEW KWG_MEMBER_FROM
            "WHERE GameCharacter.gameShipId = ?1 AND Character.spirit < ?2 ORDER BY GameCharacter.crewTypeId;";
    case CrewCountByShip:
        return "SELECT COUNT(_id) FROM GameCharacter WHERE gameShipId = ?1 AND crewTypeId = 3;";
    case CrewCountByStoryId:
        return "SELECT COUNT(_id) FROM GameCharacter WHERE storyCharacterId = ?1;";
    case ContactIdByStoryId:
        return "SELECT _id FROM GameContact WHERE storyContactId = ?1 LIMIT 1;";
    case CharacterExperienceAdd:
        return "UPDATE Character SET experience = experience + ?2 WHERE _id = ?1;";
    case CharacterHealthUpdate:
        return "UPDATE Character SET health = ?2 WHERE _id = ?1;";
    case CharacterSpiritUpdate:
        return "UPDATE Character SET spirit = ?2 WHERE _id = ?1;";
    case CharacterHealthSpiritUpdate:
        return "UPDATE Character SET health = ?2, spirit = ?3 WHERE _id = ?1;";
    case CharacterPayTurnUpdate:
        return "UPDATE GameCharacter SET payTurn = ?2 WHERE GameCharacter._id = ?1;";
    case JobInsert:
        return "INSERT INTO GameJob (gameCharacterId, jobType, jobLevel, experience) VALUES (?1, ?2, ?3, ?4);";
    case JobLevelSum:
        return "SELECT SUM(jobLevel) FROM GameJob WHERE gameCharacterId = ?1;";
    case JobSkillBonusByMember:
        return KWG_JOB_SKILL_SUMS "FROM GameJob INNER JOIN data.Job ON " KWG_JOB_JOIN
                                  "WHERE GameJob.gameCharacterId = ?1;";
    case JobSkillBonusByShip:
        return KWG_JOB_SKILL_SUMS "FROM GameJob INNER JOIN data.Job ON " KWG_JOB_JOIN
                                  "INNER JOIN GameCharacter ON GameJob.gameCharacterId = GameCharacter._id "
                                  "INNER JOIN Character ON GameCharacter.gameCharacterId = Character._id "
                                  "WHERE GameCharacter.gameShipId = ?1 AND Character.spirit > ?2;";
    case CrewTraitsByAction:
        return KWG_TRAIT_OF_SHIP "WHERE data.Trait.actionType = ?1 AND GameCharacter.gameShipId = ?2;";
    case CrewTraitInsert:
        return "INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) "
               "VALUES (?1, ?2, ?3, ?4);";
    case TalentsByMember:
        return KWG_TALENT_VIEW "WHERE GameTalent.gameCharacterId = ?1 "
                               "ORDER BY jobLevelData ASC, data.Talent.jobType ASC, data.Talent.talentName ASC;";
    case TalentsByShip:
        return KWG_TALENT_OF_SHIP "WHERE GameCharacter.gameShipId = ?1 "
                                  "ORDER BY data.Talent.jobLevel, data.Talent.talentType;";
    case TalentsUsableByAction:
        return KWG_TALENT_USABLE_ON_SHIP "ORDER BY data.Talent.jobLevel, data.Talent.talentType;";
    case TalentUsableRandom:
        return KWG_TALENT_USABLE_ON_SHIP "ORDER BY RANDOM() LIMIT 1;";
    case TalentsUsableRandomOrder:
        return KWG_TALENT_USABLE_ON_SHIP "ORDER BY RANDOM();";
    case TalentCountByTypeOnShip:
        return "SELECT COUNT(GameTalent._id) FROM GameTalent INNER JOIN GameCharacter "
               "ON GameTalent.gameCharacterId = GameCharacter._id "
               "WHERE GameTalent.talentType = ?1 AND GameCharacter.gameShipId = ?2;";
    case TalentsForJob:
        return "SELECT * FROM data.Talent WHERE jobType = ?1 AND jobLevel <= ?2;";
    case TalentsAvailable:
        return KWG_TALENT_OPEN_TO_MEMBER("AND data.Talent.jobLevel <= GameJob.jobLevel ");
    case TalentsAvailableAnyLevel:
        return KWG_TALENT_OPEN_TO_MEMBER("");
    case TalentCountByMember:
        return "SELECT COUNT(_id) FROM GameTalent WHERE gameCharacterId = ?1;";
    case TalentInsert:
        return "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, ext2, ext3) "
               "VALUES (?1, ?2, ?3, -1000, ?4, ?5, ?6);";
    case TalentUsedTurnUpdate:
        return "UPDATE GameTalent SET talentUsedTurn = ?1 WHERE _id = ?2;";
    case CharacterLevelRead:
        return "SELECT * FROM data.CharacterLevel WHERE level = ?1 AND levelType = ?2 LIMIT 1;";
    // Stash.
    case StashGears:
        return KWG_STASH_GROUPED("GameGear", "Gear", ".gearType ASC, data.Gear.level ASC");
    case StashWeapons:
        return KWG_STASH_GROUPED("GameWeapon", "Weapon", ".weaponType ASC");
    case StashArmors:
        return KWG_STASH_GROUPED("GameArmor", "Armor", ".armorType ASC");
    // Ships, new ships and crew rows.
    case MapZonesByPlanet:
        return KWG_ZONE_VIEW "WHERE mp._id = ?1;";
    case GameShipById:
        return "SELECT * FROM GameShip WHERE _id = ?1 LIMIT 1;";
    case ShipCompartmentDamageUpdate:
        return "UPDATE ShipDeckCompartment SET componentDamage = ?1 WHERE _id = ?2;";
    case ShipComponentSummary:
        return "SELECT SUM(sc.skPilot) AS skPilot, SUM(sc.skShipOps) AS skShipOps, SUM(sc.skGunnery) AS skGunnery, "
               "SUM(sc.skElectronics) AS skElectronics, SUM(sc.skNavigation) AS skNavigation, "
               "SUM(sc.skExplorer) AS skExplorer, SUM(sc.holdsCargo) AS holdsCargo, SUM(sc.holdsCrew) AS holdsCrew, "
               "SUM(sc.holdsOfficer) AS holdsOfficer, SUM(sc.jumpCost) AS jumpCost, "
               "SUM(sc.armorBonus) AS armorBonus, SUM(sc.fuelBonus) AS fuelBonus, SUM(sc.holdsGuest) AS holdsGuest, "
               "SUM(sc.holdsPrisoner) AS holdsPrisoner, SUM(sc.holdsCraft) AS holdsCraft, "
               "SUM(sc.medicalRating) AS medicalRating, SUM(sc.deflectionBonus) AS deflectionBonus, "
               "SUM(sc.mass) AS mass, SUM(sc.installValue) AS installValue, SUM(sc.signature) AS signature, "
               "MAX(sc.shipEngineId) AS shipEngineId, MAX(sc.driveMass) AS driveMass "
               "FROM ShipDeckCompartment c INNER JOIN data.ShipComponent sc ON sc._id = c.shipComponentId "
               "WHERE c.gameShipId = ?1 AND (c.componentDamage < ?2 OR sc.holdsCrew > 0);";
    case ShipComponentMassSum:
        return "SELECT SUM(sc.mass) FROM ShipDeckCompartment c "
               "INNER JOIN data.ShipComponent sc ON sc._id = c.shipComponentId WHERE c.gameShipId = ?1;";
    case ShipCargoSumByType:
        return "SELECT SUM(cargoCount) FROM ShipCargo WHERE gameShipId = ?1 AND cargoTypeId = ?2 "
               "AND cargoFactionId = ?3;";
    case ShipCargoSum:
        return "SELECT SUM(cargoCount) FROM ShipCargo WHERE gameShipId = ?1;";
    case CrewSpiritAverage:
        return "SELECT AVG(ch.spirit) FROM Character ch INNER JOIN GameCharacter gc ON gc.gameCharacterId = ch._id "
               "WHERE gc.gameShipId = ?1;";
    case CrewUnpaidCount:
        return "SELECT COUNT(_id) FROM GameCharacter WHERE gameShipId = ?1 AND payTurn < ?2 - 40;";
    case GameCharacterInsert: {
        // The columns after _id take parameters 1 to 38 in order; _id comes
        // last and repeats gameCharacterId, the first of them.
        static const std::string sql = "INSERT INTO \"GameCharacter\" (" + KVEGameCharacterModel::rowTable().columnList(1) +
                                       ", \"_id\") VALUES (" + KVEGameCharacterModel::rowTable().placeholders(1) +
                                       ", CASE WHEN ?1 > 0 THEN ?1 END);";
        return sql.c_str();
    }
    case GameShipInsert: {
        static const std::string sql = KVEGameShipModel::rowTable().insertSql(1);
        return sql.c_str();
    }
    case ShipDataCompartmentsByType:
        return "SELECT * FROM data.ShipDataCompartment WHERE shipId = ?1 ORDER BY _id;";
    case ShipDeckCompartmentInsert: {
        static const std::string sql = KVEShipDeckCompartmentModel::rowTable().insertSql(1);
        return sql.c_str();
    }
    // Missions and new contacts.
    case MissionStepCountByZone:
        return "SELECT COUNT(_id) FROM GameMissionStep WHERE mapZoneId = ?1 AND characterKnows = 2;";
    case MissionStepsAll:
        return KWG_MISSION_STEP_VIEW ";";
    case GameContactInsert:
        return "INSERT INTO GameContact (contactId, createdTurn, factionId, faceId, displayName, influenceScore, "
               "influenceScoreMax, mapZoneId, contactRep, characterKnows, characterWanted, contactUsedTurn, "
               "missionGoalId, missionGoalType, storyContactId, isStarred) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, 0);";
    // Small craft.
    case SmallCraftInsert:
        return "INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, craftLaunched, craftDamage, "
               "actionPoints, gameShipId, gameCharacterId, combatRange, craftMaintenance, craftZoneId) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10);";
    case StatementCount:
        break;
    }
    return "";
}
