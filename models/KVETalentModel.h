// A talent row plus the member's GameTalent row it was read through (its id,
// the member, the job level and the turn of last use).
#pragma once

#include <string>

class KVEWeaponModel;

#include "models/KVETalentModelBase.h"

class KVETalentModel : public KVETalentModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVETalentModel* create();
    ~KVETalentModel() override;

#define KVE_ROW_FIELDS "models/columns/KVETalentModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Queries of crew combat: an attack made with a weapon, and what it costs
    // in initiative with the weapon it attacks with (null when it has none).
    bool isWeaponAttack() const;
    int initiativeCost(const KVEWeaponModel* weapon) const;
    std::string initiativeCostText(const KVEWeaponModel* weapon, bool shortForm) const;
    // Icon picture of the talent.
    std::string iconPath() const;
};
