// The exchange of a landing zone on its Purchase Cargo tab (the goods it has
// in stock, with the price of one unit) or its Market Demand tab (the goods
// it wants, with the level of demand): the twin of KVZoneExchangeSell, with
// the same panel, filters and black-market mode. A selected row's pane says
// whether and why the good can be traded here and, on the Purchase Cargo
// tab, holds the units slider and the Purchase button.
#pragma once

#include <string>
#include <vector>

#include "game/market/KVZoneExchangeScreen.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEResourcesByResourceModel;

class KVZoneExchangeBuy : public KVZoneExchangeScreen {
public:
    // Creation: the screen over the zone, or null when init fails. The
    // opener sets the tab, then calls buildHeader and buildResourceList (or
    // setSortMode with fromButton false).
    static KVZoneExchangeBuy* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int blackMarketLevel);
    ~KVZoneExchangeBuy() override;
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int blackMarketLevel);

    // 1 Purchase Cargo, 0 Market Demand.
    int getTab() const { return m_tab; }
    void setTab(int tab) { m_tab = tab; }
    int getUnitsToBuy() const { return m_unitsToBuy; }
    engine::CCArray* getResourceRows() { return m_resourceRows; }

    // Building the header and the list of a tab.
    virtual void buildHeader();
    virtual void buildResourceList(int tab);

    // Buying: how many of the requested units the money buys now; the
    // Purchase button; the purchase itself.
    virtual int affordableUnits(int requested);
    virtual void buySelectedCargo(engine::CCObject* sender);
    void purchaseCargo(KVEResourcesByResourceModel* resource, int units);

    // The detail pane.
    void showResourceDetail(int row);
    void clearResourceDetail();
    void onUnitsSlider(engine::CCObject* sender, engine::extension::CCControlEvent event);

    // The table.
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;

protected:
    KVZoneExchangeBuy();
    void rebuildList() override { buildResourceList(m_tab); }
    void onPurchaseTab(engine::CCObject* sender) override { switchTab(sender); }
    void onDemandTab(engine::CCObject* sender) override { switchTab(sender); }
    void onSellTab(engine::CCObject* sender) override { openSellTab(sender); }

private:
    void switchTab(engine::CCObject* sender);
    void openSellTab(engine::CCObject* sender);
    void showTabImages();
    KVEResourcesByResourceModel* rowAt(int row);
    double valueOf(int resourceId);
    void sortRows();
    void fillCell(engine::CCNode* cell, KVEResourcesByResourceModel* row, bool selected);
    // Parts of the pane; the verdict answers whether the row is blocked.
    bool addVerdict(KVELinearLayer* layout, KVEResourcesByResourceModel* row);
    bool addBlackMarketVerdict(KVELinearLayer* layout, KVEResourcesByResourceModel* row);
    void addHints(KVELinearLayer* layout, KVEResourcesByResourceModel* row);
    void addPurchaseBox(KVELinearLayer* layout);
    // With no good chosen, the pane tells which goods made here are out of
    // stock and when the market restocks.
    void showRestockNote();
    // The units label's words for the units chosen ("%d Units @ %s", or
    // why none can be bought); total, when given, gets what they cost.
    std::string purchaseUnitsText(int* total);

    int m_tab = 1;
    int m_unitsToBuy = 0;
    engine::CCArray* m_resourceRows = nullptr;  // retained; the shown rows in list order
    std::vector<std::string> m_outOfStock;      // names of the goods made here with no stock left
};
