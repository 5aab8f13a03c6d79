// Fields that KVEStashCargoModel adds to the StashCargo columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(legal, Legal, 0)
FIELD_INT(permit, Permit, 0)
FIELD_INT(jumpDistance, JumpDistance, 0)
