/*
 * Gives the screen registry its makers for the ship fight's screens. Both makers first ask
 * routerServing() whether the caller really serves the named fight, and build a screen only on a
 * yes. install() must run before the registry can use them, and uninstall() takes both back out.
 */
#include "game/combat/KVFightScreens.h"

#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/map/KVScreens.h"
#include "models/KVEGameCombatPendingModel.h"

KVCombatDelegate* KVFightScreens::routerServing(const KVScreenArgs& args) {
    auto* delegate = dynamic_cast<KVCombatDelegate*>(args.caller);
    if (delegate == nullptr || args.regionMap == nullptr || args.id < 1) {
        return nullptr;
    }
    KVEGameCombatPendingModel* row = delegate->getCombatPending();
    // The router's current row decides: arguments naming row 7 get no screen once the router holds
    // row 8 or none, so a stale request cannot open another fight.
    return row != nullptr && row->getId() == args.id ? delegate : nullptr;
}

engine::CCNode* KVFightScreens::makeShipPreamble(const KVScreenArgs& args) {
    KVCombatDelegate* delegate = routerServing(args);
    return delegate != nullptr ? KVCombatShipPreamble::create(delegate, args.regionMap, args.mode) : nullptr;
}

engine::CCNode* KVFightScreens::makeShipCombat(const KVScreenArgs& args) {
    KVCombatDelegate* delegate = routerServing(args);
    return delegate != nullptr ? KVCombatShip::create(delegate, args.regionMap) : nullptr;
}

void KVFightScreens::install() {
    KVScreens::install(KVScreenId::ShipPreamble, makeShipPreamble);
    KVScreens::install(KVScreenId::ShipCombat, makeShipCombat);
}

void KVFightScreens::uninstall() {
    KVScreens::uninstall(KVScreenId::ShipPreamble);
    KVScreens::uninstall(KVScreenId::ShipCombat);
}
