// What the game's two half-screen list bases have in common: a framed panel
// with a scrolling table of rows on the left and a detail pane on the right,
// a menu bar with action, filter and sort drop-downs, a title, close and pin
// buttons, the player's filter, sort and pin choices remembered in GameState
// rows of the save, a search term typed on the on-screen keyboard or in
// place, the paging keys and closing. KVLayerHalfTable (the lists of the
// running game) and KVLayerHalfTableNewGame (the new-game atlas preview)
// derive from it; a list screen supplies its rows, cells, detail pane and
// row commands through the abstract operations.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/widgets/KVETextInputDelegate.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCLabelBMFont;
class CCLayer;
class CCMenuItemSprite;
class CCObject;
class CCSprite;
namespace extension {
class CCScale9Sprite;
class CCScrollView;
class CCTableView;
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

class KVELinearLayer;
class KVMapOverlayDelegate;
class KVScrollController;
class KVXHoverLayer;
class KWGDropdownWidget;

// Tags of the search controls, children of the list layer.
constexpr int kKVHalfTableSearchLabelTag = 501;
constexpr int kKVHalfTableSearchMenuTag = 502;
// Tag of a filter item's check frame, a child of its normal image.
constexpr int kKVHalfTableFilterCheckTag = 100;

class KVLayerHalfTableBase : public KVLayer,
                             public engine::extension::CCTableViewDataSource,
                             public engine::extension::CCTableViewDelegate,
                             public KVMapGameActivity,
                             public KVETextInputDelegate {
public:
    ~KVLayerHalfTableBase() override;

    // Building, called once from the subclass's init: the layout, then the
    // three menus of the drop-downs.
    virtual void initHalfTable(int mode, const std::string& title, const std::string& emptyText);
    virtual void setDropdownContents(engine::CCNode* actionNode, engine::CCNode* filterNode, engine::CCNode* sortNode);
    // After the subclass refilled rows, rowCount and selectedRow (-1): shows
    // the empty text or selects row 0, and reloads the table.
    virtual void reloadRows(bool keepOffset, bool autoSelect);

    // What the subclass supplies: a row's cell, a row's detail pane (null
    // when it shows details another way) and its row commands.
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override = 0;
    virtual KVELinearLayer* buildDetailPane(int row) = 0;
    virtual void onRowAction(int row) = 0;
    virtual void onRowPinnedTap(int row) = 0;
    virtual void onRowCommand3(int row);
    virtual void onRowCommand6(int row);
    // Pane commands of the action items: 2 shows the selected row's detail
    // pane; 3, 5 and 6 run onRowCommand3, onRowPinnedTap and onRowCommand6;
    // other values do nothing here (a subclass may add some).
    virtual void runPaneCommand(int command);
    virtual void spareHook1();
    virtual void spareHook2();

    // Layout and rows.
    virtual bool getClearsOwnPaneWhenEmpty() { return m_clearsOwnPaneWhenEmpty; }
    virtual void setClearsOwnPaneWhenEmpty(bool clears) { m_clearsOwnPaneWhenEmpty = clears; }
    virtual engine::extension::CCScrollView* getOwnPaneScrollView() { return m_ownPaneScrollView; }
    virtual void setOwnPaneScrollView(engine::extension::CCScrollView* view) { m_ownPaneScrollView = view; }
    virtual KVXHoverLayer* getOwnHoverLayer() { return m_ownHoverLayer; }
    virtual void setOwnHoverLayer(KVXHoverLayer* layer) { m_ownHoverLayer = layer; }
    virtual KVXHoverLayer* getHoverLayer() { return m_hoverLayer; }
    virtual void setHoverLayer(KVXHoverLayer* layer) { m_hoverLayer = layer; }
    virtual bool getRaisePaneTouchPriority() { return m_raisePaneTouchPriority; }
    virtual void setRaisePaneTouchPriority(bool raise) { m_raisePaneTouchPriority = raise; }
    virtual engine::CCLayer* getPanelLayer() { return m_panelLayer; }
    virtual void setPanelLayer(engine::CCLayer* layer) { m_panelLayer = layer; }
    virtual engine::extension::CCScale9Sprite* getDetailFrame() { return m_detailFrame; }
    virtual void setDetailFrame(engine::extension::CCScale9Sprite* frame) { m_detailFrame = frame; }
    virtual engine::extension::CCTableView* getTableView() { return m_tableView; }
    virtual void setTableView(engine::extension::CCTableView* table) { m_tableView = table; }
    virtual int getTableOffsetY() { return m_tableOffsetY; }
    virtual void setTableOffsetY(int offset) { m_tableOffsetY = offset; }
    virtual int getRowWidth() { return m_rowWidth; }
    virtual void setRowWidth(int width) { m_rowWidth = width; }
    virtual int getRowHeight() { return m_rowHeight; }
    virtual void setRowHeight(int height) { m_rowHeight = height; }
    virtual engine::CCArray* getRows() { return m_rows; }
    virtual void setRows(engine::CCArray* rows);
    virtual int getRowCount() { return m_rowCount; }
    virtual void setRowCount(int count) { m_rowCount = count; }
    virtual int getSelectedRow() { return m_selectedRow; }
    virtual void setSelectedRow(int row) { m_selectedRow = row; }

    // Filters. The item's selector must be onFilterItem; key is its filter
    // key (below 100).
    virtual void addFilterItem(engine::CCMenuItemSprite* item, int key);
    virtual bool getAuxFlag() { return m_auxFlag; }
    virtual void setAuxFlag(bool flag) { m_auxFlag = flag; }
    virtual engine::CCArray* getFilterItems() { return m_filterItems; }
    virtual void setFilterItems(engine::CCArray* items);
    // Active keys: key -> CCInteger of the key, in the order they were chosen.
    virtual engine::CCDictionary* getActiveFilters() { return m_activeFilters; }
    virtual void setActiveFilters(engine::CCDictionary* filters);

    // The table's data source and delegate.
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

    // How the list is shown and what it remembers (GameState types; 0 = not
    // remembered).
    virtual int getMode() { return m_mode; }
    virtual void setMode(int mode) { m_mode = mode; }
    virtual bool isPinned() { return m_pinned; }
    virtual void setPinned(bool pinned) { m_pinned = pinned; }
    virtual int getPinStateType() { return m_pinStateType; }
    virtual void setPinStateType(int type) { m_pinStateType = type; }
    virtual int getSortStateType() { return m_sortStateType; }
    virtual void setSortStateType(int type) { m_sortStateType = type; }
    virtual int getFilterStateType1() { return m_filterStateTypes[0]; }
    virtual void setFilterStateType1(int type) { m_filterStateTypes[0] = type; }
    virtual int getFilterStateType2() { return m_filterStateTypes[1]; }
    virtual void setFilterStateType2(int type) { m_filterStateTypes[1] = type; }
    virtual int getFilterStateType3() { return m_filterStateTypes[2]; }
    virtual void setFilterStateType3(int type) { m_filterStateTypes[2] = type; }
    virtual int getDefaultFilterKey() { return m_defaultFilterKey; }
    virtual void setDefaultFilterKey(int key) { m_defaultFilterKey = key; }
    virtual void onPinTapped(engine::CCObject* sender);

    virtual KVScrollController* getScrollController() { return m_scrollController; }
    virtual void setScrollController(KVScrollController* controller);
    void tableCellPressed(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell,
                          const engine::CCPoint& location) override;
    void tableCellReleased(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

    // Parts of the panel (children of the node tree; null before the layout).
    virtual engine::CCMenuItemSprite* getCloseItem() { return m_closeItem; }
    virtual void setCloseItem(engine::CCMenuItemSprite* item) { m_closeItem = item; }
    virtual engine::CCMenuItemSprite* getPinItem() { return m_pinItem; }
    virtual void setPinItem(engine::CCMenuItemSprite* item) { m_pinItem = item; }
    virtual engine::CCLabelBMFont* getTitleLabel() { return m_titleLabel; }
    virtual void setTitleLabel(engine::CCLabelBMFont* label) { m_titleLabel = label; }
    virtual engine::CCSprite* getBackgroundTiles() { return m_backgroundTiles; }
    virtual void setBackgroundTiles(engine::CCSprite* tiles) { m_backgroundTiles = tiles; }
    virtual KWGDropdownWidget* getActionDropdown() { return m_actionDropdown; }
    virtual void setActionDropdown(KWGDropdownWidget* dropdown) { m_actionDropdown = dropdown; }
    virtual KWGDropdownWidget* getFilterDropdown() { return m_filterDropdown; }
    virtual void setFilterDropdown(KWGDropdownWidget* dropdown) { m_filterDropdown = dropdown; }
    virtual KWGDropdownWidget* getSortDropdown() { return m_sortDropdown; }
    virtual void setSortDropdown(KWGDropdownWidget* dropdown) { m_sortDropdown = dropdown; }
    // Selectors of the menu bar and of the drop-downs' items; the items
    // carry their command, filter key or sort key as a CCInteger.
    virtual void onActionButton(engine::CCObject* sender);
    virtual void onFilterButton(engine::CCObject* sender);
    virtual void onSortButton(engine::CCObject* sender);
    virtual void onFilterItem(engine::CCObject* sender);
    virtual void onSortItem(engine::CCObject* sender);
    virtual void onActionItem(engine::CCObject* sender);

    virtual int getFilterRestoreValue() { return m_filterRestoreValue; }
    virtual void setFilterRestoreValue(int value) { m_filterRestoreValue = value; }
    // 1 is the list's own order.
    virtual int getSortKey() { return m_sortKey; }
    virtual void setSortKey(int key) { m_sortKey = key; }
    virtual engine::CCMenuItemSprite* getFilterButton() { return m_filterButton; }
    virtual void setFilterButton(engine::CCMenuItemSprite* button) { m_filterButton = button; }
    virtual engine::CCMenuItemSprite* getSortButton() { return m_sortButton; }
    virtual void setSortButton(engine::CCMenuItemSprite* button) { m_sortButton = button; }
    virtual engine::CCMenuItemSprite* getActionButton() { return m_actionButton; }
    virtual void setActionButton(engine::CCMenuItemSprite* button) { m_actionButton = button; }
    virtual engine::CCLabelBMFont* getEmptyLabel() { return m_emptyLabel; }
    virtual void setEmptyLabel(engine::CCLabelBMFont* label) { m_emptyLabel = label; }
    virtual std::string getEmptyText() { return m_emptyText; }
    virtual void setEmptyText(const std::string& text) { m_emptyText = text; }
    virtual std::string getSearchPrompt() { return m_searchPrompt; }
    virtual void setSearchPrompt(const std::string& text) { m_searchPrompt = text; }
    // Geometry worked out by the layout.
    virtual engine::CCPoint getTableFrameOrigin() { return m_tableFrameOrigin; }
    virtual void setTableFrameOrigin(const engine::CCPoint& origin) { m_tableFrameOrigin = origin; }
    virtual engine::CCSize getTableFrameSize() { return m_tableFrameSize; }
    virtual void setTableFrameSize(const engine::CCSize& size) { m_tableFrameSize = size; }
    virtual engine::CCSize getDetailFrameSize() { return m_detailFrameSize; }
    virtual void setDetailFrameSize(const engine::CCSize& size) { m_detailFrameSize = size; }
    virtual engine::CCSize getDetailContentSize() { return m_detailContentSize; }
    virtual void setDetailContentSize(const engine::CCSize& size) { m_detailContentSize = size; }
    virtual engine::CCPoint getDetailOrigin() { return m_detailOrigin; }
    virtual void setDetailOrigin(const engine::CCPoint& origin) { m_detailOrigin = origin; }
    virtual engine::CCSize getPanelSize() { return m_panelSize; }
    virtual void setPanelSize(const engine::CCSize& size) { m_panelSize = size; }
    virtual bool isPaneActivated() { return m_paneActivated; }
    virtual void setPaneActivated(bool activated) { m_paneActivated = activated; }
    // The host to report to in overlay use (not retained; null = none).
    virtual KVMapOverlayDelegate* getOverlayDelegate() { return m_overlayDelegate; }
    virtual void setOverlayDelegate(KVMapOverlayDelegate* delegate) { m_overlayDelegate = delegate; }
    void onKeyboardClosed() override;

    // Search: the term is kept in lower case.
    virtual bool isSearchEditing() { return m_searchEditing; }
    virtual void setSearchEditing(bool editing) { m_searchEditing = editing; }
    virtual std::string getSearchTerm() { return m_searchTerm; }
    virtual void setSearchTerm(const std::string& term) { m_searchTerm = term; }
    void onTextEntered(const std::string& text) override;
    std::string getCurrentText() override;

    // The detail pane's scroll view exists.
    bool isCompactPaneAttached() override;
    void setCompactPaneAttached(bool attached) override;

    // Closing: tells the overlay host, then removes the list.
    void close();
    void onCloseTapped(engine::CCObject* sender);
    // Reloads the table's rows and puts it back where it was.
    void refreshKeepingOffset();
    // The search label (tag 501), button (502) and clear button, for the
    // lists with a text search.
    void addSearchBox();
    // Search controls: the keyboard, clearing, and a term edited in place.
    void onSearchTapped(engine::CCObject* sender);
    void onClearSearchTapped(engine::CCObject* sender);
    void applyEditedSearch();

    // Engine and screen-base hooks.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onTextEdited() override;

protected:
    KVLayerHalfTableBase();

    // Command 2 found no pane to build: the subclass may show its own.
    virtual void showMissingPane();
    // Pinning drops what the subclass put in place of the pane.
    virtual void dropOwnPane();
    // Makes view the pane the keys page and the detail frame's hover focus.
    void focusDetailPane(engine::extension::CCScrollView* view);
    // The search button (menu tag 502), of sprites or of nine-slice images.
    void addSearchButton(bool nineSlice);
    // Where the search button stands: its centre and the left edge of its
    // tap area (x).
    float searchButtonCentreX() const;
    float searchButtonLeft() const;
    // Shows the search prompt or term on the search label.
    void showSearchText(const std::string& text);
    // The layout's width and height of the screen, as whole numbers.
    int screenWidth() const { return m_tileX; }
    int screenHeight() const { return m_tileY; }

private:
    // Ends the list above a row at its frame's foot whose top is rowTop
    // (the panel's points).
    void liftTableAbove(float rowTop);
    // Layout steps.
    void layOutGeometry(int width, int height);
    int restoreChoices();
    void addBackground(int screenWidth, int screenHeight, int pinShift);
    void addFrames(int pinShift);
    void addMenuBar();
    void addDropdowns();
    void addTable();
    void addEmptyLabel();
    void addCornerButtons(int width, int pinShift, const char* pinPrefix);
    // Remembered choices.
    void restoreFilters();
    void saveFilters();
    void saveSort();
    void savePin();
    KWGGameDb* saveDb();
    // Filters.
    void applyFilterKey(int key);
    void refreshFilterChecks();
    // The detail pane for command 2.
    void showDetailPane(int row);
    // The pin animation: frame, tiles and buttons move by dx.
    void slideForPin(float dx, const engine::CCSize& frameSize);
    void showSelectedPaneLater();
    void showSelectedPane();
    // Shows one drop-down (when hidden) and hides the others.
    void toggleDropdown(KWGDropdownWidget* dropdown);
    float dropdownXOnScreen(float x, float boxWidth);
    void hideDropdowns();
    void setButtonImage(engine::CCMenuItemSprite* item, const char* frameName);
    void clearPaneContents();

    bool m_clearsOwnPaneWhenEmpty = false;
    engine::extension::CCScrollView* m_ownPaneScrollView = nullptr;  // subclass's; null = none
    KVXHoverLayer* m_ownHoverLayer = nullptr;                        // subclass's; null = none
    KVXHoverLayer* m_hoverLayer = nullptr;                           // child; null before the layout
    bool m_raisePaneTouchPriority = false;                           // pane scroll view at -512
    engine::CCLayer* m_panelLayer = nullptr;                         // child; null before the layout
    engine::extension::CCScale9Sprite* m_detailFrame = nullptr;      // panel child; null before the layout
    engine::extension::CCTableView* m_tableView = nullptr;           // panel child; null before the layout
    int m_tableOffsetY = 0;                                          // table offset after the last reload
    int m_rowWidth = 0;
    int m_rowHeight = 0;
    engine::CCArray* m_rows = nullptr;  // retained; null before the layout
    int m_rowCount = 0;
    int m_selectedRow = -1;                           // -1 = none
    bool m_auxFlag = false;                           // the subclass's
    engine::CCArray* m_filterItems = nullptr;         // retained; null before the layout
    engine::CCDictionary* m_activeFilters = nullptr;  // retained; null before the layout
    int m_mode = 1;                                   // 1 HUD overlay, 2 over the quadrant map, 3 pinned, 4 full screen
    bool m_pinned = false;
    int m_pinStateType = 0;                            // 0 = not remembered
    int m_sortStateType = 0;                           // 0 = not remembered
    int m_filterStateTypes[3] = {0, 0, 0};             // keys 1-4, 5-8, 9-12; 0 = unused
    int m_defaultFilterKey = 0;                        // 0 = none
    KVScrollController* m_scrollController = nullptr;  // retained; null before the layout
    engine::CCMenuItemSprite* m_closeItem = nullptr;   // null before the layout
    engine::CCMenuItemSprite* m_pinItem = nullptr;
    engine::CCLabelBMFont* m_titleLabel = nullptr;
    engine::CCSprite* m_backgroundTiles = nullptr;
    KWGDropdownWidget* m_actionDropdown = nullptr;
    KWGDropdownWidget* m_filterDropdown = nullptr;
    KWGDropdownWidget* m_sortDropdown = nullptr;
    int m_filterRestoreValue = 1;  // working value while keys are decoded
    int m_sortKey = 1;             // 1 = the list's own order
    engine::CCMenuItemSprite* m_filterButton = nullptr;
    engine::CCMenuItemSprite* m_sortButton = nullptr;
    engine::CCMenuItemSprite* m_actionButton = nullptr;
    engine::CCLabelBMFont* m_emptyLabel = nullptr;
    std::string m_emptyText = "There are no records in this scope.";
    std::string m_searchPrompt;  // the search button's hover text
    engine::CCPoint m_tableFrameOrigin;
    engine::CCSize m_tableFrameSize;
    engine::CCSize m_detailFrameSize;
    engine::CCSize m_detailContentSize;  // view size of the pane's scroll view
    engine::CCPoint m_detailOrigin;
    engine::CCSize m_panelSize;
    bool m_paneActivated = false;                       // never read here
    KVMapOverlayDelegate* m_overlayDelegate = nullptr;  // not retained; null = none
    bool m_searchEditing = false;                       // the keyboard is open
    std::string m_searchTerm;                           // lower case; "" = none
    bool m_paneAttached = false;                        // the pane's scroll view exists
};
