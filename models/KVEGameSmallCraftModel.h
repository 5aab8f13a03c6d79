// A craft a ship owns, read joined with its type: the starport's craft
// screen, the ship screens, the repair lists, combat and the opponent
// generator use it for its pictures, damage, maintenance and resale value.
#pragma once

#include <string>

#include "models/KVEGameSmallCraftModelBase.h"

class KVEShipWeaponModel;

class KVEGameSmallCraftModel : public KVEGameSmallCraftModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameSmallCraftModel* create();
    ~KVEGameSmallCraftModel() override;

    // Reading: the craft's columns, then its type's joined columns.
    void fillFromQuery(CppSQLite3Query& row) override;

#define KVE_ROW_FIELDS "models/columns/KVEGameSmallCraftModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    bool isLaunching() const {
        return getLaunching();
    }

    // The linked weapon; null when not linked.
    KVEShipWeaponModel* getWeapon() const {
        return m_weapon;
    }
    void setWeapon(KVEShipWeaponModel* weapon);

    // Queries.
    std::string imagePath() const;
    std::string topImagePath() const;
    // Credits the craft fetches: 0 once it is worn out or has no hull.
    int sellValue() const;

    // Changes: damage up to the hull, down to 0; maintenance up to 100.
    void addDamage(int points);
    void repairDamage(int points);
    void addMaintenance(int points);

private:
    KVEShipWeaponModel* m_weapon = nullptr;  // retained; null = none
};
