// The drop-down contents of the star atlas and of its new-game preview: the
// Take Action menu (Plot Course and Plot and Navigate Now, or nothing), the
// filter buttons (KVAtlasFilter) in their eight lines of two columns with
// their hovers, and the five sort buttons (KVAtlasSort). The buttons run the
// list base's action, filter and sort handlers. Also the quadrant's
// rare-trade-good marker beside the title.
#pragma once

namespace engine {
class CCMenu;
class CCNode;
}  // namespace engine
class KVLayerHalfTableBase;

class KVAtlasDropdowns {
public:
    // The Search button's help and the text of an empty list.
    static const char* const kSearchHelp;
    static const char* const kEmptyText;

    static engine::CCNode* actionNode(KVLayerHalfTableBase& list, bool withActions);
    static engine::CCNode* filterNode(KVLayerHalfTableBase& list);
    static engine::CCNode* sortNode(KVLayerHalfTableBase& list);
    // The rare-trade-good marker of the quadrant's good, hidden, placed 24
    // points right of the list's present title; the caller adds it to the
    // panel.
    static engine::CCMenu* rareGoodMarker(KVLayerHalfTableBase& list, int resourceId);
};
