// Columns of the GameBlockContact table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(GameBlockContact)
COLUMN_INT(_id, Id)
COLUMN_INT(gameContactId, GameContactId)
COLUMN_INT(blockId, BlockId)
COLUMN_INT(turn, Turn)
