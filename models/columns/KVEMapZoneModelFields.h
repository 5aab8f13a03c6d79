// Fields that KVEMapZoneModel adds to the MapZone columns: the planet and
// quadrant the callers set, and the counts the zone lists show. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(planetWorldId, PlanetWorldId, 0)
FIELD_TEXT(planetName, PlanetName, "")
FIELD_INT(quadId, QuadId, 0)
FIELD_TEXT(quadName, QuadName, "")
FIELD_INT(bookmarkTypeId, BookmarkTypeId, 0)
FIELD_INT(knownContactCount, KnownContactCount, 0)
FIELD_INT(knownMissionStepCount, KnownMissionStepCount, 0)
FIELD_INT(stashCargoCount, StashCargoCount, 0)
