#include "game/combat/KVFightScreens.h"

#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/map/KVScreens.h"

engine::CCNode* KVFightScreens::makeShipPreamble(const KVScreenArgs& args) {
    auto* delegate = dynamic_cast<KVCombatDelegate*>(args.caller);
    return delegate != nullptr && args.regionMap != nullptr
               ? KVCombatShipPreamble::create(delegate, args.regionMap, args.mode)
               : nullptr;
}

engine::CCNode* KVFightScreens::makeShipCombat(const KVScreenArgs& args) {
    auto* delegate = dynamic_cast<KVCombatDelegate*>(args.caller);
    return delegate != nullptr && args.regionMap != nullptr ? KVCombatShip::create(delegate, args.regionMap) : nullptr;
}

void KVFightScreens::install() {
    KVScreens::install(KVScreenId::ShipPreamble, makeShipPreamble);
    KVScreens::install(KVScreenId::ShipCombat, makeShipCombat);
}

void KVFightScreens::uninstall() {
    KVScreens::uninstall(KVScreenId::ShipPreamble);
    KVScreens::uninstall(KVScreenId::ShipCombat);
}
