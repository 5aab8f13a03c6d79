// The checks that end a ship fight, in their order: each condition of the
// enemy's side and of ours against the reason and winner it gives, the crew
// limits at their edges, the xenos that never surrender from low morale, and
// a ship without crew places that divides nothing.
#include <string>

#include <gtest/gtest.h>

#include "PlainShip.h"
#include "engine/CCPoolManager.h"
#include "game/combat/KVShipCombatEndCheck.h"

namespace {

using ShipState = PlainShipState;

std::unique_ptr<KVPlainFightShip> shipOf(const ShipState& state) {
    return plainShip(state);
}

// One row of the table: the two ships, the enemy's AI type and the expected end. Where ended is
// false, victory and reason are fillers that the loop doesn't read.
struct EndCase {
    const char* name;
    ShipState enemy;
    ShipState ours;
    int aiType;
    bool ended;
    bool victory;
    int reason;
};

// Takes a plain function pointer, so the lambdas passed in can't capture. The state starts from
// its defaults, which must end nothing by themselves, as the first row checks; a row then shows
// the effect of its own change.
ShipState with(void (*change)(ShipState&)) {
    ShipState state;
    change(state);
    return state;
}

class ShipCombatEndCheckTest : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_F(ShipCombatEndCheckTest, TheFirstConditionThatHoldsEndsTheFight) {
    // The limits differ by side. An enemy crew of 1 in 4 ends the fight at a quarter, while ours
    // ends it at a fifth, so 2 loses and 3 fights on. In "enemy first" the enemy's engine, the
    // last of its conditions, still comes before our hull, the first of ours: a victory with
    // reason 2.
    const EndCase cases[] = {
        {"both sound", ShipState(), ShipState(), 1, false, false, 0},
        {"enemy hull gone", with([](ShipState& s) { s.hull = 0; }), ShipState(), 1, true, true, 1},
        {"enemy without captain", with([](ShipState& s) { s.captain = false; }), ShipState(), 1, true, true, 6},
        {"enemy captain down", with([](ShipState& s) { s.captainHealth = 0; }), ShipState(), 1, true, true, 6},
        {"enemy piloting", with([](ShipState& s) { s.pilot = 5; }), ShipState(), 1, true, true, 3},
        {"enemy ship ops", with([](ShipState& s) { s.shipOps = 5; }), ShipState(), 1, true, true, 4},
        {"enemy crew at a quarter", with([](ShipState& s) { s.crew = 1, s.capacity = 4; }), ShipState(), 1, true, true,
         5},
        {"enemy morale", with([](ShipState& s) { s.morale = 25; }), ShipState(), 1, true, true, 11},
        {"xeno morale", with([](ShipState& s) { s.morale = 25; }), ShipState(), 50, false, false, 0},
        {"enemy engine", with([](ShipState& s) { s.engine = 0; }), ShipState(), 1, true, true, 2},
        {"our hull", ShipState(), with([](ShipState& s) { s.hull = -3; }), 1, true, false, 1},
        {"our piloting", ShipState(), with([](ShipState& s) { s.pilot = 4; }), 1, true, false, 3},
        {"our ship ops", ShipState(), with([](ShipState& s) { s.shipOps = 0; }), 1, true, false, 4},
        {"our crew at a fifth", ShipState(), with([](ShipState& s) { s.crew = 2; }), 1, true, false, 5},
        {"our crew above a fifth", ShipState(), with([](ShipState& s) { s.crew = 3; }), 1, false, false, 0},
        {"our morale", ShipState(), with([](ShipState& s) { s.morale = 20; }), 1, true, false, 11},
        {"our captain down", ShipState(), with([](ShipState& s) { s.captainHealth = 0; }), 1, true, false, 6},
        {"our engine", ShipState(), with([](ShipState& s) { s.engine = 0; }), 1, true, false, 2},
        {"enemy first", with([](ShipState& s) { s.engine = 0; }), with([](ShipState& s) { s.hull = 0; }), 1, true, true,
         2},
        {"no crew places", with([](ShipState& s) { s.crew = 0, s.capacity = 0; }),
         with([](ShipState& s) { s.crew = 0, s.capacity = 0; }), 1, false, false, 0},
    };
    for (const EndCase& c : cases) {
        // Both ships are temporaries destroyed at the end of this statement, so the result must
        // not point into them: its log text is read further down.
        const KVShipCombatEnd end = KVShipCombatEndCheck::check(shipOf(c.enemy).get(), shipOf(c.ours).get(), c.aiType);
        EXPECT_EQ(end.ended, c.ended) << c.name;
        if (c.ended) {
            EXPECT_EQ(end.victory, c.victory) << c.name;
            EXPECT_EQ(end.reason, c.reason) << c.name;
            // Each end needs a line for the log; the wording is left open here.
            EXPECT_FALSE(std::string(end.logText).empty()) << c.name;
        }
    }
}

}  // namespace
