// Attacks on and by small craft: a capital weapon's shot at a craft and its
// damage (codes 8 and 9), a dogfight and its damage (10 and 11), a craft's
// attack run on the enemy ship and its damage (12 and 13), and a boarding
// run (16). Each rewrites the entry's code and hands it on through the
// follow-up queue. What a screen shows of a pass (where its shots land)
// the fight draws here, so that a fight rolls the same shown or not.
#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/combat/KVFightCraft.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVRunningGame.h"
#include "game/combat/KVShipWeaponFire.h"
#include "game/combat/ShipCombatRolls.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "rules/GameValues.h"

namespace {

// Resolves small craft actions in two steps. A firing or flying step checks that the craft are
// still launched, rolls the outcome, and writes it over the action's value1 and value2, which
// until then can hold craft ids: value1 becomes 1 for a hit or -1 for a miss, and value2 a
// critical flag where one is rolled. It then queues the action under its next type, and the damage
// step reads those values back. Random draws happen here and their results are handed to the
// reactions, so changing the order or number of draws changes the rolls that follow.
constexpr int kPilotSkill = 7;
constexpr int kGunnerySkill = 9;
constexpr int kElectronicsSkill = 11;
constexpr int kGunWeapon = 1;
constexpr int kLauncherWeapon = 6;
constexpr int kBombWeapon = 9;
constexpr int kRocketWeapon = 10;
constexpr int kGunShots = 3;
constexpr int kMissiles = 2;
constexpr int kDogfightHits = 4;
constexpr int kRunHits = 6;

// The weaker of the craft's and the pilot's skill sets the bonus: 30 and 20 give 40, so raising
// the better one alone gains nothing.
int twiceLowerSkill(int a, int b) {
    return 2 * std::min(a, b);
}

// No pilot counts as skill 0, which through twiceLowerSkill also cancels a positive skill of the
// craft itself.
int pilotSkill(KVEGameCharacterModel* pilot, int skill) {
    return pilot != nullptr ? pilot->getSkill(skill) : 0;
}

// A pilot may lack an effect sum, so both are tested; either one missing gives no bonus.
int pilotCraftAttack(KVEGameCharacterModel* pilot) {
    return pilot != nullptr && pilot->getEffectSum() != nullptr ? pilot->getEffectSum()->getCraftAttackBonus() : 0;
}

int pilotCraftDefense(KVEGameCharacterModel* pilot) {
    return pilot != nullptr && pilot->getEffectSum() != nullptr ? pilot->getEffectSum()->getCraftDefenseBonus() : 0;
}

// The cast drops the fraction: a scale of 0.75 on a chance of 50 gives 37.
int scaledChance(double scale, int chance) {
    return static_cast<int>(scale * chance);
}

// A third of the radiation and half of the void damage reach the craft, both rounded down: 20
// physical, 10 radiation and 7 void make 20 + 3 + 3 = 26. Energy damage below 1 adds nothing and
// cannot lower the sum.
int craftHitDamage(int physical, int radiation, int voidDamage) {
    return physical + (radiation >= 1 ? radiation / 3 : 0) + (voidDamage >= 1 ? voidDamage / 2 : 0);
}

// An empty name lets the log lines be built for a craft that carries no weapon.
std::string weaponNameOf(KVEShipWeaponModel* weapon) {
    return weapon != nullptr ? weapon->getWeaponName() : "";
}

}  // namespace

// ---- Where the shots land

// A gun's three bullets: a miss lands off to the side, each later bullet a
// little further on; a launcher's two missiles each burst as a bomb or a
// blast.
std::vector<KVScatter> KVShipFight::drawShotScatter(int weaponType, bool hit) {
    std::vector<KVScatter> scatter;
    if (weaponType == kGunWeapon) {
        KVScatter first;
        // On a hit the first bullet keeps the default offset and nothing is drawn for it, so a hit
        // and a miss use up different numbers of random draws.
        if (!hit) {
            first.x = randomFrom1(50) + 100;
            first.y = randomFrom1(100) - 70;
        }
        scatter.push_back(first);
        // Starts at 1 because the first bullet is already in the list; kGunShots counts it too.
        for (int i = 1; i < kGunShots; ++i) {
            KVScatter next;
            next.x = randomFrom1(5) + 5;
            next.y = randomFrom1(3) + 3;
            scatter.push_back(next);
        }
    } else if (weaponType == kLauncherWeapon) {
        for (int i = 0; i < kMissiles; ++i) {
            KVScatter missile;
            missile.kind = randomCoin() ? 1 : 0;
            scatter.push_back(missile);
        }
    }
    return scatter;
}

// Four bullets about the target, each a small hit or a blast.
std::vector<KVScatter> KVShipFight::drawDogfightHits() {
    std::vector<KVScatter> hits;
    for (int i = 0; i < kDogfightHits; ++i) {
        KVScatter hit;
        // Taking 9 off centres the offset on the target: a draw of 0 gives -9, 9 gives 0 and 18
        // gives 9.
        hit.x = randomBelow(19) - 9;
        hit.y = randomBelow(19) - 9;
        hit.kind = randomCoin() ? 1 : 0;
        hits.push_back(hit);
    }
    return hits;
}

// A bomber's six bombs, each of three pictures, about its line; a rocket
// pod's six rockets, each a blast or a small hit.
std::vector<KVScatter> KVShipFight::drawRunHits(int weaponType) {
    std::vector<KVScatter> hits;
    // The weapon type is tested in the loop condition, so other weapons get an empty list and make
    // no draws.
    for (int i = 0; i < kRunHits && (weaponType == kBombWeapon || weaponType == kRocketWeapon); ++i) {
        KVScatter hit;
        if (weaponType == kBombWeapon) {
            hit.kind = randomBelow(3);
            hit.x = randomBelow(39) - 19;
            hit.y = randomBelow(39) - 19;
        } else {
            // A rocket draws its kind alone and keeps the default offset, while a bomb draws its
            // kind and then its place.
            hit.kind = randomCoin() ? 1 : 0;
        }
        hits.push_back(hit);
    }
    return hits;
}

// ---- Shared steps

// The flight plan's own effect row, all zero when it names none.
KVEShipEffectModel* KVShipFight::planEffectOf(KVFightCraft* flying) {
    KVETalentModel* plan = flying->getTalent();
    // A plan whose effect row cannot be found is treated like no plan at all. Callers add up the
    // result's bonuses without testing it for null.
    KVEShipEffectModel* effect =
        plan != nullptr && plan->getEffect() != 0 ? dataDb->readShipEffect(plan->getEffect()) : nullptr;
    return effect != nullptr ? effect : KVEShipEffectModel::create();
}

void KVShipFight::logEnergyDamage(int radiation, int voidDamage, int radBonus, int voidBonus, float shield,
                                  const char* suffix) {
    // The shield arrives as a fraction and is shown as a whole percent, cut down: 0.375 appears as
    // 37.
    const int percent = static_cast<int>(shield * 100);
    // This only writes to the log and changes no damage. When both kinds are below 1 it writes
    // nothing.
    if (radiation >= 1 && voidDamage >= 1) {
        reactions->fightLog(
            rowFormat(" > %d Void (+%d%% bonus) and %d Radiation Damage (+%d%% bonus)%s, to be soaked by %d%% "
                      "Shield",
                      voidDamage, voidBonus, radiation, radBonus, suffix, percent));
    } else if (voidDamage >= 1) {
        reactions->fightLog(rowFormat(" > %d Void Damage%s (+%d%% bonus), to be soaked by %d%% Shield", voidDamage,
                                      suffix, voidBonus, percent));
    } else if (radiation >= 1) {
        reactions->fightLog(rowFormat(" > %d Radiation Damage%s (+%d%% bonus), to be soaked by %d%% Shield", radiation,
                                      suffix, radBonus, percent));
    }
}

void KVShipFight::finishCraftHit(KVFightCraft* target, int total, bool critical) {
    KVEGameSmallCraftModel* row = target->getSmallCraft();
    // The damage is held at the maximum hull: 90 taken plus a hit of 25 on a hull of 100 is stored
    // as 100, though the reaction is still given the full 25.
    row->setCraftDamage(std::min(row->getCraftDamage() + total, row->getMaxHull()));
    saveCraft(target);
    // Drawn by the fight and passed along, so that the display does not need a roll of its own.
    const KVNumberDrift drift = drawNumberDrift();
    reactions->craftHit(target, total, critical, drift);
    // The loss is queued as its own action, not carried out here, so it is handled in its turn
    // from the queue.
    if (row->getCraftDamage() >= row->getMaxHull()) {
        KVShipCombatAction destroyed = KVShipCombatAction::make(KVShipActionCraftDestroyed, -1);
        destroyed.targetCraft = target;
        destroyed.value1 = 0;
        destroyed.value2 = -1;
        queueFollowUp(destroyed);
    }
}

// Our pilots learn from each run they fly.
void KVShipFight::giveFlightXp(KVFightShip* own, KVFightCraft* flying, const char* attempt) {
    KVEGameCharacterModel* pilot = flying->getPilot();
    // Leaving before the roll means that enemy flights and craft without a pilot use no random
    // draw here.
    if (own != ours || pilot == nullptr) {
        return;
    }
    KVEGameSmallCraftModel* row = flying->getSmallCraft();
    // Rolled once, so the amount granted and the amount logged agree. The callers give it for a
    // miss as well as for a hit.
    const int xp = halfPlusRandomHalf(24);
    game->giveCrewXp(row->getGameCharacterId(), xp);
    reactions->fightLog(rowFormat("Flying a %s, %s attempts %s and gains %d Experience.", row->getCraftName().c_str(),
                                  pilot->getDisplayName().c_str(), attempt, xp));
}

// The target's dodge first (when it may dodge at all), then the craft's
// aim: 1 a hit, -1 a miss.
int KVShipFight::rollPass(const KVCraftPass& pass) {
    KVEGameSmallCraftModel* row = pass.craft->getSmallCraft();
    const std::string weapon = weaponNameOf(pass.craft->getWeapon());
    const std::string craft = row->getCraftName();
    // When the target may not dodge, no dodge is rolled. A successful dodge returns before the aim
    // is rolled, so the log names the dodge chance instead of the hit chance.
    if (pass.dodges && percentChance(pass.dodge)) {
        reactions->fightLog(rowFormat("* %s fired %s but missed %s (%d%% %s)", craft.c_str(), weapon.c_str(),
                                      pass.target.c_str(), pass.dodge, pass.dodgeKind));
        return -1;
    }
    const bool hit = percentChance(pass.hitChance);
    reactions->fightLog(rowFormat(
        hit ? "* %s fired %s and hit %s (%d%% to hit chance)" : "* %s fired %s but missed %s (%d%% to hit chance)",
        craft.c_str(), weapon.c_str(), pass.target.c_str(), pass.hitChance));
    return hit ? 1 : -1;
}

int KVShipFight::rollPassCritical(KVFightCraft* flying, KVEShipEffectModel* plan) {
    KVEShipWeaponModel* weapon = flying->getWeapon();
    // Rolled without looking at whether the pass hit; the damage step drops the flag on a miss.
    const int critical = randomFrom1(100);
    const int critChance = (weapon != nullptr ? weapon->getCritChance() : 0) +
                           flying->getEffectTotal()->getCritBonus() + plan->getCritBonus();
    // The comparison is strict: against a chance of 5, a roll of 4 is critical and a roll of 5 is
    // not.
    return critical < critChance ? 1 : 0;
}

// ---- Code 8: a capital weapon fires at a craft

void KVShipFight::fireAtCraft(KVShipCombatAction action) {
    // The action is this method's own copy, so retyping it early does no harm if the shot lapses
    // below: nothing is queued then.
    action.type = KVShipActionCraftAttackDamage;
    KVFightShip* firing = action.actorShip;
    KVFightShip* owner = action.targetShip;
    KVEShipWeaponModel* weapon = action.weapon;
    // A player id of -1 marks our side, as the launched check below shows.
    const int side = owner->getShip()->getShipPlayerId();
    // On entry value1 holds the id of the craft aimed at. If that craft is no longer launched,
    // another is picked, and the shot lapses when there is none.
    if (!isCraftLaunched(action.value1, side == -1)) {
        // A weapon of type 1 searches at the firing ship's own position, other types at that of
        // the ship that owns the craft.
        const int position = weapon->getWeaponType() == 1 ? firing->getShip()->getShipPlayerId() : side;
        KVFightCraft* other = pickCraftTarget(position, side);
        if (other == nullptr) {
            return;
        }
        // The id and the pointer must change together, since the rest of the method works from the
        // pointer.
        action.value1 = other->getSmallCraft()->getId();
        action.targetCraft = other;
    }
    KVFightCraft* target = action.targetCraft;
    KVEGameSmallCraftModel* row = target->getSmallCraft();
    int hitChance = weapon->getBaseToHitCraft() + firing->getEffectTotals()->getCraftAttackBonus();
    if (side == -1) {
        hitChance = scaledChance(combatScale(), hitChance);
    }
    const bool hit = percentChance(hitChance);
    KVEGameCharacterModel* pilot = target->getPilot();
    // With the craft on the firing ship's side, agility is set against agility; otherwise speed is
    // set against speed. A ship without an engine counts as 0 in both cases.
    const bool sameSide = row->getCraftSide() == firing->getShip()->getShipPlayerId();
    KVEShipEngineModel* engine = firing->getEngine();
    const int shipValue = engine == nullptr ? 0 : (sameSide ? engine->getShipAgile() : engine->getShipSpeed());
    const int craftValue = sameSide ? row->getCraftAgile() : row->getCraftSpeed();
    int evade = row->getBaseToDodgeHit() + target->getEffectTotal()->getCraftDefenseBonus() +
                twiceLowerSkill(row->getSkPilot(), pilotSkill(pilot, kPilotSkill)) + pilotCraftDefense(pilot) +
                craftRatioModifier(shipValue, craftValue, range());
    // The scale is put on the craft's evasion when our ship fires, and on the hit chance above
    // when the craft is ours.
    if (firing->getShip()->getShipPlayerId() == -1) {
        evade = scaledChance(combatScale(), evade);
    }
    // Both rolls are made before either is looked at, and evasion wins: a shot that hits but is
    // evaded ends as a miss. The log lines can therefore show both chances.
    const bool evaded = percentChance(evade);
    const std::string shipName = firing->getShip()->getDisplayName();
    const std::string craftName = row->getCraftName();
    if (evaded) {
        action.value1 = -1;
        reactions->fightLog(rowFormat("* %s evaded attack from %s (Hit %d%% vs Evade %d%%)", craftName.c_str(),
                                      shipName.c_str(), hitChance, evade));
    } else if (hit) {
        action.value1 = 1;
        reactions->fightLog(rowFormat("* %s attacked %s Craft and hits (Hit %d%% vs Evade %d%%)", shipName.c_str(),
                                      craftName.c_str(), hitChance, evade));
    } else {
        action.value1 = -1;
        reactions->fightLog(rowFormat("* %s attacked %s Craft but misses (Hit %d%% vs Evade %d%%)", shipName.c_str(),
                                      craftName.c_str(), hitChance, evade));
    }
    // Rolled on a miss too, which keeps the number of draws up to this point the same for hits and
    // misses.
    const int critical = randomFrom1(100);
    action.value2 = critical < weapon->getCritChance() + firing->getEffectTotals()->getCritBonus() ? 1 : 0;
    // Must follow the choice of value1, which decides whether the first bullet is thrown off to
    // the side.
    const std::vector<KVScatter> scatter = drawShotScatter(weapon->getWeaponType(), action.value1 == 1);
    reactions->craftShotAt(action, target, scatter);
    queueFollowUp(action);
}

// ---- Code 9: the damage of that shot

void KVShipFight::applyShipHitOnCraft(const KVShipCombatAction& action) {
    KVFightCraft* target = action.targetCraft;
    if (target == nullptr) {
        return;
    }
    // The firing step's result decides: -1 shows the miss and leaves the craft's hull as it was.
    if (action.value1 == -1) {
        reactions->craftMissed(target);
        return;
    }
    KVEGameSmallCraftModel* row = target->getSmallCraft();
    KVEShipWeaponModel* weapon = action.weapon;
    KVEShipEffectModel* fx = action.actorShip->getEffectTotals();
    KVEShipEffectModel* craftFx = target->getEffectTotal();
    const int bonus = fx->getDamageBonus() + fx->getCraftDamageBonus();
    const int damage = rollBonusDamage(weapon->getDamage(), weapon->getDamageDice(), bonus);
    const float armor = armorReduction(row->getCraftArmor(), craftFx->getArmorBonus());
    // Armor takes a fraction and the rest is cut to a whole number: 41 damage against armor of
    // 0.25 is 30.75, so 30.
    const int physical = static_cast<int>((1 - armor) * static_cast<float>(damage));
    reactions->fightLog(rowFormat(" > %d Damage to Craft (+%d%% bonus), soaked by %d%% Armor!", physical, bonus,
                                  static_cast<int>(armor * 100)));
    // The energy rolls take the shield as summed points, while the log line below shows it as the
    // fraction from shieldReduction.
    const int shield = row->getCraftDeflection() + craftFx->getDeflectionBonus();
    const int radiation = rollResistedDamage(weapon->getRadDamage() + fx->getRadDamage(), fx->getRadBonus(),
                                             craftFx->getRadRes(), shield);
    const int voidDamage = rollResistedDamage(weapon->getVoidDamage() + fx->getVoidDamage(), fx->getVoidBonus(),
                                              craftFx->getVoidRes(), shield);
    logEnergyDamage(radiation, voidDamage, fx->getRadBonus(), fx->getVoidBonus(),
                    shieldReduction(row->getCraftDeflection(), craftFx->getDeflectionBonus()), " to Craft");
    // The log has just given the energy figures in full, but the craft loses a part of them: 30
    // radiation logged costs it 10.
    finishCraftHit(target, craftHitDamage(physical, radiation, voidDamage), action.value2 == 1);
}

// ---- Code 10: a dogfight

void KVShipFight::resolveDogfight(KVShipCombatAction action) {
    KVFightShip* own = action.actorShip;
    KVFightShip* other = action.targetShip;
    if (!isCraftLaunched(action.value1, own == ours) || action.craft == nullptr) {
        return;
    }
    // A target that has gone is replaced by another of the same ship's craft, and its id and
    // pointer are updated together.
    if (!isCraftLaunched(action.value2, other == ours)) {
        KVFightCraft* picked = pickCraftTarget(own->getShip()->getShipPlayerId(), other->getShip()->getShipPlayerId());
        if (picked == nullptr) {
            return;
        }
        action.value2 = picked->getSmallCraft()->getId();
        action.targetCraft = picked;
    }
    KVFightCraft* attacker = action.craft;
    KVFightCraft* target = action.targetCraft;
    KVEGameSmallCraftModel* a = attacker->getSmallCraft();
    KVEGameSmallCraftModel* t = target->getSmallCraft();
    KVEGameCharacterModel* pilot = attacker->getPilot();
    KVEShipEffectModel* plan = planEffectOf(attacker);
    int hitChance = craftRatioBonus(a->getCraftAgile(), t->getCraftAgile()) + a->getBaseToHitCraft() +
                    attacker->getEffectTotal()->getCraftAttackBonus() + own->getEffectTotals()->getCraftMoveStatus() +
                    twiceLowerSkill(a->getSkGunnery(), pilotSkill(pilot, kGunnerySkill)) + pilotCraftAttack(pilot) +
                    plan->getCraftAttackBonus();
    if (own == ours) {
        hitChance = scaledChance(combatScale(), hitChance);
    }
    // The dodge comes from the target's effects alone and is rolled just when it is at least 1;
    // pilot skill adds nothing to it.
    const int dodge = target->getEffectTotal()->getCraftDefenseBonus();
    const KVCraftPass pass{attacker, t->getCraftName(), dodge >= 1, dodge, "craft dodge", hitChance};
    // From here on value1 and value2 hold the result and the critical flag, so the craft ids must
    // have been used before this point.
    action.value1 = rollPass(pass);
    action.value2 = rollPassCritical(attacker, plan);
    const bool hit = action.value1 == 1;
    // A miss draws no places, so the list handed to the reaction is empty.
    const std::vector<KVScatter> shots = hit ? drawDogfightHits() : std::vector<KVScatter>();
    reactions->dogfightFlown(attacker, target, hit, shots);
    giveFlightXp(own, attacker, "a dogfighting run");
    action.type = KVShipActionDogfightDamage;
    queueFollowUp(action);
    saveCraft(attacker);
}

// ---- Code 11: the damage of a dogfight

void KVShipFight::applyDogfightDamage(const KVShipCombatAction& action) {
    KVFightCraft* attacker = action.craft;
    KVFightCraft* target = action.targetCraft;
    if (attacker == nullptr || target == nullptr) {
        return;
    }
    if (action.value1 == -1) {
        reactions->craftMissed(target);
        return;
    }
    KVEShipWeaponModel* weapon = attacker->getWeapon();
    // A craft without a weapon can fly the pass, but the damage step ends here with no damage and
    // no reaction.
    if (weapon == nullptr) {
        return;
    }
    KVEGameSmallCraftModel* t = target->getSmallCraft();
    KVEShipEffectModel* fx = attacker->getEffectTotal();
    KVEShipEffectModel* targetFx = target->getEffectTotal();
    KVEShipEffectModel* plan = planEffectOf(attacker);
    // Dogfight hits carry a flat 50 on top of the bonuses from the craft and its flight plan.
    const int damage = rollBonusDamage(weapon->getDamage(), weapon->getDamageDice(),
                                       fx->getDamageBonus() + plan->getDamageBonus() + 50);
    const int move = action.actorShip->getEffectTotals()->getCraftMoveStatus();
    // The own ship's craft status raises the roll by a percentage, and the fraction is dropped
    // before the armor counts: 30 damage with a status of 25 gives 37, and armor of 0.5 then
    // leaves 18.
    const int boosted = static_cast<int>((1 + move / 100.0) * damage);
    const float armor = armorReduction(t->getCraftArmor(), targetFx->getArmorBonus());
    const int physical = static_cast<int>((1 - armor) * static_cast<float>(boosted));
    reactions->fightLog(rowFormat("* %d Damage to Craft (%d%% bonus), soaked by %d%% Armor!", physical,
                                  fx->getDamageBonus() + fx->getCraftDamageBonus(), static_cast<int>(armor * 100)));
    const int radiation =
        rollResistedDamage(weapon->getRadDamage() + fx->getRadDamage(), fx->getRadBonus(), targetFx->getRadRes(),
                           t->getCraftDeflection() + targetFx->getDeflectionBonus());
    const int voidDamage =
        rollResistedDamage(weapon->getVoidDamage() + fx->getVoidDamage() + plan->getVoidDamage(), fx->getVoidBonus(),
                           targetFx->getVoidRes(), targetFx->getDeflectionBonus());
    logEnergyDamage(radiation, voidDamage, fx->getRadBonus(), fx->getVoidBonus(),
                    shieldReduction(t->getCraftDeflection(), targetFx->getDeflectionBonus()), " to Craft");
    finishCraftHit(target, craftHitDamage(physical, radiation, voidDamage), action.value2 == 1);
}

// ---- Code 12: an attack run on the enemy ship

void KVShipFight::resolveAttackRun(KVShipCombatAction action) {
    KVFightShip* own = action.actorShip;
    KVFightShip* target = action.targetShip;
    KVFightCraft* flying = action.craft;
    // The target here is the ship itself, so just the attacking craft is checked and there is
    // nothing to pick anew.
    if (flying == nullptr || !isCraftLaunched(action.value1, own == ours)) {
        return;
    }
    KVEGameSmallCraftModel* row = flying->getSmallCraft();
    KVEGameCharacterModel* pilot = flying->getPilot();
    KVEShipEffectModel* plan = planEffectOf(flying);
    KVEShipEffectModel* targetFx = target->getEffectTotals();
    const int agile = target->getEngine() != nullptr ? target->getEngine()->getShipAgile() : 0;
    int hitChance = craftRatioBonus(row->getCraftAgile(), agile) + row->getBaseToHitShip() +
                    flying->getEffectTotal()->getCraftAttackBonus() + own->getEffectTotals()->getCraftMoveStatus() +
                    twiceLowerSkill(row->getSkElectronics(), pilotSkill(pilot, kElectronicsSkill)) +
                    pilotCraftAttack(pilot) + plan->getCraftAttackBonus();
    if (target == ours) {
        hitChance = scaledChance(combatScale(), hitChance);
    }
    KVEShipWeaponModel* weapon = flying->getWeapon();
    const int maxDodge = target->getShipType() != nullptr ? target->getShipType()->getMaxCraftDefense() : 0;
    // The ship type caps the dodge: a bonus of 30 under a cap of 20 dodges at 20. Without a type
    // the cap is 0, though the bonus before the cap still decides whether a dodge is tried.
    const int dodge = std::min(targetFx->getCraftDefenseBonus(), maxDodge);
    const KVCraftPass pass{flying,
                           target->getShip()->getDisplayName(),
                           targetFx->getCraftDefenseBonus() >= 1,
                           dodge,
                           "capital ship dodge",
                           hitChance};
    action.value1 = rollPass(pass);
    action.value2 = rollPassCritical(flying, plan);
    const bool hit = action.value1 == 1;
    // With no weapon there is nothing to draw, but the action is still queued and the damage step
    // stops it.
    const std::vector<KVScatter> shots =
        hit && weapon != nullptr ? drawRunHits(weapon->getWeaponType()) : std::vector<KVScatter>();
    reactions->attackRunFlown(flying, target, hit, shots);
    giveFlightXp(own, flying, "an attack run");
    saveCraft(flying);
    action.type = KVShipActionAttackRunDamage;
    queueFollowUp(action);
}

// ---- Code 13: the damage of an attack run

void KVShipFight::applyAttackRunDamage(const KVShipCombatAction& action) {
    KVFightShip* target = action.targetShip != nullptr ? action.targetShip : nullptr;
    KVFightCraft* flying = action.craft;
    if (flying == nullptr || target == nullptr) {
        return;
    }
    if (action.value1 < 0) {
        reactions->attackRunMissed(target);
        return;
    }
    KVEShipWeaponModel* weapon = flying->getWeapon();
    if (weapon == nullptr) {
        return;
    }
    KVEShipEffectModel* fx = flying->getEffectTotal();
    KVEShipEffectModel* plan = planEffectOf(flying);
    KVEShipEffectModel* targetFx = target->getEffectTotals();
    const int bonus = fx->getDamageBonus() + plan->getDamageBonus();
    const int damage = rollBonusDamage(weapon->getDamage(), weapon->getDamageDice(), bonus);
    // Kept as a double, then cut to a whole number separately for the hull and for the points
    // below.
    const double boosted = (1 + action.actorShip->getEffectTotals()->getCraftMoveStatus() / 100.0) * damage;
    KVEShipTypeModel* type = target->getShipType();
    KVEShipComponentModel* parts = target->getComponentSummary();
    const int baseArmor = (type != nullptr ? type->getBaseArmor() : 0) + parts->getArmorBonus();
    const int baseShield = (type != nullptr ? type->getBaseDeflection() : 0) + parts->getDeflectionBonus();
    const float armor = armorReduction(baseArmor, targetFx->getArmorBonus());
    // Two sums run from here. The hull loss is softened by armor and takes a third of the
    // radiation and half of the void damage; the points ignore armor and take twice the radiation
    // and one and a half times the void damage. With 40 boosted damage, armor 0.25, 9 radiation,
    // 10 void and no critical, the hull loses 30 + 3 + 5 = 38 and the points are 40 + 18 + 15 =
    // 73.
    int hull = static_cast<int>((1 - armor) * static_cast<float>(static_cast<int>(boosted)));
    reactions->fightLog(rowFormat(" > %d Damage to Hull (%d%% bonus), soaked by %d%% Armor!", hull, bonus,
                                  static_cast<int>(armor * 100)));
    const int deflection = baseShield + targetFx->getDeflectionBonus();
    const int radiation = rollResistedDamage(weapon->getRadDamage() + fx->getRadDamage() + plan->getRadDamage(),
                                             fx->getRadBonus(), targetFx->getRadRes(), deflection);
    int points = static_cast<int>(boosted);
    if (radiation >= 1) {
        hull += radiation / 3;
        points += 2 * radiation;
    }
    const bool critical = action.value2 == 1;
    // A critical changes the points and not the hull loss. It comes before the void damage is
    // added, so the critical reckoning covers the weapon's damage and radiation alone. The charge
    // added to the ship is spent later, when spreadComponentDamage strikes its compartments.
    if (critical) {
        points = KVShipWeaponFire::criticalPoints(points, weapon->getAp());
        target->setCriticalHitsTaken(target->getCriticalHitsTaken() + 1);
    }
    const int voidDamage = rollResistedDamage(weapon->getVoidDamage() + fx->getVoidDamage() + plan->getVoidDamage(),
                                              fx->getVoidBonus(), targetFx->getVoidRes(), deflection);
    if (voidDamage >= 1) {
        hull += voidDamage / 2;
        points = static_cast<int>(points + 1.5 * voidDamage);
    }
    logEnergyDamage(radiation, voidDamage, fx->getRadBonus(), fx->getVoidBonus(),
                    shieldReduction(baseShield, targetFx->getDeflectionBonus()), "");
    KVEGameShipModel* shipRow = target->getShip();
    // The hull stops at 0, which is the value the check for the fight's end below relies on.
    shipRow->setHull(std::max(shipRow->getHull() - hull, 0));
    const KVNumberDrift drift = drawNumberDrift();
    reactions->hullHit(target, hull, critical, drift);
    target->addDamageTaken(points);
    // With the hull gone, the talent's effect and the crippling roll are skipped.
    if (shipRow->getHull() == 0) {
        checkEnd();
        return;
    }
    KVETalentModel* talent = flying->getTalent();
    // Both an effect and a duration of at least 1 are needed. This stands before the test of the
    // hull loss, so a hit that was wholly soaked still applies the talent.
    if (talent != nullptr && talent->getTargetEffect() >= 1 && talent->getTargetDuration() >= 1) {
        grantShipEffect(talent->getTargetEffect(), talent->getTargetDuration(), target);
        reactions->fightLog(rowFormat("(T) Talent %s applied Debuff to enemy Ship for %d Turns",
                                      talent->getTalentName().c_str(), talent->getTargetDuration()));
    }
    // A hit that cost no hull cannot cripple the ship, and makes no roll for it.
    if (hull < 1) {
        return;
    }
    const int chosen = rollCripple(weapon, target);
    // A result of 0 or less means that nothing was crippled.
    if (chosen > 0) {
        reactions->shipCrippled(target, chosen);
    }
}

// ---- Code 16: a boarding run

void KVShipFight::resolveBoardingRun(KVShipCombatAction action) {
    action.type = KVShipActionBoardingRunEffect;
    KVFightShip* own = action.actorShip;
    KVFightShip* target = action.targetShip;
    KVFightCraft* flying = action.craft;
    if (flying == nullptr || !isCraftLaunched(action.value1, own == ours)) {
        return;
    }
    KVEGameSmallCraftModel* row = flying->getSmallCraft();
    KVEGameCharacterModel* pilot = flying->getPilot();
    const int agile = target->getEngine() != nullptr ? target->getEngine()->getShipAgile() : 0;
    // The flight plan's effect and the pilot's own attack bonus are not part of this chance,
    // unlike in an attack run; the pilot counts through skill alone.
    int chance = row->getBaseToHitShip() + flying->getEffectTotal()->getCraftAttackBonus() +
                 own->getEffectTotals()->getCraftMoveStatus() +
                 twiceLowerSkill(row->getSkElectronics(), pilotSkill(pilot, kElectronicsSkill)) +
                 craftRatioBonus(row->getCraftAgile(), agile);
    if (own == ours) {
        chance = scaledChance(combatScale(), chance);
    }
    // A reference, so the changes below reach the boarding ship's stored orders.
    KVShipTurnOrders& orders = ordersOf(own);
    const std::string targetName = target->getShip()->getDisplayName();
    if (percentChance(chance)) {
        action.value1 = 1;
        reactions->fightLog(rowFormat("* %s successfully boarded %s (%d%% to board chance)",
                                      row->getCraftName().c_str(), targetName.c_str(), chance));
        // The order is set on success and failure alike; craftBoarded is what tells them apart. A
        // failure leaves that flag untouched, so an earlier success is not undone.
        orders.boardingOrder = 1;
        orders.craftBoarded = true;
    } else {
        action.value1 = -1;
        reactions->fightLog(rowFormat("* %s attempt to board %s and failed (%d%% to board chance)",
                                      row->getCraftName().c_str(), targetName.c_str(), chance));
        orders.boardingOrder = 1;
    }
    giveFlightXp(own, flying, "a boarding run");
    reactions->boardingRunFlown(flying);
    // value1 now carries the outcome, 1 or -1, in place of the craft's id.
    queueFollowUp(action);
}
