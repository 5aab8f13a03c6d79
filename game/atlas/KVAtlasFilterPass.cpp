/*
 * Narrows the atlas rows in place by the chosen filter keys, then by the search text, and finally
 * sorts what is left. Keys fall into four groups: every service key must hold, while range, star
 * and faction keys each need one match within their group, and the groups are combined with AND.
 * Testing a range key also has side effects, since it can name the row's quadrant and record that
 * a jump filter is active. That record lives in the pass object, so one object serves one
 * narrowing and is read after its rows are tested.
 */
#include "game/atlas/KVAtlasFilterPass.h"

#include <utility>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "game/atlas/KVAtlasRowOrder.h"
#include "game/atlas/KVAtlasSearch.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"

namespace {

// The service and visit keys: every one of them must pass.
bool isServiceKey(int key) {
    // Must list the same keys as serviceTest: a key added only here would reach the default there
    // and pass every row.
    switch (key) {
    case KVAtlasFilterRefuel:
    case KVAtlasFilterVisited:
    case KVAtlasFilterContacts:
    case KVAtlasFilterMissions:
    case KVAtlasFilterWild:
    case KVAtlasFilterNotVisited:
    case KVAtlasFilterDoctor:
    case KVAtlasFilterSpice:
    case KVAtlasFilterRepair:
    case KVAtlasFilterUpgrade:
        return true;
    default:
        return false;
    }
}

bool serviceTest(const KVEMapPlanetModelAlt& row, int key) {
    switch (key) {
    case KVAtlasFilterRefuel:
        return row.getHasRefuel();
    case KVAtlasFilterVisited:
        return row.getIsKnown();
    case KVAtlasFilterContacts:
        return row.getContactTotal() >= 1;
    case KVAtlasFilterMissions:
        return row.getMissionStepTotal() >= 1;
    case KVAtlasFilterWild:
        return row.getHasWildZone();
    case KVAtlasFilterNotVisited:
        return !row.getIsKnown();
    case KVAtlasFilterDoctor:
        return row.getHasDoctor();
    case KVAtlasFilterSpice:
        return row.getHasSpiceHall();
    case KVAtlasFilterRepair:
        return row.getHasRepair();
    case KVAtlasFilterUpgrade:
        return row.getHasUpgrade();
    default:
        return true;
    }
}

// Relies on the jump keys being consecutive in KVAtlasFilter, as the star and faction tests below
// do for theirs.
bool isRangeKey(int key) {
    return key == KVAtlasFilterLocalQuadrant || (key >= KVAtlasFilterOneJump && key <= KVAtlasFilterFourJumps);
}

bool isStarKey(int key) {
    return key >= KVAtlasFilterGoldStar && key <= KVAtlasFilterNoStar;
}

bool isFactionKey(int key) {
    return key >= KVAtlasFilterFirstFaction && key <= KVAtlasFilterLastFaction;
}

}  // namespace

KVAtlasFilterPass::KVAtlasFilterPass(engine::CCArray* zones, int atlasQuadrantId, QuadrantNamer namer)
    : m_zones(zones), m_atlasQuadrantId(atlasQuadrantId), m_namer(std::move(namer)) {}

// Takes the values, not the dictionary's keys; objects that are not CCInteger are skipped, and a
// null dictionary means no filters.
std::vector<int> KVAtlasFilterPass::keysInOrder(engine::CCDictionary* filters) {
    std::vector<int> keys;
    if (filters == nullptr) {
        return keys;
    }
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(filters, element) {
        if (auto* key = dynamic_cast<engine::CCInteger*>(element->getObject())) {
            keys.push_back(key->getValue());
        }
    }
    return keys;
}

bool KVAtlasFilterPass::inRange(KVEMapPlanetModelAlt& row, int key) {
    const bool local = row.getMapQuadId() == m_atlasQuadrantId;
    bool kept = local;
    if (key != KVAtlasFilterLocalQuadrant) {
        // Set even if this row is then dropped; the local quadrant key alone leaves it unset.
        m_jumpFilterActive = true;
        // Jump counts count both ends: 1 Jump keeps routes of 2 quadrants.
        kept = local || row.getJumpcount() <= key - 44;
    }
    // Only an empty name is filled, so with several range keys the first one that keeps the row
    // decides the name.
    if (kept && m_namer && row.getQuadName().empty()) {
        row.setQuadName(m_namer(key, row));
    }
    return kept;
}

bool KVAtlasFilterPass::anyOfFirstTwoZones(const KVEMapPlanetModelAlt& row,
                                           const std::function<bool(int zoneIndex)>& test) const {
    // A row with first index 10 and 3 zones is tested at 10 and 11 only; a third zone never makes
    // it match, as the cell shows just two.
    const int count = row.getZoneCount() < 2 ? row.getZoneCount() : 2;
    for (int i = 0; i < count; ++i) {
        const int index = row.getFirstZoneIndex() + i;
        if (m_zones != nullptr && index >= 0 && index < static_cast<int>(m_zones->count()) && test(index)) {
            return true;
        }
    }
    return false;
}

bool KVAtlasFilterPass::matchesStar(const KVEMapPlanetModelAlt& row, int key) const {
    // Maps a key to a bookmark type: 10 gives 1 and 13 gives 4, while the no-star key looks for
    // type 0.
    const int colour = key == KVAtlasFilterNoStar ? 0 : key - 9;
    return anyOfFirstTwoZones(row, [this, colour](int index) {
        return static_cast<KVEMapZoneModel*>(m_zones->objectAtIndex(static_cast<unsigned int>(index)))
                   ->getBookmarkTypeId() == colour;
    });
}

bool KVAtlasFilterPass::matchesFaction(const KVEMapPlanetModelAlt& row, int key) const {
    const int faction = key - KVAtlasFilterFirstFaction;
    return anyOfFirstTwoZones(row, [this, faction](int index) {
        return static_cast<KVEMapZoneModel*>(m_zones->objectAtIndex(static_cast<unsigned int>(index)))
                   ->getFactionId() == faction;
    });
}

// With refuel, gold and red set, a row needs refuel and either star. Visited and not visited
// together keep nothing. Keys of no group are ignored, so an empty list keeps every row.
bool KVAtlasFilterPass::passes(KVEMapPlanetModelAlt& row, const std::vector<int>& keys) {
    bool rangeSet = false;
    bool rangeKept = false;
    bool starSet = false;
    bool starMatched = false;
    bool factionSet = false;
    bool factionMatched = false;
    for (int key : keys) {
        if (isServiceKey(key)) {
            if (!serviceTest(row, key)) {
                return false;
            }
        } else if (isRangeKey(key)) {
            rangeSet = true;
            // inRange stands first so that it runs for each range key reached, even once the row
            // is kept; swapping the operands would skip its side effects.
            rangeKept = inRange(row, key) || rangeKept;
        } else if (isStarKey(key)) {
            starSet = true;
            starMatched = starMatched || matchesStar(row, key);
        } else if (isFactionKey(key)) {
            factionSet = true;
            factionMatched = factionMatched || matchesFaction(row, key);
        }
    }
    return (!rangeSet || rangeKept) && (!starSet || starMatched) && (!factionSet || factionMatched);
}

void KVAtlasFilterPass::apply(engine::CCArray* rows, const std::vector<int>& keys) {
    if (rows == nullptr) {
        return;
    }
    // Backwards, because the fast removal fills the gap with the last element, which has already
    // been tested.
    for (int i = static_cast<int>(rows->count()) - 1; i >= 0; --i) {
        auto* row = static_cast<KVEMapPlanetModelAlt*>(rows->objectAtIndex(static_cast<unsigned int>(i)));
        if (!passes(*row, keys)) {
            rows->fastRemoveObjectAtIndex(static_cast<unsigned int>(i));
        }
    }
}

bool KVAtlasFilterPass::narrow(engine::CCArray* rows, engine::CCArray* zones, int atlasQuadrantId, QuadrantNamer namer,
                               engine::CCDictionary* filters, const std::string& searchText, int sortMode) {
    KVAtlasFilterPass pass(zones, atlasQuadrantId, std::move(namer));
    pass.apply(rows, keysInOrder(filters));
    KVAtlasSearch::filterRows(rows, searchText);
    // Has to come after the filtering, whose fast removal disturbs the order of the rows.
    KVAtlasRowOrder::sortRows(rows, sortMode);
    return pass.isJumpFilterActive();
}
