// Columns of the RumorPlanet table, in table order (save database). Expanded
// by the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(RumorPlanet)
COLUMN_INT(_id, Id)
COLUMN_INT(mapPlanetId, MapPlanetId)
COLUMN_INT(rumorType, RumorType)
COLUMN_INT(turnStarted, TurnStarted)
COLUMN_INT(turnEnding, TurnEnding)
COLUMN_INT(characterKnows, CharacterKnows)
COLUMN_INT(characterIgnored, CharacterIgnored)
COLUMN_INT(gameContactId, GameContactId)
