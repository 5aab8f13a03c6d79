// Columns of the Template table, in table order (core database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(Template)
COLUMN_INT(_id, Id)
COLUMN_TEXT(name, Name)
COLUMN_TEXT(desc, Desc)
COLUMN_INT(priAttributes, PriAttributes)
COLUMN_INT(priSkills, PriSkills)
COLUMN_INT(priProfession, PriProfession)
COLUMN_INT(priShip, PriShip)
COLUMN_INT(priContacts, PriContacts)
COLUMN_INT(professionId, ProfessionId)
