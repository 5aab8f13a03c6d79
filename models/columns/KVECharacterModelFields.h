// The Character column facingDir, which the base save-database readers and
// writers leave alone. Expanded by models/RowFieldsDeclare.inc; no include
// guard on purpose.
FIELD_INT(facingDir, FacingDir, 0)
