// What a won ship fight writes beside its orders, apart from the victory
// screen: a win block's say over the beaten ship's fate and how the fight
// is told to have ended, the victory counters, and the marks on the fight's
// row that tell a continued screen which of its orders were given. No engine
// or UI header: it runs on a launched game without a stage. The screen
// decides whether the win block may play and commits the game after.
#pragma once

#include "game/outcomes/KVFightEndSetup.h"

class KVEBlock2Model;
struct KVVictoryTally;

class KVVictoryRecords {
public:
    explicit KVVictoryRecords(const KVFightEndSetup& setup) : setup(setup) {}

    // A win block that plays (its preconditions met) sets the row's outcome
    // and end reason by its post codes; one block also counts a score.
    void applyWinBlock(KVEBlock2Model* block);
    // Every victory is counted, and one over the xeno again.
    void countVictory(bool overXeno);
    // A score of a type raised by one, and the awards it earns.
    void countScore(int scoreType);

    // The order marks the row holds, read into the tally.
    void readMarks(KVVictoryTally& tally) const;
    // The row's mark for the tally's orders.
    static int orderMark(const KVVictoryTally& tally);
    // Stores the tally's mark on the row.
    void storeMark(const KVVictoryTally& tally);

private:
    KVFightEndSetup setup;
};
