// The loot screen over the victory screen: the beaten ship's hold and ours
// as two tabs of one list of cargo batches, filterable and sortable, with a
// detail pane. On the enemy tab the captain loots units of a batch into our
// hold, or claims everything at once (dearest goods first); on our tab units
// go across into the enemy hold to make room; on either tab units can be
// dumped out of the airlock. Every change is written to the save at once.
// The moves are the loot's rules (KVLootOutcome) on the victory's tally,
// handed over through KVCombatResoVicDel; their rows join the victory's
// results. Back returns to the victory screen; the fight itself is never
// ended here.
#pragma once

#include "engine/extensions/CCInvocation.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/outcomes/KVLootOutcome.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
class CCMenuItemSprite;
class CCNode;
class CCObject;
}  // namespace engine

class KVCombatResoVicDel;
class KVELinearLayer;
class KVEResourcesByResourceModel;
class KVEShipCargoModel;
class KVEShipComponentModel;
class KVRegionMap;
class KWGDropdownWidget;

class KVCombatResolutionVictoryCargo : public KVLayer,
                                       public engine::extension::CCTableViewDataSource,
                                       public engine::extension::CCTableViewDelegate,
                                       public KVMapGameActivity {
public:
    // The two holds (the tabs' user objects).
    static constexpr int kOurHold = 0;
    static constexpr int kEnemyHold = 1;

    // ---- Creation: the screen, or null when init fails.
    static KVCombatResolutionVictoryCargo* create(KVRegionMap* regionMap, KVCombatResoVicDel* victoryDelegate);
    virtual bool init(KVRegionMap* regionMap, KVCombatResoVicDel* victoryDelegate);
    ~KVCombatResolutionVictoryCargo() override;

    // ---- State
    // The batches of the shown hold that pass the filter, in sort order.
    engine::CCArray* getListedBatches() { return listedBatches; }
    int getListedCount() const { return listedCount; }
    int getSelectedRow() const { return selectedRow; }
    int getHoldTab() const { return holdTab; }
    int getFilterMode() const { return filterMode; }
    int getSortMode() const { return sortMode; }
    int getMoveAmount() const { return moveAmount; }
    int getDumpAmount() const { return dumpAmount; }
    engine::CCLabelBMFont* getEmptyLabel() { return emptyLabel; }
    // "%d/%d" of our hold and of the enemy hold.
    engine::CCLabelBMFont* getOurHoldCounter() { return ourHoldCounter; }
    engine::CCLabelBMFont* getEnemyHoldCounter() { return enemyHoldCounter; }
    // The pane's content (null before the first pane).
    engine::CCLayer* getPaneContent() { return paneContent; }
    engine::extension::CCTableView* getTableView() { return tableView; }

    // ---- The list
    // Rereads the shown hold's batches, filters, sorts and reloads the table.
    void reloadCargo();
    // Selects a listed batch, or deselects it when it is the selected one;
    // the pane follows.
    void touchRow(int row);
    // Shows one hold (kOurHold or kEnemyHold) with no selection.
    void showHold(int tab);
    // Sort modes: 1 name A-Z, 2 Z-A, 3 base price ascending, 4 descending.
    // From a button the code (1 or 3) toggles its pair.
    void setSortMode(int mode, bool fromButton);
    // Filter modes: 1 all, 2 batches needing a permit, 3 illegal batches.
    void chooseFilter(int mode);

    // ---- Orders
    // The units the sliders stand at (as a slider's change sets them).
    void setMoveAmount(int units);
    void setDumpAmount(int units);
    void moveSelectedCargo(engine::CCObject* sender);
    void dumpSelectedCargo(engine::CCObject* sender);
    void claimAllCargo(engine::CCObject* sender);

    // ---- Table
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

    // ---- Input
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVCombatResolutionVictoryCargo() = default;

private:
    // Building (KVCombatResolutionVictoryCargo.cpp).
    void layOut();
    void buildFrames();
    void buildTabs();
    void buildCounters();
    void buildTable();
    void buildColumns();
    void buildControls(float legalHeaderX, float legalHeaderY);
    void buildEmptyLabel();
    void fillCell(engine::CCNode* cell, KVEShipCargoModel* batch, bool selected);
    void pickDemandZones(KVEShipCargoModel* batch);
    void sortListed();
    void showEmptyText(int readCount);
    // The detail pane (KVCombatResolutionVictoryCargoPane.cpp).
    void clearCargoPane();
    void showCargoPane(int row);
    void showClaimAllOffer(KVELinearLayer* stack);
    void addBatchDetail(KVELinearLayer* stack, KVEShipCargoModel* batch);
    void addAmountBlock(KVELinearLayer* stack, const char* title, int limit, int count, bool move);
    void addAmountHolder(KVELinearLayer* stack, bool move, int units, int basePrice);
    void addPaneText(KVELinearLayer* stack, const std::string& text, const char* font);
    void attachPane(KVELinearLayer* stack);
    void onMoveAmountChanged(engine::CCObject* sender, engine::extension::CCControlEvent event);
    void onDumpAmountChanged(engine::CCObject* sender, engine::extension::CCControlEvent event);
    // The moves (KVCombatResolutionVictoryCargoMoves.cpp).
    // The loot's rules over the two holds and the victory's tally.
    KVLootOutcome lootRules();
    void afterChange();
    void updateCounters();
    void updateTray();
    // Holds and rows.
    int ourShipId();
    int enemyShipId();
    int ourCapacity();
    int enemyCapacity();
    int shownShipId();
    KVEShipCargoModel* batchAt(int row);
    KVEResourcesByResourceModel* resourceRow(int resourceId);
    // Selectors.
    void onHoldTabTapped(engine::CCObject* sender);
    void onSortTapped(engine::CCObject* sender);
    void showFilterDropdown(engine::CCObject* sender);
    void onFilterChosen(engine::CCObject* sender);
    void openShipStatus(engine::CCObject* sender);

    KVCombatResoVicDel* victoryDelegate = nullptr;    // not retained; the victory screen below
    KVRegionMap* regionMap = nullptr;                 // not retained; the running game
    engine::CCLabelBMFont* moveUnitsLabel = nullptr;  // pane texts the sliders update; null without a pane
    engine::CCLabelBMFont* dumpUnitsLabel = nullptr;
    engine::CCLabelBMFont* moveValueLabel = nullptr;
    engine::CCLabelBMFont* dumpValueLabel = nullptr;
    int moveAmount = 0;                            // units on the move slider; 0 without a batch
    int dumpAmount = 0;                            // units on the dump slider; 0 without a batch
    engine::CCMenuItemSprite* ourTab = nullptr;    // child; user object 0
    engine::CCMenuItemSprite* enemyTab = nullptr;  // child; user object 1
    engine::CCLabelBMFont* emptyLabel = nullptr;   // child; over an empty list
    engine::CCLabelBMFont* ourHoldCounter = nullptr;
    engine::CCLabelBMFont* enemyHoldCounter = nullptr;
    engine::CCLabelBMFont* panelTitle = nullptr;  // child of the title box
    engine::CCMenuItemSprite* filterButton = nullptr;
    engine::CCNode* filterMarker = nullptr;  // shown while a filter is on
    engine::CCPoint tablePosition;
    engine::CCSize tableSize;
    engine::CCSize paneSize;
    engine::CCPoint panePosition;
    float titleBoxWidth = 0;
    int priceCentre = 0;  // column centres relative to the table's left edge
    int demandCentre = 0;
    int legalityCentre = 0;
    int nameColumnWidth = 0;  // at most 200
    KWGDropdownWidget* filterDropdown = nullptr;
    int filterMode = 1;
    engine::CCMenuItemSprite* nameSortButton = nullptr;   // code 1
    engine::CCMenuItemSprite* priceSortButton = nullptr;  // code 3
    int sortMode = -1;                                    // -1 until the first reload
    int rowWidth = 0;
    int rowHeight = 60;
    engine::extension::CCTableView* tableView = nullptr;
    int tableTopOffset = 0;                         // the table's offset after its last reload
    engine::CCLayer* paneContent = nullptr;         // the pane's scroll content; null before the first pane
    engine::CCArray* resourceRows = nullptr;        // retained; KVEResourcesByResourceModel, reread each reload
    engine::CCArray* listedBatches = nullptr;       // retained; KVEShipCargoModel
    KVEShipComponentModel* enemySummary = nullptr;  // retained; its holdsCargo is the enemy hold's room
    int listedCount = 0;
    int selectedRow = -1;  // position in the listed batches; -1 none
    int holdTab = kEnemyHold;
    bool heldCargo[2] = {false, false};  // by tab: the hold listed cargo once on this screen
};
