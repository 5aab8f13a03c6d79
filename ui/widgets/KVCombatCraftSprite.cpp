/*
 * Scene node that carries one small craft's combat state: its effects, weapon and talent. The
 * effect list and the effect total belong together, so adding an effect updates both and a reset
 * renews both. Action points are kept in the craft model itself, so changes to them outlive this
 * node if the model does. The node holds a reference to each object it stores and gives it up in
 * the destructor.
 */
#include "ui/widgets/KVCombatCraftSprite.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "rules/ShipCombatOdds.h"

namespace {

constexpr int kCraftActionPointsMax = 5;

// Retains the new value before releasing the old one, since the old object may hold the last
// reference to the new. Passing null just lets go of the field's object.
template <class T>
void retainInto(T*& field, T* value) {
    if (field == value) {
        return;
    }
    if (value != nullptr) {
        value->retain();
    }
    if (field != nullptr) {
        field->release();
    }
    field = value;
}

}  // namespace

KVCombatCraftSprite* KVCombatCraftSprite::create(KVEGameSmallCraftModel* craft) {
    auto* sprite = new KVCombatCraftSprite();
    if (!sprite->initWithCraft(craft)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

KVCombatCraftSprite::~KVCombatCraftSprite() {
    if (m_craft != nullptr) {
        m_craft->release();
    }
    if (m_effects != nullptr) {
        m_effects->release();
    }
    retainInto<KVEShipEffectModel>(m_effectTotal, nullptr);
    retainInto<KVEShipWeaponModel>(m_weapon, nullptr);
    retainInto<KVETalentModel>(m_talent, nullptr);
}

bool KVCombatCraftSprite::initWithCraft(KVEGameSmallCraftModel* craft) {
    if (craft == nullptr || !CCNode::init()) {
        return false;
    }
    craft->retain();
    m_craft = craft;
    // The factory returns an autoreleased array, so it needs the retain that the destructor later
    // balances. The 3 is a starting capacity, not a limit.
    m_effects = engine::CCArray::createWithCapacity(3);
    m_effects->retain();
    retainInto(m_effectTotal, KVEShipEffectModel::create());
    return true;
}

void KVCombatCraftSprite::resetEffects() {
    retainInto(m_effectTotal, KVEShipEffectModel::create());
    m_effects->removeAllObjects();
}

void KVCombatCraftSprite::addEffect(KVEShipEffectModel* effect) {
    m_effects->addObject(effect);
    sumShipEffectModifiers(m_effectTotal, effect);
}

void KVCombatCraftSprite::addActionPoints(int points) {
    // Points above the cap are lost: 4 plus 3 gives 5.
    m_craft->setActionPoints(std::min(m_craft->getActionPoints() + points, kCraftActionPointsMax));
}

bool KVCombatCraftSprite::spendActionPoints(int points) {
    m_craft->setActionPoints(m_craft->getActionPoints() - points);
    return true;
}

void KVCombatCraftSprite::setWeapon(KVEShipWeaponModel* weapon) {
    retainInto(m_weapon, weapon);
}

void KVCombatCraftSprite::setTalent(KVETalentModel* talent) {
    retainInto(m_talent, talent);
}
