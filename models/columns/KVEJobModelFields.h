// Fields that KVEJobModel adds to the Job columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(gameCharacterId, GameCharacterId, -1)
