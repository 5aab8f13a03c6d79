// What the screen shows of attacks on and by small craft as the fight
// reports them: a capital weapon's shot at a craft and its damage, a
// dogfight's pass, a craft's attack run on a ship, a boarding run, and a
// craft blown up and gone.
#include <string>

#include "engine/CCArray.h"
#include "game/combat/KVCombatCraftSprite.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVFightCraft.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipWeaponFire.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/RowText.h"
#include "rules/CombatWords.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr float kCraftShotPause = 0.75f;
constexpr int kLanceWeapon = 2;
constexpr int kPlasmaWeapon = 3;
constexpr int kRailgunWeapon = 4;
constexpr int kGravityWeapon = 5;
constexpr int kTorpedoShipWeapon = 7;
constexpr int kBombWeapon = 9;
constexpr int kRocketWeapon = 10;

}  // namespace

void KVCombatShip::showMissAt(const engine::CCPoint& where) {
    showFloatingText("Miss!", where, kKVFontNumbersRed);
}

// ---- Code 8: a capital weapon fires at a craft

void KVCombatShip::craftShotAt(const KVShipCombatAction& damage, KVFightCraft* craft,
                               const std::vector<KVScatter>& scatter) {
    drawShipShotAtCraft(damage, craft, scatter);
    KVEShipWeaponModel* weapon = damage.weapon;
    showShipCallout(
        figureOf(damage.actorShip), weapon->pictureFrame(),
        rowFormat("Firing %s at %s!!", weapon->getWeaponName().c_str(), craft->getSmallCraft()->getCraftName().c_str()),
        "");
    pauseFor(kCraftShotPause);
}

// Lances, plasma cannons, railguns and torpedoes fire through the ship's
// skeleton, whose firing event draws the shot at the craft's slot; a
// gravity driver shows nothing; the rest have a drawing of their own.
void KVCombatShip::drawShipShotAtCraft(const KVShipCombatAction& action, KVFightCraft* craft,
                                       const std::vector<KVScatter>& scatter) {
    KVEShipWeaponModel* weapon = action.weapon;
    switch (weapon->getWeaponType()) {
    case kLanceWeapon:
    case kPlasmaWeapon:
    case kRailgunWeapon:
    case kTorpedoShipWeapon:
        shot = KVShotContext{
            figureOf(action.actorShip), nullptr, craftFigure(craft), weapon, action.value1, action.value2, nullptr};
        startFiringAnimation(weapon, figureOf(action.actorShip));
        break;
    case kGravityWeapon:
        break;
    default:
        animateShotAtCraft(figureOf(action.actorShip), craftFigure(craft), weapon, action.value1 == 1, scatter);
        break;
    }
}

// ---- Codes 9 and 11: the damage

void KVCombatShip::craftMissed(KVFightCraft* craft) {
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    showMissAt(craftSlotPosition(row->getCraftSlot(), row->getCraftSide()));
}

void KVCombatShip::craftHit(KVFightCraft* craft, int amount, bool critical, const KVNumberDrift& drift) {
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    floatDamageText(critical ? 1.1f : 1.0f, craftSlotPosition(row->getCraftSlot(), row->getCraftSide()),
                    rowFormat(critical ? "-%d Crit!" : "-%d", amount), drift);
}

// ---- Code 10: a dogfight

void KVCombatShip::dogfightFlown(KVFightCraft* attacker, KVFightCraft* target, bool,
                                 const std::vector<KVScatter>& shots) {
    animateDogfightShots(craftFigure(attacker), craftFigure(target), shots);
    pauseFor(kCraftShotPause);
}

// ---- Codes 12 and 13: an attack run and its damage

void KVCombatShip::attackRunFlown(KVFightCraft* craft, KVFightShip* target, bool, const std::vector<KVScatter>& shots) {
    KVEShipWeaponModel* weapon = craft->getWeapon();
    const int weaponType = weapon != nullptr ? weapon->getWeaponType() : 0;
    if (weaponType == kRocketWeapon) {
        animateRocketRun(craftFigure(craft), figureOf(target), shots);
    } else if (weaponType == kBombWeapon) {
        animateBombRun(craftFigure(craft), figureOf(target), shots);
    }
    pauseFor(kCraftShotPause);
}

void KVCombatShip::attackRunMissed(KVFightShip* target) {
    showMissAt(shipPoint(figureOf(target)));
}

void KVCombatShip::shipCrippled(KVFightShip* ship, int effectId) {
    showShipCallout(figureOf(ship), shipCriticalIcon(effectId),
                    rowFormat("Crippling Hit debuffs %s with %s!", ship->getShip()->getDisplayName().c_str(),
                              KVShipWeaponFire::crippleName(effectId)),
                    "");
}

void KVCombatShip::hitCrippled(KVFightShip* attacker, int effectId) {
    showShipCallout(figureOf(attacker), shipCriticalIcon(effectId),
                    rowFormat("Crippling Hit debuffs enemy with %s!", KVShipWeaponFire::crippleName(effectId)), "");
}

// ---- Codes 16 and 17: a boarding run and how it went

void KVCombatShip::boardingRunFlown(KVFightCraft*) {
    pauseFor(kCraftShotPause);
}

void KVCombatShip::boardingRunShown(KVFightCraft* craft, bool success) {
    showBoardingCraftArrow(craftFigure(craft), success);
}

// ---- Codes 14 and 15: a craft blown up and gone

void KVCombatShip::craftRemoved(KVFightCraft* craft) {
    removeExplodedCraft(craftFigure(craft));
    dropCraftFigure(craft);
}
