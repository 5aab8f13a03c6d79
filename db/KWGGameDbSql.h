// SQL fragments that more than one of the save database's query families
// (and its prepared statements) build on, so each is written once. Included
// by the KWGGameDb*.cpp files only.
#pragma once

// The zone view: every MapZone column with its quadrant's id and name as
// quadId and quadName. Planets belong to the quadrant of their region, so a
// zone whose planet or quadrant is missing drops out of the join. Aliases:
// mz zone, mp planet, mq quadrant.
#define KWG_ZONE_VIEW "SELECT mz.*, mq._id AS quadId, mq.name AS quadName " KWG_ZONE_JOINS

// The joins of the zone view, for the readers that select something else.
#define KWG_ZONE_JOINS                                                         \
    "FROM map.MapZone mz INNER JOIN map.MapPlanet mp ON mp._id = mz.planetId " \
    "INNER JOIN map.MapQuadrant mq ON mq.regionId = mp.regionId "

// The rumor views: each rumor with the name (and, for zones and systems, the
// quadrant) of its place. A rumor whose place is missing from the galaxy
// drops out. In the zone view `name` and `factionId` are the zone's and
// `regionId` the planet's, because a read by name takes the first column.
#define KWG_RUMOR_ZONE_JOINED                                                                  \
    "SELECT * FROM RumorZone INNER JOIN map.MapZone ON map.MapZone._id = RumorZone.mapZoneId " \
    "INNER JOIN map.MapPlanet ON map.MapZone.planetId = map.MapPlanet._id "
#define KWG_RUMOR_PLANET_JOINED                                                                              \
    "SELECT RumorPlanet.*, map.MapPlanet.name AS name, map.MapPlanet.regionId AS regionId FROM RumorPlanet " \
    "INNER JOIN map.MapPlanet ON map.MapPlanet._id = RumorPlanet.mapPlanetId "
#define KWG_RUMOR_QUADRANT_JOINED                                              \
    "SELECT RumorQuadrant.*, map.MapQuadrant.name AS name FROM RumorQuadrant " \
    "INNER JOIN map.MapQuadrant ON map.MapQuadrant.regionId = RumorQuadrant.regionId "

// The rumor type sets that the pickers and counters name.
#define KWG_RUMOR_ZONE_ECONOMIC "(1, 2, 3, 4, 6)"
#define KWG_RUMOR_ZONE_RECRUIT "(8, 9, 18, 19, 21)"
#define KWG_RUMOR_PLANET_ORBITAL "(8, 9, 10, 11, 12)"

// The permanent effects a crew member's traits grant, for the trait-effect
// statements to end with their own condition.
#define KWG_TRAIT_EFFECTS                                                                   \
    "SELECT e.* FROM data.Effect e INNER JOIN data.Trait t ON t.characterEffectId = e._id " \
    "INNER JOIN GameCharacterTrait gct ON t._id = gct.traitId WHERE gct.gameCharacterId = ?1"

// The mission step view: each step with its mission's end turn and type and
// the name of its zone, planet and quadrant (a quadrant matched by region
// id). A step whose mission or place is missing drops out.
#define KWG_MISSION_STEP_VIEW                                                                            \
    "SELECT GameMissionStep.*, GameMission.endTurn AS endTurn, GameMission.missionType AS missionType, " \
    "map.MapZone.name AS name, map.MapPlanet.name AS planetName, map.MapQuadrant.name AS quadName, "     \
    "map.MapQuadrant._id AS quadId, map.MapPlanet.worldId AS worldId FROM GameMissionStep "              \
    "INNER JOIN GameMission ON GameMission._id = GameMissionStep.missionId "                             \
    "INNER JOIN map.MapZone ON map.MapZone._id = GameMissionStep.mapZoneId "                             \
    "INNER JOIN map.MapPlanet ON map.MapPlanet._id = map.MapZone.planetId "                              \
    "INNER JOIN map.MapQuadrant ON map.MapQuadrant.regionId = map.MapPlanet.regionId"
