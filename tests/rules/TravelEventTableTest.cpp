// The travel-event table a voyage step draws from: the fixed kinds, the
// contacts a cloak hides and contraband draws, what the galaxy's age, the
// faction's grudge, the eras and the coalition add, and each quadrant rumor's
// changes, weight by weight.
#include "rules/TravelEventTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"

namespace {

using Weights = std::map<int, int>;

// The kinds every table holds, as a young galaxy with no rumor gives them.
Weights youngGalaxy() {
    return {{1, 2700}, {2, 1500},  {4, 1200}, {3, 1200}, {6, 1200}, {5, 800},   {7, 1500},  {8, 800},
            {9, 1500}, {10, 1000}, {11, 800}, {12, 800}, {13, 800}, {14, 4000}, {24, 4000}, {23, 400},
            {16, 450}, {17, 270},  {18, 360}, {19, 180}, {20, 180}, {21, 180}};
}

Weights tableOf(const TravelEventSituation& situation, bool* encounter = nullptr) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    const bool rumorEncounter = TravelEventTable::fill(roller, situation);
    if (encounter != nullptr) {
        *encounter = rumorEncounter;
    }
    Weights weights;
    for (int kind = 1; kind <= 29; ++kind) {
        if (roller->weightOf(kind) != -1) {
            weights[kind] = roller->weightOf(kind);
        }
    }
    return weights;
}

// An old galaxy (turn 600) where the coalition stands: the xeno swarm has
// joined the table and patrols fly at half the foreign raiders' weight.
TravelEventSituation oldGalaxy(int rumor) {
    TravelEventSituation s;
    s.turn = 600;
    s.coalitionStands = true;
    s.rumorType = rumor;
    s.hostileIndex = 1.5;
    return s;
}

Weights with(Weights weights, const std::vector<std::pair<int, int>>& changes) {
    for (const auto& change : changes) {
        if (change.second < 1) {
            weights.erase(change.first);
        } else {
            weights[change.first] = change.second;
        }
    }
    return weights;
}

}  // namespace

TEST(TravelEventTable, AYoungGalaxyWithoutRumorHoldsTheFixedKindsAndPlainContacts) {
    bool encounter = true;
    EXPECT_EQ(tableOf(TravelEventSituation{}, &encounter), youngGalaxy());
    EXPECT_FALSE(encounter);
}

TEST(TravelEventTable, ACloakHidesContactsDownToItsFloorWhileContrabandDrawsRaiders) {
    TravelEventSituation half;
    half.cloakBonus = 50;
    half.contrabandUnits = 10;
    half.turn = 600;
    half.factionRep = -41;
    half.broodEraSeen = true;
    half.coalitionStands = true;
    // Contraband adds 30 to the raiders; the swarm and the brood share its weight.
    EXPECT_EQ(
        tableOf(half),
        with(youngGalaxy(),
             {{16, 225}, {17, 165}, {18, 180}, {19, 120}, {20, 90}, {21, 90}, {25, 90}, {22, 30}, {29, 30}, {28, 60}}));
    TravelEventSituation deep;
    deep.cloakBonus = 80;
    // The floor of 0.35 in double precision: 157.49.., 94.49.., 125.99.., 62.99.. truncate.
    EXPECT_EQ(tableOf(deep), with(youngGalaxy(), {{16, 157}, {17, 94}, {18, 125}, {19, 62}, {20, 62}, {21, 62}}));
    TravelEventSituation grudge;
    grudge.factionRep = -40;
    EXPECT_EQ(tableOf(grudge).count(25), 0u) << "a standing of -40 is not yet a grudge";
}

TEST(TravelEventTable, EachQuadrantRumorChangesItsKinds) {
    const Weights old = with(youngGalaxy(), {{22, 90}, {28, 90}});
    const struct {
        int rumor;
        std::vector<std::pair<int, int>> changes;
        bool encounter;
    } cases[] = {
        {1, {{21, 720}, {16, 337}, {17, 202}, {18, 270}, {19, 135}}, false},
        {2, {{17, 540}, {19, 360}, {21, 90}, {20, 90}, {28, 180}}, false},
        {3, {{22, 270}, {20, 90}, {19, 90}, {11, 1200}, {6, 1600}}, false},
        {4, {{19, 360}, {26, 180}, {16, 225}, {20, 90}, {22, 45}}, true},
        {5, {{16, 900}, {19, 540}, {28, 180}, {17, 135}, {20, 360}}, true},
        {6, {{15, 1200}, {20, 400}, {11, 2400}, {6, 2400}, {4, 2400}, {22, 112}}, false},
        {7, {{21, 0}, {27, 450}, {16, 360}, {19, 90}}, false},
        {8, {{22, 0}, {29, 360}, {16, 225}, {17, 90}, {18, 180}, {19, 60}, {20, 180}, {21, 180}}, false},
        {9, {{22, 0}, {29, 135}, {16, 225}, {17, 90}, {18, 180}, {19, 60}, {20, 180}, {21, 180}}, false},
        {10, {}, false},
    };
    for (const auto& c : cases) {
        bool encounter = !c.encounter;
        EXPECT_EQ(tableOf(oldGalaxy(c.rumor), &encounter), with(old, c.changes)) << "rumor " << c.rumor;
        EXPECT_EQ(encounter, c.encounter) << "rumor " << c.rumor;
    }
}

// The draw walks the kinds in the order they joined the table.
TEST(TravelEventTable, TheDrawWalksTheKindsInTheTablesOrder) {
    const std::vector<std::pair<int, int>> order = {{1, 2700}, {2, 1500},  {4, 1200},  {3, 1200},  {6, 1200}, {5, 800},
                                                    {7, 1500}, {8, 800},   {9, 1500},  {10, 1000}, {11, 800}, {12, 800},
                                                    {13, 800}, {14, 4000}, {24, 4000}, {23, 400},  {16, 450}, {17, 270},
                                                    {18, 360}, {19, 180},  {20, 180},  {21, 180}};
    int total = 0;
    for (const auto& kind : order) {
        total += kind.second;
    }
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    TravelEventTable::fill(roller, TravelEventSituation{});
    for (int seed = 1; seed <= 40; ++seed) {
        setRandomSeed(seed);
        int below = randomBelow(total);
        int expected = 0;
        for (const auto& kind : order) {
            if (below < kind.second) {
                expected = kind.first;
                break;
            }
            below -= kind.second;
        }
        setRandomSeed(seed);
        EXPECT_EQ(roller->roll(), expected) << "seed " << seed;
    }
}
