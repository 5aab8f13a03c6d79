// The ship components screen: the component build of one ship (its
// compartments as a slot grid of small, medium and large slots, or as a
// list) with a detail panel of the ship's figures. Opened from the zone
// hub's starport (the active ship, through the region map's live sprite, so
// every change is the live ship's at once), from the dry dock (a dry-docked
// ship, with or without a zone) and from the new-ship screen (a preview of
// a ship on sale). With a zone delegate a tapped compartment goes to the
// replace-component screen (or, for a craft bay, to a choice between the
// craft and the component); without one an officer says why not. The
// shown ship can be renamed by tapping its name.
#pragma once

#include <string>

#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/starport/KVDeckCompsDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "ui/widgets/KVETextInputDelegate.h"

namespace engine {
class CCArray;
class CCLayer;
class CCMenuItemSprite;
}  // namespace engine

class CCScrollViewHover;
class KVBarkBox;
class KVEShipDeckCompartmentModel;
class KVMapShipSprite;
class KVRegionMap;
class KVRegionMapHudEverywhere;
class KVXHoverLayer;
class KVZoneDelegate;
struct KVScreenArgs;
enum class KVScreenId : int;

class KVDeckCompsDelegate;

// Tags of the screen's nodes: the instruction line's blinking row and its
// arrow; the ship name's rename button (in the detail layer).
constexpr int kKVComponentsInstructionRowTag = 8992;
constexpr int kKVComponentsInstructionArrowTag = 8993;
constexpr int kKVComponentsRenameTag = 8994;

class KVZoneStarportComponents : public KVLayer,
                                 public KVMapGameActivity,
                                 public KVMapOverlayDelegate,
                                 public KVETextInputDelegate,
                                 public engine::extension::CCTableViewDataSource,
                                 public engine::extension::CCTableViewDelegate,
                                 public KVDeckCompsDelegate {
public:
    // Creation; zoneDelegate may be null (no upgrades), the others not.
    static KVZoneStarportComponents* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap,
                                            KVMapShipSprite* shipSprite);
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, KVMapShipSprite* shipSprite);
    // The screen registry's maker (KVScreenId::ShipComponents): the running
    // ship's components at the zone args.zoneDelegate.
    static engine::CCNode* make(const KVScreenArgs& args);
    // The screen registry's maker (KVScreenId::ReplaceComponent): the
    // replacements of compartment args.id of the ship shown on the components
    // screen that asks (args.caller), which it reports back to; null without it.
    static engine::CCNode* makeReplaceComponent(const KVScreenArgs& args);
    ~KVZoneStarportComponents() override;

    // Queries.
    virtual KVMapShipSprite* getShipSprite() { return m_shipSprite; }
    virtual KVZoneDelegate* getZoneDelegate() { return m_zoneDelegate; }
    virtual engine::CCArray* getCompartments() { return m_compartments; }
    virtual int getCompartmentCount() { return m_compartmentCount; }
    virtual engine::CCLayer* getGridLayer() { return m_gridLayer; }
    virtual engine::CCLayer* getDetailLayer() { return m_detailLayer; }
    virtual engine::extension::CCTableView* getListTable() { return m_listTable; }
    virtual bool isDetailStale() { return m_detailStale; }
    virtual bool isStatsShown() { return m_statsShown; }
    virtual KVEShipDeckCompartmentModel* getPendingCompartment() { return m_pendingCompartment; }
    // A preview of a ship on sale (the given sprite's for-sale flag).
    virtual bool isForSalePreview() { return m_forSalePreview; }
    bool isTextEntryOpen() const { return m_textEntryOpen; }

    // The panel and the build.
    virtual void buildDetailPanel();
    void refreshShipComponents() override;
    void reloadCompartments();

    // Taps and dialogs.
    virtual void onSlotTapped(engine::CCObject* sender);
    virtual void onListRowTapped(engine::extension::CCTableViewCell* cell);
    void onDialogResult(int dialogId, int result) override;
    virtual void openNewCraft(int compartmentId);
    void openReplaceComponent(int compartmentId);
    virtual void openStatusScreen(engine::CCObject* sender);
    void showComponentsTab(engine::CCObject* sender);
    void showStatsTab(engine::CCObject* sender);
    void toggleListAndGrid(engine::CCObject* sender);
    // The officers' advice box; an officer of the player's ship says text.
    virtual void barkLine(const std::string& text);

    // Renaming the shown ship (the text entry's delegate).
    virtual void renameShip(const std::string& text);
    virtual std::string shipNameForEditing();
    void beginRename(engine::CCObject* sender);
    void commitTextEntry();
    void onTextEntered(const std::string& text) override;
    std::string getCurrentText() override;
    void onKeyboardClosed() override;

    // The overlay delegate.
    void overlayClosed() override;
    void overlayChanged() override;

    // The list.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    // Engine hooks.
    void onEnter() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVZoneStarportComponents() = default;

private:
    // A screen of the compartment over this one, on this screen's ship and
    // zone (a replacement, a new craft).
    void openForCompartment(KVScreenId id, int compartmentId);
    KVMapShipSprite* resolveShownShip(KVMapShipSprite* given);
    bool isActiveShip();
    void buildHud();
    void layOut();
    // The rename button beside the ship's name (not on a ship for sale).
    void addRenameControl();
    // The row that blinks behind the instruction line and the arrow that
    // bounces beside it (toward the grid, or down at the detail area).
    void addInstructionMarks(engine::CCNode* line);
    void buildList();
    // Shows or hides the component list in place of the grid.
    void showList(bool shown);
    void buildTabsOrToggle();
    void buildInstructionLine();
    void buildRatingsRow();
    engine::CCNode* ratingsHeader(float width);
    // A title-font line centred on width, shrunk to one line when long.
    engine::CCNode* fittedLine(const std::string& text, float width);
    void buildCompactGrid();
    void layDetailInRoom();
    void placeDetailLayer();
    KVEShipDeckCompartmentModel* compartmentWithId(int compartmentId);
    void setTabImages(const char* components, const char* stats);

    KVZoneDelegate* m_zoneDelegate = nullptr;   // not retained; null away from a starport
    KVRegionMap* m_map = nullptr;               // not retained
    KVMapShipSprite* m_shipSprite = nullptr;    // retained
    engine::CCLayer* m_tabLayer = nullptr;      // z 25
    engine::CCLayer* m_upperLayer = nullptr;    // z 102
    engine::CCNode* m_hudContainer = nullptr;   // z 5
    KVRegionMapHudEverywhere* m_hud = nullptr;  // child of the HUD container; null = none
    KVBarkBox* m_barkBox = nullptr;             // child at z 102; null = none
    engine::CCLayer* m_gridLayer = nullptr;
    engine::CCLayer* m_detailLayer = nullptr;        // null before the first panel
    KVXHoverLayer* m_hoverLayer = nullptr;           // z 1000
    KVXHoverLayer* m_gridHoverLayer = nullptr;       // compact layout only
    engine::CCMenuItemSprite* m_statsTab = nullptr;  // compact layout only
    engine::CCMenuItemSprite* m_componentsTab = nullptr;
    engine::CCMenuItemSprite* m_listToggle = nullptr;  // full layout only
    bool m_statsShown = false;
    engine::CCLayer* m_gridScrollContent = nullptr;  // compact layout only
    CCScrollViewHover* m_gridScrollView = nullptr;   // compact layout only
    engine::CCLayer* m_statsContent = nullptr;       // compact layout only
    bool m_overlayOpen = false;
    bool m_detailStale = true;
    bool m_forSalePreview = false;
    int m_barkBoxHeight = 0;
    bool m_textEntryOpen = false;
    int m_cellWidth = 800;
    int m_cellHeight = 224;
    engine::CCArray* m_compartments = nullptr;  // retained
    int m_compartmentCount = 0;
    engine::extension::CCTableView* m_listTable = nullptr;
    int m_listTopOffset = 0;
    engine::CCPoint m_detailOrigin;
    engine::CCSize m_detailSize;
    engine::CCSize m_gridSize;
    engine::CCPoint m_gridOrigin;
    engine::CCSize m_contentSize;
    KVEShipDeckCompartmentModel* m_pendingCompartment = nullptr;  // not retained; an entry of m_compartments
};
