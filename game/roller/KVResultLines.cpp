/*
 * Stacks sentences and icons downwards in one node, with y running negative from the top, and
 * hands the total drop back as a positive height. Each item starts transparent and carries its own
 * delayed fade, so the node needs no further driving once it runs.
 */
#include "game/roller/KVResultLines.h"

#include <algorithm>

#include "engine/CCActionFade.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"

namespace {

constexpr float kLineTextX = 60;
constexpr float kLineIconX = 30;
constexpr float kLineIconHighest = 50;
constexpr float kLineGap = 12;

// Values follow the field order of KVResultPanelTimes, so reordering its fields would silently
// reassign them.
constexpr KVResultPanelTimes kNormalTimes = {0.75f, 0.55f, 3.35f, 0.35f, 3.6f, 0.2f, 0.25f, 3.9f};
constexpr KVResultPanelTimes kDoubleSpeedTimes = {0.15f, 0.15f, 0.65f, 0.17f, 0.6f, 0.05f, 0.1f, 0.85f};

}  // namespace

const KVResultPanelTimes& resultPanelTimes(bool doubleSpeed) {
    return doubleSpeed ? kDoubleSpeedTimes : kNormalTimes;
}

engine::CCFiniteTimeAction* resultFadeInAfter(float delay, float fade) {
    return engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay), engine::CCFadeIn::create(fade));
}

engine::CCNode* layOutResultLines(const std::vector<KVResultLine>& lines, float textWidth, float firstDelay,
                                  float lineStep, float& height) {
    engine::CCNode* list = engine::CCNode::create();
    float y = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const KVResultLine& line = lines[n];
        const float delay = firstDelay + lineStep * static_cast<float>(n);
        engine::CCLabelBMFont* text =
            engine::CCLabelBMFont::createWithWidth(line.text.c_str(), line.font.c_str(), textWidth);
        text->setAnchorPoint(engine::CCPoint(0, 1));
        text->setPosition(engine::CCPoint(kLineTextX, y));
        // Hidden from the start, since the fade begins only after the delay and the text would
        // otherwise show at once.
        text->setOpacity(0);
        text->runAction(resultFadeInAfter(delay, lineStep));
        list->addChildKeepZ(text);
        float rowHeight = text->getContentSize().height + kLineGap;
        if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(line.icon.c_str())) {
            const float iconHeight = icon->getContentSize().height;
            if (iconHeight > kLineIconHighest) icon->setScale(kLineIconHighest / iconHeight);
            icon->setPosition(engine::CCPoint(kLineIconX, y - text->getContentSize().height / 2));
            icon->setOpacity(0);
            icon->runAction(resultFadeInAfter(delay, lineStep));
            list->addChildKeepZ(icon);
            // The taller side sets the row: an 80-point icon scales to 50 and beats a 20-point
            // sentence's 32, with no gap added below the icon.
            rowHeight = std::max(rowHeight, iconHeight * icon->getScale());
        }
        y -= rowHeight;
    }
    // Zero for no lines; a last row set by its text includes the trailing gap.
    height = -y;
    return list;
}
