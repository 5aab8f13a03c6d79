// Columns of the GameMissionItem table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameMissionItem)
COLUMN_INT(_id, Id)
COLUMN_INT(missionId, MissionId)
COLUMN_INT(itemType, ItemType)
COLUMN_TEXT(itemName, ItemName)
COLUMN_TEXT(itemDesc, ItemDesc)
COLUMN_INT(legal, Legal)
COLUMN_INT(permit, Permit)
COLUMN_INT(factionId, FactionId)
COLUMN_INT(againstFactionId, AgainstFactionId)
