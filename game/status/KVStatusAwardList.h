// "AWARDS AND UNLOCKS": the captain's awards as cards in a grid, the third
// tab of the record book. A card names the award, says what it asks (or
// what was achieved, and when) and, for an award that grants one, shows the
// earned unlock that goes with it: its name, condition and reward, whether
// it is earned already (unlocks last across careers) and whether this
// career can still earn it. A filter shows all 79 awards or the achieved.
#pragma once

#include "game/status/KVStatusRecordBook.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"

namespace engine {
class CCArray;
class CCMenuItemSprite;
class CCObject;
}  // namespace engine

class KVEGridView;
class KVECharacterAwardModel;
class KWGDropdownWidget;

// Filters of the list.
constexpr int kKVAwardFilterAll = 1;
constexpr int kKVAwardFilterAchieved = 3;
// Tags of a card's nodes.
constexpr int kKVAwardCardPictureTag = 124;
constexpr int kKVAwardCardAchievedTag = 125;
constexpr int kKVAwardCardCrownTag = 128;
constexpr int kKVAwardCardUnlockPictureTag = 129;
constexpr int kKVAwardCardNameTag = 201;
constexpr int kKVAwardCardDateTag = 202;
constexpr int kKVAwardCardTextTag = 203;
constexpr int kKVAwardCardStateTag = 204;
constexpr int kKVAwardCardUnlockNameTag = 301;
constexpr int kKVAwardCardConditionTag = 302;
constexpr int kKVAwardCardRewardTag = 400;
constexpr int kKVAwardCardStateMarkTag = 500;

class KVStatusAwardList : public KVStatusRecordBook, public KVEGridViewDataSource, public KVEGridViewDelegate {
public:
    // Creation: the first argument is not read; null when init fails.
    static KVStatusAwardList* create(engine::CCObject* unused, KVRegionMap* regionMap);
    virtual bool init(engine::CCObject* unused, KVRegionMap* regionMap);
    ~KVStatusAwardList() override;
    Tab ownTab() const override { return Tab::Awards; }

    // ---- The grid (touching a card does nothing)
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    void itemTouched(KVEGridView*, engine::extension::CCTableViewCell*, int) override {}
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    // ---- The filter
    void onFilterButton(engine::CCObject* sender);
    // sender's boxed integer is the filter; other senders only hide the
    // dropdown.
    void onFilterChosen(engine::CCObject* sender);
    // Reads the awards of the filter, their unlocks' states, and reloads.
    void reloadAwards();
    // The Ship Status button: a new ship status screen over the book.
    void onShipStatus(engine::CCObject* sender);

    // ---- Queries
    int getFilter() const { return m_filter; }
    engine::CCArray* getAwards() { return m_awards; }
    int getAwardCount() const { return m_awardCount; }
    KVEGridView* getGridView() { return m_gridView; }
    KWGDropdownWidget* getDropdown() { return m_dropdown; }
    engine::CCMenuItemSprite* getFilterButton() { return m_filterButton; }

protected:
    KVStatusAwardList() = default;
    engine::extension::CCScrollView* pagedView() override;

private:
    void addFilterControls();
    engine::CCNode* newCard();
    void fillCard(engine::CCNode* card, KVECharacterAwardModel* award);
    void fillUnlock(engine::CCNode* card, KVECharacterAwardModel* award);
    // Puts a label just under another (titles and texts may wrap).
    void placeUnder(engine::CCNode* card, int aboveTag, int belowTag);

    int m_filter = kKVAwardFilterAll;                    // 1 all, 3 achieved
    engine::CCArray* m_awards = nullptr;                 // retained KVECharacterAwardModel rows
    int m_awardCount = 0;                                // cards in the grid
    KVEGridView* m_gridView = nullptr;                   // child
    KWGDropdownWidget* m_dropdown = nullptr;             // child; hidden until the filter button
    engine::CCMenuItemSprite* m_filterButton = nullptr;  // its normal image holds the "filter on" mark
};
