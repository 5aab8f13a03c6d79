// Two texts of KVECoreGameModel that no reader fills. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_TEXT(extraTextA, ExtraTextA, "")
FIELD_TEXT(extraTextB, ExtraTextB, "")
