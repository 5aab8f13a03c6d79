// Columns of the SystemLog table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(SystemLog)
COLUMN_INT(_id, Id)
COLUMN_INT(gameTurn, GameTurn)
COLUMN_TEXT(logEntry, LogEntry)
COLUMN_INT(entryTypeId, EntryTypeId)
COLUMN_INT(regionId, RegionId)
COLUMN_INT(characterKnows, CharacterKnows)
COLUMN_INT(gameContactId, GameContactId)
