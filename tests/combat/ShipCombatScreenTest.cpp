// What the ship combat screen shows of a fight its rules play: the effect
// icons under a ship's hull bar and their pictures, a shot at a craft fired
// through the ship's skeleton, fast combat's stacked damage numbers, the end
// handed over through the router, and the seeded fight played through the
// screen's own orders and reactions, shot for shot as on the rules alone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "tests/support/combat/FightRows.h"
#include "SeededShipFight.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/combat/KVCombatCraftSprite.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVFightCraft.h"
#include "game/combat/KVShipFight.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/RowText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spTrackEntry.h"

namespace {

// A hostile enemy fights rather than withdraw.
class ShipCombatScreenTest : public ShipFightStage {
protected:
    ShipCombatScreenTest() { hostility = -3; }
};

// Stored effects of categories 4 and 7 take hold without an icon and leave
// no gap: the icons' tags run on from 60000 + 100 * the ship's id.
TEST_F(ShipCombatScreenTest, EffectIconsSkipTheSilentCategoriesWithoutGaps) {
    ASSERT_NE(buildFight(-1), nullptr);
    KVMapShipSprite* enemy = fight->getEnemyShip();
    const int shipId = enemy->getShip()->getId();
    int shown = 0;
    int silent = 0;
    for (int id = 1; id < 400 && (shown == 0 || silent == 0); ++id) {
        KVEShipEffectModel* effect = map->getDataDb()->readShipEffect(id);
        const int category = effect != nullptr && effect->getId() == id ? effect->getEffectType() : 0;
        shown = shown == 0 && category == 2 ? id : shown;
        silent = silent == 0 && (category == 4 || category == 7) ? id : silent;
    }
    ASSERT_GT(shown, 0);
    ASSERT_GT(silent, 0);
    for (int effect : {shown, silent, shown}) {
        fight->grantShipEffect(effect, 3, enemy);
    }
    fight->applyShipEffects(enemy);
    EXPECT_EQ(fight->effectIconCount(enemy), 2);
    const int base = 60000 + 100 * shipId;
    ASSERT_NE(fight->getChildByTag(base), nullptr);
    ASSERT_NE(fight->getChildByTag(base + 1), nullptr);
    EXPECT_EQ(fight->getChildByTag(base + 2), nullptr);
    const float width = fight->getContentSize().width;
    EXPECT_FLOAT_EQ(fight->getChildByTag(base)->getPosition().x, width - 64);
    EXPECT_FLOAT_EQ(fight->getChildByTag(base + 1)->getPosition().x, width - 109);
    changeSave("DELETE FROM GameShipEffect;");
    fight->applyShipEffects(enemy);
    EXPECT_EQ(fight->getChildByTag(base), nullptr);
}

// Every effect that shows an icon finds its picture in the fight's sheets.
TEST_F(ShipCombatScreenTest, EveryShownEffectHasItsPicture) {
    ASSERT_NE(buildFight(-1), nullptr);
    int shown = 0;
    for (int id = 1; id < 400; ++id) {
        KVEShipEffectModel* effect = map->getDataDb()->readShipEffect(id);
        const int category = effect != nullptr && effect->getId() == id ? effect->getEffectType() : 0;
        if (category == 0 || category == 4 || category == 7) {
            continue;
        }
        ++shown;
        EXPECT_NE(engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(effect->getPngPath().c_str()),
                  nullptr)
            << "effect " << id << " " << effect->getPngPath();
    }
    EXPECT_GT(shown, 0);
}

// Our weapon at an enemy craft: lances, plasma cannons, railguns and
// torpedoes fire through the ship's skeleton with the craft as the shot's
// target, a gravity driver shows nothing, the rest draw their own shot.
TEST_F(ShipCombatScreenTest, AShotAtACraftFiresThroughTheSkeletonByKind) {
    ASSERT_NE(buildFight(-1), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    KVMapShipSprite* ours = fight->getOurShip();
    spine::SkeletonAnimation* skeleton = fight->shipSkeletonOf(ours);
    ASSERT_NE(skeleton, nullptr);
    engine::CCArray* weapons = ours->getWeapons();
    ASSERT_TRUE(weapons != nullptr && weapons->count() > 0);
    auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(0));
    const int kind = weapon->getWeaponType();
    KVFightCraft* craft = addCraftOut(fight->getEnemyCraft(), 951, 1, 1, 2, 471);
    craft->getSmallCraft()->setCraftSlot(2);
    const struct {
        int weaponType;
        const char* animation;  // null: the skeleton stays still
    } cases[] = {{2, "Fire Guns"}, {3, "Fire Guns"}, {4, "Fire Guns"}, {7, "Fire Torp"},
                 {5, nullptr},     {1, nullptr},     {6, nullptr}};
    for (const auto& c : cases) {
        weapon->setWeaponType(c.weaponType);
        skeleton->clearTracks();
        fight->getShotContext() = KVShotContext{};
        KVShipCombatAction fire = KVShipCombatAction::make(KVShipActionCraftAttack, 10);
        fire.actorShip = fight->fightShip(ours);
        fire.targetShip = fight->fightShip(fight->getEnemyShip());
        fire.targetCraft = craft;
        fire.value1 = 951;
        fire.weapon = weapon;
        fight->dispatchAction(fire);
        spine::spTrackEntry* playing = skeleton->getCurrent(0);
        if (c.animation == nullptr) {
            EXPECT_EQ(playing, nullptr) << "type " << c.weaponType;
            EXPECT_EQ(fight->getShotContext().targetCraft, nullptr) << "type " << c.weaponType;
        } else {
            ASSERT_NE(playing, nullptr) << "type " << c.weaponType;
            EXPECT_EQ(playing->animation->getName(), c.animation) << "type " << c.weaponType;
            const KVShotContext& shot = fight->getShotContext();
            EXPECT_EQ(shot.firing, ours);
            EXPECT_EQ(shot.target, nullptr);
            ASSERT_NE(shot.targetCraft, nullptr);
            EXPECT_EQ(shot.targetCraft->getCraft(), craft);
            EXPECT_EQ(shot.weapon, weapon);
            // The firing event draws the shot at the craft's slot.
            skeleton->update(1.5f);
        }
        fight->setBusy(false);
        fight->getQueues().clear();
    }
    weapon->setWeaponType(kind);
}

// In fast combat a turn's damage numbers over a ship stack 30 points apart;
// the next turn starts them at the bottom again.
TEST_F(ShipCombatScreenTest, FastCombatStacksATurnsDamageNumbers) {
    ASSERT_NE(buildFight(-1), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    map->setShipCombatFast(true);
    auto heights = [this]() {
        std::vector<float> ys;
        engine::CCArray* children = fight->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            auto* node = static_cast<engine::CCNode*>(children->objectAtIndex(i));
            if (node->getTag() == kCombatDamageNumberTag) {
                ys.push_back(node->getPosition().y);
            }
        }
        return ys;
    };
    for (int hit = 0; hit < 3; ++hit) {
        fight->showShipDamageNumber(fight->getOurShip(), 5, false, hit == 2);
    }
    std::vector<float> ys = heights();
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_FLOAT_EQ(ys[1] - ys[0], 30);
    EXPECT_FLOAT_EQ(ys[2] - ys[0], 60);
    fight->dispatchAction(KVShipCombatAction::make(KVShipActionStartTurn, -99));
    fight->showShipDamageNumber(fight->getOurShip(), 5, false, false);
    ys = heights();
    ASSERT_EQ(ys.size(), 4u);
    EXPECT_FLOAT_EQ(ys[3], ys[0]);
    map->setShipCombatFast(false);
}

// A fight over a wreck ends on the stage: the victory is written, the
// screen holds, then hands over through the router, which (without a result
// screen yet) says so and leaves the player where the fight began.
TEST_F(ShipCombatScreenTest, TheEndHandsOverThroughTheRouter) {
    engine::CCScene* below = engine::CCDirector::sharedDirector()->getRunningScene();
    const int ship = addEnemyShip(2, true);
    changeSave(rowFormat("UPDATE GameShip SET hull = 0 WHERE _id = %d;", ship));
    const int pending = addPending(1, 0, ship, 1, -1);
    pushRouter();
    ASSERT_NE(dynamic_cast<KVCombatShip*>(topScreen()), nullptr);
    advance(1.0f);
    EXPECT_EQ(pendingColumn(pending, "combatState"), 2);
    EXPECT_EQ(pendingColumn(pending, "resTypeId"), 1);
    EXPECT_EQ(pendingColumn(pending, "resAltTypeId"), 1);
    EXPECT_NE(dynamic_cast<KVCombatShip*>(topScreen()), nullptr) << "the banner holds the screen";
    advance(6.0f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
    EXPECT_EQ(pendingColumn(pending, "combatState"), 2);
}

// The seeded fight through the screen: our orders as the order grid confirms
// them, the enemy's added, the turn commenced, every action dispatched with
// the screen's reactions drawing what it reports; the same table of shots as
// the rules alone give, and one ending written.
TEST_F(ShipCombatScreenTest, TheSeededFightPlaysAsOnTheRulesAlone) {
    ASSERT_NE(buildFight(-1), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    const SeededFightPlay play = playSeededFight(
        fight->getFight(),
        [this] {
            for (KVEShipWeaponModel* weapon : fight->workingWeapons(fight->getOurShip())) {
                fight->confirmFireOrder(weapon);
            }
            for (KVEShipWeaponModel* weapon : fight->workingWeapons(fight->getEnemyShip())) {
                fight->addEnemyFireOrder(weapon);
            }
            fight->commenceTurn();
        },
        [this](KVShipCombatAction& action) {
            if (!fight->getQueues().popAction(action)) {
                return false;
            }
            fight->dispatchAction(action);
            return true;
        });
    ASSERT_TRUE(fight->hasEnded());
    EXPECT_EQ(play.endings, 1);
    EXPECT_EQ(play.resultScreens, 1);
    EXPECT_EQ(play.lateEndings, 0);
    EXPECT_EQ(pendingColumn(pendingId, "combatState"), 2);
    EXPECT_EQ(pendingColumn(pendingId, "resAltTypeId"), 5);
    EXPECT_EQ(pendingColumn(pendingId, "resTypeId"), 2);
    EXPECT_EQ(play.steps, kSeededFight);
}

}  // namespace
