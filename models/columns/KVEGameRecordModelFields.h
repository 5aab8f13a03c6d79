// Fields that KVEGameRecordModel adds to the GameRecord columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_TEXT(recordDesc, RecordDesc, "")
