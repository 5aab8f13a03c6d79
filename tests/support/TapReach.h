// Whether a tap reaches what a player sees: for every button (a shown,
// enabled menu item, not a clear tap catcher) drawn at the centre of its box, a finger put down
// there through the director's touch dispatch must be taken by the topmost
// button drawn at that point, never by one under it. The finger is lifted
// as cancelled, so no button fires. The layout check's tables run it on
// every screen they build (LayoutTable.h).
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"

namespace engine {
class CCNode;
}  // namespace engine

namespace layoutcheck {

// One line for each button under root's scene whose tap is taken by another
// button ("a tap on <button> reaches <other> under it"); empty when every
// tap reaches the top.
std::vector<std::string> tapsPastTheTop(engine::CCNode* root);

// Whether a player sees the whole of button in a window of this size with
// the screen as it stands (no scrolling): empty when it lies inside the
// window and inside every scroll view it scrolls in, else a line naming it
// and what cuts it.
std::string buttonCutOff(engine::CCNode* button, const engine::CCSize& window);

// What a player meets on a screen: the layout faults of root in a window of
// this size (layoutFaults, LayoutCheck.h), then every tap that passes its
// topmost button (tapsPastTheTop); empty when the screen is clean.
std::vector<std::string> layoutAndTapFaults(engine::CCNode* root, const engine::CCSize& window);

}  // namespace layoutcheck
