// Columns of the GameRecord table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameRecord)
COLUMN_INT(_id, Id)
COLUMN_INT(factionId, FactionId)
COLUMN_INT(planetId, PlanetId)
COLUMN_INT(conflictId, ConflictId)
COLUMN_INT(recordCount, RecordCount)
COLUMN_INT(turnCreated, TurnCreated)
