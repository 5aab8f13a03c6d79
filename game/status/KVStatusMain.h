// "Ship Status": the hub of the player's own ship and captain. It shows the
// stats panel (the ship's picture and name with its rename button, the
// captain's service time, the ship's figure blocks, the crew against the
// hull's limits and the job and skill pools), the ship's components as a
// deck grid, tabs to the small craft, the dry dock and the captain's record
// book, and the HUD bar whose links lay the game's lists over this screen.
// Pushed from the region map, the HUD bar and the floating navigation of
// other screens; while it exists the region map's status-open flag is set.
#pragma once

#include <string>

#include "game/advice/KVStatusMainDelegate.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/map/KVScreenId.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "ui/widgets/KVETextInputDelegate.h"

namespace engine {
class CCArray;
class CCLayer;
class CCMenuItemSprite;
namespace extension {
class CCTableView;
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

class CCScrollViewHover;
class KVBarkBox;
class KVRegionMap;
class KVRegionMapHudEverywhere;
class KVXHoverLayer;

// Tags of the stats panel's nodes and of the screen's overlay.
constexpr int kKVStatusShipNameTag = 501;
constexpr int kKVStatusRenameMenuTag = 502;
constexpr int kKVStatusServiceTag = 503;
constexpr int kKVStatusOverlayTag = 9992;
// The depth of the HUD's bar over the screen's scrolled content.
constexpr float kKVStatusContentTop = 108;
// Toasts of the tabs with nothing to show.
constexpr const char* kKVStatusNoCraftText = "We currently have no craft docked in hangars on our ship, Captain.";
constexpr const char* kKVStatusNoDryDockText = "We currently have no ships in dry dock storage, Captain.";

class KVStatusMain : public KVLayer,
                     public KVMapGameActivity,
                     public KVStatusMainDelegate,
                     public KVMapOverlayDelegate,
                     public KVETextInputDelegate,
                     public engine::extension::CCTableViewDataSource,
                     public engine::extension::CCTableViewDelegate {
public:
    // ---- Creation: the context (0 from the map and the HUD, 1 from the
    // cargo list) is not read; null when init fails.
    static KVStatusMain* create(int context, KVRegionMap* regionMap);
    virtual bool init(int context, KVRegionMap* regionMap);
    ~KVStatusMain() override;

    // ---- The stats panel: rebuilt at the next build after statusChanged.
    void buildStatsPanel();
    void statusChanged();

    // ---- Tabs
    void showStatsTab(engine::CCObject* sender);
    void showComponentsTab(engine::CCObject* sender);
    void openCraftTab(engine::CCObject* sender);
    void openDryDockTab(engine::CCObject* sender);
    void openCaptainsLog(engine::CCObject* sender);

    // ---- The HUD's links
    void openMissionList(engine::CCObject* sender);
    void openContactList(engine::CCObject* sender);
    void openRumorList(engine::CCObject* sender);
    void openRankList(engine::CCObject* sender);
    void openWorldList(engine::CCObject* sender);
    void openGalacticMap(engine::CCObject* sender);
    void openCrewList(engine::CCObject* sender);
    void openCargoList(engine::CCObject* sender);
    void consultOfficers(engine::CCObject* sender);

    // ---- The full layout's components: the deck grid or a list of rows
    void toggleComponentView(engine::CCObject* sender);
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) override {}

    // ---- Renaming the ship
    void startRename(engine::CCObject* sender);
    // Stores the name as given, byte for byte; the same name writes nothing.
    void renameShip(const std::string& text);
    void onTextEntered(const std::string& text) override;
    std::string getCurrentText() override;
    void onKeyboardClosed() override;

    // ---- What the hosted panels and lists report
    void scrollToOffset(int offset) override;
    void onCraftCrewChanged() override;
    void overlayClosed() override;
    void overlayChanged() override;

    // ---- Entering, leaving and keys
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // ---- Queries
    bool isStatsDirty() const { return m_statsDirty; }
    bool isOverlayOpen() const { return m_overlayOpen; }
    bool isRenaming() const { return m_renaming; }
    bool isStatsTabActive() const { return m_statsTabActive; }
    int getShipBandHeight() const { return m_shipBandHeight; }
    int getSceneLevel() const { return m_sceneLevel; }
    engine::CCLayer* getStatsPanel() { return m_statsPanel; }
    engine::CCLayer* getTabLayer() { return m_tabLayer; }
    engine::CCMenuItemSprite* getCraftTabItem() { return m_craftTabItem; }
    KVRegionMapHudEverywhere* getHudBar() { return m_hudBar; }
    KVXHoverLayer* getHoverLayer() { return m_hoverLayer; }
    engine::CCLayer* getDeckGridLayer() { return m_deckGridLayer; }
    engine::extension::CCTableView* getComponentTable() { return m_componentTable; }
    int getComponentCount() const { return m_componentCount; }

protected:
    KVStatusMain() = default;

private:
    void addHudBar();
    void addTabBar();
    void layTabRows(engine::CCArray* views, engine::CCArray* screens);
    void addComponentList();
    void readComponentRows();
    engine::CCMenuItemSprite* tabButton(const char* frame, engine::SEL_MenuHandler selector, const char* title,
                                        const char* text, const std::string& corner);
    void fillStatsPanel();
    void addRenameButton(bool nineSlice);
    void addServiceTime();
    void layStatsPanelInRoom(KVMapShipSprite* ship);
    void showPanelInScrollView(engine::CCNode* content, const engine::CCSize& contentSize);
    void markUncrewedCraft();
    void buildComponentsView();
    void openOverlayList(KVScreenId id);
    void setPanelsVisible(bool visible);
    void openOver(KVScreenId id);
    bool hasMissionsToShow();

    KVRegionMap* m_regionMap = nullptr;                  // not retained; null before init
    engine::CCLayer* m_tabLayer = nullptr;               // z 25: HUD bar, tabs, service time
    engine::CCLayer* m_spareLayer = nullptr;             // z 102: hidden and shown with the panels
    engine::CCLayer* m_statsPanel = nullptr;             // inside the scroll content; replaced per build
    engine::CCLayer* m_scrollContent = nullptr;          // the stats scroll view's content; null before the first
    engine::CCLayer* m_deckGridLayer = nullptr;          // the components' deck grid; null until built
    KVXHoverLayer* m_hoverLayer = nullptr;               // z 1000: the stats panel's hovers
    KVXHoverLayer* m_componentHoverLayer = nullptr;      // compact layout: the components tab's hovers
    KVRegionMapHudEverywhere* m_hudBar = nullptr;        // in the tab layer
    KVBarkBox* m_barkBox = nullptr;                      // z 102: the officers' consult
    engine::CCMenuItemSprite* m_statsTabItem = nullptr;  // compact layout only
    engine::CCMenuItemSprite* m_componentsTabItem = nullptr;
    engine::CCMenuItemSprite* m_craftTabItem = nullptr;
    CCScrollViewHover* m_componentsScrollView = nullptr;         // null until the components tab opens
    bool m_overlayOpen = false;                                  // a list or the consult is over the screen
    bool m_statsTabActive = true;                                // compact layout: stats shown
    bool m_statsDirty = true;                                    // the next build rebuilds the panel
    bool m_renaming = false;                                     // the rename keyboard is open
    bool m_compact = false;                                      // the compact layout
    int m_sceneLevel = -1;                                       // scenes on the stack once entered
    int m_shipBandHeight = 350;                                  // the band of the ship's picture
    engine::CCMenuItemSprite* m_gridListToggle = nullptr;        // full layout: grid or list
    engine::extension::CCTableView* m_componentTable = nullptr;  // full layout; hidden until list mode
    engine::CCArray* m_components = nullptr;                     // retained compartment rows of the list
    int m_componentCount = 0;                                    // rows of the list
    float m_tableTopOffset = 0;                                  // the list's offset showing its first row
    float m_contentFoot = 92;                                    // the scrolled content's foot, over the tabs
};
