// Columns of the RegionMapData table, in table order (data database). Expanded
// by the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(RegionMapData)
COLUMN_INT(_id, Id)
COLUMN_INT(height, Height)
COLUMN_INT(width, Width)
