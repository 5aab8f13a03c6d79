// The frame the starport's and the shipyard's list screens share (new hulls,
// craft for a hangar, replacement components, the dry dock): a framed table
// of rows the screen feeds and, beside it, a scrolling pane it rebuilds on
// every change; the hover layer, the scroll controller that moves either by
// keys, the credit tray and the floating navigation; for the filtered lists
// the top bar with the filter and sort dropdowns, their toggles and the
// count of rows shown, the stored sort key, the purchase holder of the pane
// and the price marks of an offered row.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCMenuItemSprite;
}  // namespace engine

class KVELinearLayer;
class KVRegionMap;
class KVScrollController;
class KVStarportFilters;
class KVXHoverLayer;
class KVZoneDelegate;
class KWGDropdownWidget;

// The tag of the top bar's count of rows shown, a child of the screen.
constexpr int kKVStarportShownTag = 8992;

class KVStarportListScreen : public KVLayer,
                             public engine::extension::CCTableViewDataSource,
                             public engine::extension::CCTableViewDelegate,
                             public KVMapGameActivity {
public:
    // A button of the filter dropdown: its key, picture and hover.
    struct FilterButton {
        int key;
        const char* frame;
        const char* title;
        const char* text;
    };
    // A button of the sort dropdown: its key and picture.
    struct SortButton {
        int key;
        const char* frame;
    };

    ~KVStarportListScreen() override;

    // Wiring by the opener.
    virtual KVZoneDelegate* getZoneDelegate() { return m_zoneDelegate; }
    virtual void setZoneDelegate(KVZoneDelegate* delegate) { m_zoneDelegate = delegate; }

    // Button actions.
    virtual void openShipStatus(engine::CCObject* sender);
    void toggleFilterMenu(engine::CCObject* sender);
    void toggleSortMenu(engine::CCObject* sender);
    // The top bar's dropdowns; null without a top bar.
    KWGDropdownWidget* getFilterMenu() const { return m_filterMenu; }
    KWGDropdownWidget* getSortMenu() const { return m_sortMenu; }

    // The list: every row is one cell size; a press hands the keys to it.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    void tableCellPressed(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell,
                          const engine::CCPoint& point) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    // Engine hooks: keys on while shown; Escape answers an open dialog
    // first, then closes an open dropdown, else goes back; the paging keys
    // scroll the list or the pane.
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVStarportListScreen() = default;

    // The layer's own init, then the screen takes the region map's state,
    // the hover layer (at hoverZ, tagged hoverTag) and the scroll
    // controller; false without a region map.
    bool initScreen(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int hoverZ,
                    int hoverTag = engine::kCCNodeTagInvalid);
    // Called when the screen is shown again, before the credit tray is
    // redrawn; nothing here.
    virtual void refreshOnReturn() {}

    // The frames. The body panel most screens use; the 800-wide list at the
    // right with the pane at its left (the pane frame's scroll hover in
    // hoverGroup); or the list filling the left half with the pane at the
    // right, in a body panel of the given size.
    engine::CCSize standardPanelSize();
    void buildListAtRight(float cellHeight, int hoverGroup);
    void buildListAtLeft(const engine::CCSize& panel);
    // The list panel titled title, with the hidden empty-list line when
    // emptyText is not null; the scroll controller's first view. Returns
    // the panel, a child of the screen.
    engine::CCNode* buildListPanel(const char* title, const char* emptyText);
    // The two dropdowns (each box as big as its choices, hung under the
    // toggle that opens it), the toggles (marked by filters) and the count
    // of rows shown.
    void buildTopBar(KVStarportFilters& filters, engine::CCNode* filterContent, engine::CCNode* sortContent);
    // The filter dropdown's content, size big: the rows of keys top to
    // bottom, each a centred row of the buttons with those keys (a key the
    // screen's buttons lack is looked up among the faction buttons the hull
    // and component lists share, 20 "Any Faction" to 29).
    engine::CCNode* filterMenuContent(const FilterButton* buttons, std::size_t count,
                                      const std::vector<std::vector<int>>& rows, const engine::CCSize& size,
                                      KVStarportFilters& filters, engine::SEL_MenuHandler onTap);
    // The sort dropdown's content, size big: two centred rows (perRow
    // buttons in the first) at heights top and top - step.
    engine::CCNode* sortMenuContent(const SortButton* buttons, std::size_t count, std::size_t perRow,
                                    const engine::CCSize& size, float top, float step, engine::SEL_MenuHandler onTap);
    // "shown/total Shown" in the top bar.
    void showShownCount(int shown, int total);
    // The sort key stored under stateType, or fallback; storing the key a
    // sort button carries (the sort dropdown closes) and returning it.
    int storedSortKey(int stateType, int fallback);
    int storeSortKey(engine::CCObject* sender, int stateType);

    // The detail pane shown in the screen's scroll view (attached the first
    // time, refitted later); the scroll controller's second view.
    void showPane(KVELinearLayer* pane);
    // The pane's purchase holder: the amount in yellow left of its centre,
    // the button right of it.
    engine::CCNode* purchaseHolder(int amount, engine::CCMenuItemSprite* button, float width);
    // The marks of an offered row: the selection frame, or the frame and the
    // price of a row the captain can or cannot afford.
    static void markOfferRow(engine::CCNode* cell, bool selected, bool dear);

    void redrawCreditTray();
    // Reloads the list, kept where it was scrolled or from its top.
    void reloadList(bool keepOffset);
    void reloadKeepingOffset() { reloadList(true); }
    void addNavigation();

    KVZoneDelegate* m_zoneDelegate = nullptr;           // not retained
    KVRegionMap* m_map = nullptr;                       // not retained
    KVXHoverLayer* m_hoverLayer = nullptr;              // child of the screen
    KVScrollController* m_scrollController = nullptr;   // retained
    engine::extension::CCTableView* m_table = nullptr;  // child of the list panel
    engine::CCLabelBMFont* m_emptyListLabel = nullptr;  // null = none
    engine::CCLayer* m_paneContent = nullptr;           // the pane's scroll content; null before
    KWGDropdownWidget* m_filterMenu = nullptr;          // null without a top bar
    KWGDropdownWidget* m_sortMenu = nullptr;
    int m_cellWidth = 600;
    int m_cellHeight = 200;
    engine::CCPoint m_tablePosition;
    engine::CCSize m_tableSize;
    engine::CCPoint m_panePosition;
    engine::CCSize m_paneSize;
};
