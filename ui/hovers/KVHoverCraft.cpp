/*
 * Draws a battle craft's card with its active effects beneath, starting afresh on every show so
 * that the box reflects the battle at that moment. The craft and the effect list are linked by
 * init or setCombatCraft and unlinked in the destructor. Nothing is drawn until setVisible(true),
 * which clears the children and, if there is a craft, lays out the card first and then fits the
 * effect rows to its width. The built flag of the base class plays no part here.
 */
#include "ui/hovers/KVHoverCraft.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/RowLink.h"
#include "rules/EffectDescriptions.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kCombatCraftHoverContentTag = 1;

}  // namespace

KVHoverCraft* KVHoverCraft::create(KVEGameSmallCraftModel* craft, engine::CCArray* effects, int groupId) {
    auto* hover = new KVHoverCraft();
    // The rows are linked only after CCNode::init has succeeded, so deleting a refused hover finds
    // both members still null.
    if (!hover->init(craft, effects)) {
        delete hover;
        return nullptr;
    }
    hover->setGroupId(groupId);
    hover->autorelease();
    return hover;
}

KVHoverCraft::~KVHoverCraft() {
    dropRowLink(m_craft);
    dropRowLink(m_effects);
}

bool KVHoverCraft::init(KVEGameSmallCraftModel* craft, engine::CCArray* effects) {
    if (!CCNode::init()) {
        return false;
    }
    setCombatCraft(craft, effects);
    setVisible(false);
    setAnchorPoint(CCPoint(0, 1));
    return true;
}

KVEGameSmallCraftModel* KVHoverCraft::getCombatCraft() {
    return m_craft;
}

// Swapping the rows while the hover is showing draws nothing; the next setVisible(true) picks them
// up.
void KVHoverCraft::setCombatCraft(KVEGameSmallCraftModel* craft, engine::CCArray* effects) {
    replaceRowLink(m_craft, craft);
    replaceRowLink(m_effects, effects);
}

void KVHoverCraft::setVisible(bool visible) {
    CCNode::setVisible(visible);
    if (visible) {
        // The previous card must go before a new one is built, or each show would stack another on
        // top. With no craft the hover stays empty.
        removeAllChildren();
        if (m_craft != nullptr) {
            buildContent();
        }
    }
}

void KVHoverCraft::buildContent() {
    CCNode* content = CCNode::create();
    // The card comes first because the content's size, read just below, sets the width of the
    // effect rows and the total height.
    craftPanel(content, m_craft, false, 0, 0, 0, 0, 1.0f, 0, nullptr, -1);
    const float width = content->getContentSize().width;
    const float panelHeight = content->getContentSize().height;
    KVELinearLayer* stack = effectStack(width);
    const float stackHeight = static_cast<float>(stack->getTotalHeight());
    if (auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg5.png")) {
        // The frame is 40 higher than the rows: a stack 90 high gets a frame of 130, and with a
        // card 200 high the content counts 330.
        frame->setContentSize(CCSize(width, stackHeight + 40));
        frame->setAnchorPoint(CCPoint(0, 1));
        frame->setPosition(CCPoint(0, 0));
        content->addChildWithZ(frame, 1);
    }
    stack->setPosition(CCPoint(20, -10));
    content->addChildWithZ(stack, 5);
    content->setContentSize(CCSize(width, std::max(160.0f, panelHeight + stackHeight + 40)));
    content->setPosition(CCPoint(0, 0));
    content->setAnchorPoint(getAnchorPoint());
    addChild(content, 0, kCombatCraftHoverContentTag);
}

KVELinearLayer* KVHoverCraft::effectStack(float width) {
    KVELinearLayer* stack = KVELinearLayer::create();
    stack->setSpacing(5);
    engine::CCArray* effects = m_effects;
    if (effects == nullptr || effects->count() == 0) {
        stack->addNode(label("No Buffing or Crippling Effects active", -1, kKWGFontTitle, width));
    } else {
        stack->addNode(label("Ship Effects", -1, kKWGFontTitle, 0));
        for (unsigned int i = 0; i < effects->count(); ++i) {
            // Entries of another type are passed over without leaving a gap.
            if (auto* effect = dynamic_cast<KVEShipEffectModel*>(effects->objectAtIndex(i))) {
                stack->addNode(effectRow(effect, width));
            }
        }
    }
    return stack;
}

CCNode* KVHoverCraft::effectRow(KVEShipEffectModel* effect, float width) {
    const float textWidth = width - 60;
    CCLabelBMFont* description = label(shipEffectDescription(*effect), -1, kKWGFontSmallBlue, textWidth);
    CCLabelBMFont* name = label(shipEffectOwnerLabel(*effect), -1, kKWGFontSmallWhite, textWidth);
    const float descriptionHeight = description->getContentSize().height;
    // The texts are measured before the row is sized. A description 40 high and a name 20 high
    // give 65; shorter texts still get 60, which leaves room for the icon.
    const float height = std::max(60.0f, descriptionHeight + 5 + name->getContentSize().height);
    CCNode* row = CCNode::create();
    row->setContentSize(CCSize(width, height));
    // Without its frame the icon is left out, but the texts keep their 60-point indent, so the
    // rows stay aligned.
    if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(effect->getPngPath().c_str())) {
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        icon->setPosition(CCPoint(5, height / 2));
        row->addChildWithZ(icon, 0);
    }
    name->setAnchorPoint(CCPoint(0, 0));
    name->setPosition(CCPoint(60, descriptionHeight + 5));
    row->addChildWithZ(name, 1);
    description->setAnchorPoint(CCPoint(0, 0));
    description->setPosition(CCPoint(60, 2));
    row->addChildWithZ(description, 1);
    return row;
}
