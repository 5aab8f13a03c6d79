// Columns of the GameCharacterTrait table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameCharacterTrait)
COLUMN_INT(_id, Id)
COLUMN_INT(gameCharacterId, GameCharacterId)
COLUMN_INT(traitId, TraitId)
COLUMN_INT(characterKnows, CharacterKnows)
COLUMN_INT(optionId, OptionId)
