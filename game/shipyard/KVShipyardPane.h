// The boxes of the actions in the shipyard's detail panes (new hulls, dry
// dock): a framed title and note beside a button, or beside the button's
// disabled picture.
#pragma once

#include <string>

namespace engine {
class CCMenuItemSprite;
class CCNode;
}  // namespace engine

class KVLayer;

class KVShipyardPane {
public:
    // A box 90 high on "textarea_bg1.png": title and note on the left, the
    // button (or, when it is null, the picture disabledFrame) on the right.
    static engine::CCNode* actionBox(KVLayer& screen, const std::string& title, const std::string& note,
                                     const char* noteFont, engine::CCMenuItemSprite* button, const char* disabledFrame,
                                     float width);
};
