/*
 * Takes the loss off the reputation, picks at most one level to drop, and records the same drop in
 * both the caller's standing and the returned change. The heavy-loss rule is asked first; the
 * negative-reputation rule only when it finds nothing.
 */
#include "models/ReputationLoss.h"

namespace {

enum class Level { None, Rank, Permit, Edict };

// A single loss heavy enough to cost a high level outright; the bar is
// lower while the remaining reputation is 100 or less.
Level levelLostToHeavyLoss(const KVERankStanding& s, int loss) {
    bool wellRegarded = s.rep > 100;
    if (s.rank >= 13 && loss > (wellRegarded ? 3 : 1)) return Level::Rank;
    if (s.permit >= 4 && loss > (wellRegarded ? 3 : 2)) return Level::Permit;
    if (s.edict >= 5 && loss > (wellRegarded ? 4 : 3)) return Level::Edict;
    return Level::None;
}

// Below zero, rank goes first. A permit needs -11 or lower, so at -5 with rank 0, permit 2 and
// edict 1 the edict drops.
Level levelLostToNegativeRep(const KVERankStanding& s) {
    if (s.rep >= 0) return Level::None;
    if (s.rank >= 1) return Level::Rank;
    if (s.rep <= -11 && s.permit >= 1) return Level::Permit;
    if (s.edict >= 1) return Level::Edict;
    return Level::None;
}

int* levelField(KVERankStanding& s, Level level) {
    switch (level) {
    case Level::Rank:
        return &s.rank;
    case Level::Permit:
        return &s.permit;
    case Level::Edict:
        return &s.edict;
    default:
        return nullptr;
    }
}

}  // namespace

KVERankStanding applyReputationLoss(KVERankStanding& standing, int loss) {
    // Must precede the level checks, which judge the remaining reputation: 102 less 3 leaves 99,
    // so rank 13 falls.
    standing.rep -= loss;
    Level lost = levelLostToHeavyLoss(standing, loss);
    if (lost == Level::None) {
        lost = levelLostToNegativeRep(standing);
    }
    KVERankStanding change;
    change.factionId = standing.factionId;
    change.rep = -loss;
    int* current = levelField(standing, lost);
    if (current != nullptr && *current > 0) {
        *current -= 1;
        *levelField(change, lost) = -1;
    }
    return change;
}
