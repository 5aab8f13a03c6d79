// Columns of the CoreData table, in table order (core database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(CoreData)
COLUMN_INT(_id, Id)
COLUMN_INT(level, Level)
COLUMN_INT(factionId, FactionId)
COLUMN_INT(shipId, ShipId)
COLUMN_INT(turn, Turn)
COLUMN_INT(status, Status)
COLUMN_TEXT(shipName, ShipName)
