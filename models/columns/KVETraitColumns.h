// Columns of the Trait table, in table order (data database). Expanded by the
// row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(Trait)
COLUMN_INT(_id, Id)
COLUMN_TEXT(traitName, TraitName)
COLUMN_TEXT(traitDesc, TraitDesc)
COLUMN_INT(characterEffectId, CharacterEffectId)
COLUMN_INT(traitScore, TraitScore)
COLUMN_INT(actionType, ActionType)
COLUMN_INT(resultType, ResultType)
COLUMN_INT(traitGroupId, TraitGroupId)
COLUMN_INT(traitGroupId2, TraitGroupId2)
