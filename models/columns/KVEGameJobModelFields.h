// Fields that KVEGameJobModel adds to the GameJob columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_TEXT(jobName, JobName, "")
