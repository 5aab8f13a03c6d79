/*
 * Holds a craft's fight state around its database row. Action points are written straight into
 * that row, while effects live here as a list with a running sum, which addEffect() and
 * resetEffects() change together.
 */
#include "game/combat/KVFightCraft.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/RowLink.h"
#include "rules/ShipCombatOdds.h"

namespace {

constexpr int kCraftActionPointsMax = 5;

}  // namespace

KVFightCraft* KVFightCraft::create(KVEGameSmallCraftModel* row) {
    if (row == nullptr) {
        return nullptr;
    }
    auto* craft = new KVFightCraft();
    replaceRowLink(craft->row, row);
    replaceRowLink(craft->effects, engine::CCArray::createWithCapacity(3));
    replaceRowLink(craft->effectTotal, KVEShipEffectModel::create());
    // The caller must retain the craft to keep it beyond the current autorelease pool.
    craft->autorelease();
    return craft;
}

KVFightCraft::~KVFightCraft() {
    dropRowLink(row);
    dropRowLink(effects);
    dropRowLink(effectTotal);
    dropRowLink(weapon);
    dropRowLink(talent);
}

void KVFightCraft::resetEffects() {
    replaceRowLink(effectTotal, KVEShipEffectModel::create());
    effects->removeAllObjects();
}

void KVFightCraft::addEffect(KVEShipEffectModel* effect) {
    effects->addObject(effect);
    // The sum grows only here, so an effect put straight into the list would not count in it.
    sumShipEffectModifiers(effectTotal, effect);
}

void KVFightCraft::addActionPoints(int points) {
    row->setActionPoints(std::min(row->getActionPoints() + points, kCraftActionPointsMax));
}

bool KVFightCraft::spendActionPoints(int points) {
    // No balance is checked: spending 3 of 2 points leaves -1 and still returns true.
    row->setActionPoints(row->getActionPoints() - points);
    return true;
}

void KVFightCraft::setWeapon(KVEShipWeaponModel* value) {
    replaceRowLink(weapon, value);
}

void KVFightCraft::setTalent(KVETalentModel* value) {
    replaceRowLink(talent, value);
}
