// "Missions": the captain's missions (accepted, and offers still to be
// accepted at their contact) and open story objectives, as a list laid over
// the map, the galactic map, the ship status, orbit, zone hub and card
// screens. Rows filter (all, local, active, pending, story) and sort (type,
// name, deadline, distance), remembered in the save; the Take Action list
// plots a course to a row's target or abandons a mission (dismisses an
// objective) after a warning. The selected row's steps show in the pane
// (KVStatusMissionStepList, KVStatusQuestStepList).
#pragma once

#include "ui/lists/KVLayerHalfTable.h"

class KVEGenericTableItem;
class KVMapOverlayDelegate;
class KVRegionMap;
class KVStatusMissionStepList;
class KVStatusQuestStepList;

// The dialog that confirms an abandon or a dismissal.
constexpr int kKVMissionAbandonDialog = 1;

class KVStatusMissionList : public KVLayerHalfTable {
public:
    // Row kinds, filter keys and sort keys.
    enum RowKind { kRowMission = 0, kRowQuest = 1 };
    enum FilterKey { kFilterAll = 1, kFilterLocal = 2, kFilterActive = 3, kFilterPending = 4, kFilterStory = 5 };
    enum SortKey { kSortType = 1, kSortName = 2, kSortDeadline = 4, kSortDistance = 5 };

    // ---- Creation: a mode (1 map, 2 galactic map, 4 other screens) and the
    // host to report to; null when the list cannot be built.
    static KVStatusMissionList* create(int mode, KVRegionMap* regionMap, KVMapOverlayDelegate* overlayDelegate);
    virtual bool init(int mode, KVRegionMap* regionMap, KVMapOverlayDelegate* overlayDelegate);
    ~KVStatusMissionList() override;

    // ---- Rows
    // Reads the missions, their steps and the quest log again.
    void loadRows(bool keepOffset);
    void reloadRows(bool keepOffset, bool autoSelect) override;
    // The row at an index of the shown rows; null outside them.
    KVEGenericTableItem* rowAt(int index);
    engine::CCArray* getRowSource() { return m_rowSource; }
    // The distance column's text of a row.
    static std::string distanceText(const KVEGenericTableItem& row);
    // The title as the cell shows it (cut after 28 characters).
    static std::string shownTitle(const std::string& title);

    // ---- The pane and the commands of the list base
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    KVELinearLayer* buildDetailPane(int row) override;
    void onRowAction(int row) override;     // 1: plot a course to the row's target
    void onRowPinnedTap(int row) override;  // 5: show the row on the map below
    void onRowCommand3(int row) override;   // 3: abandon or dismiss, after a warning
    void onDialogResult(int dialogId, int result) override;
    void keyReleased(int keyCode) override;
    KVStatusMissionStepList* getStepList() { return m_stepList; }
    KVStatusQuestStepList* getQuestStepList() { return m_questStepList; }

    // ---- Abandoning: the warning's title and text of a row, and the deed.
    struct Warning {
        bool canAbandon;  // false: a refusal with only a cancel button
        std::string title;
        std::string message;
    };
    Warning abandonWarning(const KVEGenericTableItem& row);
    void abandonRow(KVEGenericTableItem* row);

protected:
    KVStatusMissionList();

private:
    void addMissionRows(engine::CCArray* missions, engine::CCArray* steps);
    void addQuestRows();
    int tileDistanceToWorld(int regionId, int worldId);
    void dropPaneLists();
    void setRowSource(engine::CCArray* rows);

    KVStatusMissionStepList* m_stepList = nullptr;     // child; null = none
    KVStatusQuestStepList* m_questStepList = nullptr;  // child; null = none
    engine::CCArray* m_rowSource = nullptr;            // retained; every row of the last load
};
