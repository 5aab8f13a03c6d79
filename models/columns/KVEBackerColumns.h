// Columns of the Backer table, in table order (data database). Expanded by the
// row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(Backer)
COLUMN_INT(_id, Id)
COLUMN_TEXT(displayName, DisplayName)
COLUMN_TEXT(accountcode, Accountcode)
COLUMN_INT(featurecode, Featurecode)
