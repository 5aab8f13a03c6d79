// The small interface object through which every combat screen finds the
// fight it serves: the pending-combat row and its id, and the zone that
// hosts the fight when one does. The combat router owns it and hands the
// same object, with the row's id in the screen's arguments, to each screen it
// opens; the result screens read the host zone when they depart.
#pragma once

class KVEGameCombatPendingModel;
class KVZoneDelegate;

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
    // The zone of a screen that hosts the fight (not retained; null = none).
    virtual KVZoneDelegate* getHostZone();
    // A fight that starts another one on its way (a boarding) hands over the
    // new row: it is served before the fight's own row comes back. Nothing
    // happens without a router behind the delegate.
    virtual void serveNext(int combatId);

private:
    int combatId = -1;                                   // -1 = no row served yet
    KVEGameCombatPendingModel* combatPending = nullptr;  // retained; null = none yet
    KVZoneDelegate* hostZone = nullptr;                  // not retained; null = no host zone
};
