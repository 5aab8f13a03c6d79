/*
 * Decides whether a talent is an attack made with a weapon and derives its initiative cost from
 * that. For such attacks the cooldown acts as a code for a multiple of the weapon's initiative;
 * for other talents it is the cost itself. The number and its text share one helper for the
 * multiple.
 */
#include "models/KVETalentModel.h"

#include "models/KVEWeaponModel.h"
#include "models/RowText.h"

KVETalentModel* KVETalentModel::create() {
    return createRow<KVETalentModel>();
}

KVETalentModel::~KVETalentModel() = default;

namespace {
// Cooldown 3 of a weapon attack means half again the weapon's initiative.
int weaponInitiativeCost(int cooldown, int weaponInit) {
    // The cast drops the fraction: initiative 5 gives 7.5, so the cost is 7.
    if (cooldown == 3) return static_cast<int>(1.5f * static_cast<float>(weaponInit));
    // Cooldown 1 costs the weapon's initiative once and 2 costs it twice, so initiative 5 gives 5
    // or 10.
    return weaponInit * cooldown;
}
}  // namespace

bool KVETalentModel::isWeaponAttack() const {
    const std::string skill = getSkillType();
    return getTargetType() == "ENEMY_CREW" &&
           (skill == "SKILLS_HEAVY_FIREARMS" || skill == "SKILLS_LIGHT_FIREARMS" || skill == "SKILLS_MELEE");
}

int KVETalentModel::initiativeCost(const KVEWeaponModel* weapon) const {
    if (!isWeaponAttack()) return getCooldown();
    // An attack with no weapon to make it with costs its plain cooldown
    // rather than reading through a missing weapon.
    if (weapon == nullptr) return getCooldown();
    return weaponInitiativeCost(getCooldown(), weapon->getInitScore());
}

std::string KVETalentModel::initiativeCostText(const KVEWeaponModel* weapon, bool shortForm) const {
    const int cooldown = getCooldown();
    // The bounds keep the table index below valid; other cooldowns take the plain wording.
    if (isWeaponAttack() && cooldown >= 1 && cooldown <= 3) {
        static const char* const kMultiple[] = {"", "", "2X ", "1.5X "};
        // The multiple carries its own trailing space, so cooldown 1 adds neither a word nor a
        // double space.
        const char* multiple = kMultiple[cooldown];
        if (shortForm) return rowFormat("%sWeapon's Initiative", multiple);
        if (weapon == nullptr) return rowFormat("Costs %sWeapon's Initiative to use (No Valid Weapon)", multiple);
        return rowFormat("Costs %sWeapon's Initiative to use (%d Total)", multiple,
                         weaponInitiativeCost(cooldown, weapon->getInitScore()));
    }
    if (shortForm) return rowFormat("%d Initiative", cooldown);
    return rowFormat("Costs %d Initiative to use", cooldown);
}

std::string KVETalentModel::iconPath() const {
    return rowFormat("%s_normal.png", getPngPath().c_str());
}
