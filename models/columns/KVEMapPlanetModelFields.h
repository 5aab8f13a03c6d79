// Fields that KVEMapPlanetModel adds to the MapPlanet columns: the world's
// tile (filled by the readers that join RegionMapWorld) and the number of
// GameKnownPlanet rows the orbit screen counted (above 0: reached).
// Expanded by models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(tileX, TileX, 0)
FIELD_INT(tileY, TileY, 0)
FIELD_INT(knownPlanetCount, KnownPlanetCount, 0)
