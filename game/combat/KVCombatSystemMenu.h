// The system menu of the combat screens (Continue and Quit to Menu), which
// the app shell makes: the shell installs its maker in the screen registry
// (KVScreenId::CombatSystemMenu, the asking screen as caller and menu
// delegate), and the preamble and the ship combat screen open it on their
// back key in place of themselves. Continue pops back to the router, which
// serves the still open fight again.
#pragma once

class KVEMenuBoxDelegate;
class KVRegionMap;

class KVCombatSystemMenu {
public:
    // Replaces the running scene by the menu; false when no menu is made
    // (the registry's toast then says so).
    static bool open(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);
};
