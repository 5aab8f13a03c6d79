// Columns of the GameShipEffect table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include
// guard on purpose.
TABLE_NAME(GameShipEffect)
COLUMN_INT(_id, Id)
COLUMN_INT(gameShipId, GameShipId)
COLUMN_INT(effectType, EffectType)
COLUMN_INT(activeTurns, ActiveTurns)
COLUMN_INT(ext1, Ext1)
COLUMN_INT(ext2, Ext2)
COLUMN_INT(ext3, Ext3)
