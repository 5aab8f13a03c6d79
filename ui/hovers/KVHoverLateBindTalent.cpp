/*
 * Shows a talent's name and effect text beside its icon in a framed box. Creation stores the
 * talent and database without retaining them; the first show reads both and lays out a single
 * content node. Later shows find that node by its tag and copy the hover's anchor to it, so a
 * talent set afterwards does not appear.
 */
#include "ui/hovers/KVHoverLateBindTalent.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kTalentHoverContentTag = 1;
constexpr float kTalentHoverTextWidth = 500;

}  // namespace

KVHoverLateBindTalent* KVHoverLateBindTalent::create(KVETalentModel* talent, int groupId, KWGDataDb* dataDb) {
    auto* hover = started(new KVHoverLateBindTalent(), talent);
    if (hover == nullptr) {
        return nullptr;
    }
    hover->setGroupId(groupId);
    hover->setDataDb(dataDb);
    return hover;
}

bool KVHoverLateBindTalent::init(KVETalentModel* talent) {
    if (!KVHoverLateBind::init()) {
        return false;
    }
    m_talent = talent;
    return true;
}

KVETalentModel* KVHoverLateBindTalent::getTalent() {
    return m_talent;
}
void KVHoverLateBindTalent::setTalent(KVETalentModel* talent) {
    m_talent = talent;
}
KWGDataDb* KVHoverLateBindTalent::getDataDb() {
    return m_dataDb;
}
void KVHoverLateBindTalent::setDataDb(KWGDataDb* dataDb) {
    m_dataDb = dataDb;
}

void KVHoverLateBindTalent::setVisible(bool visible) {
    CCNode::setVisible(visible);
    if (!visible) {
        return;
    }
    if (!isBuilt()) {
        buildContent();
    } else if (CCNode* content = getChildByTag(kTalentHoverContentTag)) {
        content->setAnchorPoint(getAnchorPoint());
    }
}

void KVHoverLateBindTalent::buildContent() {
    // Returning before setBuilt leaves a hover without a talent open to being built on a later
    // show.
    if (m_talent == nullptr) {
        return;
    }
    removeAllChildren();
    CCNode* content = CCNode::create();
    content->setTag(kTalentHoverContentTag);
    KVELinearLayer* stack = KVELinearLayer::create();
    stack->setSpacing(5);
    stack->addNode(label(m_talent->getTalentName().c_str(), -1, kKWGFontTitle, kTalentHoverTextWidth));
    // Without a database both effects are null, and the text is still requested with the talent
    // alone.
    KVEShipEffectModel* effect = m_dataDb != nullptr ? m_dataDb->readShipEffect(m_talent->getEffect()) : nullptr;
    KVEShipEffectModel* target = m_dataDb != nullptr ? m_dataDb->readShipEffect(m_talent->getTargetEffect()) : nullptr;
    stack->addNode(label(talentEffectText(m_talent, effect, target).c_str(), -1, kKWGFontBody, kTalentHoverTextWidth));
    const int height = stack->getTotalHeight();
    // Text shorter than 120 counts as 120, which keeps room for the icon. A height of 80 puts the
    // stack's origin at 140 in content 160 high; a height of 200 gives 220 in 240. Across, 120 +
    // 500 of text leaves 20 points of the 640 width free.
    stack->setPosition(CCPoint(120, static_cast<float>(std::max(height, 120) + 20)));
    content->addChildWithZ(stack, 5);
    content->setContentSize(CCSize(640, static_cast<float>(std::max(height, 120) + 40)));
    // The model holds only the stem of the frame name: "abc" becomes "abc_normal.png". If the
    // package has no such frame, the icon is left out and the text keeps its place.
    const std::string iconFrame = m_talent->getPngPath() + "_normal.png";
    if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(iconFrame.c_str())) {
        icon->setAnchorPoint(CCPoint(0, 1));
        icon->setPosition(CCPoint(10, static_cast<float>(std::max(height, 110) + 10)));
        content->addChildWithZ(icon, 5);
    }
    if (auto* box = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_hoverbox_3.png")) {
        box->setContentSize(content->getContentSize());
        box->setAnchorPoint(CCPoint(0, 1));
        box->setPosition(CCPoint(0, static_cast<float>(height + 40)));
        // The negative z order draws the box behind the text and icon, which both use 5.
        content->addChildWithZ(box, -1);
    }
    addChildWithZ(content, 0);
    setBuilt(true);
}
