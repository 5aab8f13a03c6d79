// Columns of the Gear table, in table order (data database). Expanded by the
// row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(Gear)
COLUMN_INT(_id, Id)
COLUMN_INT(level, Level)
COLUMN_INT(gearType, GearType)
COLUMN_INT(effectId, EffectId)
COLUMN_INT(cost, Cost)
COLUMN_INT(factionId, FactionId)
COLUMN_INT(groupId, GroupId)
COLUMN_TEXT(pngPath, PngPath)
COLUMN_TEXT(gearName, GearName)
