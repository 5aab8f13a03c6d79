// The conscript screen over the victory screen: the beaten ship's plain
// crew in a grid ("CONSCRIPT CREW") with filters and sorts. A tap asks to
// press the member into our crew; the pressing is the conscripts' rules
// (KVConscriptOutcome) on the victory's tally, whose rows join the victory's
// results. The screen closes by itself once the last berth is filled; Back
// returns to the victory screen.
#pragma once

#include "game/outcomes/KVConscriptOutcome.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"

namespace engine {
class CCArray;
class CCMenuItemSprite;
class CCObject;
}  // namespace engine

class KVCombatResoVicDel;
class KVEGameCharacterModel;
class KVEGridView;
class KVRegionMap;
class KWGDropdownWidget;

class KVCombatResolutionVictoryEnslave : public KVLayer,
                                         public KVEGridViewDataSource,
                                         public KVEGridViewDelegate,
                                         public KVMapGameActivity {
public:
    // ---- Creation
    static KVCombatResolutionVictoryEnslave* create(KVRegionMap* regionMap, KVCombatResoVicDel* victoryDelegate);
    virtual bool init(KVRegionMap* regionMap, KVCombatResoVicDel* victoryDelegate);
    ~KVCombatResolutionVictoryEnslave() override;

    // ---- State
    engine::CCArray* getCandidates() { return candidates; }
    engine::CCArray* getShownCrew() { return shownCrew; }
    int getFilter() { return filter; }
    int getSort() { return sort; }
    int getSelectedIndex() { return selectedIndex; }
    KVEGridView* getGridView() { return gridView; }

    // ---- Filters and sorts (codes of the buttons)
    void chooseFilter(int code);
    void chooseSort(int code);
    // The filter codes the dropdown offers.
    static const int* filterCodes(int& count);
    // Rebuilds the shown crew from the candidates, filtered and sorted.
    void reloadCrew(bool keepOffset);

    // ---- Grid
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    void itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;

    // ---- Input
    void onDialogResult(int dialogId, int result) override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // Presses the shown member at index (the confirmed dialog's work);
    // false when the ship has no berth or there is no such member.
    bool pressMember(int index);

protected:
    KVCombatResolutionVictoryEnslave() = default;

private:
    // Steps of init.
    void loadCandidates();
    void buildGrid();
    void buildDropdowns();
    void addHeaderButtons();
    // The conscripts' rules over the victory's fight and tally.
    KVConscriptOutcome conscriptRules();
    bool hasBerth();
    bool passesFilter(KVEGameCharacterModel* member);
    void showEmptyNotice();
    // Moves the open question next to the card of the shown member at index.
    void placeDialogBy(int index);

    // Selectors.
    void onFilterChosen(engine::CCObject* sender);
    void onSortChosen(engine::CCObject* sender);
    void showFilterDropdown(engine::CCObject* sender);
    void showSortDropdown(engine::CCObject* sender);
    void onZoreTapped(engine::CCObject* sender);
    void openShipStatus(engine::CCObject* sender);

    KVCombatResoVicDel* victoryDelegate = nullptr;     // not retained; the victory screen below
    KVRegionMap* regionMap = nullptr;                  // not retained; the running game
    engine::CCArray* candidates = nullptr;             // retained; the enemy's plain crew still aboard
    engine::CCArray* shownCrew = nullptr;              // retained; candidates passing the filter, sorted
    int filter = 1;                                    // filter code; 1 all
    int sort = 1;                                      // sort code; 1 level
    int selectedIndex = -1;                            // shown member awaiting the dialog; -1 none
    int scrollTop = 0;                                 // grid offset after the last reload
    float titleBoxWidth = 0;                           // the panel's title box
    KVEGridView* gridView = nullptr;                   // child of the screen
    KWGDropdownWidget* filterDropdown = nullptr;       // child of the screen
    KWGDropdownWidget* sortDropdown = nullptr;         // child of the screen
    engine::CCMenuItemSprite* filterButton = nullptr;  // child of the screen; shows whether a filter is on
};
