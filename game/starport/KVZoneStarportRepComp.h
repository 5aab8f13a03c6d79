// The starport screen on which the captain replaces the component of one
// compartment of a ship (the active ship or one dry-docked at the zone).
// The ship components screen opens it for a compartment and is told when
// the ship changed. On the left a scrolling pane shows the old component,
// the discounts, the check of the chosen candidate with its price and
// purchase button, and the two components side by side; on the right the
// candidates, narrowed by filter keys and ordered by a sort key (stored in
// the save, GameState type 84). The rules are KVStarportUpgrade's.
#pragma once

#include <memory>
#include <set>

#include "game/starport/KVStarportFilters.h"
#include "game/starport/KVStarportListScreen.h"
#include "game/starport/KVStarportUpgrade.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCMenuItemSprite;
}  // namespace engine

class KVDeckCompsDelegate;
class KVELinearLayer;
class KVMapShipSprite;

// Tags of the two hex strips that frame the comparison block.
constexpr int kKVRepCompHexStripTag = 6401;
constexpr int kKVRepCompMirroredHexStripTag = 6402;

class KVZoneStarportRepComp : public KVStarportListScreen {
public:
    // Creation for the compartment with that ShipDeckCompartment _id of the
    // sprite's ship; null when the compartment cannot be read.
    static KVZoneStarportRepComp* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap,
                                         KVMapShipSprite* shipSprite, int compartmentId);
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, KVMapShipSprite* shipSprite,
                      int compartmentId);
    ~KVZoneStarportRepComp() override;

    // Wiring by the opener.
    virtual KVDeckCompsDelegate* getDeckCompsDelegate() { return m_deckCompsDelegate; }
    virtual void setDeckCompsDelegate(KVDeckCompsDelegate* delegate) { m_deckCompsDelegate = delegate; }

    // State of the list and the pane.
    virtual engine::CCArray* getShownComponents() { return m_shownComponents; }
    virtual void setShownComponents(engine::CCArray* rows);
    virtual int getShownCount() { return m_shownCount; }
    virtual int getSelectedRow() { return m_selectedRow; }
    virtual void setSelectedRow(int row) { m_selectedRow = row; }
    virtual int getReplacementPrice() { return m_replacementPrice; }
    virtual bool isProgressionView() { return m_progressionView; }
    virtual bool isTypeLocked() { return m_typeLocked; }
    virtual int getSortKey() { return m_sortKey; }
    virtual const std::set<int>& getFilterKeys() { return m_filters.keys(); }
    virtual engine::extension::CCTableView* getComponentTable() { return m_table; }
    KVStarportUpgrade& getUpgrade() { return *m_upgrade; }

    // The list and the pane.
    void refreshComponentList(bool keepOffset);
    void refreshDetailPane(KVEShipDeckCompartmentModel* candidate);
    // Buying the selected candidate.
    void onPurchaseTapped(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;
    void installReplacement(bool queue);

    // Filters and sorting (the buttons carry their key as user object).
    void onFilterTapped(engine::CCObject* sender);
    void onSortTapped(engine::CCObject* sender);
    void showAllCategories(engine::CCObject* sender);

    // The list.
    void onCellTouched(int row);
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

protected:
    KVZoneStarportRepComp() = default;

private:
    void buildList();
    void buildTopBar();
    engine::CCNode* buildFilterMenu();
    engine::CCNode* buildSortMenu();
    void setProgressionView(bool on);
    void drillInto(int subType);
    void addPaneLine(KVELinearLayer* pane, const KVStarportUpgrade::Line& line, float width);
    // The two hex strips, the second mirrored, over the block's background.
    void addHexStrips(engine::CCNode* block);
    void addComparison(KVELinearLayer* pane, KVEShipDeckCompartmentModel* candidate, float width);
    // How to choose a candidate, in lines of the width.
    engine::CCLabelBMFont* comparisonPrompt(float width);

    KVDeckCompsDelegate* m_deckCompsDelegate = nullptr;  // not retained; null = nobody told
    KVMapShipSprite* m_shipSprite = nullptr;             // the refitted ship; not retained
    std::unique_ptr<KVStarportUpgrade> m_upgrade;        // the rules; null before init
    engine::CCArray* m_shownComponents = nullptr;        // retained; the listed candidates
    KVStarportFilters m_filters;                         // the active filter keys
    int m_shownCount = 0;
    int m_selectedRow = -1;       // -1 none
    int m_replacementPrice = -1;  // -1 until a candidate is priced
    int m_drillSubType = -1;      // -1 none
    bool m_progressionView = true;
    bool m_typeLocked = false;
    int m_sortKey = 1;
    engine::CCMenuItemSprite* m_showAllButton = nullptr;
};
