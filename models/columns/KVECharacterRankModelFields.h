// Fields that KVECharacterRankModel adds to the CharacterRank columns.
// Expanded by models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_TEXT(factionName, FactionName, "")
FIELD_INT(factionType, FactionType, 0)
