// Columns of the ShipDeckCompartment table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include
// guard on purpose.
TABLE_NAME(ShipDeckCompartment)
COLUMN_INT(_id, Id)
COLUMN_INT(gameShipId, GameShipId)
COLUMN_INT(tmxObjectId, TmxObjectId)
COLUMN_INT(shipComponentId, ShipComponentId)
COLUMN_INT(componentDamage, ComponentDamage)
COLUMN_INT(typeLocked, TypeLocked)
