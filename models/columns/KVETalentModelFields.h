// Fields that KVETalentModel adds to the Talent columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(gameTalentId, GameTalentId, 0)
FIELD_INT(gameCharacterId, GameCharacterId, 0)
FIELD_INT(jobLevelData, JobLevelData, 0)
FIELD_INT(talentUsedTurn, TalentUsedTurn, 0)
