// Columns of the CaptainsLog table, in table order (save database). Expanded
// by the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(CaptainsLog)
COLUMN_INT(_id, Id)
COLUMN_INT(gameTurn, GameTurn)
COLUMN_TEXT(logEntry, LogEntry)
COLUMN_INT(entryTypeId, EntryTypeId)
COLUMN_INT(regionId, RegionId)
