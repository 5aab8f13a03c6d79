/*
 * Gives derived hovers their hidden start and frames a finished stack of rows for them.
 */
#include "ui/hovers/KVHoverLateBind.h"

#include <algorithm>

#include "engine/extensions/CCScale9Sprite.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

bool KVHoverLateBind::init() {
    if (!CCNode::init()) {
        return false;
    }
    setBuilt(false);
    setVisible(false);
    setAnchorPoint(CCPoint(0, 1));
    return true;
}

// The stack must be complete, since its height is measured here. One 80 high counts as 120, so it
// is placed at 140 in a box of 160. The built flag is left to the caller.
CCScale9Sprite* KVHoverLateBind::frameStack(KVELinearLayer* stack, float boxWidth) {
    CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName("ui_hoverbox_3.png");
    if (box == nullptr) {
        return nullptr;
    }
    box->setAnchorPoint(getAnchorPoint());
    const float height = static_cast<float>(std::max(120, stack->getTotalHeight()));
    stack->setPosition(CCPoint(20, height + 20));
    box->addChildWithZ(stack, 5);
    box->setContentSize(CCSize(boxWidth, height + 40));
    box->setPosition(CCPoint(0, 0));
    addChildWithZ(box, 0);
    return box;
}
