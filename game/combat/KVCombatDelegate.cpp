/*
 * Keeps one reference to the row being served, and its id as a separate value: setting one does
 * not update the other.
 */
#include "game/combat/KVCombatDelegate.h"

#include "models/KVEGameCombatPendingModel.h"

KVCombatDelegate::~KVCombatDelegate() {
    if (combatPending != nullptr) {
        combatPending->release();
    }
}

int KVCombatDelegate::getCombatId() {
    return combatId;
}

void KVCombatDelegate::setCombatId(int id) {
    combatId = id;
}

KVEGameCombatPendingModel* KVCombatDelegate::getCombatPending() {
    return combatPending;
}

void KVCombatDelegate::setCombatPending(KVEGameCombatPendingModel* pending) {
    if (pending == combatPending) {
        return;
    }
    // Retaining before releasing keeps the new row alive even if the old one held its last
    // reference.
    if (pending != nullptr) {
        pending->retain();
    }
    if (combatPending != nullptr) {
        combatPending->release();
    }
    combatPending = pending;
}

void KVCombatDelegate::serveNext(int /*combatId*/) {}
