// The row cell of the star atlas and of its new-game preview: the system's
// title and distance, and two halves for its first two zones (banner,
// bookmark star, name, faction and type, and the service, exploration,
// stash, contact and mission marks). A recycled cell is refilled through the
// tags of its children. The preview shows neither distances, the visited
// eye nor bookmark stars.
#pragma once

#include <functional>

#include "engine/CCMenuItem.h"

namespace engine {
class CCArray;
namespace extension {
class CCTableViewCell;
}
}  // namespace engine
class KVECharacterRankModel;
class KVEMapPlanetModelAlt;
class KVEMapZoneModel;
class KVLayerHalfTableBase;

class KVAtlasCell {
public:
    struct Options {
        bool full = true;               // the star atlas's cell; false: the preview's
        bool jumpFilterActive = false;  // titles carry the quadrant name
        int selectedRow = -1;
        // The captain's rank with a faction; empty: a rank of reputation 0.
        std::function<KVECharacterRankModel*(int factionId)> rank;
        engine::CCObject* starTarget = nullptr;  // the bookmark stars' handler
        engine::SEL_MenuHandler starSelector = nullptr;
    };

    static void build(engine::extension::CCTableViewCell* cell, KVLayerHalfTableBase& list, const Options& options);
    static void fill(engine::extension::CCTableViewCell* cell, KVLayerHalfTableBase& list, KVEMapPlanetModelAlt* row,
                     int index, engine::CCArray* zones, const Options& options);

private:
    static void fillZoneHalf(engine::extension::CCTableViewCell* cell, KVLayerHalfTableBase& list,
                             KVEMapZoneModel* zone, int zoneIndex, int half, const Options& options);
};
