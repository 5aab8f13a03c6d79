/*
 * Builds a pane row by settling the icon column first, wrapping the text in the width that is
 * left, and only then taking the row's height from the taller of the two.
 */
#include "game/contacts/KVContactPaneRow.h"

#include <algorithm>

#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "ui/builder/KVEInterfaceBuilder.h"

namespace {

constexpr float kPaneRowIconSize = 44;
constexpr float kPaneRowGap = 8;
constexpr float kPaneRowPadding = 6;

}  // namespace

engine::CCNode* KVContactPaneRow::make(KVEInterfaceBuilder& builder, const std::string& text, const char* font,
                                       const std::string& icon, float width) {
    engine::CCNode* row = engine::CCNode::create();
    // When no sprite comes back, the row is laid out as if no icon had been asked for.
    engine::CCSprite* picture = icon.empty() ? nullptr : engine::CCSprite::createWithSpriteFrameName(icon.c_str());
    float left = 0;
    if (picture != nullptr) {
        const float side = std::max(picture->getContentSize().width, picture->getContentSize().height);
        // Only shrinks: a side of 88 is scaled by 0.5, while a smaller icon keeps its size and
        // still takes the full column.
        if (side > kPaneRowIconSize) picture->setScale(kPaneRowIconSize / side);
        left = kPaneRowIconSize + kPaneRowGap;
    }
    engine::CCLabelBMFont* label = builder.label(text.c_str(), -1, font, width - left);
    // Text 20 high gives a row of 50 beside an icon (44 + 6) and of 26 without one.
    const float iconHeight = picture != nullptr ? kPaneRowIconSize : 0;
    const float height = std::max(label->getContentSize().height, iconHeight) + kPaneRowPadding;
    row->setContentSize(engine::CCSize(width, height));
    label->setAnchorPoint(engine::CCPoint(0, 0.5f));
    label->setPosition(engine::CCPoint(left, height / 2));
    row->addChildWithZ(label, 1);
    if (picture != nullptr) {
        picture->setPosition(engine::CCPoint(kPaneRowIconSize / 2, height / 2));
        row->addChildWithZ(picture, 1);
    }
    return row;
}
