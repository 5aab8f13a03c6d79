// The "PAY WAGES" screen of a landing zone's spice hall: it lists every crew
// member whose last pay lies 41 or more turns back, with the wages owed
// and, for those whose experience has reached a new level, what the pay
// will unlock (crew gain levels only when paid). Every listed member starts
// checked; paying hands every listed member to the host's wages service,
// marked to be paid or not, then charges, spends the time and saves.
#pragma once

#include <string>

#include "game/zoneservices/KVZoneSpiceHallBase.h"

class KVECharacterLevelModel;

class KVZoneSpiceHallPayCrew : public KVZoneSpiceHallBase {
public:
    static KVZoneSpiceHallPayCrew* create(KVZoneDelegate* zone, KVRegionMap* regionMap);
    virtual bool init(KVZoneDelegate* zone, KVRegionMap* regionMap);
    ~KVZoneSpiceHallPayCrew() override;

    // ---- Queries
    engine::CCArray* getLevelRows() const { return levelRows; }
    engine::CCMenuItemSprite* getPayButton() const { return payButton; }
    // What paying the member unlocks; "" when no level is due.
    std::string levelUpText(KVEGameCharacterModel* member, KVECharacterLevelModel* reached);
    // The wages of the checked rows.
    int selectedWages();

    // ---- Rows, pane and totals
    void buildRows() override;
    void buildDetailPane() override;
    void updateTotals() override;

    // ---- Actions
    void payWages(engine::CCObject* sender);
    void invertSelection(engine::CCObject* sender);
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

protected:
    KVZoneSpiceHallPayCrew() = default;
    // The captain's own row keeps its check box.
    bool isRowLocked(KVEGameCharacterModel* member) override;

private:
    engine::CCArray* levelRows = nullptr;           // retained; parallel to rows
    engine::CCMenuItemSprite* payButton = nullptr;  // in the pane
};
