// The layout check's rule for maps that pan (part of layoutFaults,
// LayoutCheck.h): a tile map's ground (its visible tile layers) larger than
// the window one way covers the window that way. A map shown past its edge
// leaves black beyond it where the player expects more map, while the map
// runs on past the window's other side: the view should have stopped at
// the edge. A map's top or foot may stop at a bar the screen draws over
// the window's edge there (a HUD's bar, with its margin): the map is looked
// at through the band between the bars. A map smaller than the window
// (shown whole, with space round it) and one on a screen beneath another
// (nothing of it shows) are left alone.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"

namespace engine {
class CCNode;
}  // namespace engine

namespace layoutcheck {

// The visible tile maps under root whose ground, larger than the window one
// way by more than tolerance points, leaves a strip of the window bare at a
// side that way; one line each naming the side.
std::vector<std::string> mapEdgeFaults(engine::CCNode* root, const engine::CCSize& window, float tolerance = 1.5f);

}  // namespace layoutcheck
