// Columns of the Option table, in table order (core database). Expanded by the
// row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(Option)
COLUMN_INT_DEFAULTS(_id, Id, -1, -1)
COLUMN_INT(optionKey, OptionKey)
COLUMN_INT(optionValue, OptionValue)
COLUMN_INT(optionGroup, OptionGroup)
