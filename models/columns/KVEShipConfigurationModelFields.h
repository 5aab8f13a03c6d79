// Fields of KVEShipConfigurationModel, in order. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(configId, ConfigId, -1)
FIELD_INT(challengeLevel, ChallengeLevel, 0)
FIELD_INT(componentBudget, ComponentBudget, 0)
FIELD_INT(loadoutMode, LoadoutMode, 0)
FIELD_REAL(scale1, Scale1, 1.0)
FIELD_REAL(scale2, Scale2, 1.0)
FIELD_REAL(scale3, Scale3, 1.0)
