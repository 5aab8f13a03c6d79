#include "rules/ShipCombatOdds.h"

#include <algorithm>

#include "models/KVEShipEffectModel.h"

namespace {

// The step a ratio reaches: 0 for 3 or more down to 4 for above 1; -1 for
// none (also when the divisor is not positive).
int shipOddsStep(int a, int b) {
    if (b <= 0) {
        return a > 0 ? 0 : -1;
    }
    const double ratio = static_cast<double>(a) / static_cast<double>(b);
    if (ratio >= 3.0) return 0;
    if (ratio >= 2.5) return 1;
    if (ratio >= 2.0) return 2;
    if (ratio >= 1.5) return 3;
    if (ratio > 1.0) return 4;
    return -1;
}

int shipOddsPercent(int step, const int (&table)[5]) {
    return step < 0 ? 0 : table[step];
}

}  // namespace

int ratioBonusPercent(int a, int b) {
    static const int kPercents[5] = {35, 25, 15, 10, 5};
    return shipOddsPercent(shipOddsStep(a, b), kPercents);
}

int inverseRatioBonusPercent(int a, int b, int /*range*/) {
    static const int kPercents[5] = {35, 30, 22, 15, 8};
    return shipOddsPercent(shipOddsStep(b, a), kPercents);
}

int ratioBonusPercentByRange(int a, int b, int range) {
    static const int kNear[5] = {35, 30, 22, 15, 10};
    static const int kFar[5] = {25, 20, 14, 12, 8};
    return shipOddsPercent(shipOddsStep(a, b), range > 3 ? kFar : kNear);
}

void sumShipEffectModifiers(KVEShipEffectModel* total, const KVEShipEffectModel* effect) {
    if (total == nullptr || effect == nullptr) {
        return;
    }
#define KV_ADD_SHIP_MODIFIER(Name) total->set##Name(total->get##Name() + effect->get##Name())
    KV_ADD_SHIP_MODIFIER(BoardingBonus);
    KV_ADD_SHIP_MODIFIER(RangedAttackBonus);
    KV_ADD_SHIP_MODIFIER(DamageBonus);
    KV_ADD_SHIP_MODIFIER(CraftDamageBonus);
    KV_ADD_SHIP_MODIFIER(CritBonus);
    KV_ADD_SHIP_MODIFIER(DefensiveBonus);
    KV_ADD_SHIP_MODIFIER(ArmorBonus);
    KV_ADD_SHIP_MODIFIER(DeflectionBonus);
    KV_ADD_SHIP_MODIFIER(ReactorBonus);
    KV_ADD_SHIP_MODIFIER(MoveBonus);
    KV_ADD_SHIP_MODIFIER(CraftAttackBonus);
    KV_ADD_SHIP_MODIFIER(CraftDefenseBonus);
    KV_ADD_SHIP_MODIFIER(RadBonus);
    KV_ADD_SHIP_MODIFIER(VoidBonus);
    KV_ADD_SHIP_MODIFIER(RadDamage);
    KV_ADD_SHIP_MODIFIER(VoidDamage);
    KV_ADD_SHIP_MODIFIER(DotComponent);
    KV_ADD_SHIP_MODIFIER(DotCrew);
    KV_ADD_SHIP_MODIFIER(DotMorale);
    KV_ADD_SHIP_MODIFIER(RadRes);
    KV_ADD_SHIP_MODIFIER(VoidRes);
    KV_ADD_SHIP_MODIFIER(InitBonus);
    KV_ADD_SHIP_MODIFIER(EscapeBonus);
    KV_ADD_SHIP_MODIFIER(CloakBonus);
    KV_ADD_SHIP_MODIFIER(HullPoints);
    KV_ADD_SHIP_MODIFIER(JumpTime);
    KV_ADD_SHIP_MODIFIER(EngineSafety);
    KV_ADD_SHIP_MODIFIER(Patrol);
    KV_ADD_SHIP_MODIFIER(Blockade);
    KV_ADD_SHIP_MODIFIER(Spy);
    KV_ADD_SHIP_MODIFIER(Salvage);
    KV_ADD_SHIP_MODIFIER(Explorer);
    KV_ADD_SHIP_MODIFIER(TargetRule);
#undef KV_ADD_SHIP_MODIFIER
    // Three sums are held to their limits as they are kept.
    total->setCloakBonus(std::min(total->getCloakBonus(), 25));
    total->setJumpTime(std::max(-50, std::min(total->getJumpTime(), 50)));
    total->setEngineSafety(std::min(total->getEngineSafety(), 6));
}
