#include "models/KVEEffectModel.h"

#include <algorithm>

namespace {
// A stunned member can still act a little: the summed stun never passes this.
constexpr int kStunCap = 75;
// An effect whose stealth bonus is this value lets its bearer block attacks.
constexpr int kBlockMarker = 99;
}  // namespace

KVEEffectModel* KVEEffectModel::create() {
    return createRow<KVEEffectModel>();
}

KVEEffectModel::~KVEEffectModel() = default;

KVEEffectModel* KVEEffectModel::accumulate(const KVEEffectModel* other) {
    if (other == nullptr) return this;
    if (other->getStealthBonus() == kBlockMarker) setCanBlock(true);
#define ADD(Acc) set##Acc(get##Acc() + other->get##Acc())
    ADD(AttackBonus);
    ADD(RangedAttackBonus);
    ADD(DamageBonus);
    ADD(DamageMelee);
    ADD(CritBonus);
    ADD(DefensiveBonus);
    ADD(ArmorBonus);
    ADD(DodgeBonus);
    ADD(StealthBonus);
    ADD(InitBonus);
    ADD(Fire);
    ADD(Plasma);
    ADD(Rad);
    ADD(Poison);
    ADD(Bleed);
    ADD(FireRes);
    ADD(PlasmaRes);
    ADD(RadRes);
    ADD(PoisonRes);
    ADD(BleedRes);
    setStunned(std::min(getStunned() + other->getStunned(), kStunCap));
    ADD(Pinned);
    ADD(AttQuickness);
    ADD(AttStrength);
    ADD(AttFortitude);
    ADD(AttWisdom);
    ADD(AttCharisma);
    ADD(AttResilience);
    ADD(PenBonus);
    ADD(HardBonus);
    ADD(PurgeChance);
    ADD(MaintPointAvoid);
    ADD(CraftAttackBonus);
    ADD(CraftDefenseBonus);
#undef ADD
    setMoraleCode(std::max(getMoraleCode(), other->getMoraleCode()));
    return this;
}
