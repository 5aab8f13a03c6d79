// The hidden surface cache of a landing zone: a panel over the zone hub in
// which the captain moves cargo batches between the ship's hold and a stash
// left at this zone. The hold view ("Deposit Cargo") lists the hold's
// batches for hiding, the stash view ("Claim Cargo") the zone's stash for
// loading back. A sortable, filterable list on the left; on the right a
// summary with a move-everything command, or the selected batch's detail
// with a quantity slider and a move button. Every move is written and
// committed at once. The hub opens it with create and closes it when the
// screen reports onSubScreenClosed.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/extensions/CCInvocation.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCMenuItemSprite;
class CCNode;
}  // namespace engine

class KVELinearLayer;
class KVEShipCargoModel;
class KVStashCargoMoves;
class KVMapShipSprite;
class KVRegionMap;
class KVZoneDelegate;
class KWGDropdownWidget;

// Tag of the title label in the panel.
constexpr int kKVStashTitleTag = 14300;
// Tags of the header's filter button and of the detail's claim or stash button.
constexpr int kKVStashFilterButtonTag = 14301;
constexpr int kKVStashMoveButtonTag = 14302;

class KVZoneStashPut : public KVLayer,
                       public engine::extension::CCTableViewDataSource,
                       public engine::extension::CCTableViewDelegate,
                       public KVMapGameActivity {
public:
    // The two views.
    static constexpr int kHoldView = 0;
    static constexpr int kStashView = 1;

    // ---- Creation: view 1 opens on the stash, 0 on the hold; null when the
    // layer cannot be made.
    static KVZoneStashPut* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int view);
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int view);
    ~KVZoneStashPut() override;

    // ---- Queries
    KVZoneDelegate* getZoneDelegate() { return m_zoneDelegate; }
    void setZoneDelegate(KVZoneDelegate* zoneDelegate) { m_zoneDelegate = zoneDelegate; }
    int getView() const { return m_view; }
    int getFilter() const { return m_filter; }
    int getSortOrder() const { return m_sortOrder; }
    int getSelectedRow() const { return m_selectedRow; }
    int getRowCount() const { return m_rowCount; }
    int getQuantity() const { return m_quantity; }
    bool isEnteredOnce() const { return m_enteredOnce; }
    engine::CCArray* getRows() { return m_rows; }
    engine::extension::CCTableView* getTableView() { return m_tableView; }
    engine::CCLabelBMFont* getEmptyLabel() { return m_emptyLabel; }
    engine::CCNode* getPanelLayer() { return m_panelLayer; }

    // ---- The list
    virtual void refreshList();
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;
    // Selects (or, for the selected row, deselects) a row as a tap does.
    void selectRow(int row);

    // ---- Commands (menu selectors; tab, sort and filter items carry their
    // code as a boxed integer)
    void onTabTapped(engine::CCObject* sender);
    void onSortTapped(engine::CCObject* sender);
    void setSortOrder(int code);
    void onFilterButtonTapped(engine::CCObject* sender);
    void onFilterChosen(engine::CCObject* sender);
    void moveSelectedCargo(engine::CCObject* sender);
    void depositAllCargo(engine::CCObject* sender);
    void claimAllCargo(engine::CCObject* sender);
    void closeStash(engine::CCObject* sender);
    // The slider of the detail pane.
    void onQuantityChanged(engine::CCObject* sender, engine::extension::CCControlEvent event);
    // Sets the quantity as the slider would.
    void chooseQuantity(int quantity);

    // ---- Input
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

private:
    KVZoneStashPut();

    // Building.
    void buildPanel();
    void buildTabs(float panelWidth, float panelHeight);
    void buildHeader();
    void buildFilterDropdown(const engine::CCPoint& anchor);
    void showTabImages();
    // The detail side.
    void showSummaryPane();
    void showCargoDetail(KVEShipCargoModel* batch);
    void showPane(KVELinearLayer* layout);
    KVELinearLayer* newPaneLayout();
    void addPaneText(KVELinearLayer* layout, const std::string& text, const char* font);
    void addPaneIconText(KVELinearLayer* layout, const std::string& text, const char* icon);
    void addTransferBlock(KVELinearLayer* layout, KVEShipCargoModel* batch);
    void addSpacerAboveHolder(KVELinearLayer* layout);
    void addHolder(KVELinearLayer* layout);
    void showQuantityTexts();
    // A row's parts.
    void fillCell(engine::CCNode* cell, KVEShipCargoModel* batch, int index);
    // The batches as read, before the filter: the hold's or the stash's.
    engine::CCArray* readBatches();
    // After a command that moved cargo: header, commit, summary and list.
    void finishTransfer();
    KVMapShipSprite* ship();
    // The cargo moves of this zone's stash, dated now.
    KVStashCargoMoves moves();
    int zoneId();
    int stashRowsAtZone();
    // The selected batch; null for none.
    KVEShipCargoModel* selectedBatch();
    void setRows(engine::CCArray* rows);

    KVZoneDelegate* m_zoneDelegate = nullptr;  // the hub; not retained
    KVRegionMap* m_regionMap = nullptr;        // not retained
    int m_view = kHoldView;                    // 0 the hold, 1 the stash
    int m_filter = 1;                          // 1 all, 2 permit, 3 illegal
    int m_sortOrder = -1;                      // 1-4; -1 before the first refresh
    int m_selectedRow = -1;                    // -1 none
    int m_quantity = 0;                        // units on the slider; 0 with no selection
    engine::CCArray* m_rows = nullptr;         // retained; listed batches
    int m_rowCount = 0;
    int m_listTopOffset = 0;     // the list's offset after its last reload
    bool m_enteredOnce = false;  // the first entry transition has finished
    bool m_paneBuilt = false;    // the detail scroll view is attached
    int m_rowWidth = 0;
    int m_rowHeight = 60;
    int m_priceColumn = 0;  // column centres from the list's left edge
    int m_demandColumn = 0;
    int m_legalColumn = 0;
    engine::CCPoint m_listOrigin;  // in the panel
    engine::CCSize m_listSize;
    engine::CCPoint m_detailOrigin;  // in the panel
    engine::CCSize m_detailSize;
    engine::CCSize m_panelSize;
    engine::CCNode* m_panelLayer = nullptr;  // child
    engine::extension::CCTableView* m_tableView = nullptr;
    engine::CCLabelBMFont* m_emptyLabel = nullptr;
    engine::CCLabelBMFont* m_unitsLabel = nullptr;  // null while no batch is shown
    engine::CCLabelBMFont* m_totalLabel = nullptr;  // null while no batch is shown
    engine::CCMenuItemSprite* m_depositTab = nullptr;
    engine::CCMenuItemSprite* m_claimTab = nullptr;
    engine::CCMenuItemSprite* m_nameSortButton = nullptr;
    engine::CCMenuItemSprite* m_priceSortButton = nullptr;
    engine::CCMenuItemSprite* m_filterButton = nullptr;
    KWGDropdownWidget* m_filterDropdown = nullptr;
    engine::CCNode* m_paneContent = nullptr;  // the detail's scroll content; null before the first pane
};
