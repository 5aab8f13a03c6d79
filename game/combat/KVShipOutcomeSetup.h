// What the rules of a ship fight's ending share: the save, the game data,
// the fight's row, our standing with the other ship's faction, the running
// game and where the rows are reported. None of it is owned. No engine or
// UI header, so the rules built on it run without a stage.
#pragma once

#include "db/KVGameContext.h"

class KVECharacterRankModel;
class KVEGameCombatPendingModel;
class KVOutcomeReports;
class KVRunningGame;

struct KVShipOutcomeSetup {
    KVGameContext context;
    KVEGameCombatPendingModel* pending = nullptr;  // the fight's row
    KVECharacterRankModel* enemyRank = nullptr;    // our standing with the other ship's faction
    int enemyFactionId = 0;                        // the other ship's faction
    KVRunningGame* game = nullptr;
    KVOutcomeReports* reports = nullptr;
};
