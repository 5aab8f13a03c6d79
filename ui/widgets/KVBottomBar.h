// The bar along the bottom edge of the menus and the new-game wizard that
// carries their Cancel and Launch buttons: the nine-slice "textarea_bg6.png"
// standing on the screen's bottom edge, tall enough that the buttons sit
// wholly on it, with the buttons' menu centred on it.
#pragma once

namespace engine {
class CCMenu;
class CCNode;
}  // namespace engine

// Tag of the bar in its parent.
constexpr int kKVBottomBarTag = 9973;

class KVBottomBar {
public:
    // Lines the menu's items up side by side, adds the bar (width wide,
    // centred at centreX, tagged kKVBottomBarTag) at barZ and the menu on it
    // at menuZ with menuTag; answers the bar.
    static engine::CCNode* place(engine::CCNode* parent, engine::CCMenu* menu, float centreX, float width, int barZ,
                                 int menuZ, int menuTag);
    // The bar's height for buttons of that height.
    static float heightFor(float buttonHeight);
};
