// A ship weapon plus what ship combat keeps on it: fired this turn, the damage
// of its compartment, and the range its list is sorted by.
#pragma once

#include <string>

#include "models/KVEShipWeaponModelBase.h"

struct KVECripplingEffects {
    int firstBase = 0;
    int secondBase = 0;
    int prime = 0;
};

class KVEShipWeaponModel : public KVEShipWeaponModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipWeaponModel* create();
    ~KVEShipWeaponModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEShipWeaponModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    bool isFired() const {
        return getFired();
    }

    // Queries: the texts of the weapon's hover and lists.
    // "<name> (Level <n> <type>)".
    std::string displayName() const;
    // The attack bonus with the span of ranges it holds for.
    std::string rangeText() const;
    std::string costText() const;
    // Damage span, added void and radiation damage, critical and cripple
    // chances.
    std::string damageText() const;
    bool isAutocannon() const;
    // The frame of the weapon's picture: its row's path, which carries the
    // ".png" of the frame's name or not, with it.
    std::string pictureFrame() const;
    // The ShipEffect ids a crippling hit of this attack type applies: the two
    // base effects, then the prime effect used once both are present.
    KVECripplingEffects cripplingEffects() const;
};
