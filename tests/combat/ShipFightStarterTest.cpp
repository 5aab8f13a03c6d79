// A new captain's first ship fight: the launched starting ship against a
// hull of its own kind. Its working components sum to a piloting and ship
// operations rating below the end checks' limit of 6, as every hull of the
// catalogue does, so the checks weigh the crew at the stations too; a crew
// that flies the ship keeps both ships in the fight past the first check,
// and a ship whose components alone are read would end it at once.
#include <gtest/gtest.h>

#include "CombatStage.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVShipCombatEndCheck.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVGameTypes.h"

namespace {

constexpr int kEndCheckLimit = 5;  // a rating at or below it ends the fight

class ShipFightStarterTest : public ShipFightStage {};

TEST_F(ShipFightStarterTest, AStarterShipsFightGoesPastTheFirstCheck) {
    ASSERT_NE(buildFight(-1), nullptr);
    for (KVMapShipSprite* ship : {fight->getOurShip(), fight->getEnemyShip()}) {
        // The components alone would end the fight.
        EXPECT_LE(ship->getComponentSummary()->getSkPilot(), kEndCheckLimit);
        EXPECT_LE(ship->getComponentSummary()->getSkShipOps(), kEndCheckLimit);
    }
    EXPECT_FALSE(fight->hasEnded());
    EXPECT_FALSE(fight->checkCombatEnd());
    KVShipCombatAction first;
    ASSERT_TRUE(fight->getQueues().popAction(first));
    EXPECT_EQ(first.type, KVShipActionStartTurn);
    EXPECT_TRUE(fight->getQueues().isEmpty());
}

// Nobody at the helm: the same hulls end the fight at the first check, the
// enemy's piloting failing first.
TEST_F(ShipFightStarterTest, AStarterShipWithoutPilotsCannotFly) {
    ASSERT_NE(buildFight(-1), nullptr);
    for (KVMapShipSprite* ship : {fight->getOurShip(), fight->getEnemyShip()}) {
        ship->getShipJobSkills()->setSkPilot(0);
    }
    const KVShipCombatEnd end = KVShipCombatEndCheck::check(fight->getEnemyShip(), fight->getOurShip(), aiType);
    EXPECT_TRUE(end.ended);
    EXPECT_TRUE(end.victory);
    EXPECT_EQ(end.reason, KVShipCombatEndPilotingFailed);
}

}  // namespace
