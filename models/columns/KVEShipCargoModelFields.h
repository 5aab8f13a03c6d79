// Fields that KVEShipCargoModel adds to the ShipCargo columns: the resource's
// legal and permit values from the cargo reads, then four values the cargo,
// exchange and combat screens keep for themselves (the cargo list puts the
// base price in the first, -1 on a group header). Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(legal, Legal, 0)
FIELD_INT(permit, Permit, 0)
FIELD_INT(screenValue1, ScreenValue1, 0)
FIELD_INT(screenValue2, ScreenValue2, 0)
FIELD_INT(screenValue3, ScreenValue3, 0)
FIELD_INT(screenValue4, ScreenValue4, 0)
