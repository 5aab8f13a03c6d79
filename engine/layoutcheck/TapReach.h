// Whether a tap reaches what a player sees: for every button (a shown,
// enabled menu item, not a clear tap catcher) drawn at the centre of its
// box, a finger put down there through the director's touch dispatch must
// be taken by the topmost button drawn at that point, never by one under
// it. The finger is lifted as cancelled, so no button fires, and the menus
// are put back as it found them (a resting pointer's popup, the item
// selected). The layout check's tables run it on every screen they build
// (LayoutTable.h).
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"

namespace engine {
class CCMenuItem;
class CCNode;
}  // namespace engine

namespace layoutcheck {

struct DrawnFrame;

// The buttons under root a player may press: shown, enabled, with a box of
// some size, in a running menu that takes touches; in tree order.
std::vector<engine::CCMenuItem*> pressableButtons(engine::CCNode* root);

// Whether a modal layer lies over button: a layer served before the
// button's menu, drawn over it, that swallows every touch of the window
// (the catcher round a question, which cancels it on a tap outside its
// panel). The button is on the screen under the question: out of reach
// while it is up, which is sound, and neither covered nor taken.
bool liesUnderModal(engine::CCMenuItem* button);

// A button as the check's lines name it: where its centre lies and the
// words it shows.
std::string buttonName(engine::CCNode* button);

// One line for each button under root that is drawn on top at its centre
// where a finger put down there is claimed first by a layer that is no
// menu (a dialog's veil, a map's drag layer served before the button's
// menu); empty when every such tap reaches its button's menu. A button
// nothing of which shows (hidden under a pane drawn over it) is not one a
// player taps. A button
// under a piece that covers the whole window lies on a screen beneath and
// is left alone, as is one a menu drawn over it takes (tapsPastTheTop).
std::vector<std::string> tapsTakenFirst(engine::CCNode* root);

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
// topmost button (tapsPastTheTop) or that another layer takes first
// (tapsTakenFirst); empty when the screen is clean. asDrawn: a picture of
// the frame just drawn, if one was kept (see layoutFaults).
std::vector<std::string> layoutAndTapFaults(engine::CCNode* root, const engine::CCSize& window,
                                            const DrawnFrame* asDrawn = nullptr);

}  // namespace layoutcheck
