// Fields that KVEGameMissionModel adds: where the mission starts (from the
// mission view), what the offer screen works out, and the summary fields of
// the by-region reader. Expanded by models/RowFieldsDeclare.inc; no include
// guard on purpose.
FIELD_TEXT(name, Name, "")
FIELD_INT(worldId, WorldId, 0)
FIELD_TEXT(planetName, PlanetName, "")
FIELD_INT(quadId, QuadId, 0)
FIELD_TEXT(quadName, QuadName, "")
FIELD_INT(routeJumps, RouteJumps, 0)
FIELD_INT(firstLegJumps, FirstLegJumps, 0)
FIELD_INT(totalPayment, TotalPayment, 0)
FIELD_INT(firstStepZoneId, FirstStepZoneId, 0)
FIELD_TEXT(displayName, DisplayName, "")
FIELD_INT(characterKnows, CharacterKnows, 0)
