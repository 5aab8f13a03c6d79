// The words and ratings of the rules kit that the crew and ship row models
// show: a faction's short name and motto (crew chatter), a ship weapon type's
// name and the share of damage a component's armor or shielding removes
// (component texts). Row models sit below the rules kit, so the rules kit
// installs its implementation at start-up (installModelWords) and the models
// ask through this face.
#pragma once

class KVEModelWords {
public:
    virtual ~KVEModelWords();

    // Names from the rules tables.
    virtual const char* factionShortName(int faction) const = 0;
    virtual const char* factionMotto(int faction) const = 0;
    virtual const char* shipWeaponTypeName(int weaponType) const = 0;
    // The fraction of damage removed by a rating plus a bonus in percent.
    virtual float armorReduction(int armorRating, int bonusPercent) const = 0;
    virtual float shieldReduction(int shieldRating, int bonusPercent) const = 0;

    // Installs the words; the caller keeps them alive while installed.
    static void install(const KVEModelWords* words);
    // The installed words, or blank ones (empty names, no reduction) until
    // the rules kit installs its own.
    static const KVEModelWords& current();
};
