/*
 * Gives the three shared limits their storage and starting values.
 */
#include "rules/GameConfigLimits.h"

int64_t maxCrewLevel = 0;
int64_t maxJobRank = 0;
int64_t maxOfficerJobs = 3;
