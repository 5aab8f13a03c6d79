// Columns of the ShipCargo table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include
// guard on purpose.
TABLE_NAME(ShipCargo)
COLUMN_INT(_id, Id)
COLUMN_INT(gameShipId, GameShipId)
COLUMN_INT(cargoTypeId, CargoTypeId)
COLUMN_INT(cargoFactionId, CargoFactionId)
COLUMN_INT(cargoCount, CargoCount)
COLUMN_INT(cargoCost, CargoCost)
