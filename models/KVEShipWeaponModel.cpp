/*
 * Turns the stored numbers of a ship weapon row into display text and looks up its crippling
 * effects. Each query reads the row's getters afresh and caches nothing, so a changed field shows
 * in the next call.
 */
#include "models/KVEShipWeaponModel.h"

#include <algorithm>

#include "models/KVEModelWords.h"
#include "models/RowText.h"

KVEShipWeaponModel* KVEShipWeaponModel::create() {
    return createRow<KVEShipWeaponModel>();
}

KVEShipWeaponModel::~KVEShipWeaponModel() = default;

namespace {

// Crippling effects by attack type 1 to 7.
const KVECripplingEffects kCripplingEffects[] = {
    {24, 131, 16}, {23, 129, 18}, {17, 132, 26}, {17, 130, 27}, {23, 24, 25}, {17, 24, 132}, {17, 18, 27},
};

}  // namespace

std::string KVEShipWeaponModel::displayName() const {
    const char* typeName = KVEModelWords::current().shipWeaponTypeName(getWeaponType());
    return rowFormat("%s (Level %d %s)", getWeaponName().c_str(), getLevel(), typeName);
}

std::string KVEShipWeaponModel::rangeText() const {
    // Clamping keeps the span within 1 to 5 for ranges 1 to 5: range 1 gives 1 - 2, range 3 gives
    // 2 - 4 and range 5 gives 4 - 5.
    int low = std::max(getRange(), 2) - 1;
    int high = std::min(getRange(), 4) + 1;
    return rowFormat("+%d Attack at Range: %d - %d (Best: %d)", getAccuracy(), low, high, getRange());
}

std::string KVEShipWeaponModel::costText() const {
    return rowFormat("%d RP to Fire", getAp());
}

std::string KVEShipWeaponModel::damageText() const {
    // Each clause ends in a comma and space so that the optional ones can be left out freely;
    // trimClauseList gets the finished list.
    std::string text = rowFormat("Damage %d to %d, ", getDamage(), getDamage() + getDamageDice());
    if (getVoidDamage() >= 1) {
        text += rowFormat(" +%d Void Dmg, ", getVoidDamage());
    }
    if (getRadDamage() >= 1) {
        text += rowFormat(" +%d Radiation Dmg, ", getRadDamage());
    }
    text += rowFormat("%d%% Critical, %d%% Cripple, ", getCritChance(), getEffectChance());
    return trimClauseList(text);
}

bool KVEShipWeaponModel::isAutocannon() const {
    return getWeaponType() == 1;
}

std::string KVEShipWeaponModel::pictureFrame() const {
    const std::string path = getPngPath();
    // The length test comes first because size() - 4 would wrap around on a shorter path.
    const bool hasExtension = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    return hasExtension ? path : path + ".png";
}

KVECripplingEffects KVEShipWeaponModel::cripplingEffects() const {
    int type = getAttackType();
    if (type < 1 || type > 7) {
        // No weapon row has such a type; answer no effects rather than a
        // stale lookup.
        return KVECripplingEffects();
    }
    // Types count from 1 and the table from 0, so type 3 reads entry 2: effects 17 and 132, prime
    // 26.
    return kCripplingEffects[type - 1];
}
