// The captain profile screen's faction picker: the factions of the chosen
// galaxy, one row each, and beside them a pane on the selected one (what it
// holds on this map, its zone bonuses, special rules and the crew types that
// favour it). The profile screen builds the rows (KWGMapDb::
// readMapFactionsWithHoldings), adds the list at z 100 and hears back only
// through KVNewGameProfileDelegate: a second touch on the selected row or
// Select Faction hands over the faction and closes the list.
#pragma once

#include "db/KVBaseGameActivity.h"
#include "db/KVDataActivity.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLayer;
class CCObject;
}  // namespace engine
class KVELinearLayer;
class KVEMapFactionModel;
class KVNewGameProfileDelegate;

class KVNewGameFactionList : public KVLayer,
                             public engine::extension::CCTableViewDataSource,
                             public engine::extension::CCTableViewDelegate,
                             public KVDataActivity,
                             public KVBaseGameActivity {
public:
    // Creation on the faction rows (KVEMapFactionModel with their counts, in
    // the order shown): autoreleased, or null when init fails.
    static KVNewGameFactionList* create(engine::CCArray* factions);
    virtual bool initWithFactions(engine::CCArray* factions);
    ~KVNewGameFactionList() override;

    // The profile screen that receives the choice (not retained).
    KVNewGameProfileDelegate* getOwner() { return m_owner; }
    void setOwner(KVNewGameProfileDelegate* owner) { m_owner = owner; }

    // Queries.
    engine::CCArray* getFactions() { return m_factions; }
    int getFactionCount() const { return m_factionCount; }
    int getSelectedRow() const { return m_selectedRow; }
    KVEMapFactionModel* factionAt(int row);
    engine::extension::CCTableView* getTable() { return m_table; }
    // The pane's column of the last build; null before the first.
    engine::CCLayer* getDetailPane() { return m_pane; }

    // The pane on a row; the first call also selects that row. A row
    // outside the list leaves the pane as it was.
    void buildDetailPane(int row);
    // The table's cell-touched hook by row: a second touch on the selected
    // row chooses it, any other only selects it.
    virtual void onRowTouched(int row);
    // Select Faction: hands the selected row's faction over and closes.
    void selectFaction(engine::CCObject* sender);

    // The table.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

    // Keys: the scroll keys page the table; back belongs to the profile.
    void keyReleased(int keyCode) override;
    void keyBackClicked() override {}

private:
    KVNewGameFactionList() = default;

    void setFactions(engine::CCArray* factions);
    void addHeader(KVELinearLayer* column, KVEMapFactionModel* faction);
    void addZoneBonuses(KVELinearLayer* column, int factionId);
    void addSpecialRules(KVELinearLayer* column, int factionId);
    void addCrewAffinities(KVELinearLayer* column, int factionId);
    // The list's height: the screen's less 180.
    float listHeight();
    void handOver(int row);
    void reloadKeepingOffset();

    int m_cellWidth = 293;                              // row and table width
    int m_cellHeight = 80;                              // row height
    engine::extension::CCTableView* m_table = nullptr;  // child; null before init
    int m_tableOffsetY = 0;                             // offset after the last reload (scroll keys' bound)
    KVNewGameProfileDelegate* m_owner = nullptr;        // not retained; null = none
    engine::CCArray* m_factions = nullptr;              // retained KVEMapFactionModels; null before init
    int m_factionCount = 0;                             // rows shown
    int m_selectedRow = -1;                             // -1 = no pane built yet
    engine::CCLayer* m_pane = nullptr;                  // retained column container; null before the first pane
    bool m_paneAttached = false;                        // the pane's scroll view exists
};
