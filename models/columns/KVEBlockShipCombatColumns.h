// Columns of the BlockShipCombat table, in table order (data database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(BlockShipCombat)
COLUMN_INT(_id, Id)
COLUMN_INT(shipAiType, ShipAiType)
COLUMN_INT(factionId, FactionId)
COLUMN_INT(challengeLevelBonus, ChallengeLevelBonus)
COLUMN_INT(preBlockId, PreBlockId)
COLUMN_INT(winBlockId, WinBlockId)
COLUMN_INT(lossBlockId, LossBlockId)
COLUMN_INT(drawBlockId, DrawBlockId)
COLUMN_INT(storyId, StoryId)
COLUMN_INT(immediateCombat, ImmediateCombat)
COLUMN_INT(captainGender, CaptainGender)
COLUMN_TEXT(shipName, ShipName)
COLUMN_TEXT(captainName, CaptainName)
