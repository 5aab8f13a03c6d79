// Columns of the GameJob table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameJob)
COLUMN_INT(_id, Id)
COLUMN_INT(gameCharacterId, GameCharacterId)
COLUMN_INT(jobType, JobType)
COLUMN_INT(jobLevel, JobLevel)
COLUMN_INT(experience, Experience)
