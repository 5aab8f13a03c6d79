// Columns of the MapResourceQuadrant table, in table order (map database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(MapResourceQuadrant)
COLUMN_INT(_id, Id)
COLUMN_INT(quadrantId, QuadrantId)
COLUMN_INT(resourceId, ResourceId)
