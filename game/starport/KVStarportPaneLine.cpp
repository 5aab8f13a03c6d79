/*
 * Lays out an optional picture and a wrapped label in a node of the given width, both centred on
 * the line's middle height.
 */
#include "game/starport/KVStarportPaneLine.h"

#include <algorithm>

#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

constexpr float kPaneLineIconWidth = 44;
constexpr float kPaneLineGap = 8;

}  // namespace

engine::CCNode* KVStarportPaneLine::make(KWGInterfaceBuilder& builder, const std::string& text, int tag,
                                         const char* font, const std::string& icon, float width) {
    engine::CCNode* line = engine::CCNode::create();
    // The steps below test the picture and not the name, so a null picture, whatever its cause,
    // leaves the text the full width from x 0.
    engine::CCSprite* picture = icon.empty() ? nullptr : engine::CCSprite::createWithSpriteFrameName(icon.c_str());
    float textX = 0;
    float iconHeight = 0;
    if (picture != nullptr) {
        // Icons shrink but never grow: 88 by 44 gives a factor of 0.5 and a height of 22, while 30
        // by 30 keeps its size.
        const float fit = std::min(
            1.0f, kPaneLineIconWidth / std::max(picture->getContentSize().width, picture->getContentSize().height));
        picture->setScale(fit);
        iconHeight = picture->getContentSize().height * fit;
        textX = kPaneLineIconWidth + kPaneLineGap;
    }
    engine::CCLabelBMFont* label = builder.label(text.c_str(), tag, font, width - textX);
    const float height = std::max(iconHeight, label->getContentSize().height) + 4;
    label->setAnchorPoint(engine::CCPoint(0, 0.5f));
    label->setPosition(engine::CCPoint(textX, height / 2));
    line->addChildKeepZ(label);
    if (picture != nullptr) {
        picture->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
        picture->setPosition(engine::CCPoint(kPaneLineIconWidth / 2, height / 2));
        line->addChildKeepZ(picture);
    }
    line->setContentSize(engine::CCSize(width, height));
    return line;
}
