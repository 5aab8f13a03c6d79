// A ship fight played by its rules alone on a launched captain's game, with
// no stage and no screen: the turn's processing queues what the orders ask
// for, the small craft pick their targets and fly their plans, shots and
// talents land, the wounded and the fallen are counted, a seeded fight in
// which both ships fire every working weapon each turn plays to its end
// against a fixed table of shots, and the end is written once.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FightAlone.h"
#include "tests/support/combat/FightRows.h"
#include "SeededShipFight.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVFightCraft.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVShipFightReactions.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

// Nothing is shown; the combat log is kept.
class LoggedReactions : public KVShipFightReactions {
public:
    std::vector<std::string> log;
    void fightLog(const std::string& text) override { log.push_back(text); }
    void hullHit(KVFightShip*, int, bool, const KVNumberDrift&) override {}
    void shipBrokenUp(KVFightShip*, const std::vector<KVBlast>&) override {}
    void engineDied(KVFightShip*) override {}
    void engineStruck(KVFightShip*, bool) override {}
};

class ShipFightRulesTest : public FightAloneFixture {
protected:
    // The fight against a new enemy ship fitted out like ours and manned by
    // a copy of our crew, answering from its own craft.
    KVShipFight* buildFight() {
        openFightAgainst(addEnemyTwin(map.get(), change(), 2, true), &shown, nullptr);
        return fight.get();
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
        for (KVFightShip* ship : {fight->ourShip(), fight->enemyShip()}) {
            for (KVEShipWeaponModel* weapon : fight->workingWeapons(ship)) {
                fight->orderFire(ship, weapon);
            }
        }
    }

    engine::CCArray* ourCraft() { return fight->craftOf(fight->ourShip()); }
    engine::CCArray* enemyCraft() { return fight->craftOf(fight->enemyShip()); }

    LoggedReactions shown;
};

TEST_F(ShipFightRulesTest, ATurnWithoutOrdersQueuesOnlyDamageRangeAndTheNextTurn) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    fight->queueTurn();
    EXPECT_EQ(drainTypes(),
              (std::vector<int>{KVShipActionRoundUpkeep, KVShipActionResolveRange, KVShipActionStartTurn}));
}

TEST_F(ShipFightRulesTest, FireOrdersAreQueuedEachWithItsInitiative) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    const std::vector<KVEShipWeaponModel*> ours = fight->workingWeapons(fight->ourShip());
    ASSERT_FALSE(ours.empty());
    orderEveryWeapon();
    setRandomSeed(7);
    fight->queueTurn();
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
    EXPECT_EQ(shots, static_cast<int>(ours.size() + fight->workingWeapons(fight->enemyShip()).size()));
    EXPECT_EQ(upkeep, 1);
    EXPECT_EQ(fight->getFiredWeaponIds().size(), ours.size());
}

// Interdictors before Shuttles before Bombers; held craft and craft picked
// four times are passed over.
TEST_F(ShipFightRulesTest, ACraftTargetIsPickedByTypeAtMostFourTimes) {
    ASSERT_NE(buildFight(), nullptr);
    engine::CCArray* enemy = enemyCraft();
    EXPECT_EQ(fight->pickCraftTarget(-1, 1), nullptr);
    KVFightCraft* bomber = addCraftOut(enemy, 901, 2, -1, 3, 458);
    KVFightCraft* shuttle = addCraftOut(enemy, 902, 3, -1, 3, 447);
    KVFightCraft* interdictor = addCraftOut(enemy, 903, 1, -1, 3, 471);
    addCraftOut(enemy, 904, 1, 1, 3, 471);  // near its own ship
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
    KVFightCraft* craft = addCraftOut(ourCraft(), 911, 3, -1, 3, 447);
    const std::vector<std::vector<int>> turns = {
        {KVShipActionCraftCloses},
        {KVShipActionBoardingRun},
        {KVShipActionCraftHolds, KVShipActionCraftReturn},
        {KVShipActionCraftReturn},
    };
    const int pointsLeft[] = {2, 1, 0, 0};
    setRandomSeed(11);
    for (size_t turn = 0; turn < turns.size(); ++turn) {
        fight->queueFlightPlans(fight->ourShip(), fight->enemyShip());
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
    KVFightCraft* first = addCraftOut(ourCraft(), 921, 3, -1, 2, 454);
    KVFightCraft* second = addCraftOut(ourCraft(), 922, 3, -1, 2, 670);
    setRandomSeed(12);
    fight->queueFlightPlans(fight->ourShip(), fight->enemyShip());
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
    KVFightCraft* hunter = addCraftOut(ourCraft(), 931, 1, -1, 3, 471);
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
        fire.actorShip = fight->enemyShip();
        fire.targetShip = fight->ourShip();
        fire.weapon = weapon;
        setRandomSeed(21);
        fight->runRule(fire);
        KVShipCombatAction damage;
        ASSERT_TRUE(fight->getQueues().popAction(damage));
        EXPECT_EQ(damage.type, KVShipActionFireDamage);
        EXPECT_EQ(damage.value1, shot.result) << "weapon type " << shot.weaponType;
        if (shot.result == -2) {
            const std::vector<std::string>& log = shown.log;
            ASSERT_GE(log.size(), 2u);
            const std::string& xp = log[log.size() - 2];
            EXPECT_EQ(xp.rfind("Flying a Wasp, ", 0), 0u) << xp;
            EXPECT_EQ(log.back(), "* Grey Talon fired Lance at " + fight->ourShip()->getShip()->getDisplayName() +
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
    KVFightShip* enemy = fight->enemyShip();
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
        hit.actorShip = fight->ourShip();
        hit.targetShip = enemy;
        hit.weapon = weapon;
        hit.value1 = 1;
        hit.value2 = 0;
        setRandomSeed(31);
        fight->runRule(hit);
        map->commitGame();
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameShipEffect WHERE gameShipId = %d;",
                                      enemy->getShip()->getId())),
                  c.rows)
            << "attack type " << c.attackType;
        EXPECT_LT(enemy->getShip()->getHull(), 300);
    }
}

// A destroyed enemy craft takes its pilot with it: the pilot's rows and
// place aboard, the craft's row and place in the fight, one enemy killed.
TEST_F(ShipFightRulesTest, ADestroyedEnemyCraftTakesItsPilot) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    KVFightShip* enemy = fight->enemyShip();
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
    KVFightCraft* craft = addCraftOut(enemyCraft(), 941, 1, -1, 2, 471);
    craft->getSmallCraft()->setGameShipId(enemy->getShip()->getId());
    craft->getSmallCraft()->setGameCharacterId(pilotId);
    KVShipCombatAction destroyed = KVShipCombatAction::make(KVShipActionCraftDestroyed, 4);
    destroyed.targetCraft = craft;
    fight->runRule(destroyed);
    ASSERT_TRUE(runUntil(KVShipActionCraftCrewFate));
    map->commitGame();
    EXPECT_EQ(enemyCraft()->count(), 0u);
    EXPECT_EQ(static_cast<int>(enemy->getCrew()->count()), crew - 1);
    EXPECT_EQ(enemy->findCrewMember(pilotId), nullptr);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameCharacterId = %d;", pilotId)), 0);
    EXPECT_EQ(committed("SELECT scoreValue FROM GameScore WHERE scoreType = 35;"), killed == -99 ? 1 : killed + 1);
}

// A compartment's own effect counts while it is damaged 59 or less.
TEST_F(ShipFightRulesTest, ACompartmentsEffectHoldsUpTo59Damage) {
    ASSERT_NE(buildFight(), nullptr);
    KVFightShip* ours = fight->ourShip();
    auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(ours->getCompartments()->objectAtIndex(0));
    compartment->setShipEffectId(16);
    struct {
        int damage;
        bool counted;
    } const cases[] = {{0, true}, {59, true}, {60, false}, {100, false}};
    for (const auto& c : cases) {
        compartment->setComponentDamage(c.damage);
        fight->gatherShipEffects(ours);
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
    strike.actorShip = fight->ourShip();
    strike.targetShip = fight->enemyShip();
    strike.talent = talent;
    fight->announceTalent(strike);
    EXPECT_TRUE(drainTypes().empty());
    fight->ourShip()->setHitThisTurn(true);
    fight->announceTalent(strike);
    KVShipCombatAction effect;
    ASSERT_TRUE(fight->getQueues().popAction(effect));
    EXPECT_EQ(effect.type, KVShipActionTalentEffect);
    fight->runRule(effect);
    ASSERT_FALSE(shown.log.empty());
    EXPECT_EQ(shown.log.back(), "(T) Talent Hammer applied Crippling Effect to Enemy Ship for 2 Turns");
    map->commitGame();
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameShipEffect WHERE gameShipId = %d AND effectType = 16;",
                                  fight->enemyShip()->getShip()->getId())),
              1);
}

// With defeat mode 0 our captain survives a fatal wound grievously, and the
// fight is still lost.
TEST_F(ShipFightRulesTest, OurCaptainsFatalWoundLosesTheFightEvenWhenSpared) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    map->getGameData()->setDefeatMode(0);
    KVEGameCharacterModel* captain = fight->ourShip()->getCaptain();
    ASSERT_NE(captain, nullptr);
    const int crew = static_cast<int>(fight->ourShip()->getCrew()->count());
    captain->setHealth(0);
    EXPECT_EQ(fight->applyCrewCasualties(fight->ourShip(), captain), 0);
    EXPECT_GT(captain->getHealth(), 0);
    EXPECT_EQ(static_cast<int>(fight->ourShip()->getCrew()->count()), crew);
    KVShipCombatAction ending;
    ASSERT_TRUE(fight->getQueues().popAction(ending));
    EXPECT_EQ(ending.type, KVShipActionDefeat);
    EXPECT_EQ(ending.value2, 6);
    ASSERT_FALSE(shown.log.empty());
    const std::string& line = shown.log.back();
    EXPECT_NE(line.find("has been grievously wounded during combat"), std::string::npos) << line;
}

// A death save's chance above 100 passes every roll; the log tells it as the
// 100 % it is.
TEST_F(ShipFightRulesTest, ASureDeathSaveReadsAHundredPercent) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    map->getGameData()->setDefeatMode(2);
    map->getGameData()->setBaseDeathChance(100);
    KVEGameCharacterModel* member = nullptr;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(fight->ourShip()->getCrew(), element) {
        auto* candidate = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (candidate->getCrewTypeId() == 3 && candidate->getAttResilience() > 0) {
            member = candidate;
        }
    }
    ASSERT_NE(member, nullptr) << "no common crew member with Resilience";
    member->setHealth(0);
    EXPECT_EQ(fight->applyCrewCasualties(fight->ourShip(), member), 0);
    ASSERT_FALSE(shown.log.empty());
    const std::string& line = shown.log.back();
    EXPECT_NE(line.find("has survived a fatal wound with Death Save 100%."), std::string::npos) << line;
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
    engine::CCArray* rows = fight->ourShip()->getSmallCraft();
    ASSERT_NE(rows, nullptr);
    rows->addObject(row);
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTargetType("SELF_SHIP");
    fight->setChosenTalent(fight->ourShip(), talent);
    fight->queueTurn();
    KVShipCombatAction first;
    ASSERT_TRUE(fight->getQueues().popAction(first));
    EXPECT_EQ(first.type, KVShipActionCraftLaunch);
    EXPECT_EQ(first.priority, 1001);
    EXPECT_EQ(first.value1, 0);
    ASSERT_NE(first.targetCraft, nullptr);
    EXPECT_EQ(first.targetCraft->getSmallCraft(), row);
    fight->runRule(first);
    ASSERT_EQ(ourCraft()->count(), 1u);
    KVShipCombatAction second;
    ASSERT_TRUE(fight->getQueues().popAction(second));
    EXPECT_EQ(second.type, KVShipActionCraftLaunched);
    KVShipCombatAction third;
    ASSERT_TRUE(fight->getQueues().popAction(third));
    EXPECT_EQ(third.type, KVShipActionCrewTalentAnnounce);
    EXPECT_EQ(third.priority, 1000);
    rows->removeObject(row);
}

// Through the fight the save keeps its files locked from one turn's commit
// to the next, so that no other connection opens them; the ending's commit
// lets them go, and what it wrote shows to another connection at once.
TEST_F(ShipFightRulesTest, TheSaveStaysLockedThroughTheFightAndIsLetGoAtItsEnd) {
    ASSERT_NE(buildFight(), nullptr);
    const std::string state = rowFormat("SELECT combatState FROM GameCombatPending WHERE _id = %d;", pendingId);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    const SeededFightPlay play = playSeededFight(
        *fight,
        [this, &state] {
            if (fight->pendingRow()->getCombatTurn() > 1) {
                EXPECT_EQ(saveValueSeenNow(gameId, state), -1) << "turn " << fight->pendingRow()->getCombatTurn();
            }
            orderEveryWeapon();
            fight->sendOrders();
        },
        [this](KVShipCombatAction& action) { return step(action); });
    ASSERT_TRUE(fight->hasEnded());
    ASSERT_FALSE(play.steps.empty());
    EXPECT_EQ(saveValueSeenNow(gameId, state), 2);
}

// A boarding lets the save's files go with the commit that writes the crew
// fight's row, for the crew fight to open.
TEST_F(ShipFightRulesTest, ABoardingLetsTheSaveGoForTheCrewFight) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    fight->sendOrders();
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    const std::string crewRows = "SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 2;";
    ASSERT_EQ(saveValueSeenNow(gameId, crewRows), -1);
    KVShipCombatAction boarding = KVShipCombatAction::make(KVShipActionBoarding, 0);
    boarding.actorShip = fight->ourShip();
    boarding.targetShip = fight->enemyShip();
    ASSERT_TRUE(fight->runRule(boarding));
    EXPECT_EQ(saveValueSeenNow(gameId, crewRows), 1);
}

// The enemy captain's fatal wound queues the victory; the end check that
// follows finds the ending queued and adds none.
TEST_F(ShipFightRulesTest, ACaptainsFatalWoundAndAnEndCheckQueueOneEnding) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    KVFightShip* enemy = fight->enemyShip();
    KVEGameCharacterModel* captain = enemy->getCaptain();
    ASSERT_NE(captain, nullptr);
    captain->setHealth(0);
    EXPECT_EQ(fight->applyCrewCasualties(enemy, captain), 1);
    enemy->getShip()->setHull(0);
    EXPECT_TRUE(fight->checkEnd());
    const std::vector<int> queued = drainTypes();
    EXPECT_EQ(queued, std::vector<int>{KVShipActionVictory});
}

// The seeded fight plays to its end on the rules alone: every shot's outcome
// with both hulls and crews after it as the table has them (the screen's
// play of it must match), one ending written, no action left to a screen,
// and what the last turn still held runs into the ended fight and changes
// nothing.
TEST_F(ShipFightRulesTest, ASeededFightPlaysToItsEndAndWritesItOnce) {
    ASSERT_NE(buildFight(), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    const SeededFightPlay play = playSeededFight(
        *fight,
        [this] {
            orderEveryWeapon();
            fight->sendOrders();
        },
        [this](KVShipCombatAction& action) { return step(action); });
    ASSERT_TRUE(fight->hasEnded());
    EXPECT_EQ(play.endings, 1);
    EXPECT_EQ(play.resultScreens, 1);
    EXPECT_EQ(play.lateEndings, 0);
    EXPECT_TRUE(unheld.empty()) << unheld.size() << " actions left to a screen, the first " << unheld.front();
    EXPECT_EQ(pendingColumn("combatState"), 2);
    EXPECT_EQ(pendingColumn("resAltTypeId"), 5);  // too few crew to man the stations
    EXPECT_EQ(pendingColumn("resTypeId"), 2);     // the hull still holds
    EXPECT_EQ(play.steps, kSeededFight);
}

}  // namespace
