// A ship fight set up on the running region map as an encounter sets one
// up, for the benchmarks and the end-to-end runs: a hostile twin of our ship in the save (the same
// hull, compartments and crew) and its pending row at range 3. And a ship
// met on a flight left as a careful captain leaves her.
#pragma once

class KVCombatShip;
class KVCombatShipPreamble;
class KVRegionMap;

// The twin's GameShip id.
int addTwinShip(KVRegionMap* map);
// The ship's crew under characters of their own: copies, at full health
// and spirit, of the characters it shares with our crew (a twin's crew), so
// that a fight aboard never meets the same character on both sides.
void giveOwnCharacters(KVRegionMap* map, int shipId);
// A pending ship fight against the ship, in progress; its id.
int addShipPending(KVRegionMap* map, int shipId);
// A hostile twin of our ship met as an encounter writes her: her own crew,
// of whom only her captain and three more stand against a boarding (so a
// boarding won fells her captain, and the ship fight ends in our victory),
// a trader's hold and her pending row in the encounter state. The map that
// opens next, or the combat router pushed after, resumes her. Her GameShip id.
int stageEncounterShip(KVRegionMap* map);
// Writes the fight's rows and pushes the combat router, which opens the
// fight as the map opens it.
void startShipFight(KVRegionMap* map);
// The running ship combat screen once the fade into it is over; null before.
KVCombatShip* runningShipFight();
// Leaves a ship met as a careful captain leaves her: hailed and passed where
// she lets us, fled where we can, given what she takes otherwise (a
// surrender, answered yes). False, with nothing chosen, when the preamble is
// already leaving.
bool leaveShipMet(KVCombatShipPreamble* preamble);
