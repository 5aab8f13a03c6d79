// Fields that KVEMapGateModel adds to the MapGate columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(tileX, TileX, -1)
FIELD_INT(tileY, TileY, -1)
