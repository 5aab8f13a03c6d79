// Fields that KVEQuestLog2Model adds to the QuestLog2 columns. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(gameTurn, GameTurn, -1)
