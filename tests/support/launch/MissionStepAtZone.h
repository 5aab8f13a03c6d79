// An accepted mission whose current step waits at a zone, written straight
// into a running save: what a contact's accepted offer leaves behind, for
// the runs and benchmarks that open the mission run from a hub.
#pragma once

class KWGGameDb;

// The step's id. The mission lapses at endTurn (lists show it before then).
int addMissionStepAtZone(KWGGameDb* gameDb, int zoneId, int endTurn = 9999);
