// Fields that the quadrant map and the star atlas fill on a
// KVEMapQuadrantModel: its cell, its known rumor and its traded resource.
// Expanded by models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(tileX, TileX, -1)
FIELD_INT(tileY, TileY, -1)
FIELD_INT(rumorType, RumorType, 0)
FIELD_TEXT(rumorName, RumorName, "")
FIELD_INT(resourceQuadrantId, ResourceQuadrantId, 0)
FIELD_TEXT(resourceName, ResourceName, "")
