// Whether a screen keeps clear of the HUD shown over or beside it (the
// header with the captain's and ship's names, the bars with the range and
// fuel under them, the alert icons): the HUD crosses none of the screen's
// texts, its titles above all, no button of the screen covers the HUD's
// words, and no plate or picture of the HUD covers a button of the screen. The zone's service screens and the black market's screens are
// checked so at every design size.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"

namespace engine {
class CCNode;
}  // namespace engine

namespace layoutcheck {

// The faults of screen beside hud in a window of this size, one line each;
// empty when they keep clear. The HUD may lie under screen: its own labels
// and buttons are the HUD's, not the screen's.
std::vector<std::string> hudClearanceFaults(engine::CCNode* hud, engine::CCNode* screen, const engine::CCSize& window);

}  // namespace layoutcheck
