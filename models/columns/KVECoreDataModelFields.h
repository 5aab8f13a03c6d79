// Fields of KVECoreDataModel joined in from the captain's Games row and galaxy
// Map row by the core database's readers. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(difficult, Difficult, 0)
FIELD_TEXT(game_title, Game_title, "")
FIELD_INT(character_id, Character_id, 0)
FIELD_TEXT(game_setup1, Game_setup1, "")
FIELD_TEXT(game_setup2, Game_setup2, "")
FIELD_INT(region_id, Region_id, 0)
FIELD_TEXT(playDate, PlayDate, "")
FIELD_TEXT(name, Name, "")
FIELD_TEXT(mapSeed, MapSeed, "")
