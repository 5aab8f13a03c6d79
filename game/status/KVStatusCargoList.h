// The cargo screen: the batches in the ship's hold ("CARGO HOLD") or the
// cargo hidden in wilderness stashes ("STASH LOCATIONS", grouped under a
// header row per zone that plots a course there). Each batch shows its
// units, base and top price, the zone types that want it and its legality;
// the hold can be filtered (permit or restricted goods) and sorted by name
// or price. A selected batch opens a pane with the trade rules of the good
// and a slider to vent units of it out of the airlock, after a yes.
// Opened from the HUD's cargo tray, the ship status screen and the other
// tabs of the holds (KVStatusCargoBook).
#pragma once

#include <map>

#include "engine/extensions/CCControl.h"
#include "game/status/KVStatusTableBook.h"

namespace engine {
class CCArray;
class CCMenuItemSprite;
namespace extension {
class CCControlSlider;
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

class KVEResourcesByResourceModel;
class KVEShipCargoModel;
class KVMapOverlayDelegate;
class KWGDropdownWidget;

// Tags of a cargo cell's parts.
constexpr int kKVCargoRowBackgroundTag = 9986;
constexpr int kKVCargoRowHighlightTag = 9987;
constexpr int kKVCargoHeaderBackgroundTag = 9990;
constexpr int kKVCargoIconTag = 124;
constexpr int kKVCargoBannerTag = 125;
constexpr int kKVCargoNameTag = 201;
constexpr int kKVCargoStashTitleTag = 401;
constexpr int kKVCargoUnitsTag = 203;
constexpr int kKVCargoAverageTag = 206;
constexpr int kKVCargoMaxTag = 204;
constexpr int kKVCargoDemand1Tag = 205;
constexpr int kKVCargoDemand2Tag = 405;
constexpr int kKVCargoLegalTag = 209;
constexpr int kKVCargoLegalIconTag = 300;
// The dialog that asks before cargo is vented.
constexpr int kKVCargoDumpDialog = 1;

class KVStatusCargoList : public KVStatusTableBook {
public:
    // The hold's filters and sort keys.
    enum Filter { kFilterAll = 1, kFilterPermit = 2, kFilterRestricted = 3 };
    enum Sort { kSortNameUp = 1, kSortNameDown = 2, kSortPriceUp = 3, kSortPriceDown = 4 };

    // Creation: the first argument is not read; null when init fails.
    static KVStatusCargoList* create(engine::CCObject* unused, KVRegionMap* regionMap);
    virtual bool init(engine::CCObject* unused, KVRegionMap* regionMap);
    ~KVStatusCargoList() override;
    Tab ownTab() const override { return m_tab == 2 ? Tab::Caches : Tab::Hold; }

    // ---- Queries
    int getTab() const { return m_tab; }
    int getFilter() const { return m_filter; }
    int getSortKey() const { return m_sortKey; }
    int getSelectedRow() const { return m_selectedRow; }
    int getDumpUnits() const { return m_dumpUnits; }
    // The row at an index (batches and stash headers); null outside.
    KVEShipCargoModel* rowAt(int index);
    // A stash header's zone name; empty for other rows.
    std::string stashTitleAt(int index);
    engine::CCLabelBMFont* getEmptyLabel() { return m_emptyLabel; }
    engine::CCLabelBMFont* getUnitsLabel() { return m_unitsLabel; }
    engine::CCLabelBMFont* getValueLabel() { return m_valueLabel; }
    // The resource row of a good (found by its id; null when unknown).
    KVEResourcesByResourceModel* resourceOf(int resourceId);

    // ---- Tabs, filter and sort (each reloads the rows)
    void showHoldTab(engine::CCObject* sender);
    void showStashTab(engine::CCObject* sender);
    // The stash tab titled as the caches of the other holds' tab.
    void showCaches();
    void showFilterMenu(engine::CCObject* sender);
    void applyFilter(engine::CCObject* sender);
    void setFilter(int filter);
    void onSortTapped(engine::CCObject* sender);
    // A tap flips the column's direction; otherwise column is the key.
    void setSortColumn(int column, bool fromTap);
    void reloadRows();

    // ---- Rows
    void onRowTapped(int index) override;
    void setOverlayDelegate(KVMapOverlayDelegate* delegate) { m_overlayDelegate = delegate; }
    void setOverGalacticMap(bool over) { m_overGalacticMap = over; }

    // ---- The detail pane and venting (KVStatusCargoListPane.cpp)
    void showDetailPane(int index);
    void closeDetailPane();
    void onDumpUnitsChanged(engine::CCObject* sender, engine::extension::CCControlEvent event);
    void setDumpUnits(int units);
    // The dump button: asks first; a yes vents the chosen units.
    void dumpCargo(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;
    // The sentence of the zone types that want a good.
    static std::string demandSentence(const KVEResourcesByResourceModel& resource, int resourceId);
    // The two zone types (1 to 10) that want a good most; 0 = none.
    static std::pair<int, int> demandZones(const KVEResourcesByResourceModel& resource);

protected:
    KVStatusCargoList() : KVStatusTableBook(60) {}
    float pagedTopOffset() override { return static_cast<float>(m_scrollOffsetY); }

private:
    void addSortButtons(const std::vector<float>& centres);
    void addFilterMenu(float filterX);
    void readResources();
    void readHold(engine::CCArray* working);
    void readStashes(engine::CCArray* working);
    bool keepsBatch(KVEShipCargoModel* row);
    void sortHold();
    void refreshEmptyLabel(bool hadRows);
    void refreshSortImages();
    void reloadKeepingOffset();
    void plotRouteToStash(KVEShipCargoModel* header);
    void ventSelected();
    engine::extension::CCTableViewCell* newCell() override;
    void fillCell(engine::extension::CCTableViewCell* cell, int index) override;

    int m_tab = 1;  // 1 hold, 2 stashes
    int m_filter = kFilterAll;
    int m_sortKey = -1;      // -1 until the first reload (then 3)
    int m_priceColumnX = 0;  // column centres, from the table's left edge
    int m_demandColumnX = 0;
    int m_legalColumnX = 0;
    KWGDropdownWidget* m_filterMenu = nullptr;           // child
    engine::CCMenuItemSprite* m_filterButton = nullptr;  // child of its menu
    engine::CCMenuItemSprite* m_nameSortButton = nullptr;
    engine::CCMenuItemSprite* m_priceSortButton = nullptr;
    engine::CCLabelBMFont* m_emptyLabel = nullptr;               // child
    int m_scrollOffsetY = 0;                                     // the table's offset after the last reload
    engine::CCArray* m_resources = nullptr;                      // retained ResourcesByResource rows
    std::map<int, KVEResourcesByResourceModel*> m_resourceById;  // into m_resources
    engine::CCArray* m_stashZones = nullptr;                     // retained; one zone per stash header
    engine::CCArray* m_rows = nullptr;                           // retained; the shown rows
    int m_selectedRow = -1;                                      // -1 = none
    engine::CCLabelBMFont* m_unitsLabel = nullptr;               // in the pane; null while closed
    engine::CCLabelBMFont* m_valueLabel = nullptr;               // in the pane; null while closed
    int m_dumpUnits = 0;                                         // 0 while the pane is closed
    KVMapOverlayDelegate* m_overlayDelegate = nullptr;           // the galactic map's; null = none
    bool m_overGalacticMap = false;
};
