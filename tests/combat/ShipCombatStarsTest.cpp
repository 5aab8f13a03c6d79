// The ship fight's star streaks: their first runs are the game's draws in
// the build's order (a seeded fight repeats with them, and they take the
// same number of draws each build), each later run is the game's draws as
// its streak fades, and running on without end they never keep the fight
// screen from coming to rest.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "engine/CCActionManager.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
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

// The draws of a later run: its start across and up, its wait and its
// stretch.
constexpr int kRespawnDraws = 4;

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

// A screen that sends its faded streaks off again as the fight does, and
// notes which streak faded when.
class StarsScreen : public engine::CCNode {
public:
    KVCombatStarStreaks streaks;
    std::vector<engine::CCNode*> faded;
    void fadedLeft(engine::CCNode* star) {
        faded.push_back(star);
        streaks.respawn(star, true);
    }
    void fadedRight(engine::CCNode* star) {
        faded.push_back(star);
        streaks.respawn(star, false);
    }
    bool hasFaded(engine::CCNode* star) const { return std::find(faded.begin(), faded.end(), star) != faded.end(); }
};

class ShipCombatStarsTest : public CombatStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCombatGame(kWidth, kHeight, nullptr)); }

    // The streaks of a screen on the stage, running.
    engine::CCSpriteBatchNode* showStreaks(StarsScreen* screen) {
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/combatbatch.plist");
        engine::CCDirector::sharedDirector()->getRunningScene()->addChildKeepZ(screen);
        return screen->streaks.build(screen, kWidth, kHeight, callfuncN_selector(StarsScreen::fadedLeft),
                                     callfuncN_selector(StarsScreen::fadedRight));
    }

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

// A streak sent off again draws its start across, its height, its wait and
// its stretch, in that order, and fades sooner than on its first run: a
// quarter of a tenth of a second per step of the run after it shows.
TEST_F(ShipCombatStarsTest, AFadedStreakIsSentOffAgainWithTheGamesDraws) {
    auto* screen = new StarsScreen();
    screen->autorelease();
    engine::CCSpriteBatchNode* batch = showStreaks(screen);
    ASSERT_NE(batch, nullptr);
    const struct {
        int streak;
        bool left;
    } cases[] = {{0, true}, {KVCombatStarStreaks::kStreaks - 1, false}};
    int seed = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streak);
        engine::CCSprite* star = streak(batch, c.streak);
        star->stopAllActions();
        ++seed;
        setRandomSeed(seed);
        const int shift = randomBelow(40);
        const int rise = randomBelow(kHeight - 180);
        const int wait = randomFrom1(8);
        const float x = c.left ? kWidth / 2 - shift - 40 : kWidth / 2 + 40 + shift;
        const int steps = static_cast<int>((c.left ? x + 50 : kWidth + 50 - x) / 23);

        setRandomSeed(seed);
        screen->streaks.respawn(star, c.left);
        const int next = randomBelow(32768);
        EXPECT_EQ(next, drawAfter(seed, kRespawnDraws));
        EXPECT_FLOAT_EQ(star->getPositionX(), x);
        EXPECT_FLOAT_EQ(star->getPositionY(), static_cast<float>(180 + rise + 10));
        EXPECT_FLOAT_EQ(star->getScale(), 0.6f);

        const float fadesAt = static_cast<float>(wait) + 0.075f * static_cast<float>(steps);
        screen->faded.clear();
        advance(fadesAt - 0.1f);
        EXPECT_FALSE(screen->hasFaded(star)) << "still running " << fadesAt - 0.1f << " s on";
        advance(0.2f);
        EXPECT_TRUE(screen->hasFaded(star)) << "faded and sent off " << fadesAt << " s on";
    }
    screen->removeFromParentAndCleanup(true);
}

// However long the streaks run, each one sent off again has taken its
// draws from the game's generator and no other.
TEST_F(ShipCombatStarsTest, TheStreaksRunningOnTakeTheGamesDrawsAsTheyFade) {
    auto* screen = new StarsScreen();
    screen->autorelease();
    ASSERT_NE(showStreaks(screen), nullptr);
    // Every streak has run out and been sent off again more than once by
    // then: a wait of eight seconds at most and a run of about four.
    setRandomSeed(7);
    advance(30.0f);
    const int next = randomBelow(32768);
    EXPECT_GT(screen->faded.size(), static_cast<size_t>(2 * KVCombatStarStreaks::kStreaks));
    EXPECT_EQ(next, drawAfter(7, kRespawnDraws * static_cast<int>(screen->faded.size())));
    screen->removeFromParentAndCleanup(true);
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
