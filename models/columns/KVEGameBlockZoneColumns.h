// Columns of the GameBlockZone table, in table order (save database). Expanded
// by the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameBlockZone)
COLUMN_INT(_id, Id)
COLUMN_INT(mapZoneId, MapZoneId)
COLUMN_INT(blockId, BlockId)
COLUMN_INT(turn, Turn)
