// What the two in-game system menus (over the region map, and over combat)
// share: the dimmed backdrop that continues the game when tapped, the
// column or row of buttons with their hovers, the container behind them,
// the status block (quadrant, date, turn, difficulty, map seed), the
// version banner, the footer and the hex columns at the screen's edges.
#pragma once

#include <vector>

#include "engine/CCMenuItem.h"

namespace engine {
class CCMenuItemSprite;
}

class KVLayer;
class KVRegionMap;

class KVSystemMenuParts {
public:
    // One button: its compact frame, its image prefix (or, with
    // frameAlways, a frame used in every layout), hover and action.
    struct Button {
        const char* compactFrame;
        const char* normalImage;
        bool frameAlways;
        const char* hoverTitle;
        const char* hoverText;
        const char* hoverCorner;
        engine::SEL_MenuHandler action;
    };

    // The version banner's tag among the menu's children.
    static constexpr int kBannerTag = 12003;

    // Lays out everything but the link buttons; answers the banner's shown
    // width (the links hang under it).
    static float build(KVLayer* menu, KVRegionMap* regionMap, const std::vector<Button>& buttons,
                       engine::SEL_MenuHandler resume);
    // The y of the banner's lower edge on the menu: what hangs under it
    // starts lower still.
    static float bannerBottom(KVLayer* menu);
    // The version banner's shown width for a screen width.
    static float bannerWidth(float screenWidth);
};
