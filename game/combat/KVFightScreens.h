// The ship fight's two screens as the screen registry makes them for the
// combat router: the encounter before any shot and the fight itself, each
// for the row the router hands out (args.id) and working through the
// router's combat delegate (args.caller). The app installs these makers, and
// so do the tests that push the router, so a fight opens one way.
#pragma once

#include "game/map/KVScreenArgs.h"

namespace engine {
class CCNode;
}  // namespace engine

class KVCombatDelegate;

class KVFightScreens {
public:
    // The router's combat delegate (args.caller) when it serves the row the
    // arguments name (args.id), for a fight screen made for that row; null
    // for any other caller or row, so that no screen is made for a fight
    // its opener did not name.
    static KVCombatDelegate* routerServing(const KVScreenArgs& args);
    // The encounter preamble (KVScreenId::ShipPreamble); null without the
    // router or a running map.
    static engine::CCNode* makeShipPreamble(const KVScreenArgs& args);
    // The ship combat screen (KVScreenId::ShipCombat); null as above.
    static engine::CCNode* makeShipCombat(const KVScreenArgs& args);
    // Installs both makers, their screens pushed with a fade.
    static void install();
    static void uninstall();
};
