// The frame the three screens of the ship's holds share: the cargo hold
// (with its stash locations), the intel records and the mission cargo. Each
// is a full screen; four tabs at the foot (cargo hold, intel, mission cargo,
// caches) put another of them in its place with a fade, so Back from any of
// them returns to the screen that opened the first. The frame also gives
// them the framed table with its column heads and the detail pane beside
// it, the floating navigation, the credit tray, and the keys: paging, the
// cargo hold shortcut (back), Ship Status and Return to Quadrant.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"
#include "game/map/KVScreenArgs.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCMenu;
namespace extension {
class CCScrollView;
class CCTableView;
class CCTableViewDataSource;
class CCTableViewDelegate;
}  // namespace extension
}  // namespace engine

class KVELinearLayer;
class KVRegionMap;
class KVRegionMapHudEverywhere;

// Tag of the table panel's title label.
constexpr int kKVCargoBookTitleTag = 662212;

class KVStatusCargoBook : public KVLayer, public KVMapGameActivity {
public:
    // The tabs, left to right.
    enum class Tab { Hold, Intel, MissionCargo, Caches };

    // Makes the screen of a tab (null when it cannot be built).
    static KVStatusCargoBook* createTab(Tab tab, KVRegionMap* regionMap);
    ~KVStatusCargoBook() override;

    // ---- Queries
    virtual Tab ownTab() const = 0;
    KVRegionMap* mapOf() { return m_regionMap; }
    engine::CCMenu* getTabs() { return m_tabs; }
    KVRegionMapHudEverywhere* getHudOverlay() { return m_hud; }
    bool isPaneShown() const { return m_paneShown; }
    // The pane's content while it is shown (null otherwise).
    engine::CCLayer* getPaneLayer() { return m_paneShown ? m_paneLayer : nullptr; }

    // ---- Tabs and navigation (the own tab does nothing)
    void onHoldTab(engine::CCObject* sender);
    void onIntelTab(engine::CCObject* sender);
    void onMissionCargoTab(engine::CCObject* sender);
    void onCachesTab(engine::CCObject* sender);
    // Replaces the shown screen with the tab's screen; false when nothing
    // was built (input stays on).
    virtual bool switchTo(Tab tab);
    void openShipStatus(engine::CCObject* sender);

    // ---- Keys
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVStatusCargoBook() = default;

    // The common first steps; false when the layer or the game is missing.
    bool initBook(KVRegionMap* regionMap);
    // The body, the two inner frames and the table view; the table takes
    // tableShare of the width (at least 870 x 680 is laid out).
    void addTableFrames(float tableShare, engine::extension::CCTableViewDataSource* source,
                        engine::extension::CCTableViewDelegate* delegate);
    // The header strip over the table with four column heads; answers the
    // heads' centres relative to the table's left edge (a skipped head keeps
    // its centre). The first column's width is kept in firstColumnWidth.
    std::vector<float> addColumnHeads(const char* const heads[4], bool skipThird);
    // The title over the table (tag kKVCargoBookTitleTag).
    void addTableTitle(const std::string& title);
    // A message in the middle of the table, hidden.
    engine::CCLabelBMFont* addEmptyLabel(const std::string& text);
    // The tabs at the foot, the floating navigation and the credit tray.
    void addBookControls();
    // Shows a built pane beside the table; closePane empties it.
    void showPane(KVELinearLayer* pane);
    void closePaneContent();
    // Refreshes the money and cargo figures of the credit tray.
    void refreshCreditTray();
    // The list the scroll keys page (null: none), and its top offset.
    virtual engine::extension::CCScrollView* pagedView() = 0;
    virtual float pagedTopOffset() = 0;

    // Layout worked out by addTableFrames.
    engine::CCSize m_panelSize;
    engine::CCPoint m_tablePosition;
    engine::CCSize m_tableSize;
    engine::CCSize m_detailSize;
    engine::CCPoint m_detailPosition;
    int m_firstColumnWidth = 0;                             // at most 200
    engine::extension::CCTableView* m_tableView = nullptr;  // child; null before the layout

private:
    KVScreenArgs pageArgs(int mode);

    KVRegionMap* m_regionMap = nullptr;         // not retained; null before init
    engine::CCMenu* m_tabs = nullptr;           // child
    KVRegionMapHudEverywhere* m_hud = nullptr;  // child carrying the money
    engine::CCLayer* m_paneLayer = nullptr;     // retained; the pane's content
    bool m_paneShown = false;
    bool m_paneAttached = false;  // the pane's scroll view exists
};
