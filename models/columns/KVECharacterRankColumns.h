// Columns of the CharacterRank table, in table order (save database). Expanded
// by the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(CharacterRank)
COLUMN_INT(_id, Id)
COLUMN_INT(factionId, FactionId)
COLUMN_INT(rep, Rep)
COLUMN_INT(rank, Rank)
COLUMN_INT(permit, Permit)
COLUMN_INT(edict, Edict)
COLUMN_INT(wanted, Wanted)
