// Fields that KVERumorZoneModel adds to the RumorZone columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_TEXT(name, Name, "")
FIELD_INT(regionId, RegionId, 0)
FIELD_INT(worldId, WorldId, 0)
FIELD_INT(factionId, FactionId, 0)
