// One compartment of a ship with its installed component joined in: what the
// ship screens, the starport's exchange and repair, landing-zone repair and
// ship combat work with. Also carries a bare catalogue component in the
// starport's lists and the made-up hull (-10) and small-craft (-11) rows of
// the repair lists. Holds links to the rows that describe its weapon, effect,
// engine and stowed craft, which the screens fill before describing it.
#pragma once

#include <string>

#include "models/KVEShipDeckCompartmentModelBase.h"

class KVEGameSmallCraftModel;
class KVEShipEffectModel;
class KVEShipEngineModel;
class KVEShipWeaponModel;

class KVEShipDeckCompartmentModel : public KVEShipDeckCompartmentModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipDeckCompartmentModel* create();
    ~KVEShipDeckCompartmentModel() override;

    // Reading: the compartment columns, then the joined component columns up
    // to gameState (a NULL repairTime or repairCost reads as 10).
    void fillFromQuery(CppSQLite3Query& row) override;
    // The component lists also carry the availability columns.
    void fillAvailabilityFromQuery(CppSQLite3Query& row);

#define KVE_ROW_FIELDS "models/columns/KVEShipDeckCompartmentModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    bool isSelected() const {
        return getSelected();
    }

    // Links to the describing rows; null when not linked.
    KVEShipWeaponModel* getWeapon() const {
        return m_weapon;
    }
    void setWeapon(KVEShipWeaponModel* weapon);
    KVEShipEffectModel* getEffect() const {
        return m_effect;
    }
    void setEffect(KVEShipEffectModel* effect);
    KVEShipEngineModel* getEngine() const {
        return m_engine;
    }
    void setEngine(KVEShipEngineModel* engine);
    KVEGameSmallCraftModel* getCraft() const {
        return m_craft;
    }
    void setCraft(KVEGameSmallCraftModel* craft);

#define KVE_ROW_FIELDS "models/columns/KVEShipDeckCompartmentRepairFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Queries.
    // The description line built from the component and its linked rows.
    std::string effectText() const;
    // One item's time in a repair job folded over its items: the larger of
    // the running maximum and this item's time, capped by the rating.
    int repairTime(int runningMaximum, int repairRating) const;
    int tradeInValue() const;
    int installPrice() const;
    // Takes only a component of its own type in the exchange.
    bool isLocked() const;

    // Changes.
    void addDamage(int points);
    // Answers the points actually repaired.
    int repairDamage(int points);

private:
    KVEShipWeaponModel* m_weapon = nullptr;     // retained; null = none
    KVEShipEffectModel* m_effect = nullptr;     // retained; null = none
    KVEShipEngineModel* m_engine = nullptr;     // retained; null = none
    KVEGameSmallCraftModel* m_craft = nullptr;  // retained; null = none
};
