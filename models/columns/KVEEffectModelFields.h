// Fields that KVEEffectModel adds to the Effect columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_BOOL(canBlock, CanBlock, false)
FIELD_INT(activeTurns, ActiveTurns, 0)
