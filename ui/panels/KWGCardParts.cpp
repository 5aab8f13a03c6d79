/*
 * Formats numbers into text and builds or updates the parts of a card inside a node the caller
 * owns. addLabel and addFrame attach new tagged children, while setShown and setText find a child
 * by its tag and do nothing when it is absent. Nothing is kept here between calls: the node tree
 * holds the card's whole state.
 */
#include "ui/panels/KWGCardParts.h"

#include <algorithm>

#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "ui/builder/KWGInterfaceBuilder.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace KWGCardParts {

std::string format1(const char* format, int value) {
    return engine::CCString::createWithFormat(format, value)->getCString();
}

std::string format2(const char* format, int first, int second) {
    return engine::CCString::createWithFormat(format, first, second)->getCString();
}

// The cast truncates before the one is added: a value of 15 gives 4.5, then 4, then a low end of
// 5, shown with 15 as the high end.
std::string extraDamageRange(const char* format, int value) {
    return format2(format, static_cast<int>(value * 0.3) + 1, value);
}

CCLabelBMFont* addLabel(KWGInterfaceBuilder& builder, CCNode* node, const std::string& text, int tag, const char* font,
                        float width, const CCPoint& anchor, const CCPoint& position) {
    CCLabelBMFont* made = builder.label(text.c_str(), tag, font, width);
    made->setAnchorPoint(anchor);
    made->setPosition(position);
    node->addChildKeepZ(made);
    return made;
}

void addFrame(CCNode* node, const char* frame, int tag, const CCSize& size, bool visible) {
    engine::extension::CCScale9Sprite* slice = engine::extension::CCScale9Sprite::createWithSpriteFrameName(frame);
    slice->setContentSize(size);
    slice->setAnchorPoint(CCPoint(0, 1));
    slice->setPosition(CCPoint(0, 0));
    // Anchored by its top edge at y 0, the slice would hang below the node; mirroring it about
    // that anchor makes it cover 0 to size.height instead.
    slice->setScaleY(-1);
    slice->setVisible(visible);
    node->addChild(slice, 0, tag);
}

void fitIcon(CCNode* icon, float side) {
    if (icon == nullptr) {
        return;
    }
    const CCSize size = icon->getContentSize();
    const float longest = std::max(size.width, size.height);
    // Content size ignores the current scale, so repeated calls do not compound. With side 36, a
    // 72 x 40 icon gets 0.5 and a 30 x 20 one gets 1, which also undoes an earlier shrink.
    icon->setScale(longest > side ? side / longest : 1.0f);
}

void setShown(CCNode* node, int tag, bool visible) {
    if (CCNode* child = node->getChildByTag(tag)) {
        child->setVisible(visible);
    }
}

void setText(CCNode* node, int tag, const std::string& text) {
    // The cast yields null both for a missing child and for one that is not a bitmap font label,
    // so either is skipped.
    if (auto* label = dynamic_cast<CCLabelBMFont*>(node->getChildByTag(tag))) {
        label->setString(text.c_str());
    }
}

}  // namespace KWGCardParts
