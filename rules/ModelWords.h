// The rules kit's side of the row models' words: faction names and mottoes
// and weapon type names from the rules tables, armor and shield reductions
// from the game values. The game installs them once at start-up, before any
// crew member chatters or a component describes itself.
#pragma once

#include "models/KVEModelWords.h"

class ModelWords : public KVEModelWords {
public:
    // Queries: the rules tables' names and the game values' reductions.
    const char* factionShortName(int faction) const override;
    const char* factionMotto(int faction) const override;
    const char* shipWeaponTypeName(int weaponType) const override;
    float armorReduction(int armorRating, int bonusPercent) const override;
    float shieldReduction(int shieldRating, int bonusPercent) const override;
};

// Installs the one shared instance as the row models' words.
void installModelWords();
