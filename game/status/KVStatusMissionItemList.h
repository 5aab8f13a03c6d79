// "MISSION CARGO": the packages, passengers and prisoners the ship carries
// for its accepted missions, as a grid of cards naming the faction each is
// carried for (and against). Touching a card plots a course to the system
// of its mission's current step. A tab of the holds (KVStatusCargoBook).
#pragma once

#include "game/status/KVStatusCargoBook.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameMissionItemModel;
class KVEGridView;

// Tags of an item card's parts.
constexpr int kKVMissionItemIconTag = 124;
constexpr int kKVMissionItemNameTag = 201;
constexpr int kKVMissionItemDescTag = 202;
constexpr int kKVMissionItemCarrierTag = 204;

class KVStatusMissionItemList : public KVStatusCargoBook, public KVEGridViewDataSource, public KVEGridViewDelegate {
public:
    // Creation: the first argument is not read; null when init fails.
    static KVStatusMissionItemList* create(engine::CCObject* unused, KVRegionMap* regionMap);
    virtual bool init(engine::CCObject* unused, KVRegionMap* regionMap);
    ~KVStatusMissionItemList() override;
    Tab ownTab() const override { return Tab::MissionCargo; }

    // ---- Queries
    int getItemCount() const { return m_itemCount; }
    engine::CCArray* getItems() { return m_items; }
    KVEGridView* getGridView() { return m_gridView; }
    engine::CCLabelBMFont* getEmptyLabel() { return m_emptyLabel; }
    // "Carried for %s against %s", or "Carried for %s" for one faction.
    static std::string carrierText(const KVEGameMissionItemModel& item);
    // The card's icon by item type (2 passenger, 3 prisoner, else package).
    static const char* itemIcon(int itemType);

    // ---- The grid
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    // Plots a course to the item's current mission step.
    void itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

protected:
    KVStatusMissionItemList() = default;
    engine::extension::CCScrollView* pagedView() override;
    float pagedTopOffset() override { return static_cast<float>(m_savedOffset); }

private:
    KVEGridView* m_gridView = nullptr;  // child
    int m_savedOffset = 0;              // the grid's offset after its first load
    int m_itemCount = 0;
    engine::CCArray* m_items = nullptr;             // retained KVEGameMissionItemModel rows
    engine::CCLabelBMFont* m_emptyLabel = nullptr;  // child; null with items
};
