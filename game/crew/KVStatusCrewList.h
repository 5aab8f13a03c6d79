// The crew manifest ("CREW MANIFEST"): every member of the player ship's
// crew as a grid of crew cards, filtered and sorted as the captain left it
// (the choice is kept in the save), with bookmark stars, auto-training of
// the talents of the members shown, and tabs to the trait list and the talent
// manifest. The map's HUD opens it; a card opens that member's detail screen.
#pragma once

#include "game/crew/KVCrewGridCell.h"
#include "game/crew/KVStatusCrewListDelegate.h"
#include "game/map/KVScreenId.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCMenu;
class CCMenuItemSprite;
}  // namespace engine

class KVEGridView;
class KVRegionMap;
class KVRegionMapHudEverywhere;
class KWGDropdownWidget;

// Tag of the "no crew in this filter" label.
constexpr int kKVCrewListEmptyLabelTag = 500;
// Dialog id of the auto-train question.
constexpr int kKVCrewListAutoTrainDialog = 10;

class KVStatusCrewList : public KVLayer,
                         public KVEGridViewDataSource,
                         public KVEGridViewDelegate,
                         public KVMapGameActivity,
                         public KVStatusCrewListDelegate {
public:
    // Creation: the first argument is not read; null when init fails.
    static KVStatusCrewList* create(engine::CCObject* unused, KVRegionMap* regionMap);
    virtual bool init(engine::CCObject* unused, KVRegionMap* regionMap);
    // The trait list sorts by level by default; the manifest by job.
    virtual int defaultSortKind() const { return 4; }
    ~KVStatusCrewList() override;

    // The list: rebuilt from the ship's crew with the filters and the sort.
    void reloadCrewList(bool keepScroll) override;
    KVEGameCharacterModel* crewMemberAfter(int crewId) override;
    KVEGameCharacterModel* crewMemberBefore(int crewId) override;

    // Grid.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    void itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;

    // Controls.
    void onFilterButton(engine::CCObject* sender);
    void onSortButton(engine::CCObject* sender);
    void onFilterItem(engine::CCObject* sender);
    virtual void onSortItem(engine::CCObject* sender);
    void onZoreTapped(engine::CCObject* sender);
    void onAutoTrain(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;
    void openCrewManifest(engine::CCObject* sender);
    void openTraitList(engine::CCObject* sender);
    void openTalentManifest(engine::CCObject* sender);
    virtual void openShipStatus(engine::CCObject* sender);
    void openCargoList(engine::CCObject* sender);

    // Entering, leaving and keys.
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // The member a card of the grid shows (its index); null past the end.
    // A card tap opens that member's detail (KVScreenId::CrewDetail, the
    // index as its id, this list as its caller).
    KVEGameCharacterModel* shownMember(int index);

    // State.
    int getFilterCode() const { return m_filterCode; }
    void setFilterCode(int code);
    int getSortKind() const { return m_sortKind; }
    void setSortKind(int kind) { m_sortKind = kind; }
    engine::CCDictionary* getFilterSet() { return m_filterSet; }
    engine::CCArray* getFilterButtons() { return m_filterButtons; }
    engine::CCArray* getShownCrew() { return m_shownCrew; }
    int getCrewCount() const { return m_crewCount; }
    KVEGridView* getCrewGrid() { return m_grid; }
    KWGDropdownWidget* getFilterDropdown() { return m_filterDropdown; }
    KWGDropdownWidget* getSortDropdown() { return m_sortDropdown; }
    KVRegionMapHudEverywhere* getHud() { return m_hud; }
    // The header's filter and sort buttons and the tabs menu.
    engine::CCMenuItemSprite* getFilterHeaderButton() { return m_filterButton; }
    engine::CCMenuItemSprite* getSortHeaderButton() { return m_sortButton; }
    engine::CCMenu* getTabs() { return m_tabs; }

protected:
    KVStatusCrewList();

    // What the trait list, built on this screen, changes.
    virtual const char* gridTitle() const { return "CREW MANIFEST"; }
    virtual engine::CCSize gridItemSize() const;
    virtual engine::CCSize rightHeaderBoxSize() const;
    virtual void addAutoTrainButton();
    virtual void addOwnTabs();
    virtual void addDropdowns();
    // Tells the crew detail screen's opener what the grid shows.
    virtual void afterRefresh();
    virtual void storeSortKind();
    KVCrewCellContext cellContext();
    void buildDropdowns(engine::CCNode* filters, const engine::CCSize& filterPanel, engine::CCNode* sorts);
    engine::CCNode* filterRow(const char* const* frames, const int* ids, int count, float x, float y, float spacing);
    engine::CCNode* sortRow(const char* const* frames, const int* kinds, int count, float y);
    void replaceHud();
    void addTabs(engine::SEL_MenuHandler crew, engine::SEL_MenuHandler traits, engine::SEL_MenuHandler talents);
    KVRegionMap* mapOf() { return m_regionMap; }
    float getScrollTop() const { return m_scrollTop; }

private:
    // Opens a crew tab in this screen's place, with this list's filter and sort.
    void openTab(KVScreenId tab);
    // The filter buttons, the filter set and the shown crew, empty.
    void makeFilterState();
    void buildGrid();
    void addNavigation();
    void readStoredSettings();
    void addHeaderButtons();
    void addFilterButton(engine::CCMenuItemSprite* item, int filterId);
    void showFilterMarks();
    void storeFilterCode();
    void showEmptyLabel();
    void runAutoTraining();
    void reloadGridKeepingOffset();

    KVRegionMap* m_regionMap = nullptr;                  // not retained; null before init
    KVRegionMapHudEverywhere* m_hud = nullptr;           // child; replaced on every refresh
    engine::CCArray* m_filterButtons = nullptr;          // retained filter items
    engine::CCDictionary* m_filterSet = nullptr;         // retained; filter id -> CCInteger
    KWGDropdownWidget* m_filterDropdown = nullptr;       // child
    KWGDropdownWidget* m_sortDropdown = nullptr;         // child
    engine::CCMenuItemSprite* m_filterButton = nullptr;  // the header's filter button
    engine::CCMenuItemSprite* m_sortButton = nullptr;    // the header's sort button
    engine::CCMenu* m_tabs = nullptr;                    // the three tabs; child
    int m_filterCode = 1;                                // 1 = no filter
    int m_sortKind = 4;                                  // by job
    KVEGridView* m_grid = nullptr;                       // child
    float m_scrollTop = 0;                               // grid offset showing the first row
    int m_crewCount = 0;                                 // members shown
    engine::CCArray* m_shownCrew = nullptr;              // retained, grid order
    float m_titleBoxWidth = 255;                         // the grid panel's title box
};
