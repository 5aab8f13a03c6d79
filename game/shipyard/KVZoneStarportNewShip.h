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

#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/shipyard/KVNewShipRules.h"
#include "game/shipyard/KVShipyardFilters.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
}  // namespace engine

class KVEShipTypeModel;
class KVELinearLayer;
class KVRegionMap;
class KVScrollController;
class KVXHoverLayer;
class KVZoneDelegate;
class KWGDropdownWidget;

class KVZoneStarportNewShip : public KVLayer,
                              public engine::extension::CCTableViewDataSource,
                              public engine::extension::CCTableViewDelegate,
                              public KVMapGameActivity {
public:
    // The GameState type under which the chosen sort is recorded; no other
    // stored value uses it.
    static constexpr int kSortStateType = 20004;

    // Creation; null without a zone or a region map.
    static KVZoneStarportNewShip* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    ~KVZoneStarportNewShip() override;

    // Wiring by the opener.
    virtual KVZoneDelegate* getZoneDelegate() { return m_zoneDelegate; }
    virtual void setZoneDelegate(KVZoneDelegate* delegate) { m_zoneDelegate = delegate; }

    // Queries.
    virtual engine::CCArray* getShownShips() { return m_shownShips; }
    virtual engine::CCArray* getAllShips() { return m_allShips; }
    virtual int getShownCount() { return m_shownCount; }
    virtual int getSelectedIndex() { return m_selectedIndex; }
    virtual int getSortMode() { return m_sortMode; }
    KVNewShipRules& getRules() { return *m_rules; }
    const KVShipyardFilters& getFilters() const { return m_filters; }
    // The selected hull; null when the index names none.
    KVEShipTypeModel* selectedHull();

    // The list and the pane.
    void applyFilters();
    void buildDetailPane();
    void selectRow(int index);

    // Button actions.
    void purchaseShip(engine::CCObject* sender);
    void previewShip(engine::CCObject* sender);
    void openShipStatus(engine::CCObject* sender);
    void toggleFilterDropdown(engine::CCObject* sender);
    void toggleSortDropdown(engine::CCObject* sender);
    void onFilterTapped(engine::CCObject* sender);
    void onSortTapped(engine::CCObject* sender);

    // The list.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void tableCellPressed(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell,
                          const engine::CCPoint& point) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    // Engine hooks.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVZoneStarportNewShip() = default;

private:
    void setShownShips(engine::CCArray* hulls);
    void buildFrames();
    void buildList();
    void buildTopBar();
    engine::CCNode* buildFilterMenu();
    engine::CCNode* buildSortMenu();
    void redrawCreditTray();
    void reloadKeepingOffset();
    void fillCell(engine::CCNode* cell, KVEShipTypeModel* hull, bool selected);
    void addHullStatistics(KVELinearLayer* pane, KVEShipTypeModel* hull, float width);
    void addComponentSummary(KVELinearLayer* pane, KVEShipTypeModel* hull, float width);
    void addPurchaseSection(KVELinearLayer* pane, KVEShipTypeModel* hull, float width);
    void addEngines(KVELinearLayer* pane, KVEShipTypeModel* hull, float width);
    engine::CCNode* figure(const std::string& text, const char* icon, const char* hoverTitle, const char* hoverText,
                           float width);

    KVZoneDelegate* m_zoneDelegate = nullptr;          // not retained
    KVRegionMap* m_map = nullptr;                      // not retained
    std::unique_ptr<KVNewShipRules> m_rules;           // null before init
    KVShipyardFilters m_filters;                       // the active filter tags
    KVXHoverLayer* m_hoverLayer = nullptr;             // child at z 1000
    KVScrollController* m_scrollController = nullptr;  // retained
    engine::CCArray* m_shownShips = nullptr;           // retained; KVEShipTypeModel
    engine::CCArray* m_allShips = nullptr;             // retained; the catalogue
    int m_shownCount = 0;
    int m_selectedIndex = -1;  // -1 none
    int m_sortMode = KVNewShipRules::kSortMassLow;
    int m_cellWidth = 600;
    int m_cellHeight = 200;
    engine::CCPoint m_listPosition;
    engine::CCSize m_listSize;
    engine::CCSize m_paneSize;
    engine::CCPoint m_panePosition;
    engine::extension::CCTableView* m_tableView = nullptr;  // child of the list panel
    engine::CCLayer* m_paneContent = nullptr;               // the pane's scroll content; null before
    KWGDropdownWidget* m_filterDropdown = nullptr;
    KWGDropdownWidget* m_sortDropdown = nullptr;
    engine::CCLabelBMFont* m_emptyLabel = nullptr;
};
