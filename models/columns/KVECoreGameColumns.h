// Columns of the Games table, in table order (core database). Expanded by the
// row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(Games)
COLUMN_INT(_id, Id)
COLUMN_INT_NULL(difficult, Difficult, 0)
COLUMN_TEXT(game_title, Game_title)
COLUMN_INT_NULL(character_id, Character_id, 0)
COLUMN_INT_NULL(rUsed, RUsed, 0)
COLUMN_INT_NULL(rHash, RHash, 0)
COLUMN_TEXT(game_setup1, Game_setup1)
COLUMN_TEXT(game_setup2, Game_setup2)
COLUMN_INT_NULL(region_id, Region_id, 0)
COLUMN_INT_NULL(turn, Turn, 0)
