// The ship effects of a fight: each ship's effect list rebuilt from its
// stored effects, its working compartments and its captain's traits; the
// component summary and weapons read again after damage or repairs; the
// effects given to one small craft; and the healing of the most wounded.
#include <algorithm>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftEffectModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "ui/widgets/KVCombatCraftSprite.h"

namespace {

constexpr int kWorkingDamage = 59;
constexpr int kSummaryDamageLimit = 60;

}  // namespace

void KVCombatShip::applyShipEffects(KVMapShipSprite* ship) {
    ship->resetShipEffects();
    engine::CCArray* stored = getGameDb()->readShipEffects(ship->getShip()->getId());
    for (unsigned int i = 0; stored != nullptr && i < stored->count(); ++i) {
        ship->addShipEffect(static_cast<KVEShipEffectModel*>(stored->objectAtIndex(i)));
    }
    engine::CCArray* compartments = ship->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* c = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (c->getComponentDamage() > kWorkingDamage || c->getShipEffectId() <= 0) {
            continue;
        }
        KVEShipEffectModel* effect = getDataDb()->readShipEffect(c->getShipEffectId());
        if (effect != nullptr && effect->getId() > 0) {
            ship->addShipEffect(effect);
        }
    }
    KVEGameCharacterModel* captain = ship->getCaptain();
    engine::CCArray* traits = captain != nullptr ? captain->getTraits() : nullptr;
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        if (trait->getCharacterEffectId() >= 0) {
            continue;
        }
        KVEShipEffectModel* effect = getDataDb()->readShipEffect(-trait->getCharacterEffectId());
        if (effect != nullptr && effect->getId() > 0) {
            ship->addShipEffect(effect);
        }
    }
}

// Weapons keep their place and orders; only their compartment's damage is
// brought up to date.
void KVCombatShip::refreshShipSystems(KVMapShipSprite* ship) {
    const int shipId = ship->getShip()->getId();
    ship->setComponentSummary(getGameDb()->readShipComponentSummary(shipId, kSummaryDamageLimit));
    engine::CCArray* fresh = getGameDb()->readShipWeapons(shipId);
    if (ship->getWeapons() == nullptr || ship->getWeapons()->count() == 0) {
        ship->setWeapons(fresh);
        return;
    }
    engine::CCArray* held = ship->getWeapons();
    for (unsigned int i = 0; i < held->count(); ++i) {
        auto* weapon = static_cast<KVEShipWeaponModel*>(held->objectAtIndex(i));
        for (unsigned int j = 0; fresh != nullptr && j < fresh->count(); ++j) {
            auto* match = static_cast<KVEShipWeaponModel*>(fresh->objectAtIndex(j));
            if (match->getId() == weapon->getId()) {
                weapon->setComponentDamage(match->getComponentDamage());
                break;
            }
        }
    }
}

void KVCombatShip::addCraftEffect(int effectId, int turns, KVCombatCraftSprite* craft) {
    KVEShipEffectModel* effect = getDataDb()->readShipEffect(effectId);
    if (effect == nullptr || effect->getId() <= 0) {
        return;
    }
    effect->setActiveTurns(turns);
    KVEGameSmallCraftEffectModel* row = KVEGameSmallCraftEffectModel::create();
    row->setGameSmallCraftId(craft->getSmallCraft()->getId());
    row->setEffectType(effectId);
    row->setActiveTurns(turns);
    getGameDb()->insertGameSmallCraftEffect(row);
    craft->addEffect(effect);
}

void KVCombatShip::healWoundedCrew(KVMapShipSprite* ship, int count, int amount) {
    std::vector<KVEGameCharacterModel*> wounded;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getHealth() < member->getMaxHealth()) {
            wounded.push_back(member);
        }
    }
    auto share = [](KVEGameCharacterModel* m) {
        return static_cast<double>(m->getHealth()) / std::max(m->getMaxHealth(), 1);
    };
    std::stable_sort(wounded.begin(), wounded.end(),
                     [&](KVEGameCharacterModel* a, KVEGameCharacterModel* b) { return share(a) < share(b); });
    const size_t healed = std::min(static_cast<size_t>(std::max(count, 0)), wounded.size());
    for (size_t i = 0; i < healed; ++i) {
        wounded[i]->heal(amount);
        getGameDb()->updateCharacterHealthSpirit(wounded[i]);
    }
}
