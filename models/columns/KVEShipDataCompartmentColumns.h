// Columns of the ShipDataCompartment table, in table order (game data).
// Expanded by the row-model machinery (models/RowModel.h); no include guard
// on purpose.
TABLE_NAME(ShipDataCompartment)
COLUMN_INT(_id, Id)
COLUMN_INT(shipId, ShipId)
COLUMN_INT(tmxId, TmxId)
COLUMN_INT(size, Size)
COLUMN_INT(componentType, ComponentType)
COLUMN_INT(defaultComponent, DefaultComponent)
COLUMN_INT(defaultCraft, DefaultCraft)
COLUMN_INT(typeLocked, TypeLocked)
