// "Factions and Conflicts": the captain's standing with every faction
// (reputation, rank, trade permit, edict), each faction followed by one row
// on the conflicts it fights, as a list laid over the map, the galactic map,
// ship status, the orbit, the zone hub and the card screens. Rows sort by
// type, name, id or reputation; the selected faction's pane tells what the
// standing means: conflicts, charter badges, landing restrictions and the
// faction's known contacts with their services. The list only reads.
#pragma once

#include <string>

#include "ui/lists/KVLayerHalfTable.h"

class KVECharacterRankModel;
class KVEGameConflictModel;
class KVEGameContactModel;
class KVEGenericTableItem;

class KVStatusRankList : public KVLayerHalfTable {
public:
    // Row kinds and sort keys (any other key keeps the read order).
    enum RowKind { kRowFaction = 1, kRowConflict = 2 };
    enum SortKey { kSortType = 1, kSortName = 2, kSortId = 5, kSortRep = 6, kSortRepLow = 8 };

    // ---- Creation: a mode (1 map, 2 galactic map, 4 other screens), the
    // host's quadrant (kept only) and the running game; null on failure.
    static KVStatusRankList* create(int mode, int context, KVRegionMap* regionMap);
    virtual bool init(int mode, int context, KVRegionMap* regionMap);
    ~KVStatusRankList() override;

    // ---- Rows
    // Reads the factions and conflicts again, then rebuilds the rows.
    void loadRows(bool keepOffset);
    void reloadRows(bool keepOffset, bool autoSelect) override;
    KVEGenericTableItem* rowAt(int index);
    // Whether faction row a comes before faction row b under a sort key: a
    // strict order, equal keys falling back on the faction id.
    static bool rowBefore(int key, const KVEGenericTableItem& a, const KVEGenericTableItem& b);
    // The standing line of a conflict in a row ("... is winning by ..." or
    // the dead tie).
    static std::string standingText(const KVEGameConflictModel& conflict);
    // What the conflict row of a faction shows: its first conflict (by
    // position in the conflicts), the second (-1 none) and how many more.
    struct ConflictSummary {
        int first;
        int second;
        int extra;
    };
    ConflictSummary conflictSummary(int firstIndex, int factionId);

    // ---- The pane and the commands of the list base
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    KVELinearLayer* buildDetailPane(int row) override;
    // The reputation sentence of the pane.
    static std::string reputationSentence(int rep, int factionId);
    // The waypoint action and a pinned tap have nothing of a faction to aim at.
    void onRowAction(int) override {}
    void onRowPinnedTap(int) override {}
    void keyReleased(int keyCode) override;

    // ---- What the list keeps
    virtual bool getShowHiddenFaction() { return m_showHiddenFaction; }
    virtual void setShowHiddenFaction(bool show) { m_showHiddenFaction = show; }
    virtual engine::CCArray* getConflicts() { return m_conflicts; }
    virtual void setConflicts(engine::CCArray* conflicts);
    virtual engine::CCArray* getFactions() { return m_factions; }
    virtual void setFactions(engine::CCArray* factions);
    int getContext() const { return m_context; }

protected:
    KVStatusRankList();

private:
    KVECharacterRankModel* factionAt(int index);
    KVEGameConflictModel* conflictAt(int index);
    // Cells.
    engine::CCNode* factionContainer(engine::extension::CCTableViewCell* cell);
    engine::CCNode* conflictContainer(engine::extension::CCTableViewCell* cell);
    void fillFaction(engine::CCNode* box, const KVEGenericTableItem& row, bool selected);
    void fillConflict(engine::CCNode* box, const KVEGenericTableItem& row);
    // The pane's parts.
    engine::CCNode* paneHeader(int factionId, float width);
    engine::CCNode* conflictBlock(KVEGameConflictModel* conflict, int factionId, float width);
    void addBadges(KVELinearLayer* pane, KVECharacterRankModel* rank, float width);
    void addRestrictions(KVELinearLayer* pane, KVECharacterRankModel* rank, float width);
    // A contact's card, read and made once it scrolls into sight.
    engine::CCNode* contactCard(int contactId, float width);
    void fillContactCard(engine::CCNode* card, KVEGameContactModel* contact, float width);

    bool m_showHiddenFaction = false;        // GameState 18 present: faction 12 listed
    int m_context = -1;                      // the host's quadrant; -1 none
    engine::CCArray* m_conflicts = nullptr;  // retained; every GameConflict row
    engine::CCArray* m_factions = nullptr;   // retained; the captain's ranks, rep high to low
};
