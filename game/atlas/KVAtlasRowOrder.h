// The orders of the star atlas's rows (KVAtlasSort) and of the goods in its
// system pane. Every comparator is a strict order: two names that agree over
// the shorter length put the shorter first, so a name is never "equal" to a
// longer one it begins, and the sort keeps rows that tie in the order the
// filters left them. Shared by the star atlas and its new-game preview.
#pragma once

#include <string>

namespace engine {
class CCArray;
}
class KVEMapPlanetModelAlt;
class KVEResourcesByResourceModel;

class KVAtlasRowOrder {
public:
    // Whether a goes before b.
    static bool compareByType(const KVEMapPlanetModelAlt* a, const KVEMapPlanetModelAlt* b);
    static bool compareByName(const KVEMapPlanetModelAlt* a, const KVEMapPlanetModelAlt* b);
    // Known distances (not -1) first, nearest first; then by route length,
    // the unreachable (-1) last.
    static bool compareByDistance(const KVEMapPlanetModelAlt* a, const KVEMapPlanetModelAlt* b);
    static bool compareByRep(const KVEMapPlanetModelAlt* a, const KVEMapPlanetModelAlt* b);
    static bool compareByFaction(const KVEMapPlanetModelAlt* a, const KVEMapPlanetModelAlt* b);
    // Byte order, the shorter of two names that agree first.
    static bool compareNames(const std::string& a, const std::string& b);
    static bool compareResourceNames(const KVEResourcesByResourceModel* a, const KVEResourcesByResourceModel* b);

    // Sorts rows (KVEMapPlanetModelAlt) by a KVAtlasSort mode; any other
    // mode leaves them as they are.
    static void sortRows(engine::CCArray* rows, int mode);
    // Sorts goods (KVEResourcesByResourceModel) by their names.
    static void sortGoodsByName(engine::CCArray* goods);
};
