// Fields that KVEUnlock2Model adds to the Unlock2 columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_BOOL(unlocked, Unlocked, false)
