// Whether a voyage leaves the ship able to reach a world that sells it fuel:
// the burn of a quiet leg (a step per full 1.5 tiles, the map fuel cost and
// one more each; a shorter hop the map fuel cost), the fuel left at the
// destination, and the worlds within its reach from there.
#include "rules/FuelReach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An engine whose map fuel cost is 2: a step burns 3, a hop 2.
constexpr int kMapFuelCost = 2;

struct Leg {
    FuelReachTile from;
    FuelReachTile to;
    int cost;
};

const Leg kLegs[] = {
    {{0, 0}, {0, 0}, 2},     // no way at all is still a hop
    {{0, 0}, {1, 1}, 2},     // 1.41 tiles, under a step
    {{0, 0}, {2, 0}, 3},     // one step
    {{0, 0}, {0, 3}, 6},     // two steps, none left over
    {{5, 5}, {22, 5}, 33},   // 17 tiles: eleven steps
    {{0, 0}, {12, 12}, 33},  // 16.97 tiles: eleven steps, the rest is not burnt
};

TEST(FuelReachTest, ALegBurnsAStepsFuelForEveryFullStepAndAHopTheMapCost) {
    const FuelReach reach(kMapFuelCost);
    for (const Leg& leg : kLegs) {
        EXPECT_EQ(reach.legCost(leg.from, leg.to), leg.cost)
            << leg.from.x << "," << leg.from.y << " to " << leg.to.x << "," << leg.to.y;
    }
}

struct Voyage {
    const char* name;
    int fuel;
    FuelReachTile to;  // from (0, 0)
    std::vector<FuelReachTile> refuelWorlds;
    FuelVerdict verdict;
};

// From (0, 0) to (17, 0) burns 33.
const Voyage kVoyages[] = {
    {"17 AU leaving 5, the nearest fuel 4 tiles on", 38, {17, 0}, {{21, 0}, {0, 0}}, FuelVerdict::Stranded},
    {"17 AU leaving 5, the nearest fuel 3 tiles on (two steps)", 38, {17, 0}, {{20, 0}}, FuelVerdict::Stranded},
    {"17 AU leaving 5, fuel one step on", 38, {17, 0}, {{19, 0}}, FuelVerdict::Enough},
    {"17 AU leaving 6, fuel two steps on", 39, {17, 0}, {{20, 0}}, FuelVerdict::Enough},
    {"to a world that sells fuel, arriving with none left", 33, {17, 0}, {{17, 0}}, FuelVerdict::Enough},
    {"one Fuel short of the world that sells it", 32, {17, 0}, {{17, 0}}, FuelVerdict::RunsDry},
    {"a quadrant where nobody sells fuel", 90, {17, 0}, {}, FuelVerdict::Stranded},
    {"a hop to fuel with the hop's fuel", 2, {1, 1}, {{1, 1}}, FuelVerdict::Enough},
    {"a hop with less than the hop's fuel", 1, {1, 1}, {{1, 1}}, FuelVerdict::RunsDry},
    {"already adrift", 0, {17, 0}, {}, FuelVerdict::Enough},
};

const char* verdictName(FuelVerdict verdict) {
    switch (verdict) {
    case FuelVerdict::Enough:
        return "Enough";
    case FuelVerdict::RunsDry:
        return "RunsDry";
    case FuelVerdict::Stranded:
        return "Stranded";
    }
    return "?";
}

TEST(FuelReachTest, AVoyageIsJudgedByTheFuelItLeavesForTheNearestWorldThatSellsIt) {
    const FuelReach reach(kMapFuelCost);
    for (const Voyage& voyage : kVoyages) {
        EXPECT_STREQ(verdictName(reach.judge(voyage.fuel, {0, 0}, voyage.to, voyage.refuelWorlds)),
                     verdictName(voyage.verdict))
            << voyage.name;
    }
}

TEST(FuelReachTest, TheWarningTellsTheFuelLeftOrTheShortfallAndAsks) {
    const FuelReach reach(kMapFuelCost);
    EXPECT_EQ(reach.warning(38, {0, 0}, {17, 0}, {{21, 0}}),
              "This voyage leaves about 5 Fuel, too little to reach any world here that sells you fuel. Fly anyway?");
    EXPECT_EQ(reach.warning(32, {0, 0}, {17, 0}, {{17, 0}}),
              "This voyage burns about 33 Fuel and the tanks hold 32: they run dry on the way, and a ship adrift "
              "loses crew morale. Fly anyway?");
    EXPECT_EQ(reach.warning(38, {0, 0}, {17, 0}, {{19, 0}}), "");
}

}  // namespace
