// Columns of the ShipTypeAiRoller table, in table order (game data). Expanded
// by the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(ShipTypeAiRoller)
COLUMN_INT(_id, Id)
COLUMN_INT(aiTypeId, AiTypeId)
COLUMN_INT(shipTypeId, ShipTypeId)
COLUMN_INT(minChallengeLevel, MinChallengeLevel)
COLUMN_INT(rollerWeight, RollerWeight)
COLUMN_INT(factionId, FactionId)
COLUMN_INT(patternTypeId, PatternTypeId)
