// What the records of a fight's end work on: the save, the game data, the
// fight's row and the running game. None of it is owned.
#pragma once

class KVEGameCombatPendingModel;
class KVOutcomeGame;
class KVXGameDataModel;
class KWGGameDb;

struct KVFightEndSetup {
    KWGGameDb* gameDb = nullptr;
    KVXGameDataModel* gameData = nullptr;
    KVEGameCombatPendingModel* pending = nullptr;  // the fight's row
    KVOutcomeGame* game = nullptr;
};
