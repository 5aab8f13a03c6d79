// Columns of the CharacterAward table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(CharacterAward)
COLUMN_INT(_id, Id)
COLUMN_INT(award_type_id, Award_type_id)
COLUMN_INT(turnCreated, TurnCreated)
