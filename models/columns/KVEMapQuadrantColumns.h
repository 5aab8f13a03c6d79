// Columns of the MapQuadrant table, in table order (map database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(MapQuadrant)
COLUMN_INT(_id, Id)
COLUMN_TEXT(name, Name)
COLUMN_INT(regionId, RegionId)
COLUMN_INT(active, Active)
COLUMN_INT(factionId, FactionId)
