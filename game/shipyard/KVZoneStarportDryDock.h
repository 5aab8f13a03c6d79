// The dry dock screen: the captain's other ships on the left and, for the
// selected one, a pane on the right with its figures, its hull's baseline
// and the actions the dry dock's rules allow: launch it, upgrade it, sell
// it (ships docked at this zone), or set a waypoint to it and view it
// (ships docked elsewhere). The zone hub pushes it with its zone; the ship
// status screen pushes it without one (create with a null zone delegate).
#pragma once

#include <memory>

#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/shipyard/KVDryDockRules.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLayer;
}  // namespace engine

class KVELinearLayer;
class KVMapShipSprite;
class KVRegionMap;
class KVScrollController;
class KVXHoverLayer;
class KVZoneDelegate;

class KVZoneStarportDryDock : public KVLayer,
                              public engine::extension::CCTableViewDataSource,
                              public engine::extension::CCTableViewDelegate,
                              public KVMapGameActivity {
public:
    // Creation; zoneDelegate may be null (every ship but the active one is
    // listed, none can be launched or sold), the region map may not.
    static KVZoneStarportDryDock* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    ~KVZoneStarportDryDock() override;

    // Wiring by the opener.
    virtual KVZoneDelegate* getZoneDelegate() { return m_zoneDelegate; }
    virtual void setZoneDelegate(KVZoneDelegate* delegate) { m_zoneDelegate = delegate; }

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
    void openShipStatus(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;

    // The list.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    // Engine hooks.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVZoneStarportDryDock() = default;

private:
    void buildFrames();
    void buildList();
    void redrawCreditTray();
    void reloadKeepingOffset();
    void showEmptyDock();
    void addBaseline(KVELinearLayer* pane, KVMapShipSprite* ship, float width);
    void addActions(KVELinearLayer* pane, KVMapShipSprite* ship, float width);
    void addReadinessBox(KVELinearLayer* pane, KVMapShipSprite* ship, float width, bool dockedHere);
    void pushComponents(KVZoneDelegate* zone);
    void floatText(const std::string& text);

    KVZoneDelegate* m_zoneDelegate = nullptr;          // not retained; null away from a zone
    KVRegionMap* m_map = nullptr;                      // not retained
    std::unique_ptr<KVDryDockRules> m_rules;           // null before init
    KVXHoverLayer* m_hoverLayer = nullptr;             // child at z 1000
    KVScrollController* m_scrollController = nullptr;  // retained
    engine::extension::CCTableView* m_shipTable = nullptr;
    engine::CCLayer* m_paneContent = nullptr;  // the pane's scroll content; null before
    int m_selectedRow = -1;                    // -1 none
    int m_cellWidth = 600;
    int m_cellHeight = 200;
    engine::CCPoint m_tablePosition;
    engine::CCSize m_tableSize;
    engine::CCSize m_paneSize;
    engine::CCPoint m_panePosition;
};
