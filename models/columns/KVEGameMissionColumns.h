// Columns of the GameMission table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameMission)
COLUMN_INT(_id, Id)
COLUMN_INT(contactId, ContactId)
COLUMN_INT(factionId, FactionId)
COLUMN_INT(createdTurn, CreatedTurn)
COLUMN_INT(endTurn, EndTurn)
COLUMN_INT(mapZoneStartId, MapZoneStartId)
COLUMN_INT(missionType, MissionType)
// An offer not yet decided reads as accepted (0) when NULL.
COLUMN_INT_NULL(acceptState, AcceptState, 0)
COLUMN_INT(gameConflictId, GameConflictId)
COLUMN_TEXT(missionTitle, MissionTitle)
COLUMN_TEXT(missionDesc, MissionDesc)
COLUMN_INT(requiresEdict, RequiresEdict)
COLUMN_INT(requiresRank, RequiresRank)
COLUMN_INT(requiresGuest, RequiresGuest)
COLUMN_INT(requiresPrisoner, RequiresPrisoner)
COLUMN_INT(requiresPackage, RequiresPackage)
COLUMN_INT(rumorId, RumorId)
COLUMN_INT(rumorType, RumorType)
COLUMN_INT(medicalRequired, MedicalRequired)
// The captain's rank with the contact's faction when the offer was made,
// which its payments' rank bonus was taken from; -1 when not known (a save
// older than the column, or no bonus).
COLUMN_INT_DEFAULTS(offerRank, OfferRank, -1, -1)
