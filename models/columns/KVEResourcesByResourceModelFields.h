// Fields that KVEResourcesByResourceModel adds to the ResourcesByResource
// columns. Expanded by models/RowFieldsDeclare.inc; no include guard on
// purpose.
FIELD_REAL(econWeight, EconWeight, 0.0)
FIELD_INT(extraValue1, ExtraValue1, 0)
FIELD_INT(extraValue2, ExtraValue2, 0)
