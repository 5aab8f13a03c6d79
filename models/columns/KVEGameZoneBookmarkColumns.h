// Columns of the GameZoneBookmark table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(GameZoneBookmark)
COLUMN_INT(_id, Id)
COLUMN_INT(mapZoneId, MapZoneId)
COLUMN_INT(bookmarkTypeId, BookmarkTypeId)
COLUMN_TEXT(bookmarkTitle, BookmarkTitle)
