// A conflict between two factions with the small rules the era events, the
// mission builder and the conflict screens ask of it: which side opposes a
// faction, whether a faction takes part, and scoring for one side.
#pragma once

#include "models/KVEGameConflictModelBase.h"

class KVEGameConflictModel : public KVEGameConflictModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameConflictModel* create();
    ~KVEGameConflictModel() override;

    // Queries: the other side of faction f (0 when f takes no part), and
    // whether f is one of the two sides.
    int opponentOf(int faction) const;
    bool involvesFaction(int faction) const;

    // Changes: the two sides, and points for one side (the first side wins a
    // tie when both sides are the same faction; nothing when f takes no part).
    void setFactions(int factionA, int factionB);
    void addScore(int faction, int points);
};
