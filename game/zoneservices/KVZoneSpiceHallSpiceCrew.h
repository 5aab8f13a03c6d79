// The "SPICE LEAVE" screen of a landing zone's spice hall: it lists the crew
// whom leave here would raise in Morale, with what each would get (spice,
// entertainment or both) and its per diem, checks as many of the lowest
// Morale as the hall's stock allows, and lets the captain change the
// selection and pay. The host's spice-leave service gives the leave; the
// screen charges the credits, spends the time, saves and rebuilds itself.
#pragma once

#include <string>

#include "game/zoneservices/KVZoneSpiceHallBase.h"

class KVZoneSpiceHallSpiceCrew : public KVZoneSpiceHallBase {
public:
    static KVZoneSpiceHallSpiceCrew* create(KVZoneDelegate* zone, KVRegionMap* regionMap);
    virtual bool init(KVZoneDelegate* zone, KVRegionMap* regionMap);

    // ---- Queries
    int getDiscountPercent() const { return discountPercent; }
    int getTotalCost() const { return totalCost; }
    engine::CCMenuItemSprite* getPayButton() const { return payButton; }
    // A member's per diem and its kind of leave ("Spice + Entertain",
    // "Spice", "Entertain" or "Leave").
    int perDiem(KVEGameCharacterModel* member, std::string& kind);

    // ---- Rows, pane and totals
    void buildRows() override;
    void buildDetailPane() override;
    void updateTotals() override;

    // ---- Actions
    void sendOnLeave(engine::CCObject* sender);
    void invertSelection(engine::CCObject* sender);
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

protected:
    KVZoneSpiceHallSpiceCrew() = default;

private:
    int hallStock();

    int discountPercent = 0;                        // the ally's
    engine::CCMenuItemSprite* payButton = nullptr;  // in the pane
    int totalCost = 0;
};
