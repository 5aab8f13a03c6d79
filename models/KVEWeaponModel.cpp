/*
 * Words a personal weapon's values for display and answers rules questions from its kind. The text
 * methods first test for the empty row and return an empty string for it, while the kind queries
 * make no such test. The skill named in the initiative text and the attribute that aims the weapon
 * are chosen separately, so a new kind has to be considered in both switches.
 */
#include "models/KVEWeaponModel.h"

#include "models/RowText.h"

namespace {
enum WeaponKind { kBlade = 1, kRifle = 2, kPistol = 3, kSniper = 4, kSnubGun = 5, kOffHand = 6 };
constexpr int kStrength = 1;
constexpr int kQuickness = 2;
}  // namespace

KVEWeaponModel* KVEWeaponModel::create() {
    return createRow<KVEWeaponModel>();
}

KVEWeaponModel::~KVEWeaponModel() = default;

std::string KVEWeaponModel::summaryText() const {
    if (isEmptyRow()) return std::string();
    std::string text;
    if (getAccuracy() > 0) {
        // Range is mentioned for firearms alone; zero accuracy adds no clause at all.
        text += isFirearm() ? rowFormat("+%d Accuracy at up to %d Range, ", getAccuracy(), getRange())
                            : rowFormat("+%d Accuracy, ", getAccuracy());
    } else if (getAccuracy() < 0) {
        text += rowFormat("+%d Accuracy, ", getAccuracy());
    }
    if (getParry() != 0) text += rowFormat("+%d Parry, ", getParry());
    if (getAutoBlock() > 0) text += rowFormat("+%d%% Auto-Block, ", getAutoBlock());
    return trimClauseList(text);
}

std::string KVEWeaponModel::initiativeText(const std::string& accuracyAttributeName) const {
    if (isEmptyRow()) return std::string();
    // This pistol wording is also the fallback for a kind that the switch does not list.
    const char* format = "Uses %d Initiative; Accuracy from %s and Pistol Skill";
    switch (getWeaponType()) {
    case kRifle:
    case kSniper:
    case kSnubGun:
        format = "Uses %d Initiative; Accuracy from %s and Rifle Skill";
        break;
    case kBlade:
    case kOffHand:
        format = "Uses %d Initiative; Accuracy from %s and Blade Skill";
        break;
    default:
        break;
    }
    // Every format must take the integer first and the string second, since the arguments are
    // shared.
    return rowFormat(format, getInitScore(), accuracyAttributeName.c_str());
}

std::string KVEWeaponModel::damageText() const {
    if (isEmptyRow()) return std::string();
    // The low end is one above the stored damage, as if the dice showed 1: damage 3 with dice 6
    // gives "4-9 Damage".
    return rowFormat("%d-%d Damage", getDamage() + 1, getDamage() + getDamageDice());
}

std::string KVEWeaponModel::piercingText() const {
    if (isEmptyRow()) return std::string();
    return rowFormat("%d%% Piercing", getPenetration());
}

std::string KVEWeaponModel::parryText() const {
    if (isEmptyRow()) return std::string();
    return rowFormat("+%d Parry", getParry());
}

std::string KVEWeaponModel::accuracyText() const {
    if (isEmptyRow()) return std::string();
    return rowFormat("+%d Accuracy", getAccuracy());
}

bool KVEWeaponModel::isFirearm() const {
    // The test works by exclusion, so a kind outside the enum counts as a firearm too.
    return getWeaponType() != kBlade && getWeaponType() != kOffHand;
}

bool KVEWeaponModel::fitsHand(int hand) const {
    // The main hand takes every kind except off-hand weapons, and the second hand takes those
    // alone.
    if (hand == 1) return getWeaponType() != kOffHand;
    if (hand == 2) return getWeaponType() == kOffHand;
    return false;
}

bool KVEWeaponModel::isPistol() const {
    return getWeaponType() == kPistol;
}

int KVEWeaponModel::accuracyAttribute() const {
    switch (getWeaponType()) {
    case kRifle:
    case kSnubGun:
        return kStrength;
    case kBlade:
        // A blade's mass decides: 0 uses Strength, anything else Quickness.
        return getMass() == 0 ? kStrength : kQuickness;
    // Pistols, snipers, off-hand weapons and unlisted kinds end up here.
    default:
        return kQuickness;
    }
}
