// The approach a player takes first on a mission run's screen, for the runs
// that carry a mission's step out.
#pragma once

class KVZoneMissionRun;

// The row of the first plain approach the run offers (an order of the step,
// not a talent's, and not greyed out); -1 when none.
int firstPlainApproach(KVZoneMissionRun* run);
// The row of the first approach the run offers that carries the step on (a
// plain order or a skill's, not a talent's, nor "Try Again Later"); -1 when
// none.
int firstOfferedApproach(KVZoneMissionRun* run);
