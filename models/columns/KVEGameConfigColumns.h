// Columns of the GameConfig table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameConfig)
COLUMN_INT(_id, Id)
COLUMN_INT(baseDeathChance, BaseDeathChance)
COLUMN_INT(defeatMode, DefeatMode)
COLUMN_REAL(hostileIndex, HostileIndex)
COLUMN_REAL(combatScale, CombatScale)
COLUMN_REAL(crewCombatScale, CrewCombatScale)
COLUMN_INT(eventCode, EventCode)
COLUMN_INT(ext1, Ext1)
COLUMN_INT(ext2, Ext2)
COLUMN_INT(ext3, Ext3)
