// A fight result's score counter raised: the save's counter of the type goes
// up by the amount and the running game checks the awards it may earn.
#pragma once

class KVRunningGame;
class KWGGameDb;

void raiseOutcomeScore(KWGGameDb* gameDb, KVRunningGame* game, int scoreType, int amount = 1);
