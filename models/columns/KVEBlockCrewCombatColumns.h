// Columns of the BlockCrewCombat table, in table order (data database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(BlockCrewCombat)
COLUMN_INT(_id, Id)
COLUMN_INT(crewTypeId, CrewTypeId)
COLUMN_INT(factionId, FactionId)
COLUMN_INT(challengeLevelBonus, ChallengeLevelBonus)
COLUMN_INT(storyId, StoryId)
COLUMN_INT(preBlockId, PreBlockId)
COLUMN_INT(winBlockId, WinBlockId)
COLUMN_INT(lossBlockId, LossBlockId)
