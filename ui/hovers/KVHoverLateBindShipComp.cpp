/*
 * Builds a component card on the first show and, for weapons, wraps it in a stack that explains
 * the crippling effects. Creation only stores the component, layout flag and database, so these
 * must be in place before the hover is shown. The outermost node, card or wrapper, carries the
 * content tag, which is how later shows find it and copy the hover's anchor to it.
 */
#include "ui/hovers/KVHoverLateBindShipComp.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/RowText.h"
#include "rules/EffectDescriptions.h"
#include "rules/GameLabels.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kCompHoverContentTag = 1;
constexpr int kCompHoverWeaponType = 4;

}  // namespace

KVHoverLateBindShipComp* KVHoverLateBindShipComp::create(KVEShipDeckCompartmentModel* compartment, bool compact,
                                                         int groupId, KWGDataDb* dataDb) {
    auto* hover = started(new KVHoverLateBindShipComp(), compartment);
    if (hover == nullptr) {
        return nullptr;
    }
    hover->setGroupId(groupId);
    hover->setCompact(compact);
    hover->setDataDb(dataDb);
    return hover;
}

// The base set-up runs first, and its failure fails creation. The component is stored without a
// retain, so its owner must keep it alive at least until the first show has read it.
bool KVHoverLateBindShipComp::init(KVEShipDeckCompartmentModel* compartment) {
    if (!KVHoverLateBind::init()) {
        return false;
    }
    m_compartment = compartment;
    return true;
}

bool KVHoverLateBindShipComp::getCompact() {
    return m_compact;
}
void KVHoverLateBindShipComp::setCompact(bool compact) {
    m_compact = compact;
}
KVEShipDeckCompartmentModel* KVHoverLateBindShipComp::getCompartment() {
    return m_compartment;
}
void KVHoverLateBindShipComp::setCompartment(KVEShipDeckCompartmentModel* compartment) {
    m_compartment = compartment;
}
KWGDataDb* KVHoverLateBindShipComp::getDataDb() {
    return m_dataDb;
}
void KVHoverLateBindShipComp::setDataDb(KWGDataDb* dataDb) {
    m_dataDb = dataDb;
}

void KVHoverLateBindShipComp::setVisible(bool visible) {
    CCNode::setVisible(visible);
    if (!visible) {
        return;
    }
    // A built hover only gets its content re-anchored. Changing the component, layout flag or
    // database after that point has no visible effect.
    if (isBuilt()) {
        if (CCNode* content = getChildByTag(kCompHoverContentTag)) {
            content->setAnchorPoint(getAnchorPoint());
        }
        return;
    }
    buildContent();
}

void KVHoverLateBindShipComp::buildContent() {
    // Without a component the hover stays unbuilt, so a show after setCompartment can still build
    // it.
    if (m_compartment == nullptr) {
        return;
    }
    removeAllChildren();
    CCNode* card = CCNode::create();
    componentPanel(card, m_compartment, m_compact, 0, 0, 0, 0, 1.0f, nullptr, -1, false);
    CCNode* content = card;
    // The card must be filled before this point, because its width sets the width of the whole
    // stack. The database test also protects weaponStack, which reads from it unchecked. If any
    // condition fails, the bare card is the content.
    if (m_compartment->getComponentType() == kCompHoverWeaponType && !m_compact && m_dataDb != nullptr) {
        content = weaponStack(card, card->getContentSize().width);
    }
    content->setTag(kCompHoverContentTag);
    content->setAnchorPoint(getAnchorPoint());
    addChildWithZ(content, 0);
    setBuilt(true);
}

// Makes one row with an icon, the effect's owner label and its description. The description is
// created first because its wrapped height decides the row's: a height of 50 gives 50 + 30 = 80,
// while 20 gives the minimum of 60. Text wraps 60 points short of the row width. Without the
// icon's frame the row shows text alone.
CCNode* KVHoverLateBindShipComp::effectRow(KVEShipEffectModel* effect, float width) {
    CCLabelBMFont* description =
        label(shipEffectDescription(*effect), -1, kKWGFontSmallBlue, static_cast<float>(width - 60));
    CCNode* row = CCNode::create();
    const float height = std::max(60.0f, description->getContentSize().height + 30);
    row->setContentSize(CCSize(width, height));
    if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(effect->getPngPath().c_str())) {
        icon->setAnchorPoint(CCPoint(0, 0));
        icon->setPosition(CCPoint(15, 5));
        row->addChildWithZ(icon, 0);
    }
    CCLabelBMFont* name = label(shipEffectOwnerLabel(*effect), -1, kKWGFontSmallWhite, static_cast<float>(width - 60));
    name->setPosition(CCPoint(70, 30));
    row->addChildWithZ(name, 1);
    description->setAnchorPoint(CCPoint(0, 1));
    description->setPosition(CCPoint(60, 30));
    row->addChildWithZ(description, 1);
    return row;
}

CCNode* KVHoverLateBindShipComp::weaponStack(CCNode* card, float width) {
    // The weapon attached to the component wins; the database is asked by id only when there is
    // none. If that finds nothing too, type 0 and a default set of effects are used, so the
    // headings still appear.
    KVEShipWeaponModel* weapon = m_compartment->getWeapon() != nullptr
                                     ? m_compartment->getWeapon()
                                     : m_dataDb->readShipWeapon(m_compartment->getShipWeaponId());
    KVELinearLayer* stack = KVELinearLayer::create();
    stack->setSpacing(5);
    stack->addNode(card);
    const int weaponType = weapon != nullptr ? weapon->getWeaponType() : 0;
    stack->addNode(
        label(rowFormat(" %s Crippling Effects", shipWeaponTypeName(weaponType)).c_str(), -1, kKWGFontTitle, width));
    stack->addNode(label("  When a Crippling Hit is scored, one of the two base Crippling Effects is applied.", -1,
                         kKWGFontGold, width));
    const KVECripplingEffects effects = weapon != nullptr ? weapon->cripplingEffects() : KVECripplingEffects{};
    // An effect that is null or has no positive id adds no row. The two ids are not compared, so
    // equal ones give two equal rows.
    for (int id : {effects.firstBase, effects.secondBase}) {
        KVEShipEffectModel* effect = m_dataDb->readShipEffect(id);
        if (effect != nullptr && effect->getId() > 0) stack->addNode(effectRow(effect, width));
    }
    stack->addNode(label("  If both base Crippling Effects are already present, the prime Crippling Effect is applied.",
                         -1, kKWGFontGold, width));
    KVEShipEffectModel* prime = m_dataDb->readShipEffect(effects.prime);
    if (prime != nullptr && prime->getId() > 0) stack->addNode(effectRow(prime, width));

    // Measured only after the last row is in, since the wrapper and its frame are sized from the
    // total.
    const float height = static_cast<float>(stack->getTotalHeight());
    CCNode* wrapper = CCNode::create();
    wrapper->setContentSize(CCSize(width, height));
    if (auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg5.png")) {
        frame->setContentSize(CCSize(width, height));
        frame->setAnchorPoint(CCPoint(0, 1));
        frame->setPosition(CCPoint(0, -20));
        wrapper->addChildWithZ(frame, -1);
    }
    // The y axis points up, so this puts the stack's origin at the wrapper's top edge.
    stack->setPosition(CCPoint(0, height));
    wrapper->addChildWithZ(stack, 0);
    return wrapper;
}
