/*
 * Answers questions about the two sides and adds points to one of them. The first side is compared
 * before the second, which decides the result when both hold the same faction.
 */
#include "models/KVEGameConflictModel.h"

KVEGameConflictModel* KVEGameConflictModel::create() {
    return createRow<KVEGameConflictModel>();
}

KVEGameConflictModel::~KVEGameConflictModel() = default;

int KVEGameConflictModel::opponentOf(int faction) const {
    // With the same faction on both sides, this returns that faction itself, not 0.
    if (getFactionId() == faction) {
        return getFactionId2();
    }
    if (getFactionId2() == faction) {
        return getFactionId();
    }
    return 0;
}

bool KVEGameConflictModel::involvesFaction(int faction) const {
    return getFactionId() == faction || getFactionId2() == faction;
}

void KVEGameConflictModel::setFactions(int factionA, int factionB) {
    setFactionId(factionA);
    setFactionId2(factionB);
}

void KVEGameConflictModel::addScore(int faction, int points) {
    if (getFactionId() == faction) {
        setFactionScore(getFactionScore() + points);
    } else if (getFactionId2() == faction) {
        setFactionScore2(getFactionScore2() + points);
    }
}
