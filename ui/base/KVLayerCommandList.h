// The "orders" screen: a framed panel with a title, a row of tab buttons and,
// on the first tab, the table of commands and talents the captain may use
// ("What are your orders, Captain?"). The ship-encounter preamble, the combat
// outcome screens, the mutiny screen and the mission run derive from it. The
// base builds and lays out everything, draws the rows, switches tabs and
// handles the back and scroll keys; every decision goes to four abstract
// hooks of the subclass (buildTabPane, buildCommands, useTalent,
// chooseCommand).
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLayer;
class CCMenu;
class CCMenuItemSprite;
class CCNode;
class CCObject;
namespace extension {
class CCScrollView;
class CCTableView;
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

class KVEGenericTableItem;
class KVELinearLayer;
class KVETalentModel;
class KVXHoverLayer;

// Tags inside a command row.
constexpr int kKVCommandRowPictureTag = 124;
constexpr int kKVCommandRowBadgeTag = 125;
constexpr int kKVCommandRowTitleTag = 201;
constexpr int kKVCommandRowTextTag = 202;
constexpr int kKVCommandRowDisabledTitleTag = 301;
constexpr int kKVCommandRowDisabledTextTag = 302;
constexpr int kKVCommandRowCornerTag = 303;
constexpr int kKVCommandRowCountTag = 401;
// The panel's title label, and the "_selected" sprite on a tab button.
constexpr int kKVCommandListTitleTag = 100;
constexpr int kKVCommandListTabSelectedTag = 100;
// The id of the orders tab; rows of itemId 1 are plain commands.
constexpr int kKVOrdersTab = 1;
constexpr int kKVPlainCommand = 1;

class KVLayerCommandList : public KVLayer,
                           public engine::extension::CCTableViewDataSource,
                           public engine::extension::CCTableViewDelegate,
                           public KVMapGameActivity {
public:
    ~KVLayerCommandList() override;

    // Sort order of talent arrays (KVETalentModel): the lower result type
    // first, then, with equal result types, the higher talent type.
    static bool talentOrder(engine::CCObject* a, engine::CCObject* b);

    // Engine hooks.
    void onEnterTransitionDidFinish() override;
    // Back closes an open dialog; otherwise it leads from another tab to the
    // orders, and from the orders off the screen.
    void keyBackClicked() override;
    // The scroll keys page the command table or the information column.
    void keyReleased(int keyCode) override;

    // Builds the panel, tabs and the empty orders table; tabs must be set.
    virtual void initCommandList(const std::string& title);
    virtual KVXHoverLayer* getHoverLayer();
    virtual void setHoverLayer(KVXHoverLayer* hoverLayer);

    // The subclass's part. buildTabPane is called on every tab change (the
    // subclass shows the new tab's pane: ordersPane and the hover layer for
    // tab 1); buildCommands fills commands, talents and commandCount and
    // reloads the table; useTalent and chooseCommand answer row taps.
    virtual void buildTabPane(int tabId) = 0;
    virtual void buildCommands() = 0;
    virtual void useTalent(int row, KVETalentModel* talent) = 0;
    virtual void chooseCommand(int row) = 0;

    // Fields. The array setters retain the new array and release the old.
    virtual engine::extension::CCTableView* getTableView();
    virtual void setTableView(engine::extension::CCTableView* tableView);
    virtual int getTableTopOffset();
    virtual void setTableTopOffset(int offset);
    virtual int getRowWidth();
    virtual void setRowWidth(int width);
    virtual int getRowHeight();
    virtual void setRowHeight(int height);
    virtual engine::CCArray* getCommands();
    virtual void setCommands(engine::CCArray* commands);
    virtual engine::CCArray* getTalents();
    virtual void setTalents(engine::CCArray* talents);
    virtual int getCommandCount();
    virtual void setCommandCount(int count);
    virtual int getSelectedRow();
    virtual void setSelectedRow(int row);
    virtual engine::CCLayer* getInfoContent();
    virtual void setInfoContent(engine::CCLayer* content);
    virtual bool isInfoScrollAttached();
    virtual void setInfoScrollAttached(bool attached);
    virtual engine::CCLayer* getPanel();
    virtual void setPanel(engine::CCLayer* panel);
    virtual int getCurrentTab();
    virtual void setCurrentTab(int tabId);
    // The panel owns the tab menu; the field is a plain reference.
    virtual engine::CCMenu* getTabMenu();
    virtual void setTabMenu(engine::CCMenu* tabMenu);
    virtual engine::CCArray* getTabs();
    virtual void setTabs(engine::CCArray* tabs);
    virtual engine::CCMenuItemSprite* getOrdersTabButton();
    virtual void setOrdersTabButton(engine::CCMenuItemSprite* button);

    // Scrolls the command table to its last row, where the result an order
    // just added stands, and keeps the offset of its top for the scroll keys.
    void revealLastRow();
    // Shortens the command table's view to whole rows, its top kept, so that
    // no row shows cut in half at either end of the list (a short screen
    // would cut the last one in view); the room it frees under the list
    // says when more orders lie below.
    void fitTableToWholeRows();
    // The sign under the list that more orders lie below; null without one.
    engine::CCNode* getMoreBelowSign() { return m_moreBelowSign; }
    // Shows the sign while rows lie below the view.
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;

    // Selector of the tab buttons: the sender's tag is the tab id.
    virtual void onTabTapped(engine::CCObject* sender);
    // Shows a column in the scrolled information area of the other tabs.
    virtual void showInfoContent(KVELinearLayer* column);

    // Geometry and the two panes.
    virtual engine::CCSize getInnerSize();
    virtual void setInnerSize(const engine::CCSize& size);
    virtual engine::CCSize getPanelSize();
    virtual void setPanelSize(const engine::CCSize& size);
    virtual engine::CCPoint getInnerOrigin();
    virtual void setInnerOrigin(const engine::CCPoint& origin);
    virtual engine::CCNode* getOrdersPane();
    virtual void setOrdersPane(engine::CCNode* pane);
    virtual engine::CCNode* getTabPane();
    virtual void setTabPane(engine::CCNode* pane);

    // State the mission run and the ship-encounter preamble share: a story
    // block due to play before the orders show, whether it has started, and
    // the width a result line may take.
    virtual bool isPreBlockReady();
    virtual void setPreBlockReady(bool ready);
    virtual bool isPreBlockStarted();
    virtual void setPreBlockStarted(bool started);
    virtual int getResultLineWidth();
    virtual void setResultLineWidth(int width);

    // The command table.
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

protected:
    KVLayerCommandList();

private:
    // Steps of initCommandList.
    void buildPanelFrame(const std::string& title, float width, float height);
    void buildTabButtons(float height);
    void addHexBackground();
    void buildOrdersPane();
    // A new row's children, empty until fillRow.
    void addRowChildren(engine::extension::CCTableViewCell* cell);
    // Texts, picture, badge and visibilities of a new or recycled row.
    void fillRow(engine::extension::CCTableViewCell* cell, KVEGenericTableItem* item, unsigned int index);
    // The one scale every row's text is drawn at: the largest at which each
    // shown row's text keeps within its row (1 when all do at full size).
    float rowTextScale();
    // The talent a row names; null when its index names none.
    KVETalentModel* talentAt(int refId);
    // Pages the information column on a scroll key.
    void scrollInfoColumn(int keyCode);

    KVXHoverLayer* m_hoverLayer = nullptr;                  // owned by this layer; null before init
    engine::extension::CCTableView* m_tableView = nullptr;  // owned by the orders pane; null before init
    int m_tableTopOffset = 0;                               // table offset y showing its top
    int m_rowWidth = 0;                                     // the inner width
    int m_rowHeight = 0;                                    // 110 after init
    engine::CCArray* m_commands = nullptr;                  // retained; KVEGenericTableItem rows; null = none
    engine::CCArray* m_talents = nullptr;                   // retained; talents rows refer to; null = none
    int m_commandCount = 0;                                 // rows the table shows
    int m_selectedRow = -1;                                 // highlighted row; -1 = none
    engine::CCLayer* m_infoContent = nullptr;               // owned by the scroll view; null = none yet
    bool m_infoScrollAttached = false;                      // the information scroll view exists
    engine::CCLayer* m_panel = nullptr;                     // owned by this layer; null before init
    int m_currentTab = kKVOrdersTab;                        // id of the shown tab
    engine::CCMenu* m_tabMenu = nullptr;                    // owned by the panel; null before init
    engine::CCArray* m_tabs = nullptr;                      // retained; one KVEGenericTableItem per tab
    engine::CCMenuItemSprite* m_ordersTabButton = nullptr;  // owned by the tab menu; null = none
    engine::CCSize m_innerSize;                             // the inner area
    engine::CCSize m_panelSize;                             // the framed panel
    engine::CCPoint m_innerOrigin;                          // inner area's origin in the panel
    engine::CCNode* m_ordersPane = nullptr;                 // content of tab 1; owned by the panel
    engine::CCNode* m_tabPane = nullptr;                    // content of other tabs; owned by the panel
    bool m_preBlockReady = false;                           // a story block plays before the orders
    bool m_preBlockStarted = false;                         // that block has started
    int m_resultLineWidth = 0;                              // width of a result line; 0 = not set
    engine::CCNode* m_moreBelowSign = nullptr;              // owned by the orders pane; null = none
    std::vector<std::string> m_measuredRowTexts;            // the rows' texts rowTextScale measured
    float m_rowTextScale = 1.0f;                            // the scale found for them
};
