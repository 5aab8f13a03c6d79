// Columns of the Map table, in table order (core database). Expanded by the
// row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(Map)
COLUMN_INT(_id, Id)
COLUMN_TEXT(name, Name)
COLUMN_TEXT(desc, Desc)
COLUMN_TEXT(mapSeed, MapSeed)
