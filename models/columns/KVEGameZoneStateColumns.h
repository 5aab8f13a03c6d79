// Columns of the GameZoneState table, in table order (save database). Expanded
// by the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameZoneState)
COLUMN_INT(_id, Id)
COLUMN_INT(mapZoneId, MapZoneId)
COLUMN_INT(createdTurn, CreatedTurn)
COLUMN_INT(zoneSpice, ZoneSpice)
COLUMN_INT(zoneRecruits, ZoneRecruits)
COLUMN_INT(zoneDoctor, ZoneDoctor)
COLUMN_INT(explorerRuns, ExplorerRuns)
