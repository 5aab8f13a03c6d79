/*
 * Looks up what one level of a contact's service costs and demands. Each service kind maps to a
 * constant table through tableOf, and the four figure functions read one column of that table
 * through entry, which does the range check and the shift from levels counted from 1 to array
 * indexes from 0. Nothing here changes at run time, so the calls keep no state and can come in any
 * order.
 */
#include "rules/ContactServices.h"

namespace {

// The longest table, the trade permits, sets this size. Shorter columns are filled with zeros, and
// a table with more levels needs a larger value here or it does not compile.
constexpr int kMaxLevels = 21;

struct ServiceTable {
    int levels;       // levels the contact offers
    int tableLevels;  // levels the figures are given for (>= levels)
    int price[kMaxLevels];
    int repCost[kMaxLevels];
    int repRequired[kMaxLevels];
    int influence[kMaxLevels];
};

constexpr ServiceTable kFactionRank = {9,
                                       9,
                                       {1000, 2500, 5000, 10000, 20000, 40000, 75000, 100000, 160000},
                                       {6, 6, 6, 6, 6, 6, 6, 6, 6},
                                       {15, 30, 45, 60, 75, 90, 105, 120, 135},
                                       {20, 20, 30, 40, 50, 60, 60, 70, 80}};

constexpr ServiceTable kTradePermit = {
    21,
    21,
    {1000,  2000,  3000,  4000,  5000,  6000,  7000,  8000,  9000,  10000, 11000,
     13000, 15000, 18000, 21000, 24000, 28000, 32000, 36000, 40000, 50000},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210},
    {15, 20, 25, 25, 35, 35, 45, 45, 50, 50, 50, 50, 75, 75, 75, 75, 85, 85, 90, 90, 90}};

constexpr ServiceTable kEdict = {4, 4, {1600, 4800, 26000, 50000}, {2, 4, 6, 10}, {5, 10, 25, 50}, {5, 15, 30, 50}};

// The empty price and repCost columns read as 0 at each level, so only the two requirement columns
// carry figures.
constexpr ServiceTable kBlackMarket = {5, 5, {}, {}, {15, 30, 45, 60, 75}, {5, 10, 15, 20, 25}};

constexpr ServiceTable kRecruits = {8,
                                    8,
                                    {3000, 4000, 5000, 6000, 8000, 10000, 15000, 20000},
                                    {2, 2, 3, 3, 4, 4, 5, 5},
                                    {10, 30, 40, 50, 65, 80, 100, 120},
                                    {20, 20, 35, 35, 50, 50, 60, 75}};

constexpr ServiceTable kPardons = {5, 5, {}, {}, {5, 10, 15, 20, 25}, {5, 5, 10, 15, 25}};

// The equipment kinds share one table of eight levels and offer a prefix of it.
constexpr ServiceTable equipment(int levels) {
    // Only the offered count differs between the kinds: equipment(3) offers 3 levels, yet a lookup
    // at level 5 still finds its repRequired of 150.
    return {levels,
            8,
            {},
            {2, 2, 2, 2, 2, 2, 2, 2},
            {10, 35, 60, 90, 150, 275, 400, 400},
            {25, 35, 45, 55, 65, 75, 85, 95}};
}
constexpr ServiceTable kWeaponry = equipment(4);
constexpr ServiceTable kGear = equipment(5);
constexpr ServiceTable kCombatArmor = equipment(3);

constexpr ServiceTable kIntroductions = {8,
                                         8,
                                         {3000, 3500, 4000, 4500, 5000, 5500, 6000, 6500},
                                         {4, 4, 4, 4, 6, 6, 6, 6},
                                         {20, 30, 40, 50, 60, 70, 80, 90},
                                         {10, 20, 30, 40, 50, 60, 70, 80}};

constexpr ServiceTable kRareTradeGoods = {
    8, 8, {}, {8, 8, 7, 7, 6, 6, 5, 5}, {20, 30, 40, 50, 60, 70, 80, 100}, {25, 25, 40, 40, 50, 60, 70, 80}};

// Price and repCost fall as the level rises while both requirements grow: level 1 costs 12500 with
// a repRequired of 25, level 5 costs 8000 with 200.
constexpr ServiceTable kRumors = {
    5, 5, {12500, 11000, 10000, 9200, 8000}, {8, 7, 6, 5, 4}, {25, 50, 100, 150, 200}, {25, 35, 45, 55, 75}};

// One level is on offer but tableLevels is 0, so entry rejects each level and all figures are 0.
constexpr ServiceTable kNoTable = {1, 0, {}, {}, {}, {}};

const ServiceTable& tableOf(int kind) {
    switch (kind) {
    case 2:
        return kFactionRank;
    case 3:
        return kTradePermit;
    case 4:
        return kEdict;
    case 6:
        return kBlackMarket;
    case 7:
        return kRecruits;
    case 19:
        return kPardons;
    case 21:
        return kWeaponry;
    case 22:
    case 24:
    case 41:
        return kGear;
    case 23:
        return kCombatArmor;
    case 25:
        return kIntroductions;
    case 26:
        return kRareTradeGoods;
    case 28:
    case 29:
    case 44:
        return kRumors;
    default:
        return kNoTable;
    }
}

// The bound is tableLevels, not levels, and the column must belong to the same table for it to
// fit. For kEdict, level 3 reads index 2, a price of 26000, while levels 0 and 5 give 0.
int entry(const ServiceTable& table, const int (&column)[kMaxLevels], int level) {
    return level >= 1 && level <= table.tableLevels ? column[level - 1] : 0;
}

}  // namespace

int contactServiceLevelCount(int kind) {
    return tableOf(kind).levels;
}

int contactServicePrice(int kind, int level) {
    const ServiceTable& table = tableOf(kind);
    return entry(table, table.price, level);
}

int contactServiceRepCost(int kind, int level) {
    const ServiceTable& table = tableOf(kind);
    return entry(table, table.repCost, level);
}

int contactServiceRepRequired(int kind, int level) {
    const ServiceTable& table = tableOf(kind);
    return entry(table, table.repRequired, level);
}

int contactServiceInfluenceRequired(int kind, int level) {
    const ServiceTable& table = tableOf(kind);
    return entry(table, table.influence, level);
}
