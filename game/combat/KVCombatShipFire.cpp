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
#include "game/combat/KVFightCraft.h"

using engine::CCPoint;

namespace {

constexpr float kShotPause = 0.75f;
constexpr int kTorpedoWeapon = 7;
constexpr int kDamageStackStep = 30;
constexpr int kDamageNumberZ = 22;

}  // namespace

// In fast combat this returns before it touches busy or the hover layer, so shots there follow one
// another without a hold. Otherwise the screen is held until the delayed releaseInput runs. The
// hold is a flag and not a count, so the first release to run ends it.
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

// Also the callback that closes the 3 s hold of fightEnded. It clears busy and brings the hover
// layer back, but does not undo the setInputEnabled(false) made there.
void KVCombatShip::releaseInput() {
    busy = false;
    hoverLayer->setVisible(true);
}

void KVCombatShip::fireWeapon(KVShipCombatAction action) {
    shipFight->runRule(action);
}

// The shot is drawn as the fight rolled it, with the craft that caught it.
void KVCombatShip::shotFired(const KVShipCombatAction& damage, const KVShotRoll& roll) {
    KVMapShipSprite* attacker = figureOf(damage.actorShip);
    KVEShipWeaponModel* weapon = damage.weapon;
    // The context is stored before the animation starts because the drawing waits for the firing
    // event, while damage and roll are references from the caller. A null last field means that no
    // craft caught the shot.
    shot = KVShotContext{attacker,
                         figureOf(damage.targetShip),
                         nullptr,
                         weapon,
                         damage.value1,
                         damage.value2,
                         roll.interceptor != nullptr ? craftFigure(roll.interceptor) : nullptr};
    startFiringAnimation(weapon, attacker);
    showFiringCallout(attacker, weapon, roll.attack, roll.defence);
    pauseFor(kShotPause);
}

// The shots themselves are drawn at the animation's firing event.
void KVCombatShip::startFiringAnimation(KVEShipWeaponModel* weapon, KVMapShipSprite* attacker) {
    spine::SkeletonAnimation* skeleton = shipSkeletonOf(attacker);
    // Without a skeleton there is no animation, yet shotFired goes on to the callout and the
    // pause.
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
    shipFight->runRule(action);
}

void KVCombatShip::shotMissed(KVFightShip* target, bool intercepted) {
    showFloatingText(intercepted ? "Intercepted!" : "Miss!", shipPoint(figureOf(target)), kKVFontNumbersRed);
}

int KVCombatShip::rollCripple(KVEShipWeaponModel* weapon, KVMapShipSprite* target) {
    return shipFight->rollCripple(weapon, fightShip(target));
}

// The drift comes with the hit, so this path draws none of its own. Going through the overload
// without a drift would call drawNumberDrift once more for the same hit.
void KVCombatShip::hullHit(KVFightShip* hit, int amount, bool critical, const KVNumberDrift& drift) {
    showShipDamageNumber(figureOf(hit), amount, false, critical, drift);
}

void KVCombatShip::showShipDamageNumber(KVMapShipSprite* ship, int amount, bool isPercent, bool isCritical) {
    const KVNumberDrift drift = KVShipFight::drawNumberDrift();
    showShipDamageNumber(ship, amount, isPercent, isCritical, drift);
}

// In fast combat the numbers of one turn stack 30 points apart over a ship.
void KVCombatShip::showShipDamageNumber(KVMapShipSprite* ship, int amount, bool isPercent, bool isCritical,
                                        const KVNumberDrift& drift) {
    int offset = 0;
    if (regionMap->isShipCombatFast()) {
        // Each side has its own stack, and the offset is read before the step is added: the first
        // number over a ship sits at 0, the second at 30, the third at 60. Outside fast combat the
        // stacks are left alone.
        int& stack = ship == ourShip ? ourDamageStack : enemyDamageStack;
        offset = stack;
        stack += kDamageStackStep;
    }
    const CCPoint base = shipPoint(ship);
    // The amount is the size of the loss as a positive number: the format writes the minus itself,
    // and the hull bar below is given the negated amount.
    const std::string text =
        rowFormat(isCritical ? (isPercent ? "-%dp Crit!" : "-%d Crit!") : (isPercent ? "-%dp" : "-%d"), amount);
    floatDamageText(isCritical ? 1.1f : 1.0f, CCPoint(base.x, base.y + offset), text, drift);
    updateShipHullBar(ship, -amount);
}

void KVCombatShip::floatDamageText(float scale, const CCPoint& position, const std::string& text) {
    const KVNumberDrift drift = KVShipFight::drawNumberDrift();
    floatDamageText(scale, position, text, drift);
}

void KVCombatShip::floatDamageText(float scale, const CCPoint& position, const std::string& text,
                                   const KVNumberDrift& drift) {
    const int distance = drift.distance;
    const engine::CCSize& size = getContentSize();
    // The scale follows the tighter of the two sides. At 1920 by 1080, 1920 / 2.25 is cut to 853,
    // giving 853 / 720 = 1.18 against 1080 / 845 = 1.28, so 1.18 is used and the number starts
    // about 71 points above the given position.
    const float layoutScale =
        std::min(static_cast<float>(static_cast<int>(size.width / 2.25f)) / 720.0f, size.height / 845.0f);
    const CCPoint at(position.x + (drift.left ? -distance : distance), position.y + 60 * layoutScale);
    engine::CCLabelBMFont* label = engine::CCLabelBMFont::create(text.c_str(), kKVFontNumbersRed);
    label->setScale(scale * 1.2f);
    label->setPosition(at);
    // Starts unseen, so that the label does not flash at full strength before the fade-in takes
    // its first step.
    label->setOpacity(0);
    addChild(label, kDamageNumberZ, kCombatDamageNumberTag);
    // The number rises 24 points, bounces twice back to that height, rests and fades, about 2.8 s
    // in all. The last action takes the label off the screen, so nobody has to keep track of it;
    // the closing nullptr ends the argument list.
    label->runAction(engine::CCSequence::create(
        engine::CCSpawn::createWithTwoActions(engine::CCFadeIn::create(0.2f),
                                              engine::CCMoveBy::create(0.75f, CCPoint(0, 24))),
        engine::CCMoveBy::create(0.2f, CCPoint(0, -8)), engine::CCMoveBy::create(0.2f, CCPoint(0, 8)),
        engine::CCMoveBy::create(0.15f, CCPoint(0, -5)), engine::CCMoveBy::create(0.15f, CCPoint(0, 5)),
        engine::CCDelayTime::create(1.25f), engine::CCFadeOut::create(0.1f), engine::CCRemoveSelf::create(true),
        nullptr));
}

void KVCombatShip::grantShipEffect(int effectId, int turns, KVMapShipSprite* ship) {
    shipFight->grantShipEffect(effectId, turns, fightShip(ship));
}
