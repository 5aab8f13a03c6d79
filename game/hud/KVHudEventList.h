// The stack of recent ship's-log events at the right edge of the region
// map, the orbit screen and the landing-zone hub: one row per event, newest
// at the bottom just above up to two pinned rows (the rumor of the place),
// at most 7 rows in all. Resting a finger or the pointer on a row opens the
// event's hover. The pending events and the history (the last 50) live in
// the running game's KVRegionMap, so every screen's list shows the same
// events; showHistory opens the history as a scrolling table.
#pragma once

#include <string>

#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCNode;
namespace extension {
class CCTableView;
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

class KVEShipsLogModel;
class KVRegionMap;
class KVXHoverLayer;

// Ids of events run from 0 to this bound and start again.
constexpr int kKVHudEventSerialLimit = 1000;
// History entries kept by the region map.
constexpr int kKVHudEventHistoryLimit = 50;

class KVHudEventList : public KVLayer,
                       public KVMapGameActivity,
                       public engine::extension::CCTableViewDataSource,
                       public engine::extension::CCTableViewDelegate {
public:
    // Creation: an empty list over the running game; null on failure. The
    // int is ignored.
    static KVHudEventList* create(int unused, KVRegionMap* regionMap);
    virtual bool init(int unused, KVRegionMap* regionMap);
    ~KVHudEventList() override;

    // Pinned entries (retained): the first shows in the lowest row with a
    // hover, the second above it without one.
    virtual KVEShipsLogModel* getPinnedEntry();
    virtual void setPinnedEntry(KVEShipsLogModel* entry);
    virtual KVEShipsLogModel* getSecondPinnedEntry();
    virtual void setSecondPinnedEntry(KVEShipsLogModel* entry);
    // The event rows on screen, newest first (retained).
    virtual engine::CCArray* getShownRows();
    virtual void setShownRows(engine::CCArray* rows);
    // Id of the newest pending entry when the stack was last built.
    virtual int getLastShownId();
    virtual void setLastShownId(int id);
    // Entries added since the last refresh, in the order added (retained).
    virtual engine::CCArray* getNewEntries();
    virtual void setNewEntries(engine::CCArray* entries);
    virtual engine::CCNode* getPinnedRow();
    virtual void setPinnedRow(engine::CCNode* row);
    virtual engine::CCNode* getSecondPinnedRow();
    virtual void setSecondPinnedRow(engine::CCNode* row);
    virtual engine::CCNode* getBackground();
    virtual void setBackground(engine::CCNode* background);
    virtual KVXHoverLayer* getHoverLayer();
    virtual void setHoverLayer(KVXHoverLayer* layer);
    // New entries slide in instead of causing a rebuild (the map HUD's).
    virtual bool isAnimateNew();
    virtual void setAnimateNew(bool animate);
    virtual int getShownCount();
    virtual void setShownCount(int count);
    virtual int getMaxRows();
    virtual void setMaxRows(int rows);
    virtual bool isDirty();
    virtual void setDirty(bool dirty);
    // A narrow strip of icons only.
    virtual bool isCompact();
    virtual void setCompact(bool compact);

    // Changes. addEvent and pinEvent number the entry; callers refresh
    // after addEvent.
    virtual void clear();
    virtual void refresh();
    virtual void addEvent(KVEShipsLogModel* entry, bool queueOnly);
    virtual void pinEvent(KVEShipsLogModel* entry);
    virtual void reset();
    virtual void clearPinned();
    virtual void showHistory();

    // The history table (taps do nothing).
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    virtual int getCellWidth();
    virtual void setCellWidth(int width);
    virtual int getCellHeight();
    virtual void setCellHeight(int height);

    // Keys are on only while the list is shown (it takes keys while shown);
    // the back key never leaves through the list.
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // One event row; the stack's rows carry the entry's id as their tag,
    // the history's (fullWidth) none.
    engine::CCNode* buildEventRow(KVEShipsLogModel* entry, bool fullWidth);
    // The icon frame, the title and text fonts of an entry, by its kind.
    struct RowStyle {
        std::string icon;
        std::string titleFont;
        std::string textFont;
    };
    static RowStyle rowStyle(KVEShipsLogModel* entry);
    // "icon_event_" with the letters of the entry's effects, then ".png".
    static std::string badgeName(KVEShipsLogModel* entry);

protected:
    KVHudEventList() = default;

private:
    KVRegionMap* runningMap();
    engine::CCArray* pendingEvents();
    void numberEntry(KVEShipsLogModel* entry);
    int pinnedCount();
    void rebuildStack();
    void trimStack(int pinned);
    void slideInNewEntries(int pinned);
    // Registers the row's hover and adds the row at its slot.
    void placeEventRow(engine::CCNode* row, int slot);
    void removeRow(engine::CCNode* row);
    void placeBackground();

    KVEShipsLogModel* m_pinnedEntry = nullptr;        // retained; null = none
    KVEShipsLogModel* m_secondPinnedEntry = nullptr;  // retained; null = none
    engine::CCArray* m_shownRows = nullptr;           // retained; newest first
    int m_lastShownId = -1;
    engine::CCArray* m_newEntries = nullptr;  // retained; in the order added
    engine::CCNode* m_pinnedRow = nullptr;    // a child; null = none
    engine::CCNode* m_secondPinnedRow = nullptr;
    engine::CCNode* m_background = nullptr;  // a child; null = none
    KVXHoverLayer* m_hoverLayer = nullptr;   // a child; null before init
    bool m_animateNew = false;
    int m_shownCount = 0;
    int m_maxRows = 7;
    bool m_dirty = true;
    bool m_compact = false;
    int m_cellWidth = 525;
    int m_cellHeight = 50;
    int m_width = 0;  // window size in whole points, taken at init
    int m_height = 0;
};
