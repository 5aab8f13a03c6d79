// The starport's three ratings (economy, starport, military) side by side,
// a block of their own in the scrolled pane of a starport screen that sells
// or fits parts.
#pragma once

namespace engine {
class CCNode;
}  // namespace engine

class KVEMapZoneModel;
class KVLayer;

class KVStarportRatingsRow {
public:
    // The three side by side in a node of their width and height.
    static engine::CCNode* block(KVLayer& screen, KVEMapZoneModel& zone);
};
