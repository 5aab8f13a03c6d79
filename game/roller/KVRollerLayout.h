// The geometry of the five-card screen (KVZoneBaseRoller) for a screen
// size: how big the five cards are, where the card row starts, and where the
// two lower panels stand, in the compact or the wide form. Pure arithmetic,
// so the screen and its tests share it.
#pragma once

#include "engine/CCGeometry.h"

struct KVRollerLayout {
    float cardScale = 1;
    int cardGap = 12;
    engine::CCSize cardSize;  // scaled; 248 x 401 at scale 1
    int cardRowMargin = 0;
    int bottomMargin = 30;
    int topBarHeight = 130;
    engine::CCSize panelSize;
    engine::CCPoint leftPanelOrigin;
    engine::CCPoint rightPanelOrigin;
    engine::CCPoint panelInset;

    // The layout of a screen width by height design points.
    static KVRollerLayout compute(int width, int height, bool compact);
    // The centre of card slot index + 1 (index 0-4) on a screen this high.
    engine::CCPoint cardPosition(int index, int height, bool compact) const;
};
