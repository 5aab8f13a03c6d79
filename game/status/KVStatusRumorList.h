// "Known Rumors": the era the galaxy lives in and every zone, system and
// quadrant rumor the captain has heard, as a list laid over the map, the
// galactic map, ship status, the orbit, the zone hub and the card screens.
// Rows filter to the local quadrant and sort by type, name, age or
// distance; the Take Action list and the pane's buttons plot a course to a
// rumor's place. The pane tells the rumor's story and effects, or what the
// era changes. The list only reads.
#pragma once

#include <string>

#include "ui/lists/KVLayerHalfTable.h"

class KVEGenericTableItem;

class KVStatusRumorList : public KVLayerHalfTable {
public:
    // Row kinds, filter and sort keys.
    enum RowKind { kRowZone = 1, kRowSystem = 2, kRowQuadrant = 3, kRowEra = 4 };
    enum FilterKey { kFilterAll = 1, kFilterLocal = 2 };
    enum SortKey { kSortType = 1, kSortName = 2, kSortTime = 4, kSortDistance = 5 };

    // ---- Creation: a mode (1 map, 2 galactic map, 4 other screens) and the
    // running game; null on failure.
    static KVStatusRumorList* create(int mode, KVRegionMap* regionMap);
    virtual bool init(int mode, KVRegionMap* regionMap);

    // ---- Rows
    // Reads the era and the known rumors again and rebuilds the rows.
    void reloadRows(bool keepOffset, bool autoSelect) override;
    KVEGenericTableItem* rowAt(int index);
    // Whether row a comes before row b under a sort key: a strict order,
    // equal keys falling back on the order the rows were read in.
    static bool rowBefore(int key, const KVEGenericTableItem& a, const KVEGenericTableItem& b);
    // The era row's title for an era and a game turn.
    static std::string eraTitle(int era, int turn);
    // The distance column of a row ("3 AU", "1 Jump", "" ...).
    static std::string distanceText(const KVEGenericTableItem& row);
    // The row's icon: the era's for the galaxy-wide row and the quadrant
    // rumors of an era's making, the rumor's for the others.
    static const char* rowIcon(const KVEGenericTableItem& row);

    // ---- The pane and the commands of the list base
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    KVELinearLayer* buildDetailPane(int row) override;
    void onRowAction(int row) override;     // 1: plot a course to the rumor's place
    void onRowPinnedTap(int row) override;  // 5: show the place on the map below
    void keyReleased(int keyCode) override;

protected:
    KVStatusRumorList();

private:
    void addRumorRows(engine::CCArray* rows, int kind, engine::CCArray* rumors);
    void measureDistance(KVEGenericTableItem* row, int regionId, int worldId);
    // The pane's parts.
    void addPlaceStory(KVELinearLayer* pane, const KVEGenericTableItem& row, float width);
    void addEra(KVELinearLayer* pane, int era, float width);
    void addEffects(KVELinearLayer* pane, int kind, int type, float width);
};
