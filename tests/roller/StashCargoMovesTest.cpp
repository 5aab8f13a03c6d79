// Moving cargo between a launched captain's hold and a zone's stash: counts,
// the ship's cached cargo total and the cost basis of what moves and what
// stays (no credit of it is lost to rounding), the whole-batch moves, and
// "Claim All" filling the hold in list order.
#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/roller/KVStashCargoMoves.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

// Both the helpers that insert rows and the one that sums them use this zone id, so stash rows of
// other zones never enter the expected counts.
constexpr int kMovesZone = 4242;
constexpr int kMovesCargoType = 5;

// Totals summed over rows, so hold and stash can be compared alike. The rows field tells a batch
// that is gone from one left behind with a count of 0.
struct Holding {
    int count = 0;
    int cost = 0;
    int rows = 0;
};

class StashCargoMovesTest : public LaunchedGameFixture<CrewServicesRegionMap> {
protected:
    void SetUp() override {
        LaunchedGameFixture::SetUp();
        // hold() sums cargo of any type, so whatever the launched captain carries has to go before
        // a test counts.
        clearCargo();
    }

    // An empty hold of 100 units and no stash at the zone.
    void clearCargo() {
        KWGGameDb* db = map->getGameDb();
        engine::CCArray* cargo = db->readShipCargos(shipId());
        for (unsigned int i = 0; cargo != nullptr && i < cargo->count(); ++i) {
            db->sellShipCargo(static_cast<KVEShipCargoModel*>(cargo->objectAtIndex(i)));
        }
        engine::CCArray* rows = db->readStashCargos(kMovesZone);
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            db->deleteStashCargo(static_cast<KVEStashCargoModel*>(rows->objectAtIndex(i))->getId());
        }
        // The cached total is kept apart from the cargo rows. It is reset by hand here so that it
        // agrees with the emptied hold and the later getCargoTotal() checks start from 0.
        ship()->setCargoTotal(0);
        // 100 is more than any batch used here, so room never limits a move unless a test lowers
        // the capacity itself.
        ship()->getComponentSummary()->setHoldsCargo(100);
    }

    KVMapShipSprite* ship() { return map->getShipSprite(); }
    int shipId() { return ship()->getShip()->getId(); }
    // Built afresh for each call, so whatever one move leaves for the next is in the database and
    // the ship. 640 is the current turn, the date that new stash rows are expected to carry.
    KVStashCargoMoves moves() { return KVStashCargoMoves(*map->getGameDb(), *ship(), kMovesZone, 640); }

    // A stash row of the zone, listed the way the stash screen lists it.
    KVEShipCargoModel* stashBatch(int count, int cost, int type = kMovesCargoType) {
        KVEStashCargoModel* row = KVEStashCargoModel::create();
        row->setMapZoneId(kMovesZone);
        row->setCargoTypeId(type);
        row->setCargoFactionId(2);
        row->setCargoCount(count);
        row->setCargoCost(cost);
        // Differs from the 640 given to moves(), so a row dated by a deposit can be told from one
        // placed here.
        row->setCreatedTurn(600);
        const int id = static_cast<int>(map->getGameDb()->insertStashCargo(row));
        KVEShipCargoModel* batch = KVEShipCargoModel::create();
        // The id ties the listed batch to its stash row. Type and faction cannot do that, since a
        // test may insert several rows of the same kind.
        batch->setId(id);
        batch->setGameShipId(-1);
        batch->setCargoTypeId(type);
        batch->setCargoFactionId(2);
        batch->setCargoCount(count);
        batch->setCargoCost(cost);
        return batch;
    }
    // The hold's batch of the cargo type, loaded as the hold view lists it.
    KVEShipCargoModel* holdBatch(int count, int cost) {
        KVEShipCargoModel* load = KVEShipCargoModel::create();
        load->setGameShipId(shipId());
        load->setCargoTypeId(kMovesCargoType);
        load->setCargoFactionId(2);
        load->setCargoCount(count);
        load->setCargoCost(cost);
        map->getGameDb()->addShipCargo(load);
        // The row and the ship's cached total are updated by separate calls. Without this one the
        // total would be short by count, and the checks after a move would fail.
        ship()->addCargoUnits(count);
        // Reads the hold back instead of returning load, because a second load joins the batch
        // already there: 4 units costing 40 plus 6 costing 60 come back as 10 costing 100. Index 0
        // is the right row only while the hold has a single batch.
        engine::CCArray* cargo = map->getGameDb()->readShipCargos(shipId());
        return static_cast<KVEShipCargoModel*>(cargo->objectAtIndex(0));
    }
    // Sums what the database holds, not the ship's cached total, so a move that updates one and
    // not the other is caught. A null list gives zeros.
    Holding hold() {
        Holding h;
        engine::CCArray* cargo = map->getGameDb()->readShipCargos(shipId());
        for (unsigned int i = 0; cargo != nullptr && i < cargo->count(); ++i) {
            auto* row = static_cast<KVEShipCargoModel*>(cargo->objectAtIndex(i));
            h.count += row->getCargoCount();
            h.cost += row->getCargoCost();
            ++h.rows;
        }
        return h;
    }
    // The same sum over the zone's stash rows. Three deposits of one kind count as three rows
    // here.
    Holding stash() {
        Holding h;
        engine::CCArray* rows = map->getGameDb()->readStashCargos(kMovesZone);
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            auto* row = static_cast<KVEStashCargoModel*>(rows->objectAtIndex(i));
            h.count += row->getCargoCount();
            h.cost += row->getCargoCost();
            ++h.rows;
        }
        return h;
    }
};

}  // namespace

// The share that moves is the whole-number average times the units: 105 / 10 gives 10, so 4 units
// take 40 and 65 stays. Claiming all 3 units costing 100 must take 100, not 3 * 33 = 99.
TEST_F(StashCargoMovesTest, ClaimingMovesUnitsAndTheirShareOfTheCostIntoTheHold) {
    const struct {
        int count, cost, claimed;
        int holdCost, stashCount, stashCost, stashRows;
    } cases[] = {
        {10, 105, 4, 40, 6, 65, 1},  // the rounding remainder stays with the stash
        {3, 100, 3, 100, 0, 0, 0},   // a whole batch takes its whole cost
        {7, 7, 1, 1, 6, 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " units costing " << c.cost << ", claim " << c.claimed);
        // The cases share one fixture, so cargo left by the case before would add to these sums.
        clearCargo();
        moves().claim(stashBatch(c.count, c.cost), c.claimed);
        const Holding h = hold();
        const Holding s = stash();
        EXPECT_EQ(h.count, c.claimed);
        EXPECT_EQ(h.cost, c.holdCost);
        EXPECT_EQ(s.count, c.stashCount);
        EXPECT_EQ(s.cost, c.stashCost);
        // A batch claimed whole must lose its row, not stay listed with 0 units.
        EXPECT_EQ(s.rows, c.stashRows);
        EXPECT_EQ(h.cost + s.cost, c.cost) << "no credit of the basis is lost";
        EXPECT_EQ(ship()->getCargoTotal(), c.claimed);
    }
}

// The same split in the other direction: 100 / 9 gives 11, so 4 units take 44 and the hold keeps
// 56. Hiding all 9 takes the full 100, where 9 * 11 would lose 1.
TEST_F(StashCargoMovesTest, HidingMovesUnitsAndTheirShareOfTheCostIntoTheStash) {
    const struct {
        int count, cost, hidden;
        int stashCost, holdCount, holdCost, holdRows;
    } cases[] = {
        {9, 100, 9, 100, 0, 0, 0},  // the whole batch keeps its full cost
        {9, 100, 4, 44, 5, 56, 1},  // avg 11 per unit moves; the rest stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " units costing " << c.cost << ", hide " << c.hidden);
        clearCargo();
        moves().hide(holdBatch(c.count, c.cost), c.hidden);
        const Holding h = hold();
        const Holding s = stash();
        EXPECT_EQ(s.count, c.hidden);
        EXPECT_EQ(s.cost, c.stashCost);
        EXPECT_EQ(s.rows, 1);
        EXPECT_EQ(h.count, c.holdCount);
        EXPECT_EQ(h.cost, c.holdCost);
        EXPECT_EQ(h.rows, c.holdRows);
        EXPECT_EQ(ship()->getCargoTotal(), c.holdCount);
    }
}

TEST_F(StashCargoMovesTest, EveryDepositMakesItsOwnStashRowDatedNow) {
    moves().hide(holdBatch(6, 60), 2);
    // The first deposit leaves 4 units costing 40, and this load makes them 10 costing 100. Hiding
    // 4 then moves 40 and leaves the 6 units costing 60 checked at the end.
    moves().hide(holdBatch(6, 60), 4);  // the hold's one batch now holds 10
    engine::CCArray* rows = map->getGameDb()->readStashCargos(kMovesZone);
    ASSERT_EQ(rows->count(), 2u) << "stash rows of one kind are never merged";
    for (unsigned int i = 0; i < rows->count(); ++i) {
        EXPECT_EQ(static_cast<KVEStashCargoModel*>(rows->objectAtIndex(i))->getCreatedTurn(), 640);
    }
    EXPECT_EQ(hold().count, 6);
    EXPECT_EQ(hold().cost, 60);
}

TEST_F(StashCargoMovesTest, HideAllEmptiesTheListedBatchesAndCountsTheUnits) {
    holdBatch(8, 80);
    // Listed from the database before the move, so the batches passed on are stored rows as the
    // hold view would show them.
    engine::CCArray* listed = map->getGameDb()->readShipCargos(shipId());
    // The result counts units, not batches: one batch of 8 gives 8.
    EXPECT_EQ(moves().hideAll(listed), 8);
    EXPECT_EQ(hold().rows, 0);
    EXPECT_EQ(stash().count, 8);
    EXPECT_EQ(stash().cost, 80);
    EXPECT_EQ(ship()->getCargoTotal(), 0);
}

// With room for 10, the first batch goes in whole and leaves room for 4. The second averages 84 /
// 8 = 10, so 4 of its units take 40 and 4 stay with 44. The third finds no room and keeps its 5
// units and cost of 50.
TEST_F(StashCargoMovesTest, ClaimAllFillsTheHoldInListOrderAndSplitsTheBatchThatOverflows) {
    ship()->getComponentSummary()->setHoldsCargo(10);
    engine::CCArray* listed = engine::CCArray::create();
    listed->addObject(stashBatch(6, 60));
    listed->addObject(stashBatch(8, 84));
    listed->addObject(stashBatch(5, 50));
    const KVStashCargoMoves::ClaimAllResult result = moves().claimAll(listed);
    EXPECT_EQ(result.unitsMoved, 10);
    // False as soon as some listed units stay behind, even though others were moved.
    EXPECT_FALSE(result.allFit);
    EXPECT_EQ(hold().count, 10);
    EXPECT_EQ(hold().cost, 60 + 40) << "four of the second batch at its average of 10";
    EXPECT_EQ(stash().count, 4 + 5);
    EXPECT_EQ(stash().cost, 44 + 50);
    EXPECT_EQ(ship()->getCargoTotal(), 10);
}

TEST_F(StashCargoMovesTest, ClaimAllWithAFullHoldMovesNothing) {
    // Capacity equals the load below, so free room is exactly 0, the edge where not even one unit
    // may be claimed.
    ship()->getComponentSummary()->setHoldsCargo(5);
    holdBatch(5, 50);
    engine::CCArray* listed = engine::CCArray::create();
    listed->addObject(stashBatch(3, 30));
    const KVStashCargoMoves::ClaimAllResult result = moves().claimAll(listed);
    EXPECT_EQ(result.unitsMoved, 0);
    EXPECT_FALSE(result.allFit);
    EXPECT_EQ(stash().count, 3);
    EXPECT_EQ(hold().count, 5);
}
