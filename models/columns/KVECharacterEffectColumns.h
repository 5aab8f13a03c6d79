// Columns of the CharacterEffect table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(CharacterEffect)
COLUMN_INT(_id, Id)
COLUMN_INT(gameCharacterId, GameCharacterId)
COLUMN_INT(effectType, EffectType)
COLUMN_INT(activeTurns, ActiveTurns)
