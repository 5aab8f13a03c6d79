// Columns of the Unlock2 table, in table order (core database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(Unlock2)
COLUMN_INT(_id, Id)
COLUMN_INT(lockId, LockId)
COLUMN_INT(gameId, GameId)
COLUMN_TEXT(date, Date)
COLUMN_INT(unlockTypeId, UnlockTypeId)
