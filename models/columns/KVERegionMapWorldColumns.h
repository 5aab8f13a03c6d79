// Columns of the RegionMapWorld table, in table order (data database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(RegionMapWorld)
COLUMN_INT(_id, Id)
COLUMN_INT(regionId, RegionId)
COLUMN_INT(worldId, WorldId)
COLUMN_INT(tileX, TileX)
COLUMN_INT(tileY, TileY)
