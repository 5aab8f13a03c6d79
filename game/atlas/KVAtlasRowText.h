// The lower-case text that the star atlas's search matches a system row
// against: the system's name, type, faction and the atlas quadrant's name,
// a known system rumor, then per zone its name, faction, type, known rumor,
// services and stash, and for visited systems its trade law and the goods
// it sells and buys; lastly whether contacts or missions wait there. Also
// the farming zones' value changes by planet type, which the row text and
// the system pane apply slightly differently. Shared by the star atlas and
// its new-game preview.
#pragma once

#include <functional>
#include <string>

namespace engine {
class CCArray;
}
class KVEMapPlanetModelAlt;
class KVERumorPlanetModelBase;
class KVERumorQuadrantModelBase;

class KVAtlasRowText {
public:
    // Where the text's outside parts come from.
    struct Sources {
        std::string quadrantName;                                  // the atlas quadrant's
        const KVERumorQuadrantModelBase* quadrantRumor = nullptr;  // the current quadrant's; null = none
        std::function<engine::CCArray*(int zoneType)> goods;       // KVEResourcesByResourceModel rows
    };

    // The row's search text; the row's display name, counts, visited flag
    // and zones (its first zone index and zone count into zones, each zone
    // with its rumor and stash count) must be set. A null system rumor
    // means none.
    static std::string build(const KVEMapPlanetModelAlt& row, engine::CCArray* zones,
                             const KVERumorPlanetModelBase* systemRumor, const Sources& sources);

    // A good's value in a farming zone (zone type 2) on a planet of the
    // type: the row text's table, or the system pane's (forPane), which
    // leaves Frozen Food and Luxury Rations alone on Ice and Oceanic worlds.
    static double farmingValue(int goodId, double value, int planetType, bool forPane);

    // ASCII letters lowered byte by byte; other bytes unchanged.
    static std::string lowerCase(std::string text);
};
