// Fields that KVEShipTypeModel adds to the ShipType columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_BOOL(unlocked, Unlocked, false)
