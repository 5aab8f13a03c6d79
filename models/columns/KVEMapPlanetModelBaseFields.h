// The planet row's tenth field: the map schema's planetStoryId, which no
// reader or writer fills, so it stays 0. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(planetStoryId, PlanetStoryId, 0)
