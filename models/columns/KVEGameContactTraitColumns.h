// Columns of the GameContactTrait table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameContactTrait)
COLUMN_INT(_id, Id)
COLUMN_INT(gameContactId, GameContactId)
COLUMN_INT(traitId, TraitId)
COLUMN_INT(characterKnows, CharacterKnows)
