// Columns of the QuestState table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(QuestState)
COLUMN_INT(_id, Id)
COLUMN_INT(stateType, StateType)
