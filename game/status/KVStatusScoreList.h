// "SCORES AND STATS": every career counter of the save as a sentence in the
// captain's voice, under eleven category headers in a fixed order. The
// second tab of the record book; it only reads the counters.
#pragma once

#include <map>

#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/status/KVStatusRecordBook.h"

namespace engine {
class CCArray;
class CCObject;
namespace extension {
class CCTableView;
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

// Tags of a score row's nodes.
constexpr int kKVScoreRowHeaderTag = 100;
constexpr int kKVScoreRowIconTag = 124;
constexpr int kKVScoreRowTitleTag = 201;
constexpr int kKVScoreRowSentenceTag = 202;

class KVStatusScoreList : public KVStatusRecordBook,
                          public engine::extension::CCTableViewDataSource,
                          public engine::extension::CCTableViewDelegate {
public:
    // Creation: the first argument is not read; null when init fails.
    static KVStatusScoreList* create(engine::CCObject* unused, KVRegionMap* regionMap);
    virtual bool init(engine::CCObject* unused, KVRegionMap* regionMap);
    ~KVStatusScoreList() override;
    Tab ownTab() const override { return Tab::Scores; }

    // ---- The table (touches do nothing)
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) override {}

    // ---- Queries
    // The rows: KVEGenericTableItem headers (item id -1, title, icon) and
    // counters (item id = score type).
    engine::CCArray* getRows() { return m_rows; }
    int getRowCount() const { return m_rowCount; }
    // A counter's value as read (0 when the save has no row for it).
    int scoreValue(int scoreType) const;
    engine::extension::CCTableView* getTableView() { return m_tableView; }

protected:
    KVStatusScoreList() = default;
    engine::extension::CCScrollView* pagedView() override;

private:
    void buildRows();
    engine::extension::CCTableViewCell* newCell();
    void fillCell(engine::extension::CCTableViewCell* cell, unsigned int index);

    std::map<int, int> m_scores;                            // score type -> value
    engine::CCArray* m_rows = nullptr;                      // retained KVEGenericTableItem rows
    int m_rowCount = 0;                                     // 71 once built
    int m_rowWidth = 0;                                     // content width - 60
    int m_rowHeight = 80;                                   // fixed
    engine::extension::CCTableView* m_tableView = nullptr;  // child
};
