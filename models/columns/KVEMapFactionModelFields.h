// Fields that KVEMapFactionModel adds to the MapFaction columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(quadrantCount, QuadrantCount, 0)
FIELD_INT(planetCount, PlanetCount, 0)
FIELD_INT(zoneCount, ZoneCount, 0)
