// Columns of the GameScore table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameScore)
COLUMN_INT(_id, Id)
COLUMN_INT(scoreType, ScoreType)
COLUMN_INT(scoreValue, ScoreValue)
