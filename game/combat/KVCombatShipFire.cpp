// A capital weapon's shot at a ship (the roll, a hunting craft's intercept,
// the log line) and the damage of a hit (hull, the component pool, the
// critical and the crippling effect), with the timed ship effects a hit or
// a talent gives.
#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInterval.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSpawn.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVShipWeaponFire.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipEffectModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVCombatCraftSprite.h"

using engine::CCPoint;

namespace {

constexpr int kHitResult = 1;
constexpr int kMissResult = -1;
constexpr int kInterceptedResult = -2;
constexpr int kHuntingStep = 8;
constexpr float kShotPause = 0.75f;
constexpr int kTorpedoWeapon = 7;
constexpr int kDamageStackStep = 30;
constexpr int kDamageNumberZ = 22;

}  // namespace

void KVCombatShip::pauseFor(float seconds) {
    if (regionMap->isShipCombatFast()) {
        return;
    }
    busy = true;
    hoverLayer->setVisible(false);
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(seconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVCombatShip::releaseInput))));
}

void KVCombatShip::releaseInput() {
    busy = false;
    hoverLayer->setVisible(true);
}

KVCombatCraftSprite* KVCombatShip::findInterceptor(KVMapShipSprite* target) {
    const bool ours = target == ourShip;
    engine::CCArray* list = craftListOf(target);
    const unsigned int count = list != nullptr ? list->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* craft = dynamic_cast<KVCombatCraftSprite*>(list->objectAtIndex(i));
        if (craft == nullptr) {
            return nullptr;
        }
        if (isCraftLaunched(craft->getSmallCraft()->getId(), ours) && craft->getOrderCode() == kHuntingStep &&
            !craft->hasActed()) {
            return craft;
        }
    }
    return nullptr;
}

void KVCombatShip::fireWeapon(KVShipCombatAction action) {
    KVMapShipSprite* attacker = action.actorShip;
    KVMapShipSprite* target = action.targetShip;
    KVEShipWeaponModel* weapon = action.weapon;
    const int range = pending()->getCombatRange();
    action.type = KVShipActionFireDamage;
    int k = KVShipWeaponFire::attackSuccesses(attacker, target, weapon, range);
    int d = KVShipWeaponFire::defenseSuccesses(attacker, target, weapon, range);
    const double scale = getGameData() != nullptr ? getGameData()->getCombatScale() : 1.0;
    if (attacker->getShip()->getShipPlayerId() == -1) {
        d = KVShipWeaponFire::scaled(scale, d);
    } else {
        k = KVShipWeaponFire::scaled(scale, k);
    }
    const std::string a = attacker->getShip()->getDisplayName();
    const std::string t = target->getShip()->getDisplayName();
    const std::string w = weapon->getWeaponName();
    const bool hit = KVShipWeaponFire::hits(k, d, weapon->getWinTies());
    KVCombatCraftSprite* interceptor = nullptr;
    if (hit && KVShipWeaponFire::isInterceptable(weapon->getWeaponType())) {
        interceptor = findInterceptor(target);
    }
    if (interceptor != nullptr) {
        KVEGameSmallCraftModel* row = interceptor->getSmallCraft();
        getGameDb()->updateGameSmallCraftCombat(row);
        interceptor->setActed(true);
        if (target == ourShip) {
            const int xp = halfPlusRandomHalf(6);
            regionMap->giveCrewXp(row->getGameCharacterId(), xp);
            KVEGameCharacterModel* pilot = interceptor->getPilot();
            addLogLine(rowFormat("Flying a %s, %s intercepts a capital ship weapon and gains %d Experience.",
                                 row->getCraftName().c_str(), pilot != nullptr ? pilot->getDisplayName().c_str() : "",
                                 xp));
        }
        action.value1 = kInterceptedResult;
        addLogLine(rowFormat("* %s fired %s at %s but was intercepted by %s", a.c_str(), w.c_str(), t.c_str(),
                             row->getCraftName().c_str()));
        k = -1;
    } else if (hit) {
        action.value1 = kHitResult;
        addLogLine(rowFormat("* %s fired %s and hit %s (%d vs %d)", a.c_str(), w.c_str(), t.c_str(), k, d));
    } else {
        action.value1 = kMissResult;
        addLogLine(rowFormat("* %s fired %s but missed %s (%d vs %d)", a.c_str(), w.c_str(), t.c_str(), k, d));
    }
    action.value2 = KVShipWeaponFire::rollCritical(weapon, attacker->getEffectTotals());
    shot = KVShotContext{attacker, target, nullptr, weapon, action.value1, action.value2, interceptor};
    startFiringAnimation(weapon, attacker);
    queueFollowUp(action);
    showFiringCallout(attacker, weapon, k, d);
    pauseFor(kShotPause);
}

// The shots themselves are drawn at the animation's firing event.
void KVCombatShip::startFiringAnimation(KVEShipWeaponModel* weapon, KVMapShipSprite* attacker) {
    spine::SkeletonAnimation* skeleton = shipSkeletonOf(attacker);
    if (skeleton == nullptr) {
        return;
    }
    const char* animation = "Fire Guns";
    if (weapon->getWeaponType() == kTorpedoWeapon) {
        animation = regionMap->isShipCombatFast() ? "Fire Torp Fast" : "Fire Torp";
    }
    skeleton->setAnimation(0, animation, false);
}

void KVCombatShip::applyWeaponDamage(const KVShipCombatAction& action) {
    KVMapShipSprite* attacker = action.actorShip;
    KVMapShipSprite* target = action.targetShip;
    KVEShipWeaponModel* weapon = action.weapon;
    const CCPoint where = shipPoint(target);
    if (action.value1 < 0) {
        showFloatingText(action.value1 == kInterceptedResult ? "Intercepted!" : "Miss!", where, kKVFontNumbersRed);
        return;
    }
    attacker->setCombatFlagB(true);  // a hit this turn
    KVEShipEffectModel* effects = attacker->getEffectTotals();
    const bool critical = action.value2 == 1;
    const KVShotDamage damage = KVShipWeaponFire::rollDamage(attacker, target, weapon, critical);
    addLogLine(rowFormat(" > %d Damage to Hull (%d%% bonus), soaked by %d%% Armor!", damage.soakedHull,
                         effects->getDamageBonus(), static_cast<int>(damage.armor * 100)));
    if (critical) {
        target->addCriticalHitTaken(1);
    }
    const int shieldPercent = static_cast<int>(damage.shield * 100);
    if (damage.radiation >= 1 && damage.voidDamage >= 1) {
        addLogLine(rowFormat(
            " > %d Void (+%d%% bonus) and %d Radiation Damage (+%d%% bonus), to be soaked by %d%% "
            "Shield",
            damage.voidDamage, effects->getVoidBonus(), damage.radiation, effects->getRadBonus(), shieldPercent));
    } else if (damage.voidDamage >= 1) {
        addLogLine(rowFormat(" > %d Void Damage (+%d%% bonus), to be soaked by %d%% Shield", damage.voidDamage,
                             effects->getVoidBonus(), shieldPercent));
    } else if (damage.radiation >= 1) {
        addLogLine(rowFormat(" > %d Radiation Damage (+%d%% bonus), to be soaked by %d%% Shield", damage.radiation,
                             effects->getRadBonus(), shieldPercent));
    }
    KVEGameShipModel* row = target->getShip();
    row->setHull(std::max(row->getHull() - damage.hull, 0));
    showShipDamageNumber(target, damage.hull, false, critical);
    target->addDamageTaken(damage.points);
    if (row->getHull() == 0) {
        checkCombatEnd();
        return;
    }
    if (damage.hull >= 1) {
        pending()->changeHostility(-2);
        rollCripple(weapon, target);
    }
}

// A hit that got through may cripple: a chance by the weapon, then the
// turns and the effect its attack type gives. The id given, or 0.
int KVCombatShip::rollCripple(KVEShipWeaponModel* weapon, KVMapShipSprite* target) {
    if (weapon->getEffectChance() < 1) {
        return 0;
    }
    const int chance = randomFrom1(100);
    if (chance >= weapon->getEffectChance()) {
        return 0;
    }
    const int roll = randomFrom1(weapon->getAp());
    const int turns = roll + 2;
    const KVECripplingEffects candidates = weapon->cripplingEffects();
    engine::CCArray* carried = target->getShipEffects();
    bool has[3] = {false, false, false};
    const int ids[3] = {candidates.firstBase, candidates.secondBase, candidates.prime};
    const unsigned int count = carried != nullptr ? carried->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        const int id = static_cast<KVEShipEffectModel*>(carried->objectAtIndex(i))->getId();
        for (int c = 0; c < 3; ++c) {
            has[c] = has[c] || id == ids[c];
        }
    }
    const int chosen = KVShipWeaponFire::chooseCripple(candidates, count > 0, has[0], has[1], has[2]);
    grantShipEffect(chosen, turns, target);
    addLogLine(rowFormat("(!!) %s", KVShipWeaponFire::crippleText(chosen)));
    return chosen;
}

// In fast combat the numbers of one turn stack 30 points apart over a ship.
void KVCombatShip::showShipDamageNumber(KVMapShipSprite* ship, int amount, bool isPercent, bool isCritical) {
    int offset = 0;
    if (regionMap->isShipCombatFast()) {
        int& stack = ship == ourShip ? ourDamageStack : enemyDamageStack;
        offset = stack;
        stack += kDamageStackStep;
    }
    const CCPoint base = shipPoint(ship);
    const std::string text =
        rowFormat(isCritical ? (isPercent ? "-%dp Crit!" : "-%d Crit!") : (isPercent ? "-%dp" : "-%d"), amount);
    floatDamageText(isCritical ? 1.1f : 1.0f, CCPoint(base.x, base.y + offset), text);
}

// The number drifts a few points to one side (two draws of the game's
// generator: the distance, then the side).
void KVCombatShip::floatDamageText(float scale, const CCPoint& position, const std::string& text) {
    const int drift = randomBelow(10);
    const bool left = randomCoin();
    const engine::CCSize& size = getContentSize();
    const float layoutScale =
        std::min(static_cast<float>(static_cast<int>(size.width / 2.25f)) / 720.0f, size.height / 845.0f);
    const CCPoint at(position.x + (left ? -drift : drift), position.y + 60 * layoutScale);
    engine::CCLabelBMFont* label = engine::CCLabelBMFont::create(text.c_str(), kKVFontNumbersRed);
    label->setScale(scale * 1.2f);
    label->setPosition(at);
    label->setOpacity(0);
    addChild(label, kDamageNumberZ, kCombatDamageNumberTag);
    label->runAction(engine::CCSequence::create(
        engine::CCSpawn::createWithTwoActions(engine::CCFadeIn::create(0.2f),
                                              engine::CCMoveBy::create(0.75f, CCPoint(0, 24))),
        engine::CCMoveBy::create(0.2f, CCPoint(0, -8)), engine::CCMoveBy::create(0.2f, CCPoint(0, 8)),
        engine::CCMoveBy::create(0.15f, CCPoint(0, -5)), engine::CCMoveBy::create(0.15f, CCPoint(0, 5)),
        engine::CCDelayTime::create(1.25f), engine::CCFadeOut::create(0.1f), engine::CCRemoveSelf::create(true),
        nullptr));
}

// A weapon without crippling effects of its own (an attack type outside the
// known ones) gives none: there is no effect row 0 to read.
void KVCombatShip::grantShipEffect(int effectId, int turns, KVMapShipSprite* ship) {
    KVEShipEffectModel* effect = getDataDb()->readShipEffect(effectId);
    if (effect == nullptr || effect->getId() <= 0) {
        return;
    }
    effect->setActiveTurns(turns);
    KVEGameShipEffectModel* row = KVEGameShipEffectModel::create();
    row->setEffectType(effect->getId());
    row->setActiveTurns(turns);
    row->setGameShipId(ship->getShip()->getId());
    getGameDb()->insertGameShipEffect(row);
    ship->addShipEffect(effect);
    KVEGameShipModel* shipRow = ship->getShip();
    if (ship->getShipType() != nullptr) {
        shipRow->setHullMax(ship->getShipType()->getHullPoints());
        shipRow->setFuelMax(ship->getShipType()->getBaseFuel() + ship->getComponentSummary()->getFuelBonus());
    }
    shipRow->setHull(std::min(shipRow->getHull(), shipRow->getHullMax()));
    shipRow->setFuel(std::min(shipRow->getFuel(), shipRow->getFuelMax()));
}
