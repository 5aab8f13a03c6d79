// Columns of the ContactTrait table, in table order (data database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(ContactTrait)
COLUMN_INT(_id, Id)
COLUMN_TEXT(name, Name)
COLUMN_TEXT(traitDesc, TraitDesc)
COLUMN_TEXT(traitIcon, TraitIcon)
COLUMN_INT(traitGroupId, TraitGroupId)
COLUMN_INT(traitScore, TraitScore)
