// Columns of the QuestLog2 table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(QuestLog2)
COLUMN_INT(_id, Id)
COLUMN_INT(preState, PreState)
COLUMN_INT(storyTypeId, StoryTypeId)
COLUMN_INT(storyId, StoryId)
COLUMN_TEXT(title, Title)
COLUMN_TEXT(desc, Desc)
