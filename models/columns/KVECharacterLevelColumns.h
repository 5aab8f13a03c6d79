// Columns of the CharacterLevel table, in table order (data database).
// Expanded by the row-model machinery (models/RowModel.h); no include guard on
// purpose.
TABLE_NAME(CharacterLevel)
COLUMN_INT(_id, Id)
COLUMN_INT(xp, Xp)
COLUMN_INT(level, Level)
COLUMN_INT(skill, Skill)
COLUMN_INT(job, Job)
COLUMN_INT(talent, Talent)
COLUMN_INT(levelType, LevelType)
