// The small interface object through which the fight screens (the ship
// fight and its encounter, the crew fight and its selection, the mutiny)
// share the fight they serve with the combat router: the pending-combat row
// and its id, which a fight changes as it goes, and the way to hand the
// router a new row to serve first (a boarding). The router owns it and
// hands it, with the row's id in the screen's arguments, to each fight it
// opens. The result screens take only the row's id and read the row.
#pragma once

class KVEGameCombatPendingModel;

class KVCombatDelegate {
public:
    KVCombatDelegate() = default;
    KVCombatDelegate(const KVCombatDelegate&) = delete;
    KVCombatDelegate& operator=(const KVCombatDelegate&) = delete;
    virtual ~KVCombatDelegate();

    // The id of the row being served; -1 until one is.
    virtual int getCombatId();
    virtual void setCombatId(int combatId);
    // The row being served (retained; setting the same row does nothing).
    virtual KVEGameCombatPendingModel* getCombatPending();
    virtual void setCombatPending(KVEGameCombatPendingModel* pending);
    // A fight that starts another one on its way (a boarding) hands over the
    // new row: it is served before the fight's own row comes back. Nothing
    // happens without a router behind the delegate.
    virtual void serveNext(int combatId);

private:
    int combatId = -1;                                   // -1 = no row served yet
    KVEGameCombatPendingModel* combatPending = nullptr;  // retained; null = none yet
};
