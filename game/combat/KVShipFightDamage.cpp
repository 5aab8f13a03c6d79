// A turn's component damage as rules: a ship's pool of hit points spread
// over its deck compartments, and the ranges of the crew's wounds and
// morale loss it leaves.
#include <cstdlib>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVShipFightReactions.h"
#include "game/combat/KVFightShip.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameCrewDice.h"
#include "rules/GameValues.h"

namespace {

// Turns one ship's damage points into harm to its compartments and into casualty figures.
// componentDamage starts three tallies, rolls, health and morale, and spreadComponentDamage adds
// to them by reference while it strikes compartments; the sums then go to casualtyFigures. The
// loop draws compartments by weight, charges their mass to a budget and writes the damage back as
// it goes. Bridge and engine hits also act outside the tallies, on the captain and through the
// reactions.
constexpr int kHitBridge = 1;
constexpr int kHitEngine = 3;
constexpr int kHitWeapon = 4;
constexpr int kHitLivingSpace = 5;
constexpr int kHitLaunchBay = 7;
constexpr int kHitHyperwarp = 9;
constexpr int kHitHeavyDamage = 60;
constexpr int kHitEngineFailing = 30;

// A critical charge lets only the vital compartments take the hit.
bool vitalToCharge(KVEShipDeckCompartmentModel* c) {
    const int type = c->getComponentType();
    return type == kHitBridge || type == kHitEngine || type == kHitLaunchBay || type == kHitHyperwarp ||
           (type == kHitWeapon && c->getComponentSize() == 3);
}

}  // namespace

KVComponentHits KVShipFight::componentDamage(KVFightShip* ship, int points) {
    int rolls = 0;
    int health = 0;
    int morale = 0;
    KVComponentHits hits;
    // Below one point no compartment is touched and the tallies stay zero, but the casualty
    // figures are still worked out, since the ship's crew and morale effects count without a hit.
    if (points >= 1) {
        rolls = 1;
        spreadComponentDamage(ship, points, rolls, health, morale, hits.heavy);
    }
    KVEShipEffectModel* effects = ship->getEffectTotals();
    const double hostile = gameData != nullptr ? gameData->getHostileIndex() : 1.0;
    hits.casualties = KVShipComponentDamage::casualtyFigures(hostile, health, morale, rolls, effects->getDotCrew(),
                                                             effects->getDotMorale());
    return hits;
}

void KVShipFight::spreadComponentDamage(KVFightShip* ship, int points, int& rolls, int& health, int& morale,
                                        bool& heavy) {
    KVEShipTypeModel* type = ship->getShipType();
    KVEShipEffectModel* effects = ship->getEffectTotals();
    const float shield =
        shieldReduction(type != nullptr ? type->getBaseDeflection() : 0, effects->getDeflectionBonus());
    // Wide: an unlimited budget less a negative mass must not overflow.
    long long budget = KVShipComponentDamage::damageBudget(shield, points, ship->getShip()->getHull(),
                                                           type != nullptr ? type->getBaseMass() : 0);
    engine::CCArray* compartments = ship->getCompartments();
    // Returning here leaves rolls at the 1 the caller set, with health and morale still zero.
    if (budget < 1 || compartments == nullptr || compartments->count() == 0) {
        return;
    }
    const bool ourSide = ship == ours;
    const std::string name = ship->getShip()->getDisplayName();
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (unsigned int i = 0; i < compartments->count(); ++i) {
        auto* c = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // The weight is filed under the list index, so a roll can index the list directly. Weights
        // are not lowered after a hit, so one compartment can be struck again.
        roller->setWeight(static_cast<int>(i), KVShipComponentDamage::compartmentWeight(c->getSubType()));
    }
    bool engineHandled = false;
    int hits = 0;
    // With a budget of 50, a compartment of mass 30 takes full damage and leaves 20; one of mass
    // 40 then takes a partial share and ends the loop at -20. The cap on hits stops the loop where
    // masses of zero or less would not use the budget up.
    while (budget > 0 && hits < KVShipComponentDamage::kMostHits) {
        auto* c = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(roller->roll()));
        // A wreck costs no budget, so the coin's occasional hit is what ends the loop when little
        // but wrecks is left.
        if (c->getComponentDamage() > KVShipComponentDamage::kWreckedDamage) {
            hits += randomCoin() ? 1 : 0;
            continue;
        }
        // A charge is spent on the first sound compartment drawn, vital or not. One that is not
        // vital takes no damage and uses neither budget nor hit, but the extra roll stays counted.
        if (ship->getCriticalHitsTaken() > 0) {
            ship->setCriticalHitsTaken(ship->getCriticalHitsTaken() - 1);
            ++rolls;
            if (!vitalToCharge(c)) {
                continue;
            }
        }
        // The size damage depends on the rolls counted so far, so earlier bridge, living space and
        // critical hits carry over into this compartment.
        int damage = KVShipComponentDamage::sizeDamage(c->getComponentSize(), rolls);
        damage += effects->getDotComponent();
        switch (c->getComponentType()) {
        case kHitBridge:
            if (KVEGameCharacterModel* captain = ship->getCaptain()) {
                const int wound = randomFrom1(ourSide ? 5 : 6);
                captain->takeDamage(wound, GameCrewDice::shared());
            }
            // These apply even with no captain aboard. They come after this compartment's damage
            // is set, so the added rolls affect later draws and the casualties.
            rolls += ourSide ? 2 : 3;
            morale += ourSide ? 2 : 3;
            break;
        case kHitEngine:
            // The engine reacts to its first draw alone. Later draws do no damage, yet still use
            // up mass and a hit.
            if (engineHandled) {
                damage = 0;
            } else if (effects->getTargetRule() >= 1) {
                // Logged before the damage is zeroed, so that the line shows what was held off.
                reactions->fightLog(rowFormat("* %s's %s component was PROTECTED from %d%% damage!", name.c_str(),
                                              c->getComponentName().c_str(), damage));
                damage = 0;
            } else if (ourSide) {
                reactions->engineStruck(ship, false);
                health += 4;
                // In the first three turns our engine loses at most 25 from one hit: a damage of
                // 40 counts as 25 on turn 3 and as 40 on turn 4.
                if (pending->getCombatTurn() <= 3) {
                    damage = std::min(damage, 25);
                }
            } else {
                reactions->engineStruck(ship, false);
                health += 5;
                damage += 2;
            }
            engineHandled = true;
            break;
        case kHitWeapon:
            health += 5;
            break;
        case kHitLivingSpace:
            rolls += 1;
            morale += 3;
            break;
        default:
            break;
        }
        const int mass = c->getMass();
        // Kept from before the hit, because the fuel and engine checks below look for a limit
        // being crossed.
        const int before = c->getComponentDamage();
        if (damage != 0) {
            // The narrowing cast below holds because the budget is under an int's magnitude here.
            // A partial hit adds 7 to health, a full one 17.
            if (budget < std::abs(mass)) {
                const int share = KVShipComponentDamage::partialDamage(static_cast<int>(budget), mass, damage);
                c->addDamage(share);
                reactions->fightLog(rowFormat("* %s's %s component took %d%% damage!", name.c_str(),
                                              c->getComponentName().c_str(), share));
                health += 7;
            } else {
                c->addDamage(damage);
                reactions->fightLog(rowFormat("* %s's %s component suffered %d%% damage!", name.c_str(),
                                              c->getComponentName().c_str(), damage));
                health += 17;
            }
        }
        if (ourSide) {
            tellLostFuelCapacity(c, before);
        }
        // Reports the moment of failing: an engine going from 20 to 45 is announced, one going
        // from 35 to 50 was already past the limit.
        if (c->getComponentType() == kHitEngine && before < kHitEngineFailing &&
            c->getComponentDamage() > kHitEngineFailing) {
            reactions->engineStruck(ship, true);
        }
        budget -= mass;
        if (gameDb != nullptr) {
            gameDb->updateShipDeckCompartmentDamage(c->getId(), c->getComponentDamage());
        }
        // Once set, the flag stays set for the rest of the spread. Exactly 60 is not yet heavy.
        heavy = heavy || c->getComponentDamage() > kHitHeavyDamage;
        ++hits;
    }
}

// The tanks' maximum falls the moment a fuel tank is put out of use, so the
// fight's log says so beside the damage line.
void KVShipFight::tellLostFuelCapacity(KVEShipDeckCompartmentModel* c, int before) {
    const int limit = KVShipComponentDamage::kDisabledDamage;
    // Speaks up just when the damage crosses the limit from below, so further hits on a disabled
    // tank do not repeat the line.
    if (c->getFuelBonus() <= 0 || before >= limit || c->getComponentDamage() < limit) {
        return;
    }
    reactions->fightLog(
        rowFormat("* Our %s can hold no fuel until it is repaired: the tanks' maximum falls by %d "
                  "Water-Fuel.",
                  c->getComponentName().c_str(), c->getFuelBonus()));
}
