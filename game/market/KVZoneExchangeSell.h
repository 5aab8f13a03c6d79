// The exchange of a landing zone on its Sell Cargo tab: the consignments of
// the player's hold with what this exchange pays and their legality here,
// filterable and sortable, and a detail pane that shows the Sell All panel
// while nothing is selected and the selected consignment's detail, units
// slider and Sell button otherwise. The same screen serves as a black market
// opened by a contact. Opened by the zone hub (at z 22) and the
// contact-details screen (at z 102); it hands over to KVZoneExchangeBuy for
// the other two tabs.
#pragma once

#include "game/market/KVZoneExchangeScreen.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEResourcesByResourceModel;
class KVEShipCargoModel;

class KVZoneExchangeSell : public KVZoneExchangeScreen {
public:
    // Creation: the screen over the zone, or null when init fails. The
    // opener then calls buildHeader, sets the filter and setSortMode(-1,
    // false), which builds the list.
    static KVZoneExchangeSell* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int blackMarketLevel);
    ~KVZoneExchangeSell() override;
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int blackMarketLevel);

    // Building the header and the list.
    virtual void buildHeader();
    virtual void buildCargoList();

    // The shown consignments, in list order, and the goods' rows by id - 1.
    engine::CCArray* getConsignments() { return m_consignments; }
    engine::CCArray* getResources() { return m_resources; }
    int getUnitsToSell() const { return m_unitsToSell; }

    // What this exchange pays for one unit of the consignment; 0 for none.
    int unitSellPrice(KVEShipCargoModel* cargo);
    // What selling units of the consignment pays, as the sale will pay it.
    int salePreview(KVEShipCargoModel* cargo, int units);

    // Selling: units of one consignment (with sellAll nothing is sold at a
    // loss and the list is left to the caller); the profit.
    int sellCargo(KVEShipCargoModel* cargo, int units, bool sellAll);
    void onSellButton(engine::CCObject* sender);
    void sellAll(engine::CCObject* sender);
    // The report's Continue button.
    void continueAfterReport(engine::CCObject* sender);
    // The list again after a sale; one turn passes and the game is saved.
    void refreshAfterSale(bool showSellAllPanel);

    // The detail pane.
    void showSellAllPanel();
    void showConsignmentDetail(int row);
    void onUnitsSlider(engine::CCObject* sender, engine::extension::CCControlEvent event);

    // The table.
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;

protected:
    KVZoneExchangeSell();
    void rebuildList() override { buildCargoList(); }
    void onPurchaseTab(engine::CCObject* sender) override;
    void onDemandTab(engine::CCObject* sender) override;
    void onSellTab(engine::CCObject*) override {}

private:
    // Both tabs of the buy screen open through here.
    void switchTab(engine::CCObject* sender);
    KVEResourcesByResourceModel* resourceFor(int resourceId);
    KVEShipCargoModel* consignmentAt(int row);
    // Reads the hold's consignments that pass the filter, prices them and
    // sorts them; true when the hold holds any.
    bool collectConsignments(bool epidemicException, bool levelByRule);
    void sortConsignments();
    void showListState(bool holdHasCargo);
    void fillCell(engine::CCNode* cell, KVEShipCargoModel* cargo, bool selected);
    // Parts of the consignment detail.
    bool addLegalityParagraph(KVELinearLayer* layout, KVEShipCargoModel* cargo, KVEResourcesByResourceModel* row);
    // The Rep the sale costs in the wars and bans it breaks, the trade war
    // and bans that refuse it, then the alliance and rumors it touches.
    void addViolationLines(KVELinearLayer* layout, KVEShipCargoModel* cargo);
    void addBlockingLines(KVELinearLayer* layout, KVEShipCargoModel* cargo);
    void addConflictLines(KVELinearLayer* layout);
    void addSellAllWarnings(KVELinearLayer* layout);
    void updateUnitLabels();

    engine::CCArray* m_resources = nullptr;     // retained; the goods' rows; null before the first list
    engine::CCArray* m_consignments = nullptr;  // retained; the shown consignments
    bool m_soldHere = false;                    // a sale on this screen: an empty hold is empty "again"
    int m_unitsToSell = 0;                      // or the minimum demand while the Sell All panel shows
};
