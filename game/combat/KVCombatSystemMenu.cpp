/*
 * Opens the menu through the screen registry, passing the delegate as caller by a cross-cast that
 * gives null for a non-node.
 */
#include "game/combat/KVCombatSystemMenu.h"

#include "engine/CCNode.h"
#include "game/map/KVScreens.h"
#include "ui/base/KVEMenuBoxDelegate.h"

bool KVCombatSystemMenu::open(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap) {
    KVScreenArgs args;
    args.regionMap = regionMap;
    args.caller = dynamic_cast<engine::CCNode*>(delegate);
    return KVScreens::open(KVScreenId::CombatSystemMenu, args);
}
