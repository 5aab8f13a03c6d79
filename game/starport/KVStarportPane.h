// The scrolling detail pane of the starport's screens: a stack of rows shown
// in the screen's attached scroll view, built afresh on every change.
#pragma once

namespace engine {
class CCLayer;
class CCPoint;
class CCSize;
}  // namespace engine

class KVELinearLayer;
class KVLayer;

class KVStarportPane {
public:
    // Shows pane, left points in from the view's left edge, in screen's
    // scroll view at position, size big (attached the first time, when
    // content is null, and refitted later); the view scrolls the pane's
    // height or, when that is less, its own.
    static void show(KVLayer& screen, KVELinearLayer* pane, engine::CCLayer*& content, const engine::CCSize& size,
                     const engine::CCPoint& position, float left);
};
