// What the records of a fight's end work on: the save, the game data, the
// fight's row and the running game. None of it is owned.
#pragma once

#include "db/KVGameContext.h"

class KVEGameCombatPendingModel;
class KVRunningGame;

struct KVFightEndSetup {
    KVGameContext context;
    KVEGameCombatPendingModel* pending = nullptr;  // the fight's row
    KVRunningGame* game = nullptr;
};
