// Where the Skip All buttons of the conversation box and the cinematics
// stand: centred on the window's width, low on the screen.
#pragma once

#include "engine/CCGeometry.h"

// The height of a Skip All button's centre above the window's bottom edge:
// 36 points, or higher for a taller button, so that all of it shows.
inline float kvSkipButtonCentreY(const engine::CCSize& button) {
    return button.height / 2 > 36 ? button.height / 2 : 36;
}
