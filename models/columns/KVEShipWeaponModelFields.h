// Fields that KVEShipWeaponModel adds to the ShipWeapon columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_BOOL(fired, Fired, false)
FIELD_INT(componentDamage, ComponentDamage, 0)
FIELD_INT(sortRange, SortRange, 0)
