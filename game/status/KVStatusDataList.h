// "INTEL RECORDS": the intel the captain holds, one row per record with its
// faction, units, average and top price, where and when it was gathered and
// the conflict it belongs to. A selected record opens a pane that says what
// it is worth and who buys it. The screen only reads the records; contacts
// buy them elsewhere. A tab of the holds (KVStatusCargoBook).
#pragma once

#include "game/status/KVStatusTableBook.h"

namespace engine {
class CCArray;
namespace extension {
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

class KVEGameConflictModel;
class KVXHoverLayer;

// Tags of a record cell's parts.
constexpr int kKVIntelBannerTag = 124;
constexpr int kKVIntelConflictIconTag = 125;
constexpr int kKVIntelTitleTag = 201;
constexpr int kKVIntelPlaceTag = 202;
constexpr int kKVIntelCreatedTag = 204;
constexpr int kKVIntelUnitsTag = 205;
constexpr int kKVIntelAverageTag = 300;
constexpr int kKVIntelMaxTag = 301;
constexpr int kKVIntelVersusTag = 310;
constexpr int kKVIntelNoConflictTag = 400;

class KVStatusDataList : public KVStatusTableBook {
public:
    // Creation: the first argument is not read; null when init fails.
    static KVStatusDataList* create(engine::CCObject* unused, KVRegionMap* regionMap);
    virtual bool init(engine::CCObject* unused, KVRegionMap* regionMap);
    ~KVStatusDataList() override;
    Tab ownTab() const override { return Tab::Intel; }

    // ---- Queries
    int getSelectedRow() const { return m_selectedRow; }
    engine::CCArray* getRecords() { return m_records; }
    engine::CCLabelBMFont* getEmptyLabel() { return m_emptyLabel; }

    // ---- Rows
    void reloadRows();
    // Selects a record and opens its pane, or closes it when selected.
    void onRowTapped(int index) override;
    void closeDetailPane();
    void showDetailPane(int index);
    // "%s is winning by %d pts" or the tie.
    static std::string leaderText(const KVEGameConflictModel& conflict);

protected:
    KVStatusDataList() : KVStatusTableBook(100) {}
    float pagedTopOffset() override { return static_cast<float>(m_scrollOffsetY); }

private:
    engine::CCNode* conflictPanel(int index, float width);
    engine::extension::CCTableViewCell* newCell() override;
    void fillCell(engine::extension::CCTableViewCell* cell, int index) override;

    KVXHoverLayer* m_hoverLayer = nullptr;  // child at z 1000
    engine::CCLabelBMFont* m_emptyLabel = nullptr;
    engine::CCArray* m_records = nullptr;    // retained KVEGameRecordModel rows, newest first
    engine::CCArray* m_conflicts = nullptr;  // retained; one per record (id -1: none or ended)
    engine::CCArray* m_origins = nullptr;    // retained; the planet of each record
    int m_selectedRow = -1;                  // -1 = none
    int m_scrollOffsetY = 0;
    int m_priceColumnX = 0;
    int m_originColumnX = 0;
    int m_conflictColumnX = 0;
    bool m_compact = false;  // no origin column
};
