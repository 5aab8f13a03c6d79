// The starport panel that the zone hub opens over itself from its Refuel
// and Repair service buttons. In refuel mode a pane sells water-fuel by a
// slider and holds the auto-refuel setting; in repair mode a table lists
// the damaged hull, compartments and small craft, each with a check box,
// and the pane totals the ticked rows, names the discounts and lists the
// ships dry-docked at the zone, one of which can be repaired instead (now,
// or queued while the captain travels on). Prices, discounts and berth
// times are KVStarportRepairRules' and KVStarportFuelRules'; the hub
// performs the service through its zone delegate.
#pragma once

#include <string>

#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
class CCMenuItemSprite;
}  // namespace engine

class KVEGameShipModel;
class KVELinearLayer;
class KVETalentModel;
class KVRegionMap;
class KVZoneDelegate;

class KVZoneStarportRepair : public KVLayer,
                             public engine::extension::CCTableViewDataSource,
                             public engine::extension::CCTableViewDelegate,
                             public KVMapGameActivity {
public:
    static constexpr int kRefuelMode = 1;
    static constexpr int kRepairMode = 2;

    static KVZoneStarportRepair* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    ~KVZoneStarportRepair() override;

    // The hub opens the screen in refuel mode; showMode(kRepairMode) shows
    // the table and builds the repair pane.
    void showMode(int mode);

    // Queries.
    virtual int getMode() { return m_mode; }
    virtual engine::CCArray* getRepairRows() { return m_repairRows; }
    virtual int getRowCount() { return m_rowCount; }
    virtual engine::CCArray* getDockedShips() { return m_dockedShips; }
    virtual KVEGameShipModel* getRepairShip() { return m_repairShip; }
    virtual int getCostDiscount() { return m_costDiscount; }
    virtual int getTimeDiscount() { return m_timeDiscount; }
    virtual int getFuelPrice() { return m_fuelPrice; }
    virtual int getFuelAmount() { return m_fuelAmount; }
    virtual void setFuelAmount(int amount);
    virtual int getBerthTurns() { return m_berthTurns; }
    virtual engine::CCMenuItemSprite* getPayButton() { return m_payButton; }
    virtual engine::CCLabelBMFont* getTotalLabel() { return m_totalLabel; }
    virtual engine::extension::CCTableView* getRepairTable() { return m_repairTable; }

    // The rows, the pane and the totals.
    void buildRepairRows();
    void showRepairDetail();
    void updateRepairTotals();

    // Callbacks.
    void closeScreen(engine::CCObject* sender);
    void confirmPayment(engine::CCObject* sender);
    void performService(bool queue);
    void switchRepairShip(engine::CCObject* sender);
    void toggleAllRows(engine::CCObject* sender);
    void toggleAutoRefuel(engine::CCObject* sender);
    void onFuelSliderChanged(engine::CCObject* sender, engine::extension::CCControlEvent event);
    void onDialogResult(int dialogId, int result) override;

    // The table.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    // Keys (on while shown).
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVZoneStarportRepair() = default;

private:
    void layOut();
    void buildFrameLayer();
    void buildTableLayer();
    void computeRepairDiscounts();
    void computeRefuelDiscounts();
    void showRefuelNotes();
    void addRefuelNotes(KVELinearLayer* pane, float width);
    void addRefuelLines(KVELinearLayer* pane, float width);
    void addRepairLines(KVELinearLayer* pane, float width);
    void addPayHolder(KVELinearLayer* pane, float width);
    void addDockedShips(KVELinearLayer* pane, float width);
    void addAutoRefuelRow(KVELinearLayer* pane, float width);
    void updateRefuelTotals();
    void fitTotalLabel();
    std::string berthLineText();
    void reloadKeepingOffset();
    void showToastAndRefuse(const std::string& text);
    bool isDockedShipChosen();
    void repairNow(bool queue);
    void refuelNow();
    // The talent found for the action and its holder's percent (skill plus
    // bonus), or null.
    KVETalentModel* findDiscountTalent(int actionType, int bonus, int& percent);

    KVZoneDelegate* m_zoneDelegate = nullptr;  // not retained
    KVRegionMap* m_map = nullptr;              // not retained
    engine::CCLayer* m_frameLayer = nullptr;
    engine::CCLayer* m_fuelLayer = nullptr;
    KVELinearLayer* m_fuelNotes = nullptr;  // in m_fuelLayer; null before the first refuel pane
    engine::CCLayer* m_tableLayer = nullptr;
    engine::CCLayer* m_paneContent = nullptr;  // the pane's scroll content; null before
    engine::CCPoint m_panePosition;
    engine::CCSize m_tableSize;
    engine::CCSize m_paneSize;
    engine::CCPoint m_tablePosition;
    engine::CCSize m_panelSize;
    engine::CCPoint m_panelOrigin;  // the panel's lower left corner
    engine::CCMenuItemSprite* m_autoRefuelButton = nullptr;
    int m_mode = kRefuelMode;
    KVETalentModel* m_discountTalent = nullptr;  // retained; null = none
    int m_costDiscount = 0;
    int m_timeDiscount = 0;
    engine::CCLabelBMFont* m_totalLabel = nullptr;
    float m_totalRoom = 0;  // the widest the total may be, left of Pay
    engine::CCLabelBMFont* m_berthLabel = nullptr;
    engine::CCMenuItemSprite* m_payButton = nullptr;
    engine::CCArray* m_dockedShips = nullptr;  // retained
    KVEGameShipModel* m_repairShip = nullptr;  // an entry of m_dockedShips; null = the active ship
    int m_fuelPrice = 0;
    int m_berthTurns = 0;
    int m_fuelAmount = 0;
    engine::CCLabelBMFont* m_fuelAmountLabel = nullptr;
    int m_tableWidth = 600;
    int m_rowHeight = 66;
    engine::extension::CCTableView* m_repairTable = nullptr;
    int m_tableOffsetY = 0;
    engine::CCArray* m_repairRows = nullptr;  // retained
    int m_rowCount = 0;
};
