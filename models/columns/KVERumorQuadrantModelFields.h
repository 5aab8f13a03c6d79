// Fields that KVERumorQuadrantModel adds to the RumorQuadrant columns.
// Expanded by models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_TEXT(name, Name, "")
