// Fields that KVEJobModel adds to the Job columns (memberCount: how many
// members a summed row counts). Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(gameCharacterId, GameCharacterId, -1)
FIELD_INT(memberCount, MemberCount, 0)
