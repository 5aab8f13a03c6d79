// The stash list's rules: the name order is strict (a prefix sorts first,
// so the sort never meets two names that are "equal" but different), the
// filters, and the two high-demand zone types of a resource row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/roller/KVStashList.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"

namespace {

struct NamePair {
    const char* first;
    const char* second;
};

class StashListTest : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

KVEResourcesByResourceModel* demandRow(std::vector<int> columns) {
    KVEResourcesByResourceModel* row = KVEResourcesByResourceModel::create();
    row->setPopEcon(columns[0]);
    row->setFarmEcon(columns[1]);
    row->setMineEcon(columns[2]);
    row->setRefineEcon(columns[3]);
    row->setIndustEcon(columns[4]);
    row->setOrbitalEcon(columns[5]);
    row->setLuxEcon(columns[6]);
    row->setSmuggEcon(columns[7]);
    return row;
}

KVEShipCargoModel* stashBatch(int id, int type, int price) {
    KVEShipCargoModel* batch = KVEShipCargoModel::create();
    batch->setId(id);
    batch->setCargoTypeId(type);
    batch->setScreenValue1(price);
    return batch;
}

}  // namespace

TEST_F(StashListTest, NamesSortAtTheirFirstDifferenceAndAPrefixComesFirst) {
    // Each pair in ascending order. Characters compare as signed bytes, so a
    // Latin-1 letter sorts before plain ASCII.
    const NamePair ordered[] = {
        {"Sarkspar Ore", "Scrap"},
        {"Biomass", "Sarkspar Ore"},
        {"Ore", "Ore Concentrate"},
        {"Ore", "Ore "},
        {"", "A"},
        {"Zeta", "a"},
        {"\xe9ther", "Aether"},
    };
    for (const NamePair& pair : ordered) {
        EXPECT_TRUE(KVStashList::nameBefore(pair.first, pair.second)) << pair.first << " < " << pair.second;
        EXPECT_FALSE(KVStashList::nameBefore(pair.second, pair.first)) << pair.second << " !< " << pair.first;
    }
    EXPECT_FALSE(KVStashList::nameBefore("Ore", "Ore")) << "a name never sorts before itself";
}

TEST_F(StashListTest, APrefixChainSortsTheSameWhateverItsStartingOrder) {
    // With "a prefix counts as equal", "Ore" would tie with both longer names
    // while they differ from each other: no order the sort could keep.
    const std::vector<std::string> expected = {"Ore", "Ore Concentrate", "Ore Dust"};
    const std::vector<std::vector<std::string>> starts = {{"Ore Dust", "Ore", "Ore Concentrate"},
                                                          {"Ore Concentrate", "Ore Dust", "Ore"},
                                                          {"Ore", "Ore Dust", "Ore Concentrate"}};
    for (std::vector<std::string> names : starts) {
        std::sort(names.begin(), names.end(), KVStashList::nameBefore);
        EXPECT_EQ(names, expected);
    }
}

TEST_F(StashListTest, EqualPricesKeepAFixedOrderInBothDirections) {
    engine::CCArray* batches = engine::CCArray::create();
    batches->addObject(stashBatch(9, 30, 120));
    batches->addObject(stashBatch(4, 30, 120));
    batches->addObject(stashBatch(7, 12, 80));
    KVStashList::sortBatches(batches, KVStashList::kSortPriceUp);
    std::vector<int> ids;
    for (unsigned int i = 0; i < batches->count(); ++i) {
        ids.push_back(static_cast<KVEShipCargoModel*>(batches->objectAtIndex(i))->getId());
    }
    EXPECT_EQ(ids, (std::vector<int>{7, 4, 9}));
    KVStashList::sortBatches(batches, KVStashList::kSortPriceDown);
    ids.clear();
    for (unsigned int i = 0; i < batches->count(); ++i) {
        ids.push_back(static_cast<KVEShipCargoModel*>(batches->objectAtIndex(i))->getId());
    }
    EXPECT_EQ(ids, (std::vector<int>{4, 9, 7}));
}

TEST_F(StashListTest, FiltersKeepWhatTheirNameSays) {
    const struct {
        int filter;
        int legal;
        int permit;
        bool listed;
    } cases[] = {
        {1, 9, 0, true},  {3, 5, 0, true}, {3, 4, 2, true}, {3, 6, 0, false},
        {2, 8, 0, false}, {2, 8, 1, true}, {1, 2, 3, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KVStashList::passesFilter(c.filter, c.legal, c.permit), c.listed)
            << "filter " << c.filter << " legal " << c.legal << " permit " << c.permit;
    }
}

TEST_F(StashListTest, HighDemandTypesFollowTheLowestColumnsBelowZero) {
    const struct {
        std::vector<int> columns;  // pop, farm, mine, refine, indust, orbital, lux, smugg
        int first;
        int second;
    } cases[] = {
        {{0, 0, 0, 0, 0, -3, 0, 0}, 6, 10},  // orbital alone: High Tech, then Orbital Station
        {{0, 0, 0, 0, 0, -3, -3, 0}, 6, 7},  // Lux Pop ties with orbital and comes first of the rest
        {{-2, 0, -5, 0, 0, 0, 0, 0}, 3, 1},  // the lowest first, then the next lowest
        {{-4, -4, 0, 0, 0, 0, 0, 0}, 1, 2},  // a tie keeps the earlier type first
        {{0, 1, 2, 0, 0, 0, 0, 0}, 0, 0},    // nothing in demand
        {{0, 0, 0, 0, 0, 0, 0, -1}, 8, 0},   // one column only
    };
    for (const auto& c : cases) {
        KVEResourcesByResourceModel* row = demandRow(c.columns);
        const int first = KVStashList::highDemandType(row, 0);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(KVStashList::highDemandType(row, first), c.second);
    }
}
