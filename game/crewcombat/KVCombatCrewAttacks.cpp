// The crew fight's attacks: the hit roll, the damage of a hit (weapon,
// critical, piercing against deflection, soak, fire, plasma and radiation),
// falls, effects on the target, the attacker's initiative, knock-backs,
// advances and counter-attacks; and the moves that swap two fighters.
#include <algorithm>
#include <cstdlib>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/crewcombat/CrewCombatRolls.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEArmorModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameCrewDice.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr int kBlockMark = 99;
constexpr int kCounterMark = 1;
constexpr int kStealthMode = 10;
constexpr int kAttackMachineKind = KVCombatCrew::kAttackMachine;
constexpr int kVatGrownKind = 4;
constexpr int kUnpushableKind = 7;
constexpr int kMostCountersInARow = 3;

bool isXenoKind(const KVEGameCharacterModel* member) {
    return member->getCharacterId() == 3 || member->getCharacterId() == 6;
}

bool isRanged(const KVEWeaponModel* weapon) {
    return weapon != nullptr && weapon->getWeaponType() != 1 && weapon->getWeaponType() != 6;
}

int armourValue(const KVEArmorModel* armour, int (KVEArmorModel::*column)() const) {
    return armour != nullptr ? (armour->*column)() : 0;
}

std::string weaponNameOf(const KVEGameCharacterModel* attacker, const KVEWeaponModel* weapon) {
    if (isXenoKind(attacker)) {
        return attacker->naturalWeaponName();
    }
    return weapon != nullptr ? weapon->getWeaponName() : std::string();
}

std::string bonusLabel(int bonus) {
    return bonus != 0 ? rowFormat("x[%02d%%]", 100 + bonus) : std::string();
}

}  // namespace

// ---- Weapons and effects of a talent, cached for the fight

KVEWeaponModel* KVCombatCrew::weaponFor(KVCombatCharacterSprite* attacker, KVETalentModel* talent) {
    const std::string key = rowFormat("%p", static_cast<void*>(talent));
    auto* cached = dynamic_cast<KVEWeaponModel*>(talentWeapons->objectForKey(key));
    if (cached != nullptr) {
        return cached;
    }
    KVEWeaponModel* weapon = attacker->getMember()->weaponForTalent(talent, *getDataDb());
    if (weapon == nullptr) {
        weapon = KVEWeaponModel::create();  // the fields of an empty row
    }
    talentWeapons->setObject(weapon, key);
    return weapon;
}

KVEEffectModel* KVCombatCrew::talentEffect(KVETalentModel* talent, KVEWeaponModel* weapon) {
    const std::string key = rowFormat("%p", static_cast<void*>(talent));
    auto* cached = dynamic_cast<KVEEffectModel*>(talentEffects->objectForKey(key));
    if (cached != nullptr) {
        return cached;
    }
    KVEEffectModel* effect = KVEEffectModel::create();
    effect->accumulate(getDataDb()->readEffect(talent->getEffect()));
    if (weapon != nullptr && weapon->getEffectId() != 0) {
        effect->accumulate(getDataDb()->readEffect(weapon->getEffectId()));
    }
    talentEffects->setObject(effect, key);
    return effect;
}

bool KVCombatCrew::hasMark(KVCombatCharacterSprite* fighter, int stealthBonus) {
    engine::CCArray* effects = fighter->getMember()->getEffects();
    for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
        if (static_cast<KVEEffectModel*>(effects->objectAtIndex(i))->getStealthBonus() == stealthBonus) {
            return true;
        }
    }
    return false;
}

void KVCombatCrew::deleteEffectKinds(KVCombatCharacterSprite* fighter, std::initializer_list<int> kinds) {
    for (int kind : kinds) {
        getGameDb()->deleteCharacterEffectsByEffectType(fighter->getMember()->getGameCharacterId(), kind);
    }
}

// ---- The hit roll

int KVCombatCrew::rollHit(KVCombatCharacterSprite* attackerFigure, KVETalentModel* talent,
                          KVCombatCharacterSprite* defenderFigure) {
    KVEGameCharacterModel* attacker = attackerFigure->getMember();
    KVEGameCharacterModel* defender = defenderFigure->getMember();
    KVEWeaponModel* weapon = weaponFor(attackerFigure, talent);
    KVEEffectModel* effect = talentEffect(talent, weapon);
    KVEEffectModel* attackSum = attacker->getEffectSum();
    KVEEffectModel* defenceSum = defender->getEffectSum();
    KVEArmorModel* armour = defender->getArmor();
    const int dodge = armourValue(armour, &KVEArmorModel::getDodge);
    const int dodgeValue = dodge < 0 ? std::min(defender->getSkillByKey("SKILLS_STEALTH"), -dodge) : dodge;
    const int standard = attacker->attributeValueForWeapon(weapon) / 2;
    int bonus = 0;
    int strong = 0;
    int defenceBonus = 0;
    int defenceStrong = 0;
    int defenceStandard = 0;
    if (isRanged(weapon)) {
        bonus = attackSum->getRangedAttackBonus() + effect->getRangedAttackBonus();
        strong = weapon->getAccuracy() + talent->getTalentAccuracy() + attacker->skillForTalent(talent);
        defenceBonus = defenceSum->getDodgeBonus();
        defenceStrong = defender->getSkill(4) + dodgeValue;
        defenceStandard = std::max(defender->getSkill(5), defender->getSkill(6)) / 2 +
                          std::max(defender->getAttWisdom(), defender->getAttQuickness()) / 2;
    } else {
        bonus = attackSum->getAttackBonus() + effect->getAttackBonus();
        strong = weapon->getAccuracy() + talent->getTalentAccuracy() + attacker->getSkill(3);
        defenceBonus = defenceSum->getDefensiveBonus();
        const bool bothRanged = isRanged(defender->getWeapon1()) && isRanged(defender->getWeapon2());
        defenceStrong = (defender->getWeapon1() != nullptr ? defender->getWeapon1()->getParry() : 0) +
                        (defender->getWeapon2() != nullptr ? defender->getWeapon2()->getParry() : 0) +
                        (bothRanged ? 0 : defender->getSkill(3));
        defenceStandard = (dodge >= 0 ? defender->getSkill(4) : std::max(defender->getSkill(4), dodgeValue)) +
                          std::max(defender->getAttStrength(), defender->getAttQuickness()) / 2;
    }
    int attack = rollCrewHitScore(strong, standard, bonus);
    int defence = rollCrewHitScore(defenceStrong, defenceStandard, defenceBonus);
    const double scale = getGameData() != nullptr ? getGameData()->getCrewCombatScale() : 1.0;
    if (attacker->getCharacterPlayerId() == kCrewSideOurs) {
        defence = static_cast<int>(scale * defence);
    } else {
        attack = static_cast<int>(scale * attack);
    }
    queueLogLine(
        rowFormat("  >Attack [%ds+%d]%s=%d vs. Defend [%ds+%d]%s=%d", strong, standard, bonusLabel(bonus).c_str(),
                  attack, defenceStrong, defenceStandard, bonusLabel(defenceBonus).c_str(), defence),
        1);
    const int style = attacker->getCharacterPlayerId() == kCrewSideEnemy ? 2 : 0;
    if (hasMark(defenderFigure, kBlockMark) && attack >= defence && randomBelow(100) > 25) {
        addLogLine(rowFormat("%s blocks %s's attack with %s", defender->getDisplayName().c_str(),
                             attacker->getDisplayName().c_str(), weapon->getWeaponName().c_str()),
                   style);
        floatText(defenderFigure, "Blocked!", kKVFontBodyGold, 18);
        if (randomCoin()) {
            getGameDb()->deleteCharacterEffectOfType(defender->getGameCharacterId(), 1172);
            getGameDb()->deleteCharacterEffectOfType(defender->getGameCharacterId(), 1218);
            reloadCharacterEffects(defenderFigure);
        }
        return -1;
    }
    if (attack == defence) {
        return 0;
    }
    if (attack < defence) {
        addLogLine(rowFormat("%s misses %s with %s", attacker->getDisplayName().c_str(),
                             defender->getDisplayName().c_str(), weaponNameOf(attacker, weapon).c_str()),
                   style);
        return -1;
    }
    return 1;
}

// ---- Action 5

void KVCombatCrew::beginAttack(const KVCrewCombatAction& entry) {
    if (!onField(entry.actor) || !onField(entry.target) || entry.talent == nullptr) {
        passAction(entry);
        return;
    }
    if (entry.secondId != kCrewFreeAction) {
        counterChain = 0;
    }
    KVEWeaponModel* weapon = weaponFor(entry.actor, entry.talent);
    KVCrewCombatAction next = entry;
    next.firstId = rollHit(entry.actor, entry.talent, entry.target);
    if (!fast()) {
        playAttackAnimation(entry.actor, entry.talent, entry.target);
        if (isXenoKind(entry.actor->getMember())) {
            playEffectAfter(54, 0.18f);
        }
    }
    showAttackParticle(entry.actor, entry.talent, entry.target);
    next.type = KVCrewActionResolveAttack;
    pushAction(KVCrewCombatQueues::Main, next);
    darkenCells();
    const int type = weapon->getWeaponType();
    if (type == 1 || type == 6) {
        holdQueue(0.4f, 0.2f);
    } else if (type == 7) {
        holdQueue(1.5f, 0.2f);
    } else {
        holdQueue(0.66f, 0.2f);
    }
}

// ---- Action 6

bool KVCombatCrew::onField(KVCombatCharacterSprite* figure) {
    return figure != nullptr && figure->getParent() != nullptr;
}

void KVCombatCrew::passAction(const KVCrewCombatAction& entry) {
    const bool automatic =
        (entry.type == KVCrewActionBeginFriendlyTalent || entry.type == KVCrewActionResolveFriendlyTalent ||
         entry.type == KVCrewActionBeginMoraleTalent || entry.type == KVCrewActionResolveMoraleTalent) &&
        entry.firstId == kCrewAutomaticTalent;
    if (!automatic) {
        pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
    }
}

engine::CCArray* KVCombatCrew::targetsOf(const KVCrewCombatAction& entry) {
    engine::CCArray* targets = engine::CCArray::create();
    if (entry.talent->getTargets() <= 1) {
        if (onField(entry.target)) {
            targets->addObject(entry.target);
        }
        return targets;
    }
    for (int slot = entry.talent->getMinPos(); slot <= entry.talent->getMaxPos(); ++slot) {
        if (KVCombatCharacterSprite* figure = fighterAt(entry.side, slot)) {
            targets->addObject(figure);
        }
    }
    return targets;
}

int KVCombatCrew::physicalDamage(KVCombatCharacterSprite* attackerFigure, KVETalentModel* talent,
                                 KVCombatCharacterSprite* targetFigure, bool& pierced) {
    KVEGameCharacterModel* attacker = attackerFigure->getMember();
    KVEGameCharacterModel* target = targetFigure->getMember();
    KVEWeaponModel* weapon = weaponFor(attackerFigure, talent);
    KVEEffectModel* effect = talentEffect(talent, weapon);
    KVEEffectModel* attackSum = attacker->getEffectSum();
    KVEEffectModel* targetSum = target->getEffectSum();
    const bool ranged = isRanged(weapon);
    const int bonus = ranged ? attackSum->getDamageBonus() + effect->getDamageBonus()
                             : attackSum->getDamageMelee() + effect->getDamageMelee();
    int d = rollDamage(weapon->getDamage(), weapon->getDamageDice(), bonus);
    const int penetration = weapon->getPenetration() + attackSum->getPenBonus() + effect->getPenBonus();
    const int hardness = armourValue(target->getArmor(), &KVEArmorModel::getHardness) + targetSum->getHardBonus();
    pierced = rollPierce(penetration, hardness);
    const int stealth = hasMark(attackerFigure, kStealthMode) ? attacker->getSkillByKey("SKILLS_STEALTH") + 10 : 0;
    const int chance = effect->getCritBonus() + stealth + attackSum->getCritBonus() + attacker->getSkill(5);
    const bool critical = rollCritical(chance);
    float multiplier = 1.0f;
    if (critical) {
        floatText(attackerFigure, "Critical!", kKVFontNumbersRed, 18);
        const int roll = randomFrom1(20);
        multiplier = criticalMultiplier(attacker->skillForTalent(talent), roll + 20);
        d = static_cast<int>(static_cast<float>(d) * multiplier);
    }
    const int armour = ranged ? armourValue(target->getArmor(), &KVEArmorModel::getProtection)
                              : armourValue(target->getArmor(), &KVEArmorModel::getAbsorption);
    const int halfFortitude = target->getAttFortitude() / 2;
    const int soak = rollSoak(halfFortitude, armour, targetSum->getArmorBonus(), pierced);
    const int physical = soakedDamage(d, soak);
    queueLogLine(
        rowFormat("  >[%d%% Deflect]-[%d%% Pierce]=%d%% to Deflect", hardness, penetration, hardness - penetration), 1);
    const float m = 1.0f + static_cast<float>(bonus) / 100.0f;
    const std::string mLabel = m != 1.0f ? rowFormat("x[%d%%]", static_cast<int>(m * 100)) : std::string();
    const int low = weapon->getDamage() + 1;
    const int high = weapon->getDamage() + weapon->getDamageDice();
    const int nominal = halfFortitude + armour;
    if (critical) {
        queueLogLine(rowFormat(pierced ? "  >%s Dmg [%.2f Crit]x[%d-%d]%s=%dp -Soak [%d%%]=%d "
                                       : "  >%s Dmg [%.2f Crit]x[%d-%d]%s=%d - Soak [%d%%]=%d ",
                               "Phys", multiplier, low, high, mLabel.c_str(), d, nominal, physical),
                     1);
    } else {
        queueLogLine(rowFormat(pierced ? "  >%s Dmg [%d-%d]%s=%dp - Soak [%d%%]=%d "
                                       : "  >%s Dmg [%d-%d]%s=%d - Soak [%d%%]=%d ",
                               "Phys", low, high, mLabel.c_str(), d, nominal, physical),
                     1);
    }
    return physical;
}

int KVCombatCrew::elementDamage(KVCombatCharacterSprite* attackerFigure, KVETalentModel* talent,
                                KVCombatCharacterSprite* targetFigure) {
    KVEEffectModel* attackSum = attackerFigure->getMember()->getEffectSum();
    KVEEffectModel* effect = talentEffect(talent, weaponFor(attackerFigure, talent));
    KVEGameCharacterModel* target = targetFigure->getMember();
    KVEEffectModel* targetSum = target->getEffectSum();
    struct Element {
        int value;
        int resistance;
        const char* name;
    };
    const Element elements[] = {
        {attackSum->getFire() + effect->getFire(), targetSum->getFireRes(), "Fire"},
        {attackSum->getPlasma() + effect->getPlasma(), targetSum->getPlasmaRes(), "Plasma"},
        {attackSum->getRad() + effect->getRad(), targetSum->getRadRes(), "Radiation"},
    };
    int total = 0;
    for (const Element& element : elements) {
        if (element.value <= 0) {
            continue;
        }
        const int resilience = target->getAttResilience();
        const int part = rollElementDamage(element.value, resilience, element.resistance);
        const int resist = resilience + element.resistance;
        queueLogLine(rowFormat("  >%s Dmg [%d-%d] - Soak [%d-%d]=%d Dmg", element.name,
                               static_cast<int>(element.value * 0.5), element.value, resist / 2 + 1, resist, part),
                     1);
        total += part;
    }
    return total;
}

int KVCombatCrew::hitOnTarget(KVCombatCharacterSprite* attackerFigure, KVETalentModel* talent,
                              KVCombatCharacterSprite* targetFigure, bool& fell, bool& pierced, bool& moraleDone) {
    moraleDone = false;
    if (talent->getHealsType() == "HEALS_MP" && talent->getHeals() < 0) {
        int k = attackerFigure->getMember()->skillForTalent(talent);
        if (k == 0) {
            k = weaponFor(attackerFigure, talent)->getDamageDice();
        }
        const int roll = randomFrom1(k);
        const int loss = dealMoraleDamage(targetFigure, std::abs(talent->getHeals() - roll));
        queueLogLine(rowFormat("  > %d Morale Dmg", loss), 1);
        moraleDone = true;
    }
    int total = physicalDamage(attackerFigure, talent, targetFigure, pierced);
    total += elementDamage(attackerFigure, talent, targetFigure);
    if (total < 1) {
        total = 0;
    } else {
        showHitSpark(attackerFigure, talent, targetFigure);
    }
    fell = dealDamage(targetFigure, total, pierced);
    return total;
}

void KVCombatCrew::fallAfterHit(KVCombatCharacterSprite* target) {
    holdQueue(2.0f, 0.2f);
    KVCrewCombatAction fall = KVCrewCombatAction::bare(KVCrewActionFallenFighter);
    fall.target = target;
    fall.side = target->getSide();
    pushAction(KVCrewCombatQueues::Urgent, fall);
}

void KVCombatCrew::logHitResult(KVCombatCharacterSprite* attackerFigure, KVCombatCharacterSprite* targetFigure,
                                KVETalentModel* talent, int total, bool pierced, bool fell) {
    KVEGameCharacterModel* attacker = attackerFigure->getMember();
    const std::string weapon = weaponNameOf(attacker, weaponFor(attackerFigure, talent));
    const std::string& name = attacker->getDisplayName();
    const std::string& target = targetFigure->getMember()->getDisplayName();
    const int style = attacker->getCharacterPlayerId() == kCrewSideEnemy ? 2 : 0;
    if (total == 0) {
        addLogLine(rowFormat("%s hits %s with %s but causes 0 Dmg", name.c_str(), target.c_str(), weapon.c_str()),
                   style);
    } else if (fell) {
        addLogLine(rowFormat("%s hits and KILLs %s with %s for %d%s Dmg", name.c_str(), target.c_str(), weapon.c_str(),
                             total, pierced ? "p" : ""),
                   style);
    } else {
        addLogLine(rowFormat("%s hits %s with %s for %d%s Dmg", name.c_str(), target.c_str(), weapon.c_str(), total,
                             pierced ? "p" : ""),
                   style);
    }
}

void KVCombatCrew::resolveAttack(const KVCrewCombatAction& entry) {
    KVCombatCharacterSprite* attacker = entry.actor;
    KVETalentModel* talent = entry.talent;
    if (!onField(attacker) || talent == nullptr) {
        passAction(entry);
        return;
    }
    attacker->setZOrder(13 + attacker->getSlot());
    engine::CCArray* targets = targetsOf(entry);
    bool anyFell = false;
    bool anyHit = false;
    for (unsigned int i = 0; i < targets->count(); ++i) {
        auto* target = static_cast<KVCombatCharacterSprite*>(targets->objectAtIndex(i));
        const int hit = target == entry.target ? entry.firstId : rollHit(attacker, talent, target);
        if (hit < 0) {
            showMissReaction(target, weaponFor(attacker, talent));
            continue;
        }
        showHitReaction(target);
        bool fell = false;
        bool pierced = false;
        bool moraleDone = false;
        const int total = hitOnTarget(attacker, talent, target, fell, pierced, moraleDone);
        if (fell) {
            if (target->getMember()->getCharacterId() == kAttackMachineKind) {
                showMachineBlasts(target, 0.2f, 0.3f, 0);
            }
            fallAfterHit(target);
            showDeath(target, true);
            anyFell = true;
        } else {
            showStanding(target);
            if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0 && (total > 0 || moraleDone)) {
                applyEffect(talent->getTargetEffect(), talent->getTargetDuration(), target);
            }
            if (talent->getResultType() == 6) {
                const int gameCharacterId = target->getMember()->getGameCharacterId();
                const int removed = getGameDb()->deleteCharacterEffectsByEffectType(gameCharacterId, 1) +
                                    getGameDb()->deleteCharacterEffectsByEffectType(gameCharacterId, 8);
                if (removed > 0) {
                    reloadCharacterEffects(target);
                    floatText(target, rowFormat("Debuffed x%d", removed), kKVFontNumbersRed, 18);
                }
            }
        }
        logHitResult(attacker, target, talent, total, pierced, fell);
        anyHit = true;
    }
    KVEGameCharacterModel* member = attacker->getMember();
    if (talent->getHealsType() == "HEALS_MP" && talent->getHeals() >= 1) {
        const int roll = randomFrom1(member->skillForTalent(talent));
        member->restoreSpirit(talent->getHeals() + roll);
    }
    if (talent->getTargetEffect() < 0 && talent->getTargetDuration() != 0) {
        if (anyHit) {
            applyEffect(-talent->getTargetEffect(), talent->getTargetDuration(), attacker);
        }
    } else if (talent->getTalentType() == 348 && anyHit) {
        applyEffect(205, 2, attacker);
    }
    if (talent->getResultType() == 10 || (talent->getTargets() >= 2 && talent->isWeaponAttack())) {
        deleteEffectKinds(attacker, {8});
        reloadCharacterEffects(attacker);
    }
    KVEWeaponModel* weapon = weaponFor(attacker, talent);
    if (entry.secondId != kCrewFreeAction) {
        spendTalentInitiative(attacker, talent, false);
    }
    saveSlot(attacker);
    attacker->refreshStats();
    const int knock = talent->getTargetPosChange();
    if (!anyFell && knock != 0 && onField(entry.target) && pushPositionChange(entry.target, knock, entry.side, true)) {
        return;
    }
    if (talent->getPosChange() != 0 &&
        pushPositionChange(attacker, talent->getPosChange(), attacker->getSide(), false)) {
        return;
    }
    if (!anyFell && counterAttack(entry, weapon)) {
        return;
    }
    const float slow = weapon->getWeaponType() == 7 ? 1.5f : 0.8f;
    holdQueue(slow, 0.1f);
    pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
}

// A push (of a target) or a step (of the mover itself) swaps the mover with
// the fighter in the next slot; true when the swap was queued.
bool KVCombatCrew::pushPositionChange(KVCombatCharacterSprite* mover, int change, int side, bool pushedByOther) {
    const int slot = mover->getSlot();
    if ((change == 1 && slot == 3) || (change == -1 && slot == 0) || (change != 1 && change != -1)) {
        return false;
    }
    KVEGameCharacterModel* member = mover->getMember();
    if (pushedByOther) {
        if (member->getCharacterId() == kVatGrownKind || member->getCharacterId() == kUnpushableKind ||
            member->getEffectSum()->getPinned() < 0) {
            floatText(mover, "Immovable!", kKVFontNumbersRed, 18);
            return false;
        }
    } else if (member->getEffectSum()->getPinned() >= 1) {
        floatText(mover, "Pinned!", kKVFontNumbersRed, 18);
        return false;
    }
    KVCombatCharacterSprite* partner = fighterAt(side, slot + change);
    if (partner == nullptr) {
        return false;
    }
    KVCrewCombatAction move = KVCrewCombatAction::bare(KVCrewActionStartMove);
    move.actor = mover;
    move.target = partner;
    move.secondId = kCrewFreeAction;
    move.slot = slot + change;
    move.side = side;
    pushAction(KVCrewCombatQueues::Urgent, move);
    return true;
}

// A counter-attack answers from the front two slots. Two fighters who both
// counter could answer each other for ever at no cost; a chain of counters
// ends after a few.
bool KVCombatCrew::counterAttack(const KVCrewCombatAction& entry, KVEWeaponModel* weapon) {
    KVCombatCharacterSprite* defender = entry.target;
    KVCombatCharacterSprite* attacker = entry.actor;
    if (!onField(defender) || !hasMark(defender, kCounterMark) || defender->getSlot() > 1 || attacker->getSlot() > 1 ||
        counterChain >= kMostCountersInARow) {
        return false;
    }
    holdQueue(weapon->getWeaponType() == 7 ? 1.5f : 0.8f, 0.1f);
    KVETalentModel* counter = nullptr;
    engine::CCArray* talents = defender->getMember()->getTalents();
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        const int type = talent->getTalentType();
        if (type == 238) {
            counter = talent;
            break;
        }
        if (type == 18 || type == 308 || type == 692 || type == 415) {
            counter = talent;
        }
    }
    if (counter != nullptr) {
        ++counterChain;
        KVCrewCombatAction answer = KVCrewCombatAction::bare(KVCrewActionBeginAttack);
        answer.actor = defender;
        answer.target = attacker;
        answer.talent = counter;
        answer.secondId = kCrewFreeAction;
        answer.slot = attacker->getSlot();
        answer.side = attacker->getSide();
        pushAction(KVCrewCombatQueues::Main, answer);
        showCombatToast("COUNTER!", "");
    }
    if (randomCoin()) {
        for (int effectId : {40, 1116, 1134, 1173, 1220, 1249}) {
            getGameDb()->deleteCharacterEffectOfType(defender->getMember()->getGameCharacterId(), effectId);
        }
        reloadCharacterEffects(defender);
    }
    return counter != nullptr;
}

// ---- Damage

bool KVCombatCrew::dealDamage(KVCombatCharacterSprite* fighter, int amount, bool pierced) {
    const int shown = std::max(amount, 0);
    floatText(fighter, rowFormat(pierced ? "-%dp" : "-%d", shown), kKVFontNumbersRed, -10);
    KVEGameCharacterModel* member = fighter->getMember();
    member->takeDamage(shown, GameCrewDice::shared());
    fighter->refreshStats();
    if (amount > 0) {
        getGameDb()->updateCharacterHealthSpirit(member);
    }
    return member->getHealth() < 1;
}

int KVCombatCrew::dealMoraleDamage(KVCombatCharacterSprite* fighter, int amount) {
    floatText(fighter, rowFormat("-%d Morale", amount), kKVFontNumbersRed, 0);
    KVEGameCharacterModel* member = fighter->getMember();
    const int before = member->getSpirit();
    member->loseSpirit(amount, GameCrewDice::shared());
    fighter->refreshStats();
    return before - member->getSpirit();
}
