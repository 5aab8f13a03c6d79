// Fields that KVEArmorModel adds to the Armor columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(quantity, Quantity, 1)
FIELD_BOOL(usable, Usable, false)
