// Small craft in a ship fight: the summed effects with their three limits,
// action points, the order a craft's talent gives it, and a fight resumed
// with craft already out, where a craft whose pilot is gone is grounded
// instead of flying without anyone aboard.
#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/ShipCombatRolls.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/RowText.h"
#include "game/combat/KVFightCraft.h"

namespace {

// Checks a fighting craft at two levels. The lighter tests on this fixture build craft from bare
// model rows, with no game open, and check effect totals, action points and the order code
// directly. The last test uses a full combat stage: it writes craft rows into the save, lets the
// router build the fight from them, then compares the fight's craft list with what the save holds
// afterwards. Popping the autorelease pool after a test lets go of the rows and craft that test
// created.
class CombatCraftState : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }

    KVFightCraft* craftWithPoints(int points) {
        KVEGameSmallCraftModel* row = KVEGameSmallCraftModel::create();
        row->setActionPoints(points);
        return KVFightCraft::create(row);
    }
};

// Damage is fixed at 1 per effect, so two effects must total exactly 2.
KVEShipEffectModel* effect(int cloak, int jump, int safety) {
    KVEShipEffectModel* row = KVEShipEffectModel::create();
    row->setCloakBonus(cloak);
    row->setJumpTime(jump);
    row->setEngineSafety(safety);
    row->setDamageBonus(1);
    return row;
}

// Each pair holds the values of two effects added in turn; the totals are what the craft must
// report after both.
struct SumCase {
    int cloak[2];
    int jump[2];
    int safety[2];
    int totalCloak;
    int totalJump;
    int totalSafety;
};

// In the first case cloak 20 + 20 stops at 25, jump -40 - 30 at -50 and safety 4 + 4 at 6. In the
// second, cloak 10 + 5 stays 15 and jump 30 + 30 stops at 50.
TEST_F(CombatCraftState, EffectsSumWithinTheirLimits) {
    const SumCase cases[] = {
        {{20, 20}, {-40, -30}, {4, 4}, 25, -50, 6},
        {{10, 5}, {30, 30}, {-3, -3}, 15, 50, -6},
    };
    for (const SumCase& c : cases) {
        KVFightCraft* craft = craftWithPoints(0);
        craft->addEffect(effect(c.cloak[0], c.jump[0], c.safety[0]));
        craft->addEffect(effect(c.cloak[1], c.jump[1], c.safety[1]));
        EXPECT_EQ(craft->getEffectTotal()->getCloakBonus(), c.totalCloak);
        EXPECT_EQ(craft->getEffectTotal()->getJumpTime(), c.totalJump);
        EXPECT_EQ(craft->getEffectTotal()->getEngineSafety(), c.totalSafety);
        EXPECT_EQ(craft->getEffectTotal()->getDamageBonus(), 2);
        EXPECT_EQ(craft->getActiveEffects()->count(), 2u);
        // A reset must empty the effect list as well as the totals.
        craft->resetEffects();
        EXPECT_EQ(craft->getEffectTotal()->getCloakBonus(), 0);
        EXPECT_EQ(craft->getEffectTotal()->getDamageBonus(), 0);
        EXPECT_EQ(craft->getActiveEffects()->count(), 0u);
    }
}

// 4 + 2 gives 5, not 6. Spending does not refuse a cost above the balance: 3 - 10 returns true and
// leaves -7.
TEST_F(CombatCraftState, ActionPointsStopAtFiveAndMayRunNegative) {
    KVFightCraft* rested = craftWithPoints(4);
    rested->addActionPoints(2);
    EXPECT_EQ(rested->getSmallCraft()->getActionPoints(), 5);
    KVFightCraft* spent = craftWithPoints(3);
    EXPECT_TRUE(spent->spendActionPoints(10));
    EXPECT_EQ(spent->getSmallCraft()->getActionPoints(), -7);
}

struct OrderCase {
    int talentType;
    int points;
    int order;
};

// The same talent gives different orders as points change: 447 gives 0 at -1 points, 1 at 0 and 3
// at 1. At 4 points it gives -1, as does talent 999.
TEST_F(CombatCraftState, ATalentGivesItsCraftItsOrder) {
    const OrderCase cases[] = {
        {447, 0, 1}, {447, -1, 0}, {471, 2, 8}, {482, 5, 8}, {447, 1, 3},  {454, 2, 6},
        {671, 3, 2}, {458, 1, 3},  {481, 2, 4}, {464, 3, 2}, {447, 4, -1}, {999, 1, -1},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(craftOrderCode(c.talentType, c.points), c.order) << c.talentType << " with " << c.points;
    }
}

class ResumedCraftTest : public CombatStage {
protected:
    // A fatal failure inside a helper only leaves that helper, so the wrapper is needed to stop
    // here and keep the test body from running.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCombatGame(1600, 980, nullptr)); }
};

TEST_F(ResumedCraftTest, ACraftWhosePilotIsGoneIsGroundedAtTheBuild) {
    const int ourId = map->getShipSprite()->getShip()->getId();
    const int pilot =
        committed(rowFormat("SELECT gameCharacterId FROM GameCharacter WHERE gameShipId = %d "
                            "AND crewTypeId = 1;",
                            ourId));
    // Both craft are launched from our ship, in slots 0 and 1; they differ in the pilot, a real
    // crew member for the first and character 987654 for the second.
    changeSave(
        rowFormat("INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, craftLaunched, craftDamage, "
                  "actionPoints, gameShipId, gameCharacterId, combatRange, craftMaintenance, craftZoneId, "
                  "craftSlot, craftSide, combatTalentId) VALUES (0, 1, 1, 0, 2, %d, %d, 3, 0, 0, 0, -1, 0), "
                  "(0, 1, 1, 0, 2, %d, 987654, 3, 0, 0, 1, -1, 0);",
                  ourId, pilot, ourId));
    // The insert goes straight to the save, so the ship's craft are read again before the router
    // builds the fight.
    map->getShipSprite()->setSmallCraft(map->getGameDb()->readGameSmallCrafts(ourId));
    addPending(1, 0, addEnemyShip(2, true), 1, -1);
    pushRouter();
    auto* fight = dynamic_cast<KVCombatShip*>(topScreen());
    ASSERT_NE(fight, nullptr);
    ASSERT_EQ(fight->getOurCraft()->count(), 1u);
    auto* flying = static_cast<KVFightCraft*>(fight->getOurCraft()->objectAtIndex(0));
    ASSERT_NE(flying->getPilot(), nullptr);
    EXPECT_EQ(flying->getSmallCraft()->getGameCharacterId(), pilot);
    // The grounding must reach the save too, while the piloted craft's row stays launched.
    EXPECT_EQ(committed("SELECT craftLaunched FROM GameSmallCraft WHERE gameCharacterId = 987654;"), 0);
    EXPECT_EQ(committed(rowFormat("SELECT craftLaunched FROM GameSmallCraft WHERE gameCharacterId = %d;", pilot)), 1);
}

}  // namespace
