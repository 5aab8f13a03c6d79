// Columns of the GameBlockPlanet table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(GameBlockPlanet)
COLUMN_INT(_id, Id)
COLUMN_INT(mapPlanetId, MapPlanetId)
COLUMN_INT(blockId, BlockId)
COLUMN_INT(turn, Turn)
