// Fields that KVEGameCharacterTraitModel adds to the GameCharacterTrait columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_TEXT(traitName, TraitName, "")
FIELD_TEXT(traitDesc, TraitDesc, "")
FIELD_INT(characterEffectId, CharacterEffectId, 0)
FIELD_INT(traitScore, TraitScore, 0)
FIELD_INT(actionType, ActionType, 0)
FIELD_INT(traitGroupId, TraitGroupId, 0)
FIELD_INT(traitGroupId2, TraitGroupId2, 0)
