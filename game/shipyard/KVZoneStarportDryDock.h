// The dry dock screen: the captain's other ships on the left and, for the
// selected one, a pane on the right with its figures, its hull's baseline
// and the actions the dry dock's rules allow: launch it, upgrade it, sell
// it (ships docked at this zone), or set a waypoint to it and view it
// (ships docked elsewhere). The zone hub pushes it with its zone; the ship
// status screen pushes it without one (create with a null zone delegate).
#pragma once

#include <memory>

#include "game/shipyard/KVDryDockRules.h"
#include "game/starport/KVStarportListScreen.h"

class KVELinearLayer;
class KVMapShipSprite;
struct KVScreenArgs;

class KVZoneStarportDryDock : public KVStarportListScreen {
public:
    // Creation; zoneDelegate may be null (every ship but the active one is
    // listed, none can be launched or sold), the region map may not.
    static KVZoneStarportDryDock* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    // The screen registry's maker (KVScreenId::DryDock), at the zone
    // args.zoneDelegate when it is opened from one.
    static engine::CCNode* make(const KVScreenArgs& args);
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    ~KVZoneStarportDryDock() override;

    // Queries.
    virtual int getShipCount() { return m_rules->count(); }
    virtual int getSelectedRow() { return m_selectedRow; }
    KVDryDockRules& getRules() { return *m_rules; }

    // The list and the pane.
    void selectRow(int row);
    void showShipDetail();

    // Button actions on the selected ship.
    void takeCommand(engine::CCObject* sender);
    void upgradeShip(engine::CCObject* sender);
    void showShipSpecs(engine::CCObject* sender);
    void confirmSellShip(engine::CCObject* sender);
    void setWaypointToShip(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;

    // The list. A pressed row leaves the keys with the view they scroll.
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void tableCellPressed(engine::extension::CCTableView*, engine::extension::CCTableViewCell*,
                          const engine::CCPoint&) override {}

protected:
    KVZoneStarportDryDock() = default;
    // Back from the components screen: the selected ship may have changed.
    void refreshOnReturn() override;

private:
    void showEmptyDock();
    void addBaseline(KVELinearLayer* pane, KVMapShipSprite* ship, float width);
    void addActions(KVELinearLayer* pane, KVMapShipSprite* ship, float width);
    void addReadinessBox(KVELinearLayer* pane, KVMapShipSprite* ship, float width, bool dockedHere);
    void pushComponents(KVZoneDelegate* zone);
    void floatText(const std::string& text);

    std::unique_ptr<KVDryDockRules> m_rules;  // null before init
    int m_selectedRow = -1;                   // -1 none
};
