// Columns of the LibraryPage table, in table order (data database). Expanded
// by the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(LibraryPage)
COLUMN_INT(_id, Id)
COLUMN_INT(type, Type)
COLUMN_INT(level, Level)
COLUMN_INT(tech, Tech)
COLUMN_INT(indent, Indent)
COLUMN_INT(ref1, Ref1)
COLUMN_INT(ref2, Ref2)
COLUMN_TEXT(pngPath, PngPath)
COLUMN_TEXT(description, Description)
COLUMN_TEXT(description2, Description2)
COLUMN_TEXT(name, Name)
