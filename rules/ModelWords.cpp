/*
 * Each query hands its arguments to the global rules function of the same name and returns the
 * result unchanged. The leading :: is needed: without it the name would find the member itself,
 * which would call itself without end.
 */
#include "rules/ModelWords.h"

#include "rules/GameLabels.h"
#include "rules/GameValues.h"

const char* ModelWords::factionShortName(int faction) const {
    return ::factionShortName(faction);
}

const char* ModelWords::factionMotto(int faction) const {
    return ::factionMotto(faction);
}

const char* ModelWords::shipWeaponTypeName(int weaponType) const {
    return ::shipWeaponTypeName(weaponType);
}

float ModelWords::armorReduction(int armorRating, int bonusPercent) const {
    return ::armorReduction(armorRating, bonusPercent);
}

float ModelWords::shieldReduction(int shieldRating, int bonusPercent) const {
    return ::shieldReduction(shieldRating, bonusPercent);
}

void installModelWords() {
    // A static local outlives the call, so the installed pointer stays valid while the game runs;
    // a second call would pass the same instance.
    static const ModelWords words;
    KVEModelWords::install(&words);
}
