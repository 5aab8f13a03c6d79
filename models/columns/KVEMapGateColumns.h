// Columns of the MapGate table, in table order (map database). Expanded by the
// row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(MapGate)
COLUMN_INT(_id, Id)
COLUMN_TEXT(name, Name)
COLUMN_INT(quadrant1_id, Quadrant1_id)
COLUMN_INT(quadrant2_id, Quadrant2_id)
COLUMN_INT(length, Length)
COLUMN_INT(danger, Danger)
COLUMN_INT(active, Active)
COLUMN_INT(quadrant1_dir, Quadrant1_dir)
COLUMN_INT(quadrant2_dir, Quadrant2_dir)
