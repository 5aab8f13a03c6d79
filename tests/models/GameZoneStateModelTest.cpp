/*
 * Checks how a zone's stocks are used up and how its spice is scaled. Each test builds a state
 * with known stocks, applies one change and then reads back the other columns as well, so a change
 * that spills into a neighbour is caught.
 */
#include <gtest/gtest.h>

#include "RowTestSupport.h"
#include "models/KVEGameZoneStateModel.h"

namespace modelstest {
namespace {

using GameZoneStateModelTest = RowTest;

// The id, map zone and turn are fixed, distinct values, so a test can tell that a use left them
// alone.
KVEGameZoneStateModel* stock(int spice, int recruits, int doctor, int runs) {
    KVEGameZoneStateModel* state = KVEGameZoneStateModel::create();
    state->setId(8);
    state->setMapZoneId(120);
    state->setCreatedTurn(900);
    state->setZoneSpice(spice);
    state->setZoneRecruits(recruits);
    state->setZoneDoctor(doctor);
    state->setExplorerRuns(runs);
    return state;
}

// Holds the use as a member function pointer, so one loop can run all four methods against the
// same starting stock.
struct UseCase {
    const char* name;
    void (KVEGameZoneStateModel::*use)();
    int spice, recruits, doctor, runs;  // the stock after one use
};

// Each use draws down its own stock by one and no other column.
TEST_F(GameZoneStateModelTest, EachUseTakesOneFromItsOwnStock) {
    const UseCase cases[] = {
        {"spice", &KVEGameZoneStateModel::useSpice, 9, 5, 3, 2},
        {"recruit", &KVEGameZoneStateModel::useRecruit, 10, 4, 3, 2},
        {"doctor", &KVEGameZoneStateModel::useDoctor, 10, 5, 2, 2},
        {"explorer run", &KVEGameZoneStateModel::useExplorerRun, 10, 5, 3, 1},
    };
    for (const UseCase& c : cases) {
        SCOPED_TRACE(c.name);
        KVEGameZoneStateModel* state = stock(10, 5, 3, 2);
        (state->*c.use)();
        EXPECT_EQ(state->getZoneSpice(), c.spice);
        EXPECT_EQ(state->getZoneRecruits(), c.recruits);
        EXPECT_EQ(state->getZoneDoctor(), c.doctor);
        EXPECT_EQ(state->getExplorerRuns(), c.runs);
        EXPECT_EQ(state->getId(), 8);
        EXPECT_EQ(state->getMapZoneId(), 120);
        EXPECT_EQ(state->getCreatedTurn(), 900);
    }
}

// The result is cut toward zero, not rounded: 7 times 0.5 is 3.5 and gives 3, and -1.5 gives -1.
// The 0.29 case guards the precision, since in single precision the product would round to 29.
TEST_F(GameZoneStateModelTest, ScaleSpiceTruncatesTheDoubleProduct) {
    const struct {
        int spice;
        double factor;
        int scaled;
    } cases[] = {
        {10, 0.5, 5}, {7, 0.5, 3},   {100, 0.29, 28},  // 28.999999999999996 in double precision
        {9, 1.5, 13}, {-3, 0.5, -1},                   // toward zero
        {40, 0.0, 0},
    };
    for (const auto& c : cases) {
        KVEGameZoneStateModel* state = stock(c.spice, 5, 3, 2);
        state->scaleSpice(c.factor);
        EXPECT_EQ(state->getZoneSpice(), c.scaled) << c.spice << " x " << c.factor;
        EXPECT_EQ(state->getZoneRecruits(), 5);
    }
}

}  // namespace
}  // namespace modelstest
