// Columns of the GameTalent table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameTalent)
COLUMN_INT(_id, Id)
COLUMN_INT(gameCharacterId, GameCharacterId)
COLUMN_INT(talentType, TalentType)
COLUMN_INT(talentLevel, TalentLevel)
COLUMN_INT(talentUsedTurn, TalentUsedTurn)
COLUMN_INT(ext1, Ext1)
COLUMN_INT(ext2, Ext2)
COLUMN_INT(ext3, Ext3)
