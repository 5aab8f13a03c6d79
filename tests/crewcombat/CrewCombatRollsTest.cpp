#include <gtest/gtest.h>

#include "game/crewcombat/CrewCombatRolls.h"

TEST(CrewCombatRolls, Placeholder) {
    EXPECT_EQ(pierceThreshold(4, 10), 31);
}
