// Fields that KVETalentModel adds to the Talent columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(gameTalentId, GameTalentId, 0)
FIELD_INT(gameCharacterId, GameCharacterId, 0)
FIELD_INT(jobLevelData, JobLevelData, 0)
FIELD_INT(talentUsedTurn, TalentUsedTurn, 0)
// How many crew members hold this talent, and whether it can be picked now;
// the list screens that show one cell per talent type fill them.
FIELD_INT(stackCount, StackCount, 0)
FIELD_BOOL(usable, Usable, false)
// A prize claim's terms, set on the victory screen and read back when the
// claim is argued: the court's fee in credits, the faction whose court hears
// it, the reputation risked with the beaten faction and the GameConflict
// that justifies it.
FIELD_INT(courtFee, CourtFee, 0)
FIELD_INT(courtFaction, CourtFaction, 0)
FIELD_INT(reputationRisk, ReputationRisk, 0)
FIELD_INT(conflictId, ConflictId, 0)
