// Columns of the GameKnownPlanet table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(GameKnownPlanet)
COLUMN_INT(_id, Id)
COLUMN_INT(planetId, PlanetId)
COLUMN_INT(turnCreated, TurnCreated)
