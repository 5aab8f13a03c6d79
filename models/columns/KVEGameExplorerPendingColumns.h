// Columns of the GameExplorerPending table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(GameExplorerPending)
COLUMN_INT(_id, Id)
COLUMN_INT(mapZoneId, MapZoneId)
COLUMN_INT(pendingType, PendingType)
COLUMN_INT(turnExpires, TurnExpires)
COLUMN_INT(slot1Id, Slot1Id)
COLUMN_INT(slot2Id, Slot2Id)
COLUMN_INT(slot3Id, Slot3Id)
COLUMN_INT(slot4Id, Slot4Id)
COLUMN_INT(slot5Id, Slot5Id)
