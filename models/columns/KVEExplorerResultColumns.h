// Fields of a card of a dealt hand, in order; an in-memory record that follows
// the row pattern (no table). Expanded by the row-model machinery
// (models/RowModel.h); no include guard on purpose.
COLUMN_INT(cardCode, CardCode)
COLUMN_TEXT(cardTitle, CardTitle)
COLUMN_INT_DEFAULTS(handSlot, HandSlot, -1, -1)
COLUMN_INT(gradeValue, GradeValue)
