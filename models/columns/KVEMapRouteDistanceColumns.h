// Columns of the MapRouteDistance table, in table order (map database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(MapRouteDistance)
COLUMN_INT(_id, Id)
COLUMN_INT(quadrant1_id, Quadrant1_id)
COLUMN_INT(quadrant2_id, Quadrant2_id)
COLUMN_INT(faction1_id, Faction1_id)
COLUMN_INT(faction2_id, Faction2_id)
COLUMN_INT(jumpCount, JumpCount)
COLUMN_INT(jumpCost, JumpCost)
