// Columns of the Config table, in table order (data database). Expanded by the
// row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(Config)
COLUMN_INT(_id, Id)
COLUMN_INT(value, Value)
COLUMN_TEXT(groupId, GroupId)
COLUMN_TEXT(pngPath, PngPath)
COLUMN_TEXT(name, Name)
COLUMN_TEXT(name2, Name2)
COLUMN_TEXT(desc, Desc)
COLUMN_TEXT(desc2, Desc2)
