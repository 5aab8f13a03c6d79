// What a captain's save must hold before the game plays it or lists it as
// playable: a schema version that fits its tables (a version set back by hand
// makes the upgrade fail on tables it already raised), the game's main row,
// an active ship, the captain's crew row with its record, and numbers within
// the ranges the game's arithmetic takes
// (a level or a turn near the top of an int overflows the first sum made of
// it). The save databases read the facts; this answers whether they hold.
#pragma once

#include <cstdint>
#include <string>

class KVESaveSoundness {
public:
    // The ranges a sound save keeps to: crew levels go to 30 and a long
    // game lasts some tens of thousands of turns.
    static constexpr int64_t kHighestLevel = 1000;
    static constexpr int64_t kHighestTurn = 100000000;

    struct Facts {
        int64_t version = 0;            // the schema version stamped in the save
        bool versionFitsTables = true;  // a version a game wrote, with its tables
        bool hasGameData = false;       // GameData row 1 with its GameConfig row
        bool hasActiveShip = false;
        bool hasCaptain = false;  // the captain's crew row with its record
        int64_t turn = 0;         // GameData's turn
        int64_t lowestLevel = 1;  // over every crew record
        int64_t highestLevel = 1;
    };

    // What the save lacks or holds out of range, as a clause for the log
    // ("it holds no active ship"); empty when the save can be played.
    static std::string contradiction(const Facts& facts);
};
