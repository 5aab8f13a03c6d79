// The fields of a ship's-log entry that every entry has: serial, turn,
// headline, kind and region. Expanded by models/RowFieldsDeclare.inc; no
// include guard on purpose.
FIELD_INT(_id, Id, 0)
FIELD_INT(gameTurn, GameTurn, 0)
FIELD_TEXT(logEntry, LogEntry, "")
FIELD_INT(entryTypeId, EntryTypeId, 0)
FIELD_INT(regionId, RegionId, 0)
