// The starport's three ratings (economy, starport, military) side by side
// along the bottom of a starport screen that sells or fits parts, or as a
// block of their own in a screen's scrolled pane.
#pragma once

namespace engine {
class CCNode;
}  // namespace engine

class KVEMapZoneModel;
class KVLayer;

class KVStarportRatingsRow {
public:
    static void addTo(KVLayer& screen, KVEMapZoneModel& zone);
    // The three side by side in a node of their width and height.
    static engine::CCNode* block(KVLayer& screen, KVEMapZoneModel& zone);
};
