// Columns of the GameMissionSegment table, in table order (save database). Expanded by
// the row-model machinery (models/RowModel.h); no include guard on purpose.
TABLE_NAME(GameMissionSegment)
COLUMN_INT(_id, Id)
COLUMN_INT(missionId, MissionId)
COLUMN_INT(counter, Counter)
COLUMN_INT(counterMax, CounterMax)
COLUMN_INT(segmentTypeId, SegmentTypeId)
COLUMN_TEXT(segmentTitle, SegmentTitle)
COLUMN_TEXT(segmentDesc, SegmentDesc)
