// The system menu of the combat screens (Continue and Quit to Menu), which
// the app shell makes: the shell installs its maker once at start-up, and
// the preamble and the ship combat screen open it on their back key in place
// of themselves. Continue pops back to the router, which serves the still
// open fight again.
#pragma once

namespace engine {
class CCNode;
}  // namespace engine

class KVEMenuBoxDelegate;
class KVRegionMap;

class KVCombatSystemMenu {
public:
    // Makes the menu layer; null when it cannot.
    using Maker = engine::CCNode* (*)(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);

    static void install(Maker maker);
    // Replaces the running scene by the menu; false when no menu is made.
    static bool open(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);
};
