// Fields that KVERumorPlanetModel adds to the RumorPlanet columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_TEXT(name, Name, "")
FIELD_INT(regionId, RegionId, 0)
FIELD_INT(worldId, WorldId, 0)
