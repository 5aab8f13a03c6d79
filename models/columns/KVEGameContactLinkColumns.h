// Columns of the GameContactLink table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameContactLink)
COLUMN_INT(_id, Id)
COLUMN_INT(gameContactId1, GameContactId1)
COLUMN_INT(gameContactId2, GameContactId2)
COLUMN_INT(linkTypeId, LinkTypeId)
COLUMN_INT(characterKnows, CharacterKnows)
COLUMN_INT(createdTurn, CreatedTurn)
COLUMN_INT(linkScore, LinkScore)
