// Fields that KVEContactModel adds to the Contact columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_BOOL(isSelected, IsSelected, false)
FIELD_BOOL(isUnlocked, IsUnlocked, true)
FIELD_INT(selectionOrder, SelectionOrder, 0)
