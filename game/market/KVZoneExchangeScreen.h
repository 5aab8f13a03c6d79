// What the exchange's two screens share: the framed panel with its title,
// the three tabs ("Purchase Cargo", "Market Demand", "Sell Cargo") and the
// close button, the list on the left with its header, sort buttons and
// filter dropdown, the detail pane on the right, the black market's
// backdrop, floating navigation and credit tray, the trade context of the
// rules, and leaving (close, Back key). KVZoneExchangeSell and
// KVZoneExchangeBuy derive from it; the zone hub and the contact-details
// screen open them.
#pragma once

#include <string>

#include "engine/extensions/CCInvocation.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/market/KVExchangeContext.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCMenu;
class CCMenuItemSprite;
namespace extension {
class CCControlSlider;
class CCTableView;
}  // namespace extension
}  // namespace engine

class KVELinearLayer;
class KVExchangeOwner;
class KVRegionMap;
class KVZoneDelegate;
class KWGDropdownWidget;

// The column headers' frames, left to right after the resource column.
struct KVExchangeColumns {
    const char* resource;
    const char* price;
    const char* third;
    const char* legal;
};

class KVZoneExchangeScreen : public KVLayer,
                             public engine::extension::CCTableViewDataSource,
                             public engine::extension::CCTableViewDelegate,
                             public KVMapGameActivity {
public:
    ~KVZoneExchangeScreen() override;

    // The opener's wiring and the screen's state.
    KVZoneDelegate* getZoneDelegate() { return m_zoneDelegate; }
    KVExchangeOwner* getOwner() { return m_owner; }
    void setOwner(KVExchangeOwner* owner) { m_owner = owner; }
    int getBlackMarketLevel() const { return m_blackMarketLevel; }
    int getPermitRank() const { return m_permitRank; }
    int getAllianceFaction() const { return m_allianceFaction; }
    int getFilter() const { return m_filter; }
    void setFilter(int filter) { m_filter = filter; }
    int getSortMode() const { return m_sortMode; }
    int getRowCount() const { return m_rowCount; }
    int getSelectedRow() const { return m_selectedRow; }
    engine::extension::CCTableView* getTableView() { return m_tableView; }
    engine::CCLabelBMFont* getEmptyLabel() { return m_emptyLabel; }
    // The detail pane's content (null before the first pane).
    engine::CCLayer* getPaneContent() { return m_paneContent; }
    // The trade context of the rules, filled from the screen.
    KVExchangeContext tradeContext();

    // Input, leaving.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    virtual void close(engine::CCObject* sender);
    // The black market's Ship Status button.
    void openStatus(engine::CCObject* sender);

    // The table.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

    // Filter and sort buttons.
    void showFilterMenu(engine::CCObject* sender);
    void chooseFilter(engine::CCObject* sender);
    void onSortButton(engine::CCObject* sender);
    // From a button, the tag value toggles its pair of modes; otherwise the
    // mode is set as given. Then the list is rebuilt.
    virtual void setSortMode(int mode, bool fromButton);

protected:
    static constexpr float kPaneHolderHeight = 70;

    KVZoneExchangeScreen();

    // Building: the screen over the zone, with its panel, tabs and list.
    bool initExchange(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int blackMarketLevel, float minimumWidth);
    // The header over the list: the columns, sort buttons of the tag values
    // and the filter dropdown with its buttons in the order given.
    void buildHeaderRow(const KVExchangeColumns& columns, const int* sortTags, int sortCount, const int* filterTags);
    // The list again, after a filter or sort change.
    virtual void rebuildList() = 0;
    // The tab buttons' actions.
    virtual void onPurchaseTab(engine::CCObject* sender) = 0;
    virtual void onDemandTab(engine::CCObject* sender) = 0;
    virtual void onSellTab(engine::CCObject* sender) = 0;

    // Helpers of the subclasses.
    // Shows the frame on every state of the button (the disabled one dimmed).
    static void setButtonFrame(engine::CCMenuItemSprite* item, const char* frame);
    int law();
    const char* legalityIcon(int legal, int permit);
    // Hands the screen over to the other exchange screen.
    void replaceWith(KVZoneExchangeScreen* screen);
    void reloadKeepingOffset();
    void updateSortButtons(int activeTag, bool flipped);
    void showFilterMarker();
    // The pane's content: the layout, scrolled to the top; where the pane's
    // button (its holder's or its bar's) would start below the pane, as on a
    // phone's short pane, scrolled just far enough down to show it.
    void showPane(KVELinearLayer* layout);
    void clearPane();
    // A pane layout as wide as the pane.
    KVELinearLayer* newPaneLayout();
    // The clear spacer over a holder of the height to come: at its full
    // height where the pane has the room, shorter or left out where the
    // holder would otherwise start below the pane.
    void addPaneGapOver(KVELinearLayer* layout, float below);
    float paneWidth() const { return m_paneSize.width; }
    // Pane rows.
    void addPaneText(KVELinearLayer* layout, const std::string& text, const char* font);
    void addPaneIconText(KVELinearLayer* layout, const std::string& text, const char* font, const char* icon);
    void addPanePair(KVELinearLayer* layout, const std::string& name, const std::string& value);
    // A slider from minimum to maximum at value, calling handler.
    engine::extension::CCControlSlider* addPaneSlider(KVELinearLayer* layout, int value, int minimum, int maximum,
                                                      engine::extension::SEL_CCControlHandler handler);
    // The holder with the total label and one button (caption: the word on
    // its picture), kPaneHolderHeight tall; answers the label.
    engine::CCLabelBMFont* addPaneHolder(KVELinearLayer* layout, const char* buttonPrefix, const char* caption,
                                         engine::SEL_MenuHandler selector, bool enabled);
    void addPaneButtonBar(KVELinearLayer* layout, const char* icon, const std::string& text, const std::string& hover,
                          engine::SEL_MenuHandler selector);
    // The credit tray of a black market.
    void updateBlackMarketTray();
    // Cell parts shared by both lists.
    void addCellFrame(engine::CCNode* cell);
    engine::CCLabelBMFont* cellLabel(engine::CCNode* cell, int tag, const char* font);
    // A row's name at its usual size, smaller when it needs the room.
    void fitCellName(engine::CCLabelBMFont* name);
    void setCellSprite(engine::CCNode* cell, int tag, const char* frame, float x, float y, float scale);

    KVZoneDelegate* m_zoneDelegate = nullptr;  // not retained
    KVRegionMap* m_regionMap = nullptr;        // not retained
    KVExchangeOwner* m_owner = nullptr;        // not retained; null on an ordinary exchange
    int m_blackMarketLevel = 0;
    int m_permitRank = 0;
    int m_allianceFaction = -1;  // -1 none
    int m_filter = 1;
    int m_sortMode = -1;  // -1 until the first list
    int m_rowCount = 0;
    int m_selectedRow = -1;  // -1 none
    int m_cellWidth = 0;
    int m_cellHeight = 60;
    int m_scrollOffsetY = 0;
    int m_resourceColumnWidth = 0;
    int m_nameRoom = 0;      // what a row's name may take: its column and part of the gap
    int m_priceColumnX = 0;  // column centres relative to the list
    int m_thirdColumnX = 0;
    int m_legalColumnX = 0;
    engine::CCSize m_screenSize;
    engine::CCSize m_panelSize;
    engine::CCSize m_tableSize;
    engine::CCPoint m_tablePosition;
    engine::CCSize m_paneSize;
    engine::CCPoint m_panePosition;
    engine::CCLayer* m_panelLayer = nullptr;  // child
    engine::extension::CCTableView* m_tableView = nullptr;
    engine::CCLabelBMFont* m_emptyLabel = nullptr;
    engine::CCMenuItemSprite* m_buyTabButton = nullptr;
    engine::CCMenuItemSprite* m_demandTabButton = nullptr;
    engine::CCMenuItemSprite* m_sellTabButton = nullptr;
    engine::CCMenuItemSprite* m_filterButton = nullptr;
    engine::CCSprite* m_filterMarker = nullptr;
    KWGDropdownWidget* m_filterDropdown = nullptr;
    engine::CCMenuItemSprite* m_sortButtons[3] = {nullptr, nullptr, nullptr};
    int m_sortTags[3] = {0, 0, 0};
    int m_sortButtonCount = 0;
    engine::CCLayer* m_paneContent = nullptr;  // the pane's scroll content; null before the first pane
    int m_paneButtonDepth = 0;                 // the bottom of the new layout's button below its top; 0 none
    engine::CCLabelBMFont* m_unitsLabel = nullptr;
    engine::CCLabelBMFont* m_totalLabel = nullptr;
};
