// "CAPTAIN'S LOG": every entry of the captain's log, newest turn first, each
// with the icon of its kind, its text and its game date. The first tab of
// the record book; the ship status screen opens the book here. Entries are
// written by the game's events elsewhere; this screen only shows them.
#pragma once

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

// Tags of the log's nodes.
constexpr int kKVCaptainsLogEmptyTag = 500;
constexpr int kKVCaptainsLogIconTag = 124;
constexpr int kKVCaptainsLogDateTag = 202;
constexpr int kKVCaptainsLogTextTag = 203;

class KVStatusCaptainsLog : public KVStatusRecordBook,
                            public engine::extension::CCTableViewDataSource,
                            public engine::extension::CCTableViewDelegate {
public:
    // Creation: the first argument is not read; null when init fails.
    static KVStatusCaptainsLog* create(engine::CCObject* unused, KVRegionMap* regionMap);
    virtual bool init(engine::CCObject* unused, KVRegionMap* regionMap);
    ~KVStatusCaptainsLog() override;
    Tab ownTab() const override { return Tab::Log; }

    // ---- The table (a touch on an entry does nothing)
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) override {}

    // ---- Queries
    engine::CCArray* getEntries() { return m_entries; }
    int getEntryCount() const { return m_entryCount; }
    engine::extension::CCTableView* getTableView() { return m_tableView; }
    int getRowWidth() const { return m_rowWidth; }

protected:
    KVStatusCaptainsLog() = default;
    engine::extension::CCScrollView* pagedView() override;

private:
    void fillCell(engine::extension::CCTableViewCell* cell, unsigned int index);

    engine::CCArray* m_entries = nullptr;                   // retained KVECaptainsLogModel rows
    int m_entryCount = 0;                                   // rows read
    int m_rowWidth = 0;                                     // content width - 60
    int m_rowHeight = 60;                                   // fixed
    engine::extension::CCTableView* m_tableView = nullptr;  // child
};
