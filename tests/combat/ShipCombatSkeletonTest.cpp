// The ship fight's skeletons on a launched captain's game: the engines light
// when the set-up ends (red on a damaged engine, one exhaust on a hull with
// one engine), a damaged engine shown twice still has one exhaust, the
// particle pool reuses what has finished, hits land on the hull's hit
// points, and each weapon kind starts its firing animation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "engine/CCActionManager.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCParticleSystem.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/RowText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spTrackEntry.h"

namespace {

const char* const kBlue = "peffs/peff_engine_blue.plist";
const char* const kRed = "peffs/peff_engine_red.plist";
const char* const kDying = "peffs/peffect_kvx_engine_barf.plist";

class ShipCombatSkeletonTest : public ShipFightStage {
protected:
    // The set-up animation played to its end, as frames would play it.
    static void finishSetup(spine::SkeletonAnimation* skeleton) { skeleton->update(1.1f); }
    static int childrenTagged(engine::CCNode* node, int tag) {
        int count = 0;
        engine::CCArray* children = node->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            count += static_cast<engine::CCNode*>(children->objectAtIndex(i))->getTag() == tag ? 1 : 0;
        }
        return count;
    }
    // Whether the node came from the pool of that particle file.
    bool pooledFrom(engine::CCNode* node, const char* file) {
        engine::CCDictionary* pool = fight->getParticlePool();
        auto* systems = pool != nullptr ? dynamic_cast<engine::CCArray*>(pool->objectForKey(file)) : nullptr;
        return node != nullptr && systems != nullptr && systems->containsObject(node);
    }
    int childrenFrom(engine::CCNode* node, const char* file) {
        int count = 0;
        engine::CCArray* children = node->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            count += pooledFrom(static_cast<engine::CCNode*>(children->objectAtIndex(i)), file) ? 1 : 0;
        }
        return count;
    }
    // Leaves the ship its engine only and spends a pool of hits on it.
    KVEShipDeckCompartmentModel* hitEngineOnly(KVMapShipSprite* ship, int damageBefore) {
        KVEShipDeckCompartmentModel* engine = KVCombatShip::engineCompartment(ship);
        if (engine == nullptr) {
            return nullptr;
        }
        engine->setComponentDamage(damageBefore);
        engine::CCArray* only = engine::CCArray::create();
        only->addObject(engine);
        ship->setCompartments(only);
        setRandomSeed(11);
        fight->applyComponentDamage(ship, 400);
        return engine;
    }
    // Runs the screen's own actions for that long.
    void playActions(float seconds) {
        engine::CCActionManager* actions = engine::CCDirector::sharedDirector()->getActionManager();
        actions->resumeTarget(fight);
        actions->update(0);  // an interval action's first step starts its clock
        actions->update(seconds);
    }
};

TEST_F(ShipCombatSkeletonTest, TheEnginesLightWhenTheSetUpEnds) {
    KVEShipDeckCompartmentModel* engine = KVCombatShip::engineCompartment(map->getShipSprite());
    ASSERT_NE(engine, nullptr);
    engine->setComponentDamage(15);
    ASSERT_NE(buildFight(-1), nullptr);
    spine::SkeletonAnimation* ours = fight->shipSkeletonOf(fight->getOurShip());
    spine::SkeletonAnimation* theirs = fight->shipSkeletonOf(fight->getEnemyShip());
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(ours->getChildByTag(9000), nullptr) << "no exhaust before the set-up ends";
    finishSetup(ours);
    finishSetup(theirs);
    EXPECT_TRUE(pooledFrom(ours->getChildByTag(9000), kRed));
    EXPECT_TRUE(pooledFrom(theirs->getChildByTag(9000), kBlue));
    // Our small hull has one engine: its second bone stays at the origin.
    EXPECT_EQ(ours->getChildByTag(9001), nullptr);
    engine->setComponentDamage(0);
}

TEST_F(ShipCombatSkeletonTest, ADamagedEngineShownTwiceKeepsOneExhaust) {
    ASSERT_NE(buildFight(-1), nullptr);
    spine::SkeletonAnimation* theirs = fight->shipSkeletonOf(fight->getEnemyShip());
    ASSERT_NE(theirs, nullptr);
    finishSetup(theirs);
    for (int shown = 0; shown < 2; ++shown) {
        fight->showEngineDamaged(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(1)));
    }
    EXPECT_EQ(childrenTagged(theirs, 9000), 1);
    EXPECT_TRUE(pooledFrom(theirs->getChildByTag(9000), kRed));
    // A dying engine adds its smoke and keeps the exhaust.
    const int before = static_cast<int>(theirs->getChildrenCount());
    fight->showEngineDead(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(1)));
    EXPECT_EQ(static_cast<int>(theirs->getChildrenCount()), before + 1);
    EXPECT_EQ(childrenTagged(theirs, 9000), 1);
}

TEST_F(ShipCombatSkeletonTest, ThePoolReusesAFinishedSystemOnly) {
    ASSERT_NE(buildFight(-1), nullptr);
    engine::CCNode* holder = engine::CCNode::create();
    engine::CCParticleSystem* first = fight->obtainParticleEffect(kBlue, 1);
    holder->addChildWithZ(first, 0);
    engine::CCParticleSystem* second = fight->obtainParticleEffect(kBlue, 0.5f);
    EXPECT_NE(first, second) << "the first is still playing";
    EXPECT_FLOAT_EQ(second->getScale(), 0.5f);
    holder->addChildWithZ(second, 0);
    first->removeFromParentAndCleanup(true);
    EXPECT_EQ(fight->obtainParticleEffect(kBlue, 1), first);
    holder->removeAllChildren(true);
}

TEST_F(ShipCombatSkeletonTest, HitsLandOnTheHullsHitPoints) {
    ASSERT_NE(buildFight(-1), nullptr);
    KVMapShipSprite* enemy = fight->getEnemyShip();
    spine::SkeletonAnimation* theirs = fight->shipSkeletonOf(enemy);
    ASSERT_NE(theirs, nullptr);
    finishSetup(theirs);
    setRandomSeed(7);
    for (int draw = 0; draw < 8; ++draw) {
        const engine::CCPoint at = fight->randomHitPoint(enemy);
        bool onAHitPoint = false;
        for (int i = 1; i <= 4; ++i) {
            const engine::CCPoint bone =
                fight->boneScreenPoint(theirs, theirs->findBone(rowFormat("Hit%d", i).c_str()));
            onAHitPoint = onAHitPoint || (bone.x == at.x && bone.y == at.y);
        }
        EXPECT_TRUE(onAHitPoint) << at.x << ", " << at.y;
        // On the enemy's hull, right of the screen's middle.
        EXPECT_GT(at.x, fight->getContentSize().width / 2);
    }
}

TEST_F(ShipCombatSkeletonTest, EachWeaponKindStartsItsFiringAnimation) {
    ASSERT_NE(buildFight(-1), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    KVMapShipSprite* ours = fight->getOurShip();
    engine::CCArray* weapons = ours->getWeapons();
    ASSERT_TRUE(weapons != nullptr && weapons->count() > 0);
    auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(0));
    const int kind = weapon->getWeaponType();
    const struct {
        int weaponType;
        bool fast;
        const char* animation;
    } cases[] = {{1, false, "Fire Guns"}, {6, true, "Fire Guns"}, {7, false, "Fire Torp"}, {7, true, "Fire Torp Fast"}};
    for (const auto& c : cases) {
        map->setShipCombatFast(c.fast);
        weapon->setWeaponType(c.weaponType);
        KVShipCombatAction fire = KVShipCombatAction::make(KVShipActionFire, 10);
        fire.actorShip = fight->fightShip(ours);
        fire.targetShip = fight->fightShip(fight->getEnemyShip());
        fire.weapon = weapon;
        fight->dispatchAction(fire);
        spine::spTrackEntry* playing = fight->shipSkeletonOf(ours)->getCurrent(0);
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->animation->getName(), c.animation) << "type " << c.weaponType << " fast " << c.fast;
        EXPECT_EQ(fight->getShotContext().weapon, weapon);
        EXPECT_EQ(fight->getShotContext().firing, ours);
        fight->setBusy(false);
    }
    weapon->setWeaponType(kind);
    map->setShipCombatFast(false);
}

// A hit on the enemy's engine that takes it past 30% sputters a quarter of
// a second later and turns its exhaust red; nothing shows before that.
TEST_F(ShipCombatSkeletonTest, AnEngineHitPastFailingSputtersAndTurnsRed) {
    ASSERT_NE(buildFight(-1), nullptr);
    spine::SkeletonAnimation* theirs = fight->shipSkeletonOf(fight->getEnemyShip());
    ASSERT_NE(theirs, nullptr);
    finishSetup(theirs);
    KVEShipDeckCompartmentModel* engine = hitEngineOnly(fight->getEnemyShip(), 29);
    ASSERT_NE(engine, nullptr);
    ASSERT_GT(engine->getComponentDamage(), 30);
    playActions(0.2f);
    EXPECT_TRUE(pooledFrom(theirs->getChildByTag(9000), kBlue)) << "not before a quarter second";
    EXPECT_EQ(childrenFrom(theirs, kDying), 0);
    playActions(0.1f);
    EXPECT_EQ(childrenTagged(theirs, 9000), 1);
    EXPECT_TRUE(pooledFrom(theirs->getChildByTag(9000), kRed));
    // The hit itself and the failing engine each sputter.
    EXPECT_EQ(childrenFrom(theirs, kDying), 2);
}

// In the first turns our engine takes at most 25%: it sputters but its
// exhaust stays as it was.
TEST_F(ShipCombatSkeletonTest, OurEngineHitEarlySputtersWithoutFailing) {
    ASSERT_NE(buildFight(-1), nullptr);
    spine::SkeletonAnimation* ours = fight->shipSkeletonOf(fight->getOurShip());
    ASSERT_NE(ours, nullptr);
    finishSetup(ours);
    KVEShipDeckCompartmentModel* engine = hitEngineOnly(fight->getOurShip(), 0);
    ASSERT_NE(engine, nullptr);
    EXPECT_GT(engine->getComponentDamage(), 0);
    EXPECT_LE(engine->getComponentDamage(), 25);
    playActions(0.3f);
    EXPECT_TRUE(pooledFrom(ours->getChildByTag(9000), kBlue));
    EXPECT_EQ(childrenFrom(ours, kDying), 1);
    engine->setComponentDamage(0);
}

// A ship whose engine is gone or whose hull breaks loses its exhaust when
// the end is found; the winner keeps its own.
TEST_F(ShipCombatSkeletonTest, TheLosersExhaustGoesOutAtTheEnd) {
    ASSERT_NE(buildFight(-1), nullptr);
    KVMapShipSprite* enemy = fight->getEnemyShip();
    KVMapShipSprite* ours = fight->getOurShip();
    spine::SkeletonAnimation* theirs = fight->shipSkeletonOf(enemy);
    spine::SkeletonAnimation* ourSkeleton = fight->shipSkeletonOf(ours);
    ASSERT_TRUE(theirs != nullptr && ourSkeleton != nullptr);
    finishSetup(theirs);
    finishSetup(ourSkeleton);
    ASSERT_NE(theirs->getChildByTag(9000), nullptr);
    enemy->getComponentSummary()->setShipEngineId(0);
    ASSERT_TRUE(fight->checkCombatEnd());
    EXPECT_EQ(theirs->getChildByTag(9000), nullptr);
    EXPECT_EQ(theirs->getChildByTag(9001), nullptr);
    EXPECT_NE(ourSkeleton->getChildByTag(9000), nullptr);
    // Our hull breaking blows the ship up, exhaust and all.
    ours->getShip()->setHull(0);
    fight->explodeShip(ours);
    EXPECT_EQ(ourSkeleton->getChildByTag(9000), nullptr);
}

// A ship blown up shows an explosion at its engine and at each hit point,
// shakes and fades out; a second explosion of the fight shows nothing more.
TEST_F(ShipCombatSkeletonTest, AShipBlowsUpOnceWithABurstAtEachOfItsPoints) {
    ASSERT_NE(buildFight(-1), nullptr);
    KVMapShipSprite* enemy = fight->getEnemyShip();
    spine::SkeletonAnimation* theirs = fight->shipSkeletonOf(enemy);
    ASSERT_NE(theirs, nullptr);
    finishSetup(theirs);
    std::vector<engine::CCPoint> points;
    for (const char* name : {"Engine", "Hit1", "Hit2", "Hit3", "Hit4"}) {
        if (spine::spBone* bone = theirs->findBone(name)) points.push_back(fight->boneScreenPoint(theirs, bone));
    }
    ASSERT_GE(points.size(), 3u);
    const unsigned int before = fight->getOverlay()->getChildrenCount();
    fight->explodeShip(enemy);
    engine::CCArray* drawn = fight->getOverlay()->getChildren();
    ASSERT_EQ(drawn->count(), before + points.size());
    for (unsigned int i = before; i < drawn->count(); ++i) {
        auto* burst = static_cast<engine::CCNode*>(drawn->objectAtIndex(i));
        EXPECT_FLOAT_EQ(burst->getPositionX(), points[i - before].x);
        EXPECT_FLOAT_EQ(burst->getPositionY(), points[i - before].y);
        EXPECT_GE(burst->getScale(), 1.0f);
        EXPECT_LT(burst->getScale(), 1.91f);
    }
    fight->explodeShip(enemy);
    EXPECT_EQ(fight->getOverlay()->getChildrenCount(), before + points.size());
    engine::CCDirector::sharedDirector()->getActionManager()->resumeTarget(theirs);
    playActions(3.0f);
    EXPECT_EQ(theirs->getOpacity(), 0);
}

}  // namespace
