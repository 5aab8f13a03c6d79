// Fields that KVEShipEffectModel adds to the ShipEffect columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(activeTurns, ActiveTurns, 0)
