// The crew screens' row of tabs (Main Crew List, Trait List, Talent
// Manifest) along the foot of the screen, over the HUD's foot bar between
// the credit tray and the navigation box.
#pragma once

namespace engine {
class CCMenu;
}  // namespace engine

class KVLayer;

class KVCrewFootTabs {
public:
    // Lines the tabs up and lays them on the screen's foot: about the
    // middle where they fit, else right of the credit tray and its cargo
    // button, shrunk to end left of the navigation box.
    static void place(KVLayer* screen, engine::CCMenu* tabs);
};
