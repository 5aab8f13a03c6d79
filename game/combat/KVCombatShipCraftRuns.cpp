// Attacks on and by small craft: a capital weapon's shot at a craft and its
// damage (codes 8 and 9), a dogfight and its damage (10 and 11), a craft's
// attack run on the enemy ship and its damage (12 and 13), and a boarding
// run (16). Each handler rewrites the entry's code and hands it on through
// the follow-up queue.
#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVShipWeaponFire.h"
#include "game/combat/ShipCombatRolls.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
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
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/CombatWords.h"
#include "rules/GameValues.h"
#include "ui/base/KVStyle.h"
#include "game/combat/KVFightCraft.h"

namespace {

constexpr float kCraftShotPause = 0.75f;
constexpr int kPilotSkill = 7;
constexpr int kGunnerySkill = 9;
constexpr int kElectronicsSkill = 11;
constexpr int kBombWeapon = 9;
constexpr int kRocketWeapon = 10;
constexpr int kLanceWeapon = 2;
constexpr int kPlasmaWeapon = 3;
constexpr int kRailgunWeapon = 4;
constexpr int kGravityWeapon = 5;
constexpr int kTorpedoShipWeapon = 7;

int twiceLowerSkill(int a, int b) {
    return 2 * std::min(a, b);
}

int pilotSkill(KVEGameCharacterModel* pilot, int skill) {
    return pilot != nullptr ? pilot->getSkill(skill) : 0;
}

int pilotCraftAttack(KVEGameCharacterModel* pilot) {
    return pilot != nullptr && pilot->getEffectSum() != nullptr ? pilot->getEffectSum()->getCraftAttackBonus() : 0;
}

int pilotCraftDefense(KVEGameCharacterModel* pilot) {
    return pilot != nullptr && pilot->getEffectSum() != nullptr ? pilot->getEffectSum()->getCraftDefenseBonus() : 0;
}

int scaledChance(double scale, int chance) {
    return static_cast<int>(scale * chance);
}

}  // namespace

KVEGameCharacterModel* KVCombatShip::pilotOf(KVFightCraft* craft) {
    return craft->getPilot();
}

void KVCombatShip::saveCraft(KVFightCraft* craft) {
    getGameDb()->updateGameSmallCraftCombat(craft->getSmallCraft());
}

void KVCombatShip::showMissAt(const engine::CCPoint& where) {
    showFloatingText("Miss!", where, kKVFontNumbersRed);
}

// The flight plan's own effect row, all zero when it names none.
static KVEShipEffectModel* talentEffectOf(KVFightCraft* craft, KWGDataDb* data) {
    KVETalentModel* talent = craft->getTalent();
    KVEShipEffectModel* effect =
        talent != nullptr && talent->getEffect() != 0 ? data->readShipEffect(talent->getEffect()) : nullptr;
    return effect != nullptr ? effect : KVEShipEffectModel::create();
}

void KVCombatShip::logEnergyDamage(int radiation, int voidDamage, int radBonus, int voidBonus, float shield,
                                   const char* suffix) {
    const int percent = static_cast<int>(shield * 100);
    if (radiation >= 1 && voidDamage >= 1) {
        addLogLine(
            rowFormat(" > %d Void (+%d%% bonus) and %d Radiation Damage (+%d%% bonus)%s, to be soaked by %d%% "
                      "Shield",
                      voidDamage, voidBonus, radiation, radBonus, suffix, percent));
    } else if (voidDamage >= 1) {
        addLogLine(rowFormat(" > %d Void Damage%s (+%d%% bonus), to be soaked by %d%% Shield", voidDamage, suffix,
                             voidBonus, percent));
    } else if (radiation >= 1) {
        addLogLine(rowFormat(" > %d Radiation Damage%s (+%d%% bonus), to be soaked by %d%% Shield", radiation, suffix,
                             radBonus, percent));
    }
}

int KVCombatShip::craftHitDamage(int physical, int radiation, int voidDamage) {
    return physical + (radiation >= 1 ? radiation / 3 : 0) + (voidDamage >= 1 ? voidDamage / 2 : 0);
}

void KVCombatShip::finishCraftHit(KVFightCraft* target, int total, bool critical) {
    KVEGameSmallCraftModel* row = target->getSmallCraft();
    row->setCraftDamage(std::min(row->getCraftDamage() + total, row->getMaxHull()));
    saveCraft(target);
    floatDamageText(critical ? 1.1f : 1.0f, craftSlotPosition(row->getCraftSlot(), row->getCraftSide()),
                    rowFormat(critical ? "-%d Crit!" : "-%d", total));
    if (row->getCraftDamage() >= row->getMaxHull()) {
        KVShipCombatAction destroyed = KVShipCombatAction::make(KVShipActionCraftDestroyed, -1);
        destroyed.targetCraft = target;
        destroyed.value1 = 0;
        destroyed.value2 = -1;
        queueFollowUp(destroyed);
    }
}

// ---- Code 8: a capital weapon fires at a craft

void KVCombatShip::fireAtCraft(KVShipCombatAction action) {
    action.type = KVShipActionCraftAttackDamage;
    KVMapShipSprite* firing = action.actorShip;
    KVMapShipSprite* owner = action.targetShip;
    KVEShipWeaponModel* weapon = action.weapon;
    const int side = owner->getShip()->getShipPlayerId();
    if (!isCraftLaunched(action.value1, side == -1)) {
        const int position = weapon->getWeaponType() == 1 ? firing->getShip()->getShipPlayerId() : side;
        KVFightCraft* other = pickCraftTarget(position, side);
        if (other == nullptr) {
            return;
        }
        action.value1 = other->getSmallCraft()->getId();
        action.targetCraft = other;
    }
    KVFightCraft* craft = action.targetCraft;
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    const double scale = getGameData() != nullptr ? getGameData()->getCombatScale() : 1.0;
    int hitChance = weapon->getBaseToHitCraft() + firing->getEffectTotals()->getCraftAttackBonus();
    if (owner->getShip()->getShipPlayerId() == -1) {
        hitChance = scaledChance(scale, hitChance);
    }
    const bool hit = percentChance(hitChance);
    KVEGameCharacterModel* pilot = pilotOf(craft);
    const bool sameSide = row->getCraftSide() == firing->getShip()->getShipPlayerId();
    KVEShipEngineModel* engine = firing->getEngine();
    const int shipValue = engine == nullptr ? 0 : (sameSide ? engine->getShipAgile() : engine->getShipSpeed());
    const int craftValue = sameSide ? row->getCraftAgile() : row->getCraftSpeed();
    int evade = row->getBaseToDodgeHit() + craft->getEffectTotal()->getCraftDefenseBonus() +
                twiceLowerSkill(row->getSkPilot(), pilotSkill(pilot, kPilotSkill)) + pilotCraftDefense(pilot) +
                craftRatioModifier(shipValue, craftValue, pending()->getCombatRange());
    if (firing->getShip()->getShipPlayerId() == -1) {
        evade = scaledChance(scale, evade);
    }
    const bool evaded = percentChance(evade);
    const std::string shipName = firing->getShip()->getDisplayName();
    const std::string craftName = row->getCraftName();
    if (evaded) {
        action.value1 = -1;
        addLogLine(rowFormat("* %s evaded attack from %s (Hit %d%% vs Evade %d%%)", craftName.c_str(), shipName.c_str(),
                             hitChance, evade));
    } else if (hit) {
        action.value1 = 1;
        addLogLine(rowFormat("* %s attacked %s Craft and hits (Hit %d%% vs Evade %d%%)", shipName.c_str(),
                             craftName.c_str(), hitChance, evade));
    } else {
        action.value1 = -1;
        addLogLine(rowFormat("* %s attacked %s Craft but misses (Hit %d%% vs Evade %d%%)", shipName.c_str(),
                             craftName.c_str(), hitChance, evade));
    }
    const int critical = randomFrom1(100);
    action.value2 = critical < weapon->getCritChance() + firing->getEffectTotals()->getCritBonus() ? 1 : 0;
    drawShipShotAtCraft(action, craft);
    queueFollowUp(action);
    showShipCallout(firing, rowFormat("%s.png", weapon->getPngPath().c_str()),
                    rowFormat("Firing %s at %s!!", weapon->getWeaponName().c_str(), craftName.c_str()), "");
    pauseFor(kCraftShotPause);
}

// Lances, plasma cannons, railguns and torpedoes fire through the ship's
// skeleton, whose firing event draws the shot at the craft's slot; a
// gravity driver shows nothing; the rest have a drawing of their own.
void KVCombatShip::drawShipShotAtCraft(const KVShipCombatAction& action, KVFightCraft* craft) {
    KVEShipWeaponModel* weapon = action.weapon;
    switch (weapon->getWeaponType()) {
    case kLanceWeapon:
    case kPlasmaWeapon:
    case kRailgunWeapon:
    case kTorpedoShipWeapon:
        shot =
            KVShotContext{action.actorShip, nullptr, craftFigure(craft), weapon, action.value1, action.value2, nullptr};
        startFiringAnimation(weapon, action.actorShip);
        break;
    case kGravityWeapon:
        break;
    default:
        animateShotAtCraft(action.actorShip, craftFigure(craft), weapon, action.value1 == 1);
        break;
    }
}

// ---- Code 9: the damage of that shot

void KVCombatShip::applyShipHitOnCraft(const KVShipCombatAction& action) {
    KVFightCraft* craft = action.targetCraft;
    if (craft == nullptr) {
        return;
    }
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    if (action.value1 == -1) {
        showMissAt(craftSlotPosition(row->getCraftSlot(), row->getCraftSide()));
        return;
    }
    KVEShipWeaponModel* weapon = action.weapon;
    KVEShipEffectModel* fx = action.actorShip->getEffectTotals();
    KVEShipEffectModel* craftFx = craft->getEffectTotal();
    const int bonus = fx->getDamageBonus() + fx->getCraftDamageBonus();
    const int damage = rollBonusDamage(weapon->getDamage(), weapon->getDamageDice(), bonus);
    const float armor = armorReduction(row->getCraftArmor(), craftFx->getArmorBonus());
    const int physical = static_cast<int>((1 - armor) * static_cast<float>(damage));
    addLogLine(rowFormat(" > %d Damage to Craft (+%d%% bonus), soaked by %d%% Armor!", physical, bonus,
                         static_cast<int>(armor * 100)));
    const int shield = row->getCraftDeflection() + craftFx->getDeflectionBonus();
    const int radiation = rollResistedDamage(weapon->getRadDamage() + fx->getRadDamage(), fx->getRadBonus(),
                                             craftFx->getRadRes(), shield);
    const int voidDamage = rollResistedDamage(weapon->getVoidDamage() + fx->getVoidDamage(), fx->getVoidBonus(),
                                              craftFx->getVoidRes(), shield);
    logEnergyDamage(radiation, voidDamage, fx->getRadBonus(), fx->getVoidBonus(),
                    shieldReduction(row->getCraftDeflection(), craftFx->getDeflectionBonus()), " to Craft");
    finishCraftHit(craft, craftHitDamage(physical, radiation, voidDamage), action.value2 == 1);
}

// ---- Code 10: a dogfight

void KVCombatShip::resolveDogfight(KVShipCombatAction action) {
    KVMapShipSprite* ownShip = action.actorShip;
    KVMapShipSprite* otherShip = action.targetShip;
    if (!isCraftLaunched(action.value1, ownShip == ourShip) || action.craft == nullptr) {
        return;
    }
    if (!isCraftLaunched(action.value2, otherShip == ourShip)) {
        KVFightCraft* other =
            pickCraftTarget(ownShip->getShip()->getShipPlayerId(), otherShip->getShip()->getShipPlayerId());
        if (other == nullptr) {
            return;
        }
        action.value2 = other->getSmallCraft()->getId();
        action.targetCraft = other;
    }
    KVFightCraft* attacker = action.craft;
    KVFightCraft* target = action.targetCraft;
    KVEGameSmallCraftModel* a = attacker->getSmallCraft();
    KVEGameSmallCraftModel* t = target->getSmallCraft();
    KVEGameCharacterModel* pilot = pilotOf(attacker);
    KVEShipEffectModel* plan = talentEffectOf(attacker, getDataDb());
    int hitChance = craftRatioBonus(a->getCraftAgile(), t->getCraftAgile()) + a->getBaseToHitCraft() +
                    attacker->getEffectTotal()->getCraftAttackBonus() +
                    ownShip->getEffectTotals()->getCraftMoveStatus() +
                    twiceLowerSkill(a->getSkGunnery(), pilotSkill(pilot, kGunnerySkill)) + pilotCraftAttack(pilot) +
                    plan->getCraftAttackBonus();
    if (ownShip == ourShip) {
        hitChance = scaledChance(getGameData() != nullptr ? getGameData()->getCombatScale() : 1.0, hitChance);
    }
    KVEShipWeaponModel* weapon = attacker->getWeapon();
    const std::string weaponName = weapon != nullptr ? weapon->getWeaponName() : "";
    const int dodge = target->getEffectTotal()->getCraftDefenseBonus();
    if (dodge >= 1 && percentChance(dodge)) {
        action.value1 = -1;
        addLogLine(rowFormat("* %s fired %s but missed %s (%d%% craft dodge)", a->getCraftName().c_str(),
                             weaponName.c_str(), t->getCraftName().c_str(), dodge));
    } else if (percentChance(hitChance)) {
        action.value1 = 1;
        addLogLine(rowFormat("* %s fired %s and hit %s (%d%% to hit chance)", a->getCraftName().c_str(),
                             weaponName.c_str(), t->getCraftName().c_str(), hitChance));
    } else {
        action.value1 = -1;
        addLogLine(rowFormat("* %s fired %s but missed %s (%d%% to hit chance)", a->getCraftName().c_str(),
                             weaponName.c_str(), t->getCraftName().c_str(), hitChance));
    }
    const int critical = randomFrom1(100);
    const int critChance = (weapon != nullptr ? weapon->getCritChance() : 0) +
                           attacker->getEffectTotal()->getCritBonus() + plan->getCritBonus();
    action.value2 = critical < critChance ? 1 : 0;
    animateDogfightShots(craftFigure(attacker), craftFigure(target), action.value1 == 1);
    if (ownShip == ourShip && pilot != nullptr) {
        const int xp = halfPlusRandomHalf(24);
        regionMap->giveCrewXp(a->getGameCharacterId(), xp);
        addLogLine(rowFormat("Flying a %s, %s attempts a dogfighting run and gains %d Experience.",
                             a->getCraftName().c_str(), pilot->getDisplayName().c_str(), xp));
    }
    pauseFor(kCraftShotPause);
    action.type = KVShipActionDogfightDamage;
    queueFollowUp(action);
    saveCraft(attacker);
}

// ---- Code 11: the damage of a dogfight

void KVCombatShip::applyDogfightDamage(const KVShipCombatAction& action) {
    KVFightCraft* attacker = action.craft;
    KVFightCraft* target = action.targetCraft;
    if (attacker == nullptr || target == nullptr) {
        return;
    }
    KVEGameSmallCraftModel* t = target->getSmallCraft();
    if (action.value1 == -1) {
        showMissAt(craftSlotPosition(t->getCraftSlot(), t->getCraftSide()));
        return;
    }
    KVEShipWeaponModel* weapon = attacker->getWeapon();
    if (weapon == nullptr) {
        return;
    }
    KVEShipEffectModel* fx = attacker->getEffectTotal();
    KVEShipEffectModel* targetFx = target->getEffectTotal();
    KVEShipEffectModel* plan = talentEffectOf(attacker, getDataDb());
    const int damage = rollBonusDamage(weapon->getDamage(), weapon->getDamageDice(),
                                       fx->getDamageBonus() + plan->getDamageBonus() + 50);
    const int move = action.actorShip->getEffectTotals()->getCraftMoveStatus();
    const int boosted = static_cast<int>((1 + move / 100.0) * damage);
    const float armor = armorReduction(t->getCraftArmor(), targetFx->getArmorBonus());
    const int physical = static_cast<int>((1 - armor) * static_cast<float>(boosted));
    addLogLine(rowFormat("* %d Damage to Craft (%d%% bonus), soaked by %d%% Armor!", physical,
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

void KVCombatShip::resolveAttackRun(KVShipCombatAction action) {
    KVMapShipSprite* ownShip = action.actorShip;
    KVMapShipSprite* target = action.targetShip;
    KVFightCraft* craft = action.craft;
    if (craft == nullptr || !isCraftLaunched(action.value1, ownShip == ourShip)) {
        return;
    }
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    KVEGameCharacterModel* pilot = pilotOf(craft);
    KVEShipEffectModel* plan = talentEffectOf(craft, getDataDb());
    KVEShipEffectModel* targetFx = target->getEffectTotals();
    const int agile = target->getEngine() != nullptr ? target->getEngine()->getShipAgile() : 0;
    int hitChance = craftRatioBonus(row->getCraftAgile(), agile) + row->getBaseToHitShip() +
                    craft->getEffectTotal()->getCraftAttackBonus() + ownShip->getEffectTotals()->getCraftMoveStatus() +
                    twiceLowerSkill(row->getSkElectronics(), pilotSkill(pilot, kElectronicsSkill)) +
                    pilotCraftAttack(pilot) + plan->getCraftAttackBonus();
    if (target == ourShip) {
        hitChance = scaledChance(getGameData() != nullptr ? getGameData()->getCombatScale() : 1.0, hitChance);
    }
    KVEShipWeaponModel* weapon = craft->getWeapon();
    const std::string weaponName = weapon != nullptr ? weapon->getWeaponName() : "";
    const std::string targetName = target->getShip()->getDisplayName();
    const int maxDodge = target->getShipType() != nullptr ? target->getShipType()->getMaxCraftDefense() : 0;
    const int dodge = std::min(targetFx->getCraftDefenseBonus(), maxDodge);
    if (targetFx->getCraftDefenseBonus() >= 1 && percentChance(dodge)) {
        action.value1 = -1;
        addLogLine(rowFormat("* %s fired %s but missed %s (%d%% capital ship dodge)", row->getCraftName().c_str(),
                             weaponName.c_str(), targetName.c_str(), dodge));
    } else if (percentChance(hitChance)) {
        action.value1 = 1;
        addLogLine(rowFormat("* %s fired %s and hit %s (%d%% to hit chance)", row->getCraftName().c_str(),
                             weaponName.c_str(), targetName.c_str(), hitChance));
    } else {
        action.value1 = -1;
        addLogLine(rowFormat("* %s fired %s but missed %s (%d%% to hit chance)", row->getCraftName().c_str(),
                             weaponName.c_str(), targetName.c_str(), hitChance));
    }
    const int critical = randomFrom1(100);
    const int critChance = (weapon != nullptr ? weapon->getCritChance() : 0) + craft->getEffectTotal()->getCritBonus() +
                           plan->getCritBonus();
    action.value2 = critical < critChance ? 1 : 0;
    const int weaponType = weapon != nullptr ? weapon->getWeaponType() : 0;
    if (weaponType == kRocketWeapon) {
        animateRocketRun(craftFigure(craft), target, action.value1 == 1);
    } else if (weaponType == kBombWeapon) {
        animateBombRun(craftFigure(craft), target, action.value1 == 1);
    }
    if (ownShip == ourShip && pilot != nullptr) {
        const int xp = halfPlusRandomHalf(24);
        regionMap->giveCrewXp(row->getGameCharacterId(), xp);
        addLogLine(rowFormat("Flying a %s, %s attempts an attack run and gains %d Experience.",
                             row->getCraftName().c_str(), pilot->getDisplayName().c_str(), xp));
    }
    pauseFor(kCraftShotPause);
    saveCraft(craft);
    action.type = KVShipActionAttackRunDamage;
    queueFollowUp(action);
}

// ---- Code 13: the damage of an attack run

void KVCombatShip::applyAttackRunDamage(const KVShipCombatAction& action) {
    KVMapShipSprite* target = action.targetShip;
    KVFightCraft* craft = action.craft;
    if (craft == nullptr || target == nullptr) {
        return;
    }
    if (action.value1 < 0) {
        showMissAt(shipPoint(target));
        return;
    }
    KVEShipWeaponModel* weapon = craft->getWeapon();
    if (weapon == nullptr) {
        return;
    }
    KVEShipEffectModel* fx = craft->getEffectTotal();
    KVEShipEffectModel* plan = talentEffectOf(craft, getDataDb());
    KVEShipEffectModel* targetFx = target->getEffectTotals();
    const int bonus = fx->getDamageBonus() + plan->getDamageBonus();
    const int damage = rollBonusDamage(weapon->getDamage(), weapon->getDamageDice(), bonus);
    const double boosted = (1 + action.actorShip->getEffectTotals()->getCraftMoveStatus() / 100.0) * damage;
    KVEShipTypeModel* type = target->getShipType();
    KVEShipComponentModel* parts = target->getComponentSummary();
    const int baseArmor = (type != nullptr ? type->getBaseArmor() : 0) + parts->getArmorBonus();
    const int baseShield = (type != nullptr ? type->getBaseDeflection() : 0) + parts->getDeflectionBonus();
    const float armor = armorReduction(baseArmor, targetFx->getArmorBonus());
    int hull = static_cast<int>((1 - armor) * static_cast<float>(static_cast<int>(boosted)));
    addLogLine(rowFormat(" > %d Damage to Hull (%d%% bonus), soaked by %d%% Armor!", hull, bonus,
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
    if (critical) {
        points = KVShipWeaponFire::criticalPoints(points, weapon->getAp());
        target->addCriticalHitTaken(1);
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
    shipRow->setHull(std::max(shipRow->getHull() - hull, 0));
    showShipDamageNumber(target, hull, false, critical);
    target->addDamageTaken(points);
    if (shipRow->getHull() == 0) {
        checkCombatEnd();
        return;
    }
    KVETalentModel* talent = craft->getTalent();
    if (talent != nullptr && talent->getTargetEffect() >= 1 && talent->getTargetDuration() >= 1) {
        grantShipEffect(talent->getTargetEffect(), talent->getTargetDuration(), target);
        addLogLine(rowFormat("(T) Talent %s applied Debuff to enemy Ship for %d Turns", talent->getTalentName().c_str(),
                             talent->getTargetDuration()));
    }
    if (hull < 1) {
        return;
    }
    const int chosen = rollCripple(weapon, target);
    if (chosen > 0) {
        showShipCallout(target, shipCriticalIcon(chosen),
                        rowFormat("Crippling Hit debuffs %s with %s!", shipRow->getDisplayName().c_str(),
                                  KVShipWeaponFire::crippleName(chosen)),
                        "");
    }
}

// ---- Code 16: a boarding run

void KVCombatShip::resolveBoardingRun(KVShipCombatAction action) {
    action.type = KVShipActionBoardingRunEffect;
    KVMapShipSprite* ownShip = action.actorShip;
    KVMapShipSprite* target = action.targetShip;
    KVFightCraft* craft = action.craft;
    if (craft == nullptr || !isCraftLaunched(action.value1, ownShip == ourShip)) {
        return;
    }
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    KVEGameCharacterModel* pilot = pilotOf(craft);
    const int agile = target->getEngine() != nullptr ? target->getEngine()->getShipAgile() : 0;
    int chance = row->getBaseToHitShip() + craft->getEffectTotal()->getCraftAttackBonus() +
                 ownShip->getEffectTotals()->getCraftMoveStatus() +
                 twiceLowerSkill(row->getSkElectronics(), pilotSkill(pilot, kElectronicsSkill)) +
                 craftRatioBonus(row->getCraftAgile(), agile);
    if (ownShip == ourShip) {
        chance = scaledChance(getGameData() != nullptr ? getGameData()->getCombatScale() : 1.0, chance);
    }
    KVShipTurnOrders& orders = ordersOf(ownShip);
    const std::string targetName = target->getShip()->getDisplayName();
    if (percentChance(chance)) {
        action.value1 = 1;
        addLogLine(rowFormat("* %s successfully boarded %s (%d%% to board chance)", row->getCraftName().c_str(),
                             targetName.c_str(), chance));
        orders.boardingOrder = 1;
        orders.craftBoarded = true;
    } else {
        action.value1 = -1;
        addLogLine(rowFormat("* %s attempt to board %s and failed (%d%% to board chance)", row->getCraftName().c_str(),
                             targetName.c_str(), chance));
        orders.boardingOrder = 1;
    }
    if (ownShip == ourShip && pilot != nullptr) {
        const int xp = halfPlusRandomHalf(24);
        regionMap->giveCrewXp(row->getGameCharacterId(), xp);
        addLogLine(rowFormat("Flying a %s, %s attempts a boarding run and gains %d Experience.",
                             row->getCraftName().c_str(), pilot->getDisplayName().c_str(), xp));
    }
    pauseFor(kCraftShotPause);
    queueFollowUp(action);
}
