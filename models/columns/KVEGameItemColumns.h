// Columns of the GameItem table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameItem)
COLUMN_INT(_id, Id)
COLUMN_INT(itemId, ItemId)
COLUMN_INT(itemQty, ItemQty)
COLUMN_INT(optionId, OptionId)
COLUMN_INT(gameCharacterId, GameCharacterId)
