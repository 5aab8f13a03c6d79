/*
 * Sorts the atlas's rows and the pane's goods in place. A mode selects a comparator, and one
 * shared routine sorts a list of pointers stably, then swaps the array's entries into that order.
 * Equal rows keep their earlier order, so the result also depends on the order the array came in.
 */
#include "game/atlas/KVAtlasRowOrder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/CCArray.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVGameTypes.h"
#include "rules/GameLabels.h"

namespace {

// The route length of a row as a sort key: no route sorts after every route.
long long atlasRouteKey(const KVEMapPlanetModelAlt* row) {
    // The key is 64 bits wide so that the value for no route, 2 to the power of 40, exceeds the
    // largest int.
    const int length = row->getJumpDistance();
    return length < 0 ? (1LL << 40) : length;
}

// The array must hold only Row objects, each once, because places are looked up by object. Null
// and arrays of fewer than two entries are left alone.
template <class Row, class Less>
void sortArrayStably(engine::CCArray* array, Less less) {
    if (array == nullptr || array->count() < 2) {
        return;
    }
    std::vector<Row*> items;
    items.reserve(array->count());
    for (unsigned int i = 0; i < array->count(); ++i) {
        items.push_back(static_cast<Row*>(array->objectAtIndex(i)));
    }
    std::stable_sort(items.begin(), items.end(), less);
    // The array keeps its references: exchange places rather than re-add.
    for (unsigned int i = 0; i < items.size(); ++i) {
        // Places before i are final, so the object is found at i or later. For C, A, B sorted to
        // A, B, C: A swaps with C, giving A, C, B, then B swaps with C.
        const unsigned int at = array->indexOfObject(items[i]);
        if (at != i) {
            array->exchangeObjectAtIndex(i, at);
        }
    }
}

}  // namespace

// Compares unsigned bytes, so capitals sort before small letters: "Zeta" precedes "alpha". "Sol"
// precedes "Solar" because the first three bytes agree and 3 is less than 5.
bool KVAtlasRowOrder::compareNames(const std::string& a, const std::string& b) {
    const size_t shorter = std::min(a.size(), b.size());
    const int bytes = shorter > 0 ? std::memcmp(a.data(), b.data(), shorter) : 0;
    if (bytes != 0) {
        return bytes < 0;
    }
    return a.size() < b.size();
}

// Higher type numbers come first; reputation and faction below run downwards too.
bool KVAtlasRowOrder::compareByType(const KVEMapPlanetModelAlt* a, const KVEMapPlanetModelAlt* b) {
    return a->getType() > b->getType();
}

bool KVAtlasRowOrder::compareByName(const KVEMapPlanetModelAlt* a, const KVEMapPlanetModelAlt* b) {
    return compareNames(a->getListText(), b->getListText());
}

bool KVAtlasRowOrder::compareByDistance(const KVEMapPlanetModelAlt* a, const KVEMapPlanetModelAlt* b) {
    const bool knownA = a->getDistance() != -1;
    const bool knownB = b->getDistance() != -1;
    // Exactly one distance is known, so that row wins whatever the route lengths are. Routes count
    // only when both distances are unknown.
    if (knownA != knownB) {
        return knownA;
    }
    if (knownA) {
        return a->getDistance() < b->getDistance();
    }
    return atlasRouteKey(a) < atlasRouteKey(b);
}

bool KVAtlasRowOrder::compareByRep(const KVEMapPlanetModelAlt* a, const KVEMapPlanetModelAlt* b) {
    return a->getFactionRep() > b->getFactionRep();
}

bool KVAtlasRowOrder::compareByFaction(const KVEMapPlanetModelAlt* a, const KVEMapPlanetModelAlt* b) {
    return a->getFactionId() > b->getFactionId();
}

bool KVAtlasRowOrder::compareResourceNames(const KVEResourcesByResourceModel* a, const KVEResourcesByResourceModel* b) {
    return compareNames(resourceName(a->getId()), resourceName(b->getId()));
}

void KVAtlasRowOrder::sortRows(engine::CCArray* rows, int mode) {
    using Less = bool (*)(const KVEMapPlanetModelAlt*, const KVEMapPlanetModelAlt*);
    Less less = nullptr;
    switch (mode) {
    case KVAtlasSortType:
        less = compareByType;
        break;
    case KVAtlasSortName:
        less = compareByName;
        break;
    case KVAtlasSortDistance:
        less = compareByDistance;
        break;
    case KVAtlasSortRep:
        less = compareByRep;
        break;
    case KVAtlasSortFaction:
        less = compareByFaction;
        break;
    default:
        return;
    }
    sortArrayStably<KVEMapPlanetModelAlt>(rows, less);
}

// KVAtlasPane::addGoods keeps the array's order, so this sets the order of the icons.
void KVAtlasRowOrder::sortGoodsByName(engine::CCArray* goods) {
    sortArrayStably<KVEResourcesByResourceModel>(goods, compareResourceNames);
}
