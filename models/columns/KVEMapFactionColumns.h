// Columns of the MapFaction table, in table order (map database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(MapFaction)
COLUMN_INT(_id, Id)
COLUMN_TEXT(factionName, FactionName)
COLUMN_INT(factionType, FactionType)
