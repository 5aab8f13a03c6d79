// Columns of the GameBlock table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameBlock)
COLUMN_INT(_id, Id)
COLUMN_INT(regionId, RegionId)
COLUMN_INT(blockId, BlockId)
COLUMN_INT(turn, Turn)
