// The GameConfig columns (all but _id) that KVXGameDataModel holds after the
// GameData columns, in GameConfig's column order. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(baseDeathChance, BaseDeathChance, 0)
FIELD_INT(defeatMode, DefeatMode, 0)
FIELD_REAL(hostileIndex, HostileIndex, 0.0)
FIELD_REAL(combatScale, CombatScale, 0.0)
FIELD_REAL(crewCombatScale, CrewCombatScale, 0.0)
FIELD_INT(eventCode, EventCode, 0)
FIELD_INT(ext1, Ext1, 0)
FIELD_INT(ext2, Ext2, 0)
FIELD_INT(ext3, Ext3, 0)
