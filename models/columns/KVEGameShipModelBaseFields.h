// The GameShip column added by the version-4 upgrade, which no query reads or
// writes, so it stays 0 in every row object. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(shipMaintenance, ShipMaintenance, 0)
