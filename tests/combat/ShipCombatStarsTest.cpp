// The ship fight's star streaks: their first runs are the game's draws in
// the build's order (a seeded fight repeats with them, and they take the
// same number of draws each build), their later runs take none of the
// game's draws however long the fight lasts, and running on without end
// they never keep the fight screen from coming to rest.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "CombatStage.h"
#include "engine/CCActionManager.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatStarStreaks.h"
#include "models/GameRandom.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 980;
// The draws of a build: the left streaks' start, the right streaks' starts,
// and each streak's image, height, wait and stretch.
constexpr int kBuildDraws =
    1 + (KVCombatStarStreaks::kStreaks - KVCombatStarStreaks::kLeftStreaks) + 4 * KVCombatStarStreaks::kStreaks;

// The game's next draw after skipping some from a seed.
int drawAfter(int seed, int skipped) {
    setRandomSeed(seed);
    for (int i = 0; i < skipped; ++i) {
        randomBelow(2);
    }
    return randomBelow(32768);
}

engine::CCSprite* streak(engine::CCSpriteBatchNode* batch, int i) {
    return static_cast<engine::CCSprite*>(batch->getChildren()->objectAtIndex(static_cast<unsigned int>(i)));
}

// Where the streaks are along their runs.
std::vector<float> across(engine::CCSpriteBatchNode* batch) {
    std::vector<float> where;
    for (int i = 0; i < KVCombatStarStreaks::kStreaks; ++i) {
        where.push_back(streak(batch, i)->getPositionX());
    }
    return where;
}

class ShipCombatStarsTest : public CombatStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCombatGame(kWidth, kHeight, nullptr)); }

    KVCombatShip* showFight() {
        addPending(1, 0, addEnemyShip(2, true), 1, -1);
        pushRouter();
        return dynamic_cast<KVCombatShip*>(topScreen());
    }
};

TEST_F(ShipCombatStarsTest, TheBuildDrawsEveryStreakFromTheGamesGeneratorInItsOrder) {
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/combatbatch.plist");
    engine::CCNode* screen = engine::CCNode::create();
    KVCombatStarStreaks streaks;
    // A run's first draw is 16838: 38 of 40.
    setRandomSeed(1);
    engine::CCSpriteBatchNode* batch = streaks.build(screen, kWidth, kHeight, nullptr, nullptr);
    const int next = randomBelow(32768);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), screen);
    EXPECT_EQ(batch->getZOrder(), KVCombatStarStreaks::kZ);
    ASSERT_EQ(batch->getChildrenCount(), static_cast<unsigned int>(KVCombatStarStreaks::kStreaks));
    EXPECT_EQ(next, drawAfter(1, kBuildDraws)) << "one draw for the left start, then the streaks' own, no more";

    for (int i = 0; i < KVCombatStarStreaks::kStreaks; ++i) {
        engine::CCSprite* star = streak(batch, i);
        const bool left = i < KVCombatStarStreaks::kLeftStreaks;
        SCOPED_TRACE(i);
        if (left) {
            EXPECT_FLOAT_EQ(star->getPositionX(), kWidth / 2 - 38 - 40) << "the left streaks share one start";
            EXPECT_NEAR(std::fabs(star->getRotation()), 180, 0.001) << "turned to run left";
        } else {
            EXPECT_GE(star->getPositionX(), kWidth / 2 + 40);
            EXPECT_LT(star->getPositionX(), kWidth / 2 + 80);
            EXPECT_NEAR(star->getRotation(), 0, 0.001);
        }
        EXPECT_GE(star->getPositionY(), 190);
        EXPECT_LT(star->getPositionY(), kHeight + 10);
        EXPECT_EQ(star->getOpacity(), 0) << "it shows only once its wait is over";
        EXPECT_FLOAT_EQ(star->getScale(), 0.6f);
    }
    screen->cleanup();
}

TEST_F(ShipCombatStarsTest, StreaksSentOffAgainLeaveTheGamesDrawsAlone) {
    KVCombatShip* fight = showFight();
    ASSERT_NE(fight, nullptr);
    settle("the fight's first turn");
    ASSERT_NE(fight->getStarsBatch(), nullptr);
    // Every streak has run out and been sent off again more than once by
    // then: a wait of eight seconds at most and a run of about four.
    setRandomSeed(7);
    advance(30.0f);
    const int next = randomBelow(32768);
    EXPECT_EQ(next, drawAfter(7, 0)) << "the fight waits for orders and the stars draw on their own";
}

TEST_F(ShipCombatStarsTest, TheRunningStreaksLetTheFightComeToRest) {
    KVCombatShip* fight = showFight();
    ASSERT_NE(fight, nullptr);
    settle("the fight's first turn");
    engine::CCSpriteBatchNode* batch = fight->getStarsBatch();
    ASSERT_NE(batch, nullptr);
    engine::CCActionManager* actions = engine::CCDirector::sharedDirector()->getActionManager();
    const std::vector<float> start = across(batch);
    std::vector<bool> moved(start.size(), false);
    for (float t = 0; t < 20.0f; t += 0.5f) {
        advance(0.5f);
        const std::vector<float> now = across(batch);
        for (size_t i = 0; i < now.size(); ++i) {
            moved[i] = moved[i] || now[i] != start[i];
        }
        ASSERT_EQ(actions->countEndingActions(), 0u) << "at rest, waiting for orders, " << t << " s on";
    }
    EXPECT_EQ(std::vector<bool>(start.size(), true), moved) << "every streak ran meanwhile";
}

}  // namespace
