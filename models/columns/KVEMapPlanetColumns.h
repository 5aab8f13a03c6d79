// Columns of the MapPlanet table, in table order (map database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(MapPlanet)
COLUMN_INT(_id, Id)
COLUMN_INT(regionId, RegionId)
COLUMN_INT(worldId, WorldId)
COLUMN_TEXT(name, Name)
COLUMN_INT(type, Type)
COLUMN_INT(size, Size)
COLUMN_INT(atmosphere, Atmosphere)
COLUMN_INT(danger, Danger)
COLUMN_INT(factionId, FactionId)
