// Columns of the GamePathStep table, in table order (save database). Expanded
// by the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GamePathStep)
COLUMN_INT(_id, Id)
COLUMN_INT(quadrantId, QuadrantId)
COLUMN_INT(worldId, WorldId)
