// What a screen that shows list overlays over itself (the region map, the
// galactic map, a contact's details) offers the lists it hosts: it learns
// when the overlay closes or changed something, can flash a tile for the
// list, and takes a selected id (the galactic map shows that quadrant).
// The list screens keep a plain pointer to it; the host implements it.
#pragma once

#include "engine/CCGeometry.h"

class KVMapOverlayDelegate {
public:
    virtual ~KVMapOverlayDelegate() = default;

    // The overlay removed itself; the host shows its own controls again.
    virtual void overlayClosed() = 0;
    // The overlay changed game state the host shows.
    virtual void overlayChanged() = 0;
    // Flash a tile of the host's map; nothing by default.
    virtual void highlightTile(const engine::CCPoint& tile, bool flag);
    // A selection by id (a quadrant for the galactic map); nothing by default.
    virtual void overlayHook(int id);
};
