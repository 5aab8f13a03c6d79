/*
 * Shows the card of one small craft, filled by the inherited panel builder on the first show.
 * Creation stores the craft and layout flag, and later shows find the card by its tag and give it
 * the hover's current anchor.
 */
#include "ui/hovers/KVHoverLateBindShipCompCraft.h"

#include "models/KVEGameSmallCraftModel.h"

using engine::CCNode;
using engine::CCPoint;

namespace {

constexpr int kCraftHoverContentTag = 1;

}  // namespace

KVHoverLateBindShipCompCraft* KVHoverLateBindShipCompCraft::create(KVEGameSmallCraftModel* craft, bool compact,
                                                                   int groupId) {
    auto* hover = started(new KVHoverLateBindShipCompCraft(), craft);
    if (hover == nullptr) {
        return nullptr;
    }
    hover->setGroupId(groupId);
    hover->setCompact(compact);
    return hover;
}

bool KVHoverLateBindShipCompCraft::init(KVEGameSmallCraftModel* craft) {
    if (!KVHoverLateBind::init()) {
        return false;
    }
    // No reference is taken, so the craft must outlive at least the first show, which reads it.
    m_craft = craft;
    return true;
}

bool KVHoverLateBindShipCompCraft::getCompact() {
    return m_compact;
}
void KVHoverLateBindShipCompCraft::setCompact(bool compact) {
    m_compact = compact;
}
KVEGameSmallCraftModel* KVHoverLateBindShipCompCraft::getSmallCraft() {
    return m_craft;
}
void KVHoverLateBindShipCompCraft::setSmallCraft(KVEGameSmallCraftModel* craft) {
    m_craft = craft;
}

void KVHoverLateBindShipCompCraft::setVisible(bool visible) {
    CCNode::setVisible(visible);
    if (!visible) {
        return;
    }
    if (isBuilt()) {
        if (CCNode* content = getChildByTag(kCraftHoverContentTag)) {
            content->setAnchorPoint(getAnchorPoint());
        }
        return;
    }
    // With no craft the hover stays unbuilt, and a show after setSmallCraft can still make the
    // card.
    if (m_craft == nullptr) {
        return;
    }
    removeAllChildren();
    CCNode* card = CCNode::create();
    card->setAnchorPoint(getAnchorPoint());
    craftPanel(card, m_craft, m_compact, 0, 0, 0, 0, 1.0f, 0, nullptr, -1);
    // The tag given here is what later shows look up to re-anchor the card.
    addChild(card, 0, kCraftHoverContentTag);
    setBuilt(true);
}
