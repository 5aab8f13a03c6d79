/*
 * Turns raw cargo rows into the sorted rows of the stash screen. listBatches filters the rows,
 * writes price and demand types into the batch objects themselves, and hands the result to
 * sortBatches. The price orders read those stored values back through price, so a batch has to be
 * priced before it is sorted. Sorting works on a temporary vector of pointers and then refills the
 * same array.
 */
#include "game/roller/KVStashList.h"

#include <algorithm>
#include <vector>

#include "engine/CCArray.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

// The demand column of ResourcesByResource that a zone type reads; false
// for zone type 9, which has none.
bool stashDemandColumn(const KVEResourcesByResourceModel* row, int zoneType, int* value) {
    switch (zoneType) {
    case 1:
        *value = row->getPopEcon();
        return true;
    case 2:
        *value = row->getFarmEcon();
        return true;
    case 3:
        *value = row->getMineEcon();
        return true;
    case 4:
        *value = row->getRefineEcon();
        return true;
    case 5:
        *value = row->getIndustEcon();
        return true;
    // Zone types 6 and 10 read one column. When it holds the lowest value, 6 is found first, and a
    // second walk that skips 6 can then answer 10 with the same value.
    case 6:
    case 10:
        *value = row->getOrbitalEcon();
        return true;
    case 7:
        *value = row->getLuxEcon();
        return true;
    case 8:
        *value = row->getSmuggEcon();
        return true;
    default:
        return false;
    }
}

// Ties of every order fall back on these, so no two batches compare equal
// unless they are the same row.
bool stashTieBefore(const KVEShipCargoModel* a, const KVEShipCargoModel* b) {
    if (a->getCargoTypeId() != b->getCargoTypeId()) return a->getCargoTypeId() < b->getCargoTypeId();
    if (a->getCargoFactionId() != b->getCargoFactionId()) return a->getCargoFactionId() < b->getCargoFactionId();
    return a->getId() < b->getId();
}

// The tie rule runs ascending whichever direction is asked for, so batches with equal names or
// prices keep the same relative order when the player flips the sort.
bool stashBatchBefore(const KVEShipCargoModel* a, const KVEShipCargoModel* b, int order) {
    switch (order) {
    case KVStashList::kSortNameUp:
    case KVStashList::kSortNameDown: {
        const std::string nameA = resourceName(a->getCargoTypeId());
        const std::string nameB = resourceName(b->getCargoTypeId());
        if (nameA != nameB) {
            return order == KVStashList::kSortNameUp ? KVStashList::nameBefore(nameA, nameB)
                                                     : KVStashList::nameBefore(nameB, nameA);
        }
        break;
    }
    case KVStashList::kSortPriceDown:
        if (KVStashList::price(a) != KVStashList::price(b)) return KVStashList::price(a) > KVStashList::price(b);
        break;
    // An order value outside the named ones also lands here and sorts by rising price.
    default:
        if (KVStashList::price(a) != KVStashList::price(b)) return KVStashList::price(a) < KVStashList::price(b);
        break;
    }
    return stashTieBefore(a, b);
}

}  // namespace

int KVStashList::price(const KVEShipCargoModel* batch) {
    return batch->getScreenValue1();
}

int KVStashList::firstDemand(const KVEShipCargoModel* batch) {
    return batch->getScreenValue2();
}

int KVStashList::secondDemand(const KVEShipCargoModel* batch) {
    return batch->getScreenValue3();
}

bool KVStashList::passesFilter(int filter, int legal, int permit) {
    // The bound is inclusive: a legal value of 5 is listed under this filter and 6 is not. Filter
    // values other than the two tested let every batch through.
    if (filter == kFilterIllegal) return legal <= 5;
    if (filter == kFilterPermit) return permit != 0;
    return true;
}

int KVStashList::highDemandType(const KVEResourcesByResourceModel* row, int skipType) {
    int best = 0;
    int lowest = 0;
    for (int zoneType = 1; zoneType <= 10; ++zoneType) {
        int value = 0;
        if (zoneType == skipType || !stashDemandColumn(row, zoneType, &value)) continue;
        // Starting from 0 with a strict comparison ignores columns at or above 0. For columns 1, 2
        // and 3 holding -2, -5 and -5 and the rest 0, the answer is 2; skipping 2 gives 3.
        if (value < lowest) {
            lowest = value;
            best = zoneType;
        }
    }
    return best;
}

engine::CCArray* KVStashList::listBatches(engine::CCArray* read, engine::CCArray* resources, int filter, int order) {
    engine::CCArray* listed = engine::CCArray::create();
    for (unsigned int i = 0; read != nullptr && i < read->count(); ++i) {
        auto* batch = static_cast<KVEShipCargoModel*>(read->objectAtIndex(i));
        const int type = batch->getCargoTypeId();
        // These rows skip the filter, the price lookup and the demand lookup, so their two demand
        // values stay as they were read.
        if (type < 0) {
            batch->setScreenValue1(-1);
            listed->addObject(batch);
            continue;
        }
        if (!passesFilter(filter, batch->getLegal(), batch->getPermit())) continue;
        batch->setScreenValue1(resourceBasePrice(type));
        const unsigned int entry = static_cast<unsigned int>(type - 1);
        // The test for type 1 or more matters because type 0 would wrap to a huge unsigned entry.
        // A type without a table row is still priced and listed, but its demand values are left
        // alone.
        if (type >= 1 && resources != nullptr && entry < resources->count()) {
            auto* row = static_cast<KVEResourcesByResourceModel*>(resources->objectAtIndex(entry));
            // The first answer is skipped in the second walk so the two shown types differ. If the
            // first is 0, nothing is skipped and the second is 0 as well.
            const int first = highDemandType(row, 0);
            batch->setScreenValue2(first);
            batch->setScreenValue3(highDemandType(row, first));
        }
        listed->addObject(batch);
    }
    sortBatches(listed, order);
    return listed;
}

bool KVStashList::nameBefore(const std::string& a, const std::string& b) {
    const size_t shorter = std::min(a.size(), b.size());
    for (size_t i = 0; i < shorter; ++i) {
        // Comparing as signed bytes puts bytes from 0x80 up before plain ASCII, whatever the
        // platform's char is: 0xC3 reads as -61 and sorts ahead of 'A' at 65.
        const auto charA = static_cast<signed char>(a[i]);
        const auto charB = static_cast<signed char>(b[i]);
        if (charA != charB) return charA < charB;
    }
    return a.size() < b.size();
}

void KVStashList::sortBatches(engine::CCArray* batches, int order) {
    if (batches == nullptr || batches->count() < 2) return;
    std::vector<KVEShipCargoModel*> sorted;
    for (unsigned int i = 0; i < batches->count(); ++i) {
        sorted.push_back(static_cast<KVEShipCargoModel*>(batches->objectAtIndex(i)));
    }
    // std::sort needs a strict order that does not change while it runs; the lambda only reads the
    // batches, and the tie rule settles equal keys.
    std::sort(sorted.begin(), sorted.end(), [order](const KVEShipCargoModel* a, const KVEShipCargoModel* b) {
        return stashBatchBefore(a, b, order);
    });
    // Each batch is held while the array is refilled.
    for (KVEShipCargoModel* batch : sorted) batch->retain();
    batches->removeAllObjects();
    // addObject takes the array's own reference before release gives back the temporary one, so
    // reference counts end where they began.
    for (KVEShipCargoModel* batch : sorted) {
        batches->addObject(batch);
        batch->release();
    }
}
