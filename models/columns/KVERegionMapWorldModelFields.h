// Fields that KVERegionMapWorldModel adds to the RegionMapWorld columns.
// Expanded by models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(factionId, FactionId, 0)
