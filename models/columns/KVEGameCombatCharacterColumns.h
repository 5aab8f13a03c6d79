// Columns of the GameCombatCharacter table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include
// guard on purpose.
TABLE_NAME(GameCombatCharacter)
COLUMN_INT(_id, Id)
COLUMN_INT(gameCombatPendingId, GameCombatPendingId)
COLUMN_INT(combatType, CombatType)
COLUMN_INT(gameCharacterId, GameCharacterId)
COLUMN_INT(slot, Slot)
COLUMN_INT(characterPlayerId, CharacterPlayerId)
COLUMN_INT(fromCombatShipId, FromCombatShipId)
COLUMN_INT(initScore, InitScore)
