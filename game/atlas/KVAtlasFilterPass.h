// The star atlas's filter pass: the rows (KVEMapPlanetModelAlt) that the
// filter keys (KVAtlasFilter, in the order they were chosen) let through.
// Service and visit keys must all pass; the range keys (Local Quadrant, 1 to
// 4 Jumps), the bookmark stars and the zone factions are three groups in
// which one match is enough. Stars and factions look at a system's first two
// zones only. Shared by the star atlas and its new-game preview.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine
class KVEMapPlanetModelAlt;

class KVAtlasFilterPass {
public:
    // Names the quadrant of a row the range key kept (may be empty: then
    // quadrant names are never filled).
    using QuadrantNamer = std::function<std::string(int key, const KVEMapPlanetModelAlt& row)>;

    KVAtlasFilterPass(engine::CCArray* zones, int atlasQuadrantId, QuadrantNamer namer);

    // The keys of a list's filter dictionary, in the order they were added.
    static std::vector<int> keysInOrder(engine::CCDictionary* filters);

    // Whether one row passes.
    bool passes(KVEMapPlanetModelAlt& row, const std::vector<int>& keys);
    // Removes the rows that fail, walking from the last row and moving the
    // last row into a gap.
    void apply(engine::CCArray* rows, const std::vector<int>& keys);
    // A jump-range key was tested since the pass was made.
    bool isJumpFilterActive() const { return m_jumpFilterActive; }

    // A list's reload: the filters of the dictionary, then the search text,
    // then the sort mode (KVAtlasSort); answers whether a jump-range key was
    // tested.
    static bool narrow(engine::CCArray* rows, engine::CCArray* zones, int atlasQuadrantId, QuadrantNamer namer,
                       engine::CCDictionary* filters, const std::string& searchText, int sortMode);

private:
    bool inRange(KVEMapPlanetModelAlt& row, int key);
    bool anyOfFirstTwoZones(const KVEMapPlanetModelAlt& row, const std::function<bool(int zoneIndex)>& test) const;
    bool matchesStar(const KVEMapPlanetModelAlt& row, int key) const;
    bool matchesFaction(const KVEMapPlanetModelAlt& row, int key) const;

    engine::CCArray* m_zones;  // not retained; the list's zones
    int m_atlasQuadrantId;
    QuadrantNamer m_namer;  // empty = never fill quadrant names
    bool m_jumpFilterActive = false;
};
