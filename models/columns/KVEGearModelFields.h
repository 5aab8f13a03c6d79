// Fields that KVEGearModel adds to the Gear columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(quantity, Quantity, 1)
FIELD_BOOL(usable, Usable, false)
