// Columns of the RegionMapGate table, in table order (data database). Expanded
// by the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(RegionMapGate)
COLUMN_INT(_id, Id)
COLUMN_INT(regionId, RegionId)
COLUMN_INT(gateId, GateId)
COLUMN_INT(tileX, TileX)
COLUMN_INT(tileY, TileY)
