// The starport screen for one hangar of one ship. On the right the craft
// types the hangar may take ("MANAGE CRAFT"), narrowed by filter keys and
// ordered by a sort key (kept in the save, GameState type 70); on the left
// a pane with the docked craft or the chosen type, the discounts, the price
// or sale value with the buy or sell button, the craft cards and the pilot
// bar. The ship components screen opens it for a hangar and is told when
// the hangar changed. The rules are KVSmallCraftShop's.
#pragma once

#include <memory>

#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/shipyard/KVShipyardFilters.h"
#include "game/shipyard/KVSmallCraftShop.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
}  // namespace engine

class KVDeckCompsDelegate;
class KVELinearLayer;
class KVESmallCraftModel;
class KVMapShipSprite;
class KVRegionMap;
class KVScrollController;
class KVXHoverLayer;
class KVZoneDelegate;
class KWGDropdownWidget;

class KVZoneStarportNewCraft : public KVLayer,
                               public engine::extension::CCTableViewDataSource,
                               public engine::extension::CCTableViewDelegate,
                               public KVMapGameActivity {
public:
    // Creation for the hangar (ShipDeckCompartment _id) of the sprite's
    // ship; null without a zone, a region map or a sprite.
    static KVZoneStarportNewCraft* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap,
                                          KVMapShipSprite* shipSprite, int compartmentId);
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, KVMapShipSprite* shipSprite,
                      int compartmentId);
    ~KVZoneStarportNewCraft() override;

    // Wiring by the opener.
    virtual KVDeckCompsDelegate* getDeckCompsDelegate() { return m_deckCompsDelegate; }
    virtual void setDeckCompsDelegate(KVDeckCompsDelegate* delegate) { m_deckCompsDelegate = delegate; }

    // Queries.
    virtual engine::CCArray* getShownCraft() { return m_shownCraft; }
    virtual int getShownCount() { return m_shownCount; }
    virtual int getSelectedRow() { return m_selectedRow; }
    virtual int getSortKey() { return m_sortKey; }
    KVSmallCraftShop& getShop() { return *m_shop; }
    const KVShipyardFilters& getFilters() const { return m_filters; }
    // The selected craft type; null without a valid selection.
    KVESmallCraftModel* selectedType();

    // The list and the pane.
    void refreshCraftList(bool keepOffset);
    void refreshDetailPane();
    void selectRow(int row);

    // Button actions.
    void purchaseCraft(engine::CCObject* sender);
    void confirmSellCraft(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;
    void openPilotAssignment(engine::CCObject* sender);
    void openShipStatus(engine::CCObject* sender);
    void toggleFilterMenu(engine::CCObject* sender);
    void toggleSortMenu(engine::CCObject* sender);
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
    KVZoneStarportNewCraft() = default;

private:
    void setShownCraft(engine::CCArray* types);
    void buildFrames();
    void buildList();
    void buildTopBar();
    engine::CCNode* buildFilterMenu();
    engine::CCNode* buildSortMenu();
    void buildRatingsRow();
    void redrawCreditTray();
    void reloadKeepingOffset();
    void afterHangarChange();
    void addTexts(KVELinearLayer* pane, KVESmallCraftModel* type, float width);
    void addHolder(KVELinearLayer* pane, KVESmallCraftModel* type, float width);
    void addCards(KVELinearLayer* pane, KVESmallCraftModel* type, float width);
    engine::CCNode* cardNode(KVESmallCraftModel* type, bool docked, float width);

    KVZoneDelegate* m_zoneDelegate = nullptr;            // not retained
    KVDeckCompsDelegate* m_deckCompsDelegate = nullptr;  // not retained; null = nobody told
    KVMapShipSprite* m_shipSprite = nullptr;             // the served ship; not retained
    KVRegionMap* m_map = nullptr;                        // not retained
    std::unique_ptr<KVSmallCraftShop> m_shop;            // null before init
    KVShipyardFilters m_filters;                         // the active filter keys
    KVXHoverLayer* m_hoverLayer = nullptr;               // child tag 1001
    KVScrollController* m_scrollController = nullptr;    // retained
    engine::CCArray* m_shownCraft = nullptr;             // retained; KVESmallCraftModel
    int m_shownCount = 0;
    int m_selectedRow = -1;  // -1 none
    int m_sortKey = 1;
    int m_cellWidth = 800;
    int m_cellHeight = 345;
    engine::CCPoint m_panePosition;
    engine::CCSize m_paneSize;
    engine::CCSize m_tableSize;
    engine::CCPoint m_tablePosition;
    engine::extension::CCTableView* m_craftTable = nullptr;  // child of the list panel
    engine::CCLayer* m_paneContent = nullptr;                // the pane's scroll content; null before
    KWGDropdownWidget* m_filterMenu = nullptr;
    KWGDropdownWidget* m_sortMenu = nullptr;
    engine::CCLabelBMFont* m_emptyListLabel = nullptr;
};
