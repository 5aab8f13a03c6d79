// How a loss of reputation with a faction costs the captain standing: the
// reputation falls and at most one of rank, permit and edict drops a level,
// either on a heavy single loss or once the reputation turns negative. The
// faction-rank row (KVECharacterRankModel) applies it to its own columns.
#pragma once

// The columns of a faction rank row (CharacterRank) the rule reads and changes.
struct KVERankStanding {
    int factionId = 0;
    int rep = 0;
    int rank = 0;    // 0 to 21
    int permit = 0;  // 0 to 4
    int edict = 0;   // 0 to 9
};

// Lowers the standing by the loss; returns the change (rep -loss and -1 in
// the level that dropped, 0 in the others) for the same faction.
KVERankStanding applyReputationLoss(KVERankStanding& standing, int loss);
