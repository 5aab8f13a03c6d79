/*
 * Turns an armor row's numbers into display texts, each method checking for id -1 before it reads
 * any other column.
 */
#include "models/KVEArmorModel.h"

#include "models/RowText.h"

KVEArmorModel* KVEArmorModel::create() {
    return createRow<KVEArmorModel>();
}

KVEArmorModel::~KVEArmorModel() = default;

std::string KVEArmorModel::nameText() const {
    if (getId() == -1) return std::string();
    return getArmorName();
}

std::string KVEArmorModel::deflectionText() const {
    if (getId() == -1) return std::string();
    return rowFormat("%d%% Deflection", getHardness());
}

std::string KVEArmorModel::dodgeText() const {
    if (getId() == -1) return std::string();
    if (getDodge() >= 0) return rowFormat("+%d Dodge", getDodge());
    // A negative dodge marks the kind that needs a skill; the sign is flipped for display, so -5
    // reads "+5 Stealth Dodge".
    return rowFormat("+%d Stealth Dodge\n (reqs Skill)", -getDodge());
}

std::string KVEArmorModel::ballisticSoakText() const {
    if (getId() == -1) return std::string();
    // The low end is half by integer division: a protection of 25 shows as 12-25%.
    return rowFormat("Soaks %d-%d%% Ballistic Dmg", getProtection() / 2, getProtection());
}

std::string KVEArmorModel::meleeSoakText() const {
    if (getId() == -1) return std::string();
    return rowFormat("Soaks %d-%d%% Melee Dmg", getAbsorption() / 2, getAbsorption());
}
