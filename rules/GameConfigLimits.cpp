#include "rules/GameConfigLimits.h"

int64_t maxCrewLevel = 0;
int64_t maxJobRank = 0;
int64_t maxOfficerJobs = 3;

int64_t hatCount = 0;
int64_t glassesCount = 0;
int64_t armbandCount = 0;
int64_t gloveCount = 0;
