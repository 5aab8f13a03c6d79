// Fields that KVEGameMissionStepModel adds: the mission's deadline and type
// and where the step takes place, all from the step view. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(endTurn, EndTurn, 0)
FIELD_INT(missionType, MissionType, 0)
FIELD_TEXT(name, Name, "")
FIELD_INT(worldId, WorldId, 0)
FIELD_TEXT(planetName, PlanetName, "")
FIELD_INT(quadId, QuadId, 0)
FIELD_TEXT(quadName, QuadName, "")
