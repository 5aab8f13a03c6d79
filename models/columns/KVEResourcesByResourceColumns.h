// Columns of the ResourcesByResource table, in table order (data database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(ResourcesByResource)
COLUMN_INT(_id, Id)
COLUMN_INT(popEcon, PopEcon)
COLUMN_INT(farmEcon, FarmEcon)
COLUMN_INT(mineEcon, MineEcon)
COLUMN_INT(refineEcon, RefineEcon)
COLUMN_INT(industEcon, IndustEcon)
COLUMN_INT(orbitalEcon, OrbitalEcon)
COLUMN_INT(luxEcon, LuxEcon)
COLUMN_INT(SmuggEcon, SmuggEcon)
COLUMN_INT(legal, Legal)
COLUMN_INT(permit, Permit)
