/*
 * Narrows candidate components to the rows a setting keeps and puts rows in a chosen order.
 * Filtering copies the candidates, tests each row against the setting and, in the progression
 * view, then removes repeated cards. Sorting is a separate call that turns a key into a comparison
 * and rewrites the given array in place. Removal while filtering shuffles the rows, so a sort has
 * to come after it to hold.
 */
#include "game/starport/KVStarportComponentList.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/CCArray.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVGameTypes.h"
#include "rules/GameLabels.h"

namespace {

using StarportRow = KVEShipDeckCompartmentModel;
// Answers whether a comes before b.
using StarportOrder = std::function<bool(StarportRow*, StarportRow*)>;

bool isShipWeapon(StarportRow* row) {
    return row->getComponentType() == KVCompartmentWeapon;
}

// A row without a weapon model counts as range 0, which matches no range key.
int weaponRange(StarportRow* row) {
    return row->getWeapon() != nullptr ? row->getWeapon()->getRange() : 0;
}

// Byte order over the shorter length: a name that starts the other is
// neither before nor after it.
int compareNames(const std::string& a, const std::string& b) {
    return std::strncmp(a.c_str(), b.c_str(), std::min(a.size(), b.size()));
}

// Tie-break shared by several sort keys: subtype, level, then install price, each ascending. On
// zero the sort leaves both rows in their incoming order.
int compareProgression(StarportRow* a, StarportRow* b) {
    if (a->getSubType() != b->getSubType()) return a->getSubType() < b->getSubType() ? -1 : 1;
    if (a->getComponentLevel() != b->getComponentLevel())
        return a->getComponentLevel() < b->getComponentLevel() ? -1 : 1;
    if (a->installPrice() != b->installPrice()) return a->installPrice() < b->installPrice() ? -1 : 1;
    return 0;
}

int compareCategory(StarportRow* a, StarportRow* b) {
    return compareNames(componentCategoryName(a->getSubType()), componentCategoryName(b->getSubType()));
}

// Returns an empty function for an unknown key such as 6. Each comparison is strict, so a row
// never comes before its equal.
StarportOrder orderFor(int sortKey, bool progressionView) {
    switch (sortKey) {
    case 1:
        if (progressionView) return [](StarportRow* a, StarportRow* b) { return compareCategory(a, b) < 0; };
        return [](StarportRow* a, StarportRow* b) {
            if (a->getComponentType() != b->getComponentType()) return a->getComponentType() < b->getComponentType();
            return compareProgression(a, b) < 0;
        };
    case 2:
        return [](StarportRow* a, StarportRow* b) {
            return compareNames(a->getComponentName(), b->getComponentName()) < 0;
        };
    case 3:
        if (progressionView) return [](StarportRow* a, StarportRow* b) { return compareCategory(a, b) > 0; };
        return [](StarportRow* a, StarportRow* b) {
            return compareNames(a->getComponentName(), b->getComponentName()) > 0;
        };
    case 4:
        return [](StarportRow* a, StarportRow* b) {
            if (a->installPrice() != b->installPrice()) return a->installPrice() < b->installPrice();
            return a->getInstallValue() < b->getInstallValue();
        };
    case 5:
        return [](StarportRow* a, StarportRow* b) {
            if (a->getMass() != b->getMass()) return a->getMass() > b->getMass();
            return compareProgression(a, b) < 0;
        };
    case 7:
        return [](StarportRow* a, StarportRow* b) {
            if (a->getFactionId() != b->getFactionId()) return a->getFactionId() > b->getFactionId();
            return compareProgression(a, b) < 0;
        };
    case 8:
        return [](StarportRow* a, StarportRow* b) {
            // Weapons lead, shortest range first; other rows follow, dearest first. The next test
            // can look at a alone because mixed pairs are settled here.
            if (isShipWeapon(a) != isShipWeapon(b)) return isShipWeapon(a);
            if (!isShipWeapon(a)) return a->installPrice() > b->installPrice();
            if (weaponRange(a) != weaponRange(b)) return weaponRange(a) < weaponRange(b);
            return compareProgression(a, b) < 0;
        };
    default:
        return nullptr;
    }
}

}  // namespace

bool KVStarportComponentList::isProgressionHead(int componentId) {
    static const int kHeads[] = {17, 31, 38,  69,  71,  73,  75,  81,  89,  90,  92,
                                 95, 97, 148, 209, 236, 290, 318, 467, 470, 622, 703};
    return std::find(std::begin(kHeads), std::end(kHeads), componentId) != std::end(kHeads);
}

bool KVStarportComponentList::isHiddenInProgressionView(int componentId) {
    static const int kHidden[] = {255, 442, 702};
    return std::find(std::begin(kHidden), std::end(kHidden), componentId) != std::end(kHidden);
}

// Must list the same keys as the switch in keptByCategory: a key named only here would drop each
// row that no other chosen category keeps, and one named only there would be ignored.
bool KVStarportComponentList::isCategoryKey(int key) {
    static const int kCategories[] = {2, 3, 4, 5, 6, 7, 33, 37, 38, 39};
    return std::find(std::begin(kCategories), std::end(kCategories), key) != std::end(kCategories);
}

// Categories can overlap: a type 6 row that holds an officer is kept by both key 2 and key 38.
bool KVStarportComponentList::keptByCategory(int key, StarportRow* row) {
    const int type = row->getComponentType();
    switch (key) {
    case 2:
        return type == 5 || row->getHoldsOfficer() >= 1;
    case 38:
        return type == 6;
    case 3:
        return type == KVCompartmentCargo || type == KVCompartmentOrbitalCargo;
    case 37:
        return type == 13;
    case 5:
        return type == KVCompartmentWeaponsLocker || type == 26;
    case 39:
        return type == 8 || type == 12;
    case 6:
        return type == 11 || type == 27 || type == 14;
    case 7:
        return type >= 15 && type <= 24;
    case 33:
        return row->getHoldsCraft() > 0 || type == KVCompartmentLaunchBay || type == 25;
    case 4:
        return type == KVCompartmentWeapon;
    default:
        return false;
    }
}

// Keys of one group widen the result while the groups narrow each other: range keys 8 and 9 keep
// weapons of range 1 or 2, and an added faction key must match as well.
bool KVStarportComponentList::isDropped(StarportRow* row, const Setting& setting) {
    const std::set<int>& keys = setting.keys;
    auto has = [&keys](int key) { return keys.count(key) != 0; };
    // A minimum equal to the rating passes: at an economy rating of 3, a row asking 3 stays and
    // one asking 4 goes.
    if (!has(kIgnoreMinimumsKey) &&
        (row->getMinEcon() > setting.econRating || row->getMinZore() > setting.starportRating ||
         row->getMinMil() > setting.militaryRating)) {
        return true;
    }
    // Levels 0 and 1 need no entry in the head list; the hidden list applies at any level.
    if (setting.progressionView && ((row->getComponentLevel() >= 2 && !isProgressionHead(row->getId())) ||
                                    isHiddenInProgressionView(row->getId()))) {
        return true;
    }
    bool rangeKey = false;
    bool rangeMatch = false;
    bool factionKey = false;
    bool factionMatch = has(kAnyFactionKey);
    bool categoryKey = false;
    bool categoryMatch = false;
    for (int key : keys) {
        if (key >= 8 && key <= 12) {
            rangeKey = true;
            // Keys 8 to 12 stand for ranges 1 to 5, so a weapon of range 3 matches key 10.
            rangeMatch = rangeMatch || (isShipWeapon(row) && weaponRange(row) + 7 == key);
        } else if (key >= 21 && key <= 32) {
            factionKey = true;
            // Keys 21 to 32 stand for faction ids 1 to 12, so faction 4 matches key 24.
            factionMatch = factionMatch || row->getFactionId() + 20 == key;
        } else if (isCategoryKey(key)) {
            categoryKey = true;
            categoryMatch = categoryMatch || keptByCategory(key, row);
        }
    }
    if ((has(kExactMatchKey) && row->getComponentType() != setting.compartmentType) ||
        (rangeKey && !isShipWeapon(row)) || (has(kDrillKey) && row->getSubType() != setting.drillSubType)) {
        return true;
    }
    // Without a faction key, rows of faction 0 and of the zone's faction pass, and others need the
    // any-faction key. A chosen faction key restricts every row, so even faction 0 rows then go
    // unless the any-faction key is set too.
    const bool restricted = (row->getFactionId() != 0 && row->getFactionId() != setting.zoneFaction) || factionKey;
    if (restricted && !factionMatch) return true;
    if (rangeKey && !rangeMatch) return true;
    return categoryKey && !categoryMatch;
}

engine::CCArray* KVStarportComponentList::filtered(engine::CCArray* candidates, const Setting& setting) {
    engine::CCArray* rows = engine::CCArray::create();
    if (candidates != nullptr) {
        rows->addObjectsFromArray(candidates);
    }
    // Runs from the end because fast removal moves the last entry into the gap, and that entry has
    // already been tested. Dropping B from A, B, C, D leaves A, D, C with only A still to test.
    for (int i = static_cast<int>(rows->count()) - 1; i >= 0; --i) {
        if (isDropped(static_cast<StarportRow*>(rows->objectAtIndex(i)), setting)) {
            rows->fastRemoveObjectAtIndex(static_cast<unsigned int>(i));
        }
    }
    if (setting.progressionView) {
        dropRepeatedCategoryCards(rows);
    }
    return rows;
}

// Two progression cards of one category, size and mass read alike and open
// the same progression: the first stands for both.
void KVStarportComponentList::dropRepeatedCategoryCards(engine::CCArray* rows) {
    std::set<std::tuple<int, int, int>> shown;
    for (unsigned int i = 0; i < rows->count();) {
        auto* row = static_cast<StarportRow*>(rows->objectAtIndex(i));
        // The level test comes first so that level 0 rows are neither dropped nor recorded; second
        // is false when an earlier row already took the same triple.
        if (row->getComponentLevel() >= 1 &&
            !shown.insert({row->getSubType(), row->getComponentSize(), row->getMass()}).second) {
            // The next row slides into this index, so the index must not advance.
            rows->removeObjectAtIndex(i);
        } else {
            ++i;
        }
    }
}

void KVStarportComponentList::sort(engine::CCArray* rows, int sortKey, bool progressionView) {
    const StarportOrder before = orderFor(sortKey, progressionView);
    if (!before || rows == nullptr) {
        return;
    }
    std::vector<StarportRow*> order;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        order.push_back(static_cast<StarportRow*>(rows->objectAtIndex(i)));
        // Emptying the array below gives up its hold on the rows; this reference keeps them alive
        // until they are added back.
        order.back()->retain();
    }
    // Insertion order keeps the names' loose order well defined.
    for (size_t i = 1; i < order.size(); ++i) {
        for (size_t j = i; j > 0 && before(order[j], order[j - 1]); --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
    rows->removeAllObjects();
    for (StarportRow* row : order) {
        rows->addObject(row);
        row->release();
    }
}
