// The base of the spice hall's screens that the zone hub opens over itself:
// the medical clinic, spice leave, pay wages, recruiting and the quadrant
// news. Each is a framed window with a title, a table of rows at the left,
// a scrolling detail pane at the right that explains the service and holds
// the total and the pay button, and a close button. A screen talks to its
// host only through the zone delegate it is given, so the same screens work
// over any host of that interface. The base owns the frame, the layout,
// the table plumbing, key scrolling, the hover layer and closing; each
// screen supplies its title, rows, cells, row taps, detail pane and action.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
class CCMenuItemSprite;
class CCNode;
class CCSprite;
}  // namespace engine

class KVEGameCharacterModel;
class KVELinearLayer;
class KVRegionMap;
class KVScrollController;
class KVXHoverLayer;
class KVZoneDelegate;
class KVEZoneCrewResultModel;

// The frame of a spice hall screen in a window of a size.
struct KVSpiceHallFrame {
    engine::CCSize frameSize;
    engine::CCPoint framePosition;  // the frame layer's origin in the screen
    engine::CCSize tableSize;
    engine::CCPoint tablePosition;  // in the screen
    engine::CCSize detailSize;
    engine::CCPoint detailPosition;  // in the frame layer
    int leftWidth = 0;               // t: the left pane
    int rightWidth = 0;              // u: the right pane
};

class KVZoneSpiceHallBase : public KVLayer,
                            public engine::extension::CCTableViewDataSource,
                            public engine::extension::CCTableViewDelegate,
                            public KVMapGameActivity {
public:
    ~KVZoneSpiceHallBase() override;

    // The standard frame's layout in a window of a size; a window smaller
    // than the frame's least size shrinks it to fit.
    static KVSpiceHallFrame standardFrame(const engine::CCSize& window);

    // ---- Queries
    KVZoneDelegate* getZoneDelegate() const { return zoneDelegate; }
    engine::CCLayer* getFrameLayer() const { return frameLayer; }
    const KVSpiceHallFrame& getFrame() const { return frame; }
    engine::CCArray* getRows() const { return rows; }
    int getRowCount() const { return rowCount; }
    int getSelectedRow() const { return selectedRow; }
    engine::extension::CCTableView* getTableView() const { return tableView; }
    engine::CCLabelBMFont* getCostLabel() const { return costLabel; }
    KVXHoverLayer* getHoverLayer() const { return hoverLayer; }
    int getNameColumnWidth() const { return nameColumnWidth; }
    bool isDetailPaneBuilt() const { return detailPaneBuilt; }

    // ---- Closing: hands the screen back to its host, which removes it.
    virtual void close();
    void onCloseButton(engine::CCObject* sender);

    // ---- The table
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellPressed(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell,
                          const engine::CCPoint& at) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}
    // Reloads the table where it was, so a tap does not make it jump.
    void reloadKeepingOffset();

    // ---- Keys (on while shown)
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVZoneSpiceHallBase();

    // A screen just made, initialised over the host and autoreleased; null
    // (the screen deleted) when its init refuses.
    template <class Screen>
    static Screen* started(Screen* screen, KVZoneDelegate* zone, KVRegionMap* regionMap) {
        if (!screen->init(zone, regionMap)) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }

    // The first step of every screen's init: the host, the databases and
    // rows of the region map, the layout, the hover layer and the key
    // scroller.
    bool initSpiceHall(KVZoneDelegate* zone, KVRegionMap* regionMap);
    void buildModalFrame(const std::string& title);
    // The header strip of a crew table: "Officer or Crew", the invert box
    // and the cost column's title.
    void addCrewTableHeader(const char* costTitle, engine::SEL_MenuHandler invert);
    void addCrewTable();
    // A crew service screen after initSpiceHall: its frame and title, the
    // crew table's header and rows, the table and the detail pane.
    void buildCrewScreen(const std::string& title, const char* costTitle, engine::SEL_MenuHandler invert);
    // Mounts a filled layout as the detail pane, scrolled to the top; the
    // screen's totals update runs last.
    void showDetailPane(KVELinearLayer* layout);
    // The pane builder's first step: drops the old pane's hovers and nodes.
    void clearDetailPane();
    // The purchase holder: the total and the pay button, pinned at the foot
    // of the detail pane (before showDetailPane, which scrolls the rest
    // above it).
    void addPurchaseHolder(engine::CCMenuItemSprite* payButton);
    // The total in the purchase holder, shrunk to the room beside Pay.
    void setCostText(const std::string& text);
    // Lines of a pane, wrapped at its width: a title, a note in a font, and
    // an icon beside a text.
    void addPaneTitle(KVELinearLayer* layout, const std::string& text);
    void addPaneNote(KVELinearLayer* layout, const std::string& text, const char* font);
    engine::CCLabelBMFont* addPaneIconLine(KVELinearLayer* layout, const std::string& text, const char* icon,
                                           const char* font, int tag = -1);
    void addPaneSpacer(KVELinearLayer* layout);

    // The common crew row: check box, job icon, name, role, value, second
    // line and price.
    engine::extension::CCTableViewCell* crewCell(engine::extension::CCTableView* table, KVEGameCharacterModel* member,
                                                 const std::string& value, const std::string& second,
                                                 const std::string& price);
    // A job's icon; the question mark for a job without one.
    static engine::CCSprite* jobIcon(const std::string& frameName);
    // Flips a crew row's check box (members kept out stay as they are).
    void toggleCrewRow(engine::extension::CCTableViewCell* cell);
    void invertCrewRows();
    // Whether a crew row's check box may change; every row by default.
    virtual bool isRowLocked(KVEGameCharacterModel* member);
    // The screen's totals, after every check box change.
    virtual void updateTotals() {}
    void setRows(engine::CCArray* newRows);
    // The screen's rows and detail pane, built again after a service.
    virtual void buildRows() {}
    virtual void buildDetailPane() {}

    // ---- A crew service the host performed
    // The checked crew rows handed to the record.
    void addCheckedCrew(KVEZoneCrewResultModel* record);
    // The record's cost taken (credits never below 0) and its time spent
    // (never before earliestTurn).
    void chargeService(KVEZoneCrewResultModel* record, int earliestTurn);
    // The charge saved with the zone's state (the host's zone state read
    // again with refreshZone), committed, and the screen rebuilt.
    void finishCrewService(KVEZoneCrewResultModel* record, int earliestTurn, bool refreshZone);
    // The rebuilt screen shown: totals, table from the top, the host's
    // header and tasks bar.
    void showRebuiltScreen();
    // Touches held off while a service runs, then let through again.
    static void dispatchTouches(bool on);
    // The tap and refusal sounds with a toast.
    void refuse(const std::string& text);
    // A toast in the frame's foot, under the list it speaks of.
    void showHallToast(const std::string& text);
    int money();

    KVZoneDelegate* zoneDelegate = nullptr;  // the host; not retained
    KVRegionMap* regionMap = nullptr;        // not retained
    engine::CCLayer* frameLayer = nullptr;   // child; the frame, panes and close button
    KVSpiceHallFrame frame;
    int cellWidth = 0;
    int cellHeight = 66;
    engine::CCArray* rows = nullptr;  // retained; one object per row
    int rowCount = 0;
    int selectedRow = -1;                                 // the recruit screen's selection; -1 none
    engine::extension::CCTableView* tableView = nullptr;  // child; null before addCrewTable
    int listTopOffset = 0;
    KVXHoverLayer* hoverLayer = nullptr;             // child at z 1000
    KVScrollController* scrollController = nullptr;  // retained
    int nameColumnWidth = 0;
    engine::CCLabelBMFont* costLabel = nullptr;  // in the purchase holder; null before the pane
    engine::CCNode* purchaseHolder = nullptr;    // child of the frame layer; null without one
    float costRoom = 0;                          // the total's width beside Pay
    engine::CCLayer* paneContent = nullptr;      // the pane's scroll content; null before the pane
    bool detailPaneBuilt = false;
    int screenWidth = 0;
    int screenHeight = 0;
};
