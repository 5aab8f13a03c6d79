// The scrolling detail pane of the shipyard's screens (new hulls, craft,
// dry dock): a stack of rows shown in the screen's attached scroll view,
// built afresh on every change, and the boxes of its actions (a framed
// title and note beside a button, or beside the button's disabled picture).
#pragma once

#include <string>

namespace engine {
class CCLayer;
class CCMenuItemSprite;
class CCNode;
class CCPoint;
class CCSize;
}  // namespace engine

class KVELinearLayer;
class KVLayer;
class KVScrollController;

class KVShipyardPane {
public:
    // Shows pane in screen's scroll view at position (attached the first
    // time, when content is null, and refitted later); the scroll
    // controller's second view becomes it.
    static void show(KVLayer& screen, KVELinearLayer* pane, engine::CCLayer*& content, const engine::CCSize& size,
                     const engine::CCPoint& position, KVScrollController* controller);
    // A box 90 high on "textarea_bg1.png": title and note on the left, the
    // button (or, when it is null, the picture disabledFrame) on the right.
    static engine::CCNode* actionBox(KVLayer& screen, const std::string& title, const std::string& note,
                                     const char* noteFont, engine::CCMenuItemSprite* button, const char* disabledFrame,
                                     float width);
};
