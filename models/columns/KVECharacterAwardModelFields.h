// Fields that KVECharacterAwardModel adds to the CharacterAward columns: the
// earned unlock that goes with the award type, filled by the awards list.
// Expanded by models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(unlockState, UnlockState, -1)
FIELD_BOOL(isUnlocked, IsUnlocked, false)
