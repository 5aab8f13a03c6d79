// A crew fight set up on the running region map as an encounter sets one
// up, for the benchmarks and the end-to-end runs: the pending crew row and both parties in the
// save (our first members against copies of them), opened by the combat
// router as the map opens it.
#pragma once

#include <string>

class KVCombatCrew;
class KVRegionMap;

// Writes the fight's rows (pending, as a map that opens next resumes it);
// false when they could not be written.
bool writeCrewFight(KVRegionMap* map, int ours, int enemies);
// Writes the fight's rows and pushes the router; false when the rows could
// not be written.
bool startCrewFight(KVRegionMap* map, int ours, int enemies);
// The running crew combat screen once the fade into it is over; null before.
KVCombatCrew* runningCrewFight();
