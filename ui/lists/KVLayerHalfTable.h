// The base of the running game's filtered list screens: the star atlas list,
// the contact, rumor, mission and faction-rank lists, the lore library, a
// contact's mission offers and the crew pickers for crew combat and small
// craft. Shown as a full screen or as an overlay of the region map (then it
// reports to the map through KVMapOverlayDelegate and can be pinned beside
// it). On top of the shared half-table (which has the search box) it offers
// the substring search, the map reports, a node of the subclass's own that
// pinning removes, and the row action commands (1, and 4: act, start
// navigating and go back to the map).
#pragma once

#include <array>
#include <string>

#include "ui/lists/KVLayerHalfTableBase.h"

class KVLayerHalfTable : public KVLayerHalfTableBase {
public:
    // A skip table for findSubstring: one entry per byte value.
    using SkipTable = std::array<int, 256>;

    ~KVLayerHalfTable() override;

    // Pane commands 1 to 6 (see runPaneCommand of the shared base for 2, 3,
    // 5 and 6); any other value does nothing.
    void runPaneCommand(int command) override;

    // A node the subclass built beside the pane; pinning removes it
    // (owned by the node tree; null = none).
    virtual engine::CCNode* getOwnPaneNode() { return m_ownPaneNode; }
    virtual void setOwnPaneNode(engine::CCNode* node) { m_ownPaneNode = node; }

    // Reports to the overlay host in modes 1 and 2: a tile to flash while
    // pinned, and a selected id.
    void sendRouteToMap(const engine::CCPoint& tile, bool flag);
    void sendSelectionToMap(int id);

    // Substring search over bytes (Boyer-Moore-Horspool): the offset of the
    // first match of pattern in text, or textLength when there is none; an
    // empty pattern matches at 0.
    static SkipTable makeSkipTable(const std::string& pattern);
    static int findSubstring(const char* text, int textLength, const SkipTable& table, const char* pattern,
                             int patternLength);

protected:
    KVLayerHalfTable();

    // A null pane shows the subclass's own pane scroll view, when there is one.
    void showMissingPane() override;
    // Pinning removes the own node first, else the own pane scroll view.
    void dropOwnPane() override;

private:
    // Command 4: the row action, then navigating, then back to the map.
    void actAndNavigate(int row);

    engine::CCNode* m_ownPaneNode = nullptr;  // owned by the node tree; null = none
};
