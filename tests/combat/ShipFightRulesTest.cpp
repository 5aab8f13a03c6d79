// A ship fight played by its rules on a launched captain's game: the turn's
// processing queues what the orders ask for, a seeded fight in which both
// ships fire every working weapon each turn plays to its end against a
// fixed table of shots, and the end is written once.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CombatStage.h"
#include "SeededShipFight.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVXGameDataModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "game/combat/KVCombatCraftSprite.h"
#include "game/combat/KVFightCraft.h"
#include "models/RowText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spTrackEntry.h"
#include "tests/support/fight/RunActions.h"

namespace {

int crewOf(KVMapShipSprite* ship) {
    return ship->getCrew() != nullptr ? static_cast<int>(ship->getCrew()->count()) : 0;
}

class ShipFightRulesTest : public CombatStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCombatGame(1600, 980, nullptr)); }
    void TearDown() override {
        if (fight != nullptr) {
            fight->cleanup();
            fight->release();
        }
        CombatStage::TearDown();
    }

    KVCombatShip* buildFight() {
        const int ship = addEnemyShip(2, true);
        // A hostile enemy fights rather than withdraw.
        pendingId = addPending(1, 0, ship, 1, -3);
        delegate.setCombatPending(map->getGameDb()->readGameCombatPending(pendingId));
        delegate.setCombatId(pendingId);
        fight = KVCombatShip::create(&delegate, map.get());
        if (fight != nullptr) {
            fight->retain();
        }
        return fight;
    }

    // Pops and runs one action; false when both queues are empty.
    bool step(KVShipCombatAction& action) {
        if (!fight->getQueues().popAction(action)) {
            return false;
        }
        fight->dispatchAction(action);
        return true;
    }

    bool runUntil(int type) {
        return runActionsUntil<KVShipCombatAction>(type, [this](KVShipCombatAction& action) { return step(action); });
    }

    std::vector<int> drainTypes() {
        std::vector<int> types;
        KVShipCombatAction action;
        while (fight->getQueues().popAction(action)) {
            types.push_back(action.type);
        }
        return types;
    }

    // Both sides order every working weapon.
    void orderEveryWeapon() {
        for (KVEShipWeaponModel* weapon : fight->workingWeapons(fight->getOurShip())) {
            fight->confirmFireOrder(weapon);
        }
        for (KVEShipWeaponModel* weapon : fight->workingWeapons(fight->getEnemyShip())) {
            fight->addEnemyFireOrder(weapon);
        }
    }

    // A launched craft sprite of a side, at a position, flying a plan.
    KVFightCraft* addCraft(engine::CCArray* side, int id, int craftType, int position, int points, int plan) {
        KVEGameSmallCraftModel* row = KVEGameSmallCraftModel::create();
        row->setId(id);
        row->setCraftTypeId(craftType);
        row->setCraftSide(position);
        row->setCraftLaunched(1);
        row->setActionPoints(points);
        KVFightCraft* craft = KVFightCraft::create(row);
        KVETalentModel* talent = KVETalentModel::create();
        talent->setTalentType(plan);
        craft->setTalent(talent);
        side->addObject(craft);
        return craft;
    }

    KVCombatDelegate delegate;
    KVCombatShip* fight = nullptr;
    int pendingId = -1;
};

TEST_F(ShipFightRulesTest, ATurnWithoutOrdersQueuesOnlyDamageRangeAndTheNextTurn) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    fight->processOrders();
    EXPECT_EQ(drainTypes(),
              (std::vector<int>{KVShipActionRoundUpkeep, KVShipActionResolveRange, KVShipActionStartTurn}));
}

TEST_F(ShipFightRulesTest, FireOrdersAreQueuedEachWithItsInitiative) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    const std::vector<KVEShipWeaponModel*> ours = fight->workingWeapons(fight->getOurShip());
    ASSERT_FALSE(ours.empty());
    orderEveryWeapon();
    setRandomSeed(7);
    fight->processOrders();
    KVShipCombatAction action;
    int shots = 0;
    int upkeep = 0;
    while (fight->getQueues().popAction(action)) {
        if (action.type == KVShipActionFire) {
            ++shots;
            EXPECT_GE(action.priority, 1);
            EXPECT_LE(action.priority, 10);
            EXPECT_EQ(action.value3, 1);
        }
        upkeep += action.type == KVShipActionRoundUpkeep ? 1 : 0;
    }
    EXPECT_EQ(shots, static_cast<int>(ours.size() + fight->workingWeapons(fight->getEnemyShip()).size()));
    EXPECT_EQ(upkeep, 1);
    EXPECT_EQ(fight->getFiredWeaponIds().size(), ours.size());
}

// Interdictors before Shuttles before Bombers; held craft and craft picked
// four times are passed over.
TEST_F(ShipFightRulesTest, ACraftTargetIsPickedByTypeAtMostFourTimes) {
    ASSERT_NE(buildFight(), nullptr);
    engine::CCArray* enemy = fight->getEnemyCraft();
    EXPECT_EQ(fight->pickCraftTarget(-1, 1), nullptr);
    KVFightCraft* bomber = addCraft(enemy, 901, 2, -1, 3, 458);
    KVFightCraft* shuttle = addCraft(enemy, 902, 3, -1, 3, 447);
    KVFightCraft* interdictor = addCraft(enemy, 903, 1, -1, 3, 471);
    addCraft(enemy, 904, 1, 1, 3, 471);  // near its own ship
    EXPECT_EQ(fight->pickCraftTarget(-1, 1), interdictor);
    interdictor->setOutOfAction(true);
    EXPECT_EQ(fight->pickCraftTarget(-1, 1), shuttle);
    shuttle->setOutOfAction(true);
    for (int pick = 1; pick <= 4; ++pick) {
        EXPECT_EQ(fight->pickCraftTarget(-1, 1), bomber) << pick;
    }
    EXPECT_EQ(fight->pickCraftTarget(-1, 1), nullptr);
    EXPECT_EQ(bomber->getTargetedCount(), 4);
    EXPECT_EQ(fight->pickCraftTarget(-1, -1), nullptr) << "we have no craft out";
    EXPECT_EQ(fight->countCraftAtPosition(-1, -1), 3);
    EXPECT_EQ(fight->countCraftAtPosition(-1, 1), 1);
}

// A boarding plan with 3 action points closes in, makes its boarding run,
// falls back and is queued to land, then only returns.
TEST_F(ShipFightRulesTest, ABoardingPlanClosesBoardsAndFallsBack) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    engine::CCArray* ours = fight->getOurCraft();
    KVFightCraft* craft = addCraft(ours, 911, 3, -1, 3, 447);
    const std::vector<std::vector<int>> turns = {
        {KVShipActionCraftCloses},
        {KVShipActionBoardingRun},
        {KVShipActionCraftHolds, KVShipActionCraftReturn},
        {KVShipActionCraftReturn},
    };
    const int pointsLeft[] = {2, 1, 0, 0};
    setRandomSeed(11);
    for (size_t turn = 0; turn < turns.size(); ++turn) {
        fight->runFlightPlans(fight->getOurShip(), fight->getEnemyShip());
        std::vector<int> queued = drainTypes();
        std::sort(queued.begin(), queued.end());
        std::vector<int> expected = turns[turn];
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(queued, expected) << "turn " << turn + 1;
        EXPECT_EQ(craft->getSmallCraft()->getActionPoints(), pointsLeft[turn]) << "turn " << turn + 1;
    }
}

// Two craft at their boarding step in one side's turn: only the first runs.
TEST_F(ShipFightRulesTest, OneBoardingRunASideAndTurn) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    engine::CCArray* ours = fight->getOurCraft();
    KVFightCraft* first = addCraft(ours, 921, 3, -1, 2, 454);
    KVFightCraft* second = addCraft(ours, 922, 3, -1, 2, 670);
    setRandomSeed(12);
    fight->runFlightPlans(fight->getOurShip(), fight->getEnemyShip());
    KVShipCombatAction action;
    ASSERT_TRUE(fight->getQueues().popAction(action));
    EXPECT_EQ(action.type, KVShipActionBoardingRun);
    EXPECT_EQ(action.craft, first);
    EXPECT_EQ(action.value1, 921);
    EXPECT_FALSE(fight->getQueues().popAction(action));
    EXPECT_EQ(first->getSmallCraft()->getActionPoints(), 1);
    EXPECT_EQ(second->getSmallCraft()->getActionPoints(), 2);
    EXPECT_EQ(second->getOrderCode(), 6);
}

// The enemy's missiles at our ship, sure to hit: our one hunting craft
// catches the first, whose pilot gains experience, and the second gets
// through; an autocannon is never caught.
TEST_F(ShipFightRulesTest, AHuntingCraftInterceptsOneMissileATurn) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    map->getGameData()->setCombatScale(1000.0);
    KVFightCraft* hunter = addCraft(fight->getOurCraft(), 931, 1, -1, 3, 471);
    hunter->setOrderCode(8);
    KVEGameSmallCraftModel* row = hunter->getSmallCraft();
    row->setCraftName("Wasp");
    struct {
        int weaponType;
        int result;
    } const shots[] = {{6, -2}, {7, 1}, {1, 1}};
    for (const auto& shot : shots) {
        KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
        weapon->setWeaponType(shot.weaponType);
        weapon->setWeaponName("Lance");
        weapon->setAccuracy(40);
        KVShipCombatAction fire = KVShipCombatAction::make(KVShipActionFire, 5);
        fire.actorShip = fight->fightShip(fight->getEnemyShip());
        fire.targetShip = fight->fightShip(fight->getOurShip());
        fire.weapon = weapon;
        setRandomSeed(21);
        fight->fireWeapon(fire);
        KVShipCombatAction damage;
        ASSERT_TRUE(fight->getQueues().popAction(damage));
        EXPECT_EQ(damage.type, KVShipActionFireDamage);
        EXPECT_EQ(damage.value1, shot.result) << "weapon type " << shot.weaponType;
        if (shot.result == -2) {
            engine::CCArray* log = map->getShipCombatLog();
            ASSERT_GE(log->count(), 2u);
            const std::string xp = static_cast<engine::CCString*>(log->objectAtIndex(log->count() - 2))->getCString();
            EXPECT_EQ(xp.rfind("Flying a Wasp, ", 0), 0u) << xp;
            EXPECT_EQ(std::string(static_cast<engine::CCString*>(log->lastObject())->getCString()),
                      "* Grey Talon fired Lance at " + fight->getOurShip()->getShip()->getDisplayName() +
                          " but was intercepted by Wasp");
        }
    }
    EXPECT_TRUE(hunter->hasActed());
}

// A sure crippling hit gives the effect of the weapon's attack type; a
// weapon of no known attack type has none to give and gives nothing.
TEST_F(ShipFightRulesTest, ACripplingHitWithoutCandidatesGivesNothing) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    KVMapShipSprite* enemy = fight->getEnemyShip();
    struct {
        int attackType;
        int rows;
    } const cases[] = {{0, 0}, {9, 0}, {1, 1}};
    for (const auto& c : cases) {
        changeSave("DELETE FROM GameShipEffect;");
        enemy->getShip()->setHull(300);
        KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
        weapon->setDamage(20);
        weapon->setDamageDice(1);
        weapon->setAp(2);
        weapon->setEffectChance(101);
        weapon->setAttackType(c.attackType);
        KVShipCombatAction hit = KVShipCombatAction::make(KVShipActionFireDamage, 3);
        hit.actorShip = fight->fightShip(fight->getOurShip());
        hit.targetShip = fight->fightShip(enemy);
        hit.weapon = weapon;
        hit.value1 = 1;
        hit.value2 = 0;
        setRandomSeed(31);
        fight->applyWeaponDamage(hit);
        map->commitGame();
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameShipEffect WHERE gameShipId = %d;",
                                      enemy->getShip()->getId())),
                  c.rows)
            << "attack type " << c.attackType;
        EXPECT_LT(enemy->getShip()->getHull(), 300);
    }
}

// Stored effects of categories 4 and 7 take hold without an icon and leave
// no gap: the icons' tags run on from 60000 + 100 * the ship's id.
TEST_F(ShipFightRulesTest, EffectIconsSkipTheSilentCategoriesWithoutGaps) {
    ASSERT_NE(buildFight(), nullptr);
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
TEST_F(ShipFightRulesTest, EveryShownEffectHasItsPicture) {
    ASSERT_NE(buildFight(), nullptr);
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

// A destroyed enemy craft takes its pilot with it: the pilot's rows and
// place aboard, the craft's row and place in the fight, one enemy killed.
TEST_F(ShipFightRulesTest, ADestroyedEnemyCraftTakesItsPilot) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    KVMapShipSprite* enemy = fight->getEnemyShip();
    KVEGameCharacterModel* pilot = nullptr;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(enemy->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getCrewTypeId() != 1) {
            pilot = member;
        }
    }
    ASSERT_NE(pilot, nullptr);
    const int pilotId = pilot->getGameCharacterId();
    const int crew = static_cast<int>(enemy->getCrew()->count());
    const int killed = committed("SELECT scoreValue FROM GameScore WHERE scoreType = 35;");
    KVFightCraft* craft = addCraft(fight->getEnemyCraft(), 941, 1, -1, 2, 471);
    craft->getSmallCraft()->setGameShipId(enemy->getShip()->getId());
    craft->getSmallCraft()->setGameCharacterId(pilotId);
    KVShipCombatAction destroyed = KVShipCombatAction::make(KVShipActionCraftDestroyed, 4);
    destroyed.targetCraft = craft;
    fight->dispatchAction(destroyed);
    ASSERT_TRUE(runUntil(KVShipActionCraftCrewFate));
    map->commitGame();
    EXPECT_EQ(fight->getEnemyCraft()->count(), 0u);
    EXPECT_EQ(static_cast<int>(enemy->getCrew()->count()), crew - 1);
    EXPECT_EQ(enemy->findCrewMember(pilotId), nullptr);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameCharacterId = %d;", pilotId)), 0);
    EXPECT_EQ(committed("SELECT scoreValue FROM GameScore WHERE scoreType = 35;"), killed == -99 ? 1 : killed + 1);
}

// Our weapon at an enemy craft: lances, plasma cannons, railguns and
// torpedoes fire through the ship's skeleton with the craft as the shot's
// target, a gravity driver shows nothing, the rest draw their own shot.
TEST_F(ShipFightRulesTest, AShotAtACraftFiresThroughTheSkeletonByKind) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    KVMapShipSprite* ours = fight->getOurShip();
    spine::SkeletonAnimation* skeleton = fight->shipSkeletonOf(ours);
    ASSERT_NE(skeleton, nullptr);
    engine::CCArray* weapons = ours->getWeapons();
    ASSERT_TRUE(weapons != nullptr && weapons->count() > 0);
    auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(0));
    const int kind = weapon->getWeaponType();
    KVFightCraft* craft = addCraft(fight->getEnemyCraft(), 951, 1, 1, 2, 471);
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
        drainTypes();
    }
    weapon->setWeaponType(kind);
}

// In fast combat a turn's damage numbers over a ship stack 30 points apart;
// the next turn starts them at the bottom again.
TEST_F(ShipFightRulesTest, FastCombatStacksATurnsDamageNumbers) {
    ASSERT_NE(buildFight(), nullptr);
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

// A compartment's own effect counts while it is damaged 59 or less.
TEST_F(ShipFightRulesTest, ACompartmentsEffectHoldsUpTo59Damage) {
    ASSERT_NE(buildFight(), nullptr);
    KVMapShipSprite* ours = fight->getOurShip();
    auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(ours->getCompartments()->objectAtIndex(0));
    compartment->setShipEffectId(16);
    struct {
        int damage;
        bool counted;
    } const cases[] = {{0, true}, {59, true}, {60, false}, {100, false}};
    for (const auto& c : cases) {
        compartment->setComponentDamage(c.damage);
        fight->applyShipEffects(ours);
        bool found = false;
        engine::CCArray* effects = ours->getShipEffects();
        for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
            found = found || static_cast<KVEShipEffectModel*>(effects->objectAtIndex(i))->getId() == 16;
        }
        EXPECT_EQ(found, c.counted) << "damage " << c.damage;
    }
}

// A strike talent waits for a hit; without one it is dropped.
TEST_F(ShipFightRulesTest, AStrikeTalentNeedsAHitThisTurn) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTargetType("ENEMY_SHIP");
    talent->setTalentName("Hammer");
    talent->setTargetEffect(16);
    talent->setTargetDuration(2);
    KVShipCombatAction strike = KVShipCombatAction::make(KVShipActionTalentEffectAnnounce, -50);
    strike.actorShip = fight->fightShip(fight->getOurShip());
    strike.targetShip = fight->fightShip(fight->getEnemyShip());
    strike.talent = talent;
    fight->announceTalent(strike);
    EXPECT_TRUE(drainTypes().empty());
    fight->getOurShip()->setCombatFlagB(true);
    fight->announceTalent(strike);
    KVShipCombatAction effect;
    ASSERT_TRUE(fight->getQueues().popAction(effect));
    EXPECT_EQ(effect.type, KVShipActionTalentEffect);
    fight->dispatchAction(effect);
    EXPECT_EQ(std::string(static_cast<engine::CCString*>(map->getShipCombatLog()->lastObject())->getCString()),
              "(T) Talent Hammer applied Crippling Effect to Enemy Ship for 2 Turns");
    map->commitGame();
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameShipEffect WHERE gameShipId = %d AND effectType = 16;",
                                  fight->getEnemyShip()->getShip()->getId())),
              1);
}

// With defeat mode 0 our captain survives a fatal wound grievously, and the
// fight is still lost.
TEST_F(ShipFightRulesTest, OurCaptainsFatalWoundLosesTheFightEvenWhenSpared) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    map->getGameData()->setDefeatMode(0);
    KVEGameCharacterModel* captain = fight->getOurShip()->getCaptain();
    ASSERT_NE(captain, nullptr);
    const int crew = static_cast<int>(fight->getOurShip()->getCrew()->count());
    captain->setHealth(0);
    EXPECT_EQ(fight->applyCrewCasualties(fight->getOurShip(), captain), 0);
    EXPECT_GT(captain->getHealth(), 0);
    EXPECT_EQ(static_cast<int>(fight->getOurShip()->getCrew()->count()), crew);
    KVShipCombatAction ending;
    ASSERT_TRUE(fight->getQueues().popAction(ending));
    EXPECT_EQ(ending.type, KVShipActionDefeat);
    EXPECT_EQ(ending.value2, 6);
    const std::string line = static_cast<engine::CCString*>(map->getShipCombatLog()->lastObject())->getCString();
    EXPECT_NE(line.find("has been grievously wounded during combat"), std::string::npos) << line;
}

// A craft ordered to launch comes out first, from the follow-up queue, before
// a talent at 1000; its launch puts it on our side, and the launch's own
// consequence follows before the talent (the sanitizer's leak check sees
// that the new craft is kept only by its side).
TEST_F(ShipFightRulesTest, ALaunchComesFirstAndItsCraftJoinsItsSide) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    KVEGameSmallCraftModel* row = KVEGameSmallCraftModel::create();
    row->setId(951);
    row->setLaunching(1);
    engine::CCArray* rows = fight->getOurShip()->getSmallCraft();
    ASSERT_NE(rows, nullptr);
    rows->addObject(row);
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTargetType("SELF_SHIP");
    fight->setChosenTalent(fight->getOurShip(), talent);
    fight->processOrders();
    KVShipCombatAction first;
    ASSERT_TRUE(fight->getQueues().popAction(first));
    EXPECT_EQ(first.type, KVShipActionCraftLaunch);
    EXPECT_EQ(first.priority, 1001);
    EXPECT_EQ(first.value1, 0);
    ASSERT_NE(first.targetCraft, nullptr);
    EXPECT_EQ(first.targetCraft->getSmallCraft(), row);
    fight->dispatchAction(first);
    ASSERT_EQ(fight->getOurCraft()->count(), 1u);
    KVShipCombatAction second;
    ASSERT_TRUE(fight->getQueues().popAction(second));
    EXPECT_EQ(second.type, KVShipActionCraftLaunched);
    KVShipCombatAction third;
    ASSERT_TRUE(fight->getQueues().popAction(third));
    EXPECT_EQ(third.type, KVShipActionCrewTalentAnnounce);
    EXPECT_EQ(third.priority, 1000);
    rows->removeObject(row);
}

// The enemy captain's fatal wound queues the victory; the end check that
// follows finds the ending queued and adds none.
TEST_F(ShipFightRulesTest, ACaptainsFatalWoundAndAnEndCheckQueueOneEnding) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    KVMapShipSprite* enemy = fight->getEnemyShip();
    KVEGameCharacterModel* captain = enemy->getCaptain();
    ASSERT_NE(captain, nullptr);
    captain->setHealth(0);
    EXPECT_EQ(fight->applyCrewCasualties(enemy, captain), 1);
    enemy->getShip()->setHull(0);
    EXPECT_TRUE(fight->checkCombatEnd());
    const std::vector<int> queued = drainTypes();
    EXPECT_EQ(queued, std::vector<int>{KVShipActionVictory});
}

// A fight over a wreck ends on the stage: the victory is written, the
// screen holds, then hands over through the router, which (without a result
// screen yet) says so and leaves the player where the fight began.
TEST_F(ShipFightRulesTest, TheEndHandsOverThroughTheRouter) {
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

// Plays the seeded fight; every shot's outcome with both hulls after it.
TEST_F(ShipFightRulesTest, ASeededFightPlaysToItsEndAndWritesItOnce) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    setRandomSeed(4242);
    std::srand(4242);
    std::vector<FightStep> steps;
    int endings = 0;
    int resultScreens = 0;
    KVShipCombatAction action;
    for (int turn = 0; turn < 40 && !fight->hasEnded(); ++turn) {
        orderEveryWeapon();
        fight->commenceTurn();
        for (int i = 0; i < 400 && step(action); ++i) {
            if (action.type == KVShipActionFireDamage || action.type == KVShipActionRoundUpkeep) {
                KVMapShipSprite* enemy = fight->getEnemyShip();
                KVMapShipSprite* ours = fight->getOurShip();
                const bool shot = action.type == KVShipActionFireDamage;
                steps.push_back({turn + 1, action.type, shot && fight->figureOf(action.actorShip) == ours,
                                 shot ? action.value1 : 0, enemy->getShip()->getHull(), ours->getShip()->getHull(),
                                 crewOf(enemy), crewOf(ours)});
            }
            endings += action.type >= KVShipActionVictory && action.type <= KVShipActionDraw ? 1 : 0;
            resultScreens += action.type >= KVShipActionVictoryScreen && action.type <= KVShipActionDrawScreen;
            if (action.type == KVShipActionStartTurn || resultScreens > 0) {
                break;
            }
        }
    }
    ASSERT_TRUE(fight->hasEnded());
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(resultScreens, 1);
    // What the turn still held runs into the ended fight and changes nothing.
    while (step(action)) {
        EXPECT_FALSE(action.type >= KVShipActionVictory && action.type <= KVShipActionDrawScreen) << action.type;
    }
    const int state = pendingColumn(pendingId, "combatState");
    EXPECT_EQ(state, 2);
    EXPECT_EQ(pendingColumn(pendingId, "resAltTypeId"), 5);  // too few crew to man the stations
    EXPECT_EQ(pendingColumn(pendingId, "resTypeId"), 2);     // the hull still holds
    EXPECT_EQ(steps, kSeededFight);
}

}  // namespace
