// The starport screen for one hangar of one ship. On the right the craft
// types the hangar may take ("MANAGE CRAFT"), narrowed by filter keys and
// ordered by a sort key (kept in the save, GameState type 70); on the left
// a pane with the docked craft or the chosen type, the discounts, the price
// or sale value with the buy or sell button, the craft cards and the pilot
// bar. The ship components screen opens it for a hangar and is told when
// the hangar changed. The rules are KVSmallCraftShop's.
#pragma once

#include <memory>

#include "game/shipyard/KVSmallCraftShop.h"
#include "game/starport/KVStarportFilters.h"
#include "game/starport/KVStarportListScreen.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVDeckCompsDelegate;
class KVELinearLayer;
class KVESmallCraftModel;
class KVMapShipSprite;

class KVZoneStarportNewCraft : public KVStarportListScreen {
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
    const KVStarportFilters& getFilters() const { return m_filters; }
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
    void openShipStatus(engine::CCObject* sender) override;
    void onFilterTapped(engine::CCObject* sender);
    void onSortTapped(engine::CCObject* sender);

    // The list.
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

protected:
    KVZoneStarportNewCraft() = default;

private:
    void setShownCraft(engine::CCArray* types);
    engine::CCNode* buildFilterMenu();
    engine::CCNode* buildSortMenu();
    void afterHangarChange();
    void addTexts(KVELinearLayer* pane, KVESmallCraftModel* type, float width);
    void addHolder(KVELinearLayer* pane, KVESmallCraftModel* type, float width);
    void addCards(KVELinearLayer* pane, KVESmallCraftModel* type, float width);
    engine::CCNode* cardNode(KVESmallCraftModel* type, bool docked, float width);

    KVDeckCompsDelegate* m_deckCompsDelegate = nullptr;  // not retained; null = nobody told
    KVMapShipSprite* m_shipSprite = nullptr;             // the served ship; not retained
    std::unique_ptr<KVSmallCraftShop> m_shop;            // null before init
    KVStarportFilters m_filters;                         // the active filter keys
    engine::CCArray* m_shownCraft = nullptr;             // retained; KVESmallCraftModel
    int m_shownCount = 0;
    int m_selectedRow = -1;  // -1 none
    int m_sortKey = 1;
};
