// The starport screen on which the captain picks a newly built hull to buy.
// On the left the hulls this starport offers, narrowed by toggle filters
// (mass class, carriers, exact crew match, faction) and ordered by one of
// six sorts; on the right a scrolling pane with every figure of the chosen
// hull, its default components and engines, and the purchase section with
// its Purchase and Preview buttons. The zone hub creates and pushes it; a
// purchase docks the new ship at the zone and returns to the hub. The
// rules are KVNewShipRules'.
#pragma once

#include <memory>

#include "game/shipyard/KVNewShipRules.h"
#include "game/starport/KVStarportFilters.h"
#include "game/starport/KVStarportListScreen.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEShipTypeModel;
class KVELinearLayer;
struct KVScreenArgs;

class KVZoneStarportNewShip : public KVStarportListScreen {
public:
    // The GameState type under which the chosen sort is recorded; no other
    // stored value uses it.
    static constexpr int kSortStateType = 20004;

    // Creation; null without a zone or a region map.
    static KVZoneStarportNewShip* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    // The screen registry's maker (KVScreenId::NewShip) at the zone args.zoneDelegate.
    static engine::CCNode* make(const KVScreenArgs& args);
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    ~KVZoneStarportNewShip() override;

    // Queries.
    virtual engine::CCArray* getShownShips() { return m_shownShips; }
    virtual engine::CCArray* getAllShips() { return m_allShips; }
    virtual int getShownCount() { return m_shownCount; }
    virtual int getSelectedIndex() { return m_selectedIndex; }
    virtual int getSortMode() { return m_sortMode; }
    KVNewShipRules& getRules() { return *m_rules; }
    const KVStarportFilters& getFilters() const { return m_filters; }
    // The selected hull; null when the index names none.
    KVEShipTypeModel* selectedHull();

    // The list and the pane.
    void applyFilters();
    void buildDetailPane();
    void selectRow(int index);

    // Button actions.
    void purchaseShip(engine::CCObject* sender);
    void previewShip(engine::CCObject* sender);
    void onFilterTapped(engine::CCObject* sender);
    void onSortTapped(engine::CCObject* sender);

    // The list.
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

protected:
    KVZoneStarportNewShip() = default;

private:
    void setShownShips(engine::CCArray* hulls);
    engine::CCNode* buildFilterMenu();
    engine::CCNode* buildSortMenu();
    void fillCell(engine::CCNode* cell, KVEShipTypeModel* hull, bool selected);
    void addHullStatistics(KVELinearLayer* pane, KVEShipTypeModel* hull, float width);
    void addComponentSummary(KVELinearLayer* pane, KVEShipTypeModel* hull, float width);
    void addPurchaseSection(KVELinearLayer* pane, KVEShipTypeModel* hull, float width);
    void addEngines(KVELinearLayer* pane, KVEShipTypeModel* hull, float width);
    engine::CCNode* figure(const std::string& text, const char* icon, const char* hoverTitle, const char* hoverText,
                           float width);

    std::unique_ptr<KVNewShipRules> m_rules;  // null before init
    KVStarportFilters m_filters;              // the active filter tags
    engine::CCArray* m_shownShips = nullptr;  // retained; KVEShipTypeModel
    engine::CCArray* m_allShips = nullptr;    // retained; the catalogue
    int m_shownCount = 0;
    int m_selectedIndex = -1;  // -1 none
    int m_sortMode = KVNewShipRules::kSortMassLow;
};
