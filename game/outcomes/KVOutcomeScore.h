// A fight result's score counter raised: the save's counter of the type goes
// up by the amount and the running game checks the awards it may earn.
#pragma once

class KVOutcomeGame;
class KWGGameDb;

void raiseOutcomeScore(KWGGameDb* gameDb, KVOutcomeGame* game, int scoreType, int amount = 1);
