// The stash screen's list rules: which batches a filter lets through, the
// price and the two high-demand zone types each listed batch shows, and the
// four sort orders. Batches are KVEShipCargoModel rows; the list keeps the
// price in screenValue1 and the two zone types in screenValue2 and 3.
#pragma once

#include <string>

namespace engine {
class CCArray;
}  // namespace engine

class KVEResourcesByResourceModel;
class KVEShipCargoModel;

class KVStashList {
public:
    // Filters and sort orders of the list.
    static constexpr int kFilterAll = 1;
    static constexpr int kFilterPermit = 2;
    static constexpr int kFilterIllegal = 3;
    static constexpr int kSortNameUp = 1;
    static constexpr int kSortNameDown = 2;
    static constexpr int kSortPriceUp = 3;
    static constexpr int kSortPriceDown = 4;

    // The listed values of a batch.
    static int price(const KVEShipCargoModel* batch);
    static int firstDemand(const KVEShipCargoModel* batch);
    static int secondDemand(const KVEShipCargoModel* batch);

    // The batches of read that the filter lets through, priced and with
    // their demand (resources: the whole ResourcesByResource table, entry
    // t - 1 for cargo type t), sorted by order. A negative cargo type is
    // always listed, priced -1.
    static engine::CCArray* listBatches(engine::CCArray* read, engine::CCArray* resources, int filter, int order);
    static bool passesFilter(int filter, int legal, int permit);

    // The zone type (1 to 10, never 9) whose demand column of the row is
    // the lowest below 0, the earlier type keeping a tie; skipType is left
    // out of the walk. 0 when no column is below 0.
    static int highDemandType(const KVEResourcesByResourceModel* row, int skipType);

    // Whether name a sorts before b: the first differing character decides
    // (as signed bytes) and a prefix sorts before the longer name.
    static bool nameBefore(const std::string& a, const std::string& b);
    // Sorts the batches by order, ties broken by cargo type, faction and
    // row id so that every order is strict.
    static void sortBatches(engine::CCArray* batches, int order);
};
