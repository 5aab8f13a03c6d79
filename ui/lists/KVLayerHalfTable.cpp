/*
 * Adds row actions, map reports and a substring search to the shared half-table. Pane commands 1
 * and 4 are handled here and the rest go to the base class. The map reports depend on the mode and
 * the overlay delegate. A search first builds a skip table from the pattern and then passes both
 * to findSubstring.
 */
#include "ui/lists/KVLayerHalfTable.h"

#include <cstring>

#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVScrollController.h"
#include "ui/lists/KVMapOverlayDelegate.h"

KVLayerHalfTable::KVLayerHalfTable() {
    setMaxTextLength(32);
    setSearchPrompt("Enter a search string to further filter the list.");
}

KVLayerHalfTable::~KVLayerHalfTable() = default;

// Pane commands ---------------------------------------------------------------

void KVLayerHalfTable::runPaneCommand(int command) {
    switch (command) {
    case 1:
        onRowAction(getSelectedRow());
        break;
    case 4:
        actAndNavigate(getSelectedRow());
        break;
    default:
        KVLayerHalfTableBase::runPaneCommand(command);
        break;
    }
}

void KVLayerHalfTable::actAndNavigate(int row) {
    // The row action runs first, so whatever it sets is in place when the map starts navigating.
    // Mode 1 then closes the overlay; other modes unwind the scene stack to its root.
    onRowAction(row);
    if (KVRegionMapBase* map = getRegionMap()) {
        map->navigateToWaypoint(true);
    }
    if (getMode() == 1) {
        close();
    } else {
        engine::CCDirector::sharedDirector()->popToRootScene();
    }
}

void KVLayerHalfTable::showMissingPane() {
    if (engine::extension::CCScrollView* own = getOwnPaneScrollView()) {
        focusDetailPane(own);
    }
}

void KVLayerHalfTable::dropOwnPane() {
    if (m_ownPaneNode == nullptr) {
        KVLayerHalfTableBase::dropOwnPane();
        return;
    }
    // The scroll view pointer is cleared together with the node, and the controller lets go of it
    // too, so neither is left pointing at a removed view.
    m_ownPaneNode->removeFromParent();
    m_ownPaneNode = nullptr;
    getScrollController()->setSecondaryView(nullptr);
    setOwnPaneScrollView(nullptr);
}

// Map reports -----------------------------------------------------------------

void KVLayerHalfTable::sendRouteToMap(const engine::CCPoint& tile, bool flag) {
    // A tile is reported while the list is pinned; sendSelectionToMap below does not need the pin.
    if (getMode() < 3 && isPinned() && getOverlayDelegate() != nullptr) {
        getOverlayDelegate()->highlightTile(tile, flag);
    }
}

void KVLayerHalfTable::sendSelectionToMap(int id) {
    if (getMode() < 3 && getOverlayDelegate() != nullptr) {
        getOverlayDelegate()->overlayHook(id);
    }
}

// Substring search ------------------------------------------------------------

KVLayerHalfTable::SkipTable KVLayerHalfTable::makeSkipTable(const std::string& pattern) {
    const int length = static_cast<int>(pattern.size());
    SkipTable table;
    table.fill(length);
    // The last byte is left out, so a shift is never 0 and the search moves on. For "abcab" the
    // shifts are a 1, b 3, c 2 and 5 for any other byte.
    for (int i = 0; i < length - 1; ++i) {
        table[static_cast<unsigned char>(pattern[i])] = length - 1 - i;
    }
    return table;
}

int KVLayerHalfTable::findSubstring(const char* text, int textLength, const SkipTable& table, const char* pattern,
                                    int patternLength) {
    if (patternLength > textLength) {
        return textLength;
    }
    if (patternLength <= 0) {
        return 0;
    }
    if (patternLength == 1) {
        const void* found = std::memchr(text, pattern[0], static_cast<size_t>(textLength));
        return found != nullptr ? static_cast<int>(static_cast<const char*>(found) - text) : textLength;
    }
    const int last = patternLength - 1;
    // Looking for "abcab" in "xabcab": at start 0 the tail is 'a', which shifts by 1; at start 1
    // the tail 'b' fits, the other four bytes match, and 1 is returned.
    for (int start = 0; start <= textLength - patternLength;) {
        const unsigned char tail = static_cast<unsigned char>(text[start + last]);
        if (tail == static_cast<unsigned char>(pattern[last]) &&
            std::memcmp(text + start, pattern, static_cast<size_t>(last)) == 0) {
            return start;
        }
        start += table[tail];
    }
    return textLength;
}
