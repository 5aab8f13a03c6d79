// The ship fight's rules on their own, without a stage or a save: a shot's
// hit, miss, interception and critical from seeded rolls; a hit's damage,
// and a hull brought to nothing ending the fight once; the range contest's
// close, retreat and escape, won and lost. Each case reads what the fight
// reported through its reactions and what it queued.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlainShip.h"
#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVShipFightCraft.h"
#include "game/combat/KVShipFightReactions.h"
#include "game/combat/KVShipWeaponFire.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/KVGameTypes.h"

namespace {

// The craft out in space, as a test sets them: none unless it says.
class CountedCraft : public KVShipFightCraft {
public:
    int launched = 0;
    bool hunting = false;  // a hunting craft waits to catch the shot
    int interceptAsks = 0;
    int countLaunchedCraft(int) override { return launched; }
    int countCraftAtPosition(int, int) override { return 0; }
    bool hasCraftOut(KVFightShip*) override { return false; }
    bool interceptShot(KVFightShip*, std::string& craftName) override {
        ++interceptAsks;
        craftName = "Wasp";
        return hunting;
    }
};

// What the fight reported, in order.
class RecordedReactions : public KVShipFightReactions {
public:
    std::vector<std::string> log;
    std::vector<std::string> events;

    void fightLog(const std::string& text) override { log.push_back(text); }
    void hullHit(KVFightShip* ship, int amount, bool critical, const KVNumberDrift&) override {
        events.push_back(ship->getShip()->getDisplayName() + " hit " + std::to_string(amount) +
                         (critical ? " crit" : ""));
    }
    void shipBrokenUp(KVFightShip* ship, const std::vector<KVBlast>&) override {
        events.push_back(ship->getShip()->getDisplayName() + " broken up");
    }
    void engineDied(KVFightShip* ship) override { events.push_back(ship->getShip()->getDisplayName() + " dead"); }
    void engineStruck(KVFightShip* ship, bool failing) override {
        events.push_back(ship->getShip()->getDisplayName() + (failing ? " engine failing" : " engine"));
    }
    void hitCrippled(KVFightShip* attacker, int effectId) override {
        events.push_back(attacker->getShip()->getDisplayName() + " crippled with " + std::to_string(effectId));
    }
    bool logHas(const std::string& part) const {
        for (const std::string& line : log) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// A weapon with nothing but the columns a case sets.
struct ModelGun {
    int accuracy = 0;
    int winTies = 0;
    int weaponType = 1;
    int critChance = 0;
    int damage = 0;
};

KVEShipWeaponModel* modelGun(const ModelGun& gun) {
    KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
    weapon->setWeaponName("Gun");
    weapon->setAccuracy(gun.accuracy);
    weapon->setWinTies(gun.winTies);
    weapon->setWeaponType(gun.weaponType);
    weapon->setCritChance(gun.critChance);
    weapon->setDamage(gun.damage);
    weapon->setRange(3);
    weapon->setAp(1);
    return weapon;
}

class ShipFightModelTest : public ::testing::Test {
protected:
    void SetUp() override { setRandomSeed(20240611); }
    void TearDown() override {
        fight.reset();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // A fight at the range between our ship and the enemy's.
    void start(PlainShipState ourState, PlainShipState enemyState, int range) {
        ourState.shipPlayerId = 1;
        ourState.name = "Ours";
        enemyState.shipPlayerId = -1;
        enemyState.name = "Theirs";
        ourOwned = plainShip(ourState);
        enemyOwned = plainShip(enemyState);
        ours = ourOwned.get();
        enemy = enemyOwned.get();
        row = KVEGameCombatPendingModel::create();
        row->setCombatRange(range);
        row->setAiType(1);
        KVShipFightSetup setup;
        setup.ours = ours;
        setup.enemy = enemy;
        setup.pending = row;
        setup.reactions = &reactions;
        setup.craft = &craft;
        fight = std::make_unique<KVShipFight>(setup);
    }

    RecordedReactions reactions;
    CountedCraft craft;
    std::unique_ptr<KVShipFight> fight;
    std::unique_ptr<KVPlainFightShip> ourOwned;
    std::unique_ptr<KVPlainFightShip> enemyOwned;
    KVPlainFightShip* ours = nullptr;
    KVPlainFightShip* enemy = nullptr;
    KVEGameCombatPendingModel* row = nullptr;
};

// Successes of nothing against nothing tie; a gun that wins ties hits. Forty
// dice against none hit and none against forty miss, whatever the seed.
TEST_F(ShipFightModelTest, AShotHitsMissesOrIsCaughtByItsRolls) {
    struct ShotCase {
        const char* name;
        ModelGun gun;
        int targetAgility;
        bool craftHunting;
        int result;
        int critical;
        bool asksInterception;
        const char* logPart;
    };
    const ShotCase cases[] = {
        {"a tie that wins", {0, 1, 1, 0, 0}, 0, false, 1, 0, false, "and hit Theirs (0 vs 0)"},
        {"a tie that loses", {0, 0, 1, 0, 0}, 0, false, -1, 0, false, "but missed Theirs (0 vs 0)"},
        {"a sure gun", {40, 0, 1, 0, 0}, 0, false, 1, 0, false, "and hit Theirs"},
        {"a blind gun at a nimble ship", {0, 1, 1, 0, 0}, 40, false, -1, 0, false, "but missed Theirs"},
        {"a torpedo caught", {0, 1, 7, 0, 0}, 0, true, -2, 0, true, "but was intercepted by Wasp"},
        {"a torpedo nobody hunts", {0, 1, 7, 0, 0}, 0, false, 1, 0, true, "and hit Theirs"},
        {"a missile that misses asks no craft", {0, 0, 6, 0, 0}, 0, true, -1, 0, false, "but missed"},
        {"a certain critical", {0, 1, 1, 101, 0}, 0, false, 1, 1, false, "and hit"},
    };
    for (const ShotCase& c : cases) {
        PlainShipState target;
        target.agility = c.targetAgility;
        reactions = RecordedReactions();
        craft.hunting = c.craftHunting;
        craft.interceptAsks = 0;
        start(PlainShipState(), target, 3);
        const KVShotRoll roll = fight->rollShot(ours, enemy, modelGun(c.gun));
        EXPECT_EQ(roll.result, c.result) << c.name;
        EXPECT_EQ(roll.critical, c.critical) << c.name;
        EXPECT_EQ(craft.interceptAsks > 0, c.asksInterception) << c.name;
        EXPECT_TRUE(reactions.logHas(c.logPart)) << c.name << ": " << reactions.log.back();
    }
}

// The shot draws the attack, the defence and then the critical, as the
// weapon's own rules do one by one from the same seed.
TEST_F(ShipFightModelTest, AShotDrawsAttackDefenceAndCriticalInThatOrder) {
    PlainShipState nimble;
    nimble.agility = 6;
    start(nimble, nimble, 3);
    KVEShipWeaponModel* gun = modelGun({8, 0, 1, 50, 0});
    for (int seed : {1, 77, 4096}) {
        setRandomSeed(seed);
        const KVShotRoll roll = fight->rollShot(ours, enemy, gun);
        setRandomSeed(seed);
        const int k = KVShipWeaponFire::attackSuccesses(ours, enemy, gun, 3);
        const int d = KVShipWeaponFire::defenseSuccesses(ours, enemy, gun, 3);
        const int critical = KVShipWeaponFire::rollCritical(gun, ours->getEffectTotals());
        EXPECT_EQ(roll.attack, k) << seed;
        EXPECT_EQ(roll.defence, d) << seed;
        EXPECT_EQ(roll.critical, critical) << seed;
        EXPECT_EQ(roll.result, KVShipWeaponFire::hits(k, d, 0) ? 1 : -1) << seed;
    }
}

// A hit takes its damage off the hull; a hull brought to 0 ends the fight
// for the other side, once, with the ship broken up.
TEST_F(ShipFightModelTest, AHullBroughtToNothingEndsTheFightOnce) {
    struct HitCase {
        const char* name;
        bool oursFires;
        int targetHull;
        int hullAfter;
        bool ends;
        int endingType;
        const char* event;
    };
    const HitCase cases[] = {
        {"our shot breaks them", true, 30, 0, true, KVShipActionVictory, "Theirs broken up"},
        {"their shot breaks us", false, 30, 0, true, KVShipActionDefeat, "Ours broken up"},
        {"a dent", true, 500, 450, false, 0, ""},
        {"a hull already low", false, 1, 0, true, KVShipActionDefeat, "Ours broken up"},
    };
    for (const HitCase& c : cases) {
        PlainShipState target;
        target.hull = c.targetHull;
        reactions = RecordedReactions();
        start(c.oursFires ? PlainShipState() : target, c.oursFires ? target : PlainShipState(), 3);
        KVPlainFightShip* attacker = c.oursFires ? ours : enemy;
        KVPlainFightShip* hit = c.oursFires ? enemy : ours;
        fight->applyHit(attacker, hit, modelGun({0, 0, 1, 0, 50}), false);
        EXPECT_EQ(hit->getShip()->getHull(), c.hullAfter) << c.name;
        ASSERT_FALSE(reactions.events.empty()) << c.name;
        EXPECT_EQ(reactions.events.front(), (c.oursFires ? "Theirs hit " : "Ours hit ") + std::to_string(50)) << c.name;
        EXPECT_TRUE(attacker->hasHitThisTurn()) << c.name;
        EXPECT_EQ(fight->checkEnd(), c.ends) << c.name;
        KVShipCombatAction queued;
        if (!c.ends) {
            EXPECT_FALSE(fight->getQueues().popAction(queued)) << c.name;
            EXPECT_EQ(row->getHostilityIndex(), -2) << c.name;
            continue;
        }
        EXPECT_EQ(reactions.events.back(), c.event) << c.name;
        ASSERT_TRUE(fight->getQueues().popAction(queued)) << c.name;
        EXPECT_EQ(queued.type, c.endingType) << c.name;
        EXPECT_EQ(queued.value2, KVShipCombatEndHullRuptured) << c.name;
        EXPECT_FALSE(fight->getQueues().popAction(queued)) << c.name << ": ended twice";
        fight->queueEnding(KVShipActionDraw, 9);
        EXPECT_FALSE(fight->getQueues().popAction(queued)) << c.name << ": a later ending queued";
        EXPECT_TRUE(fight->beginEnding()) << c.name;
        EXPECT_FALSE(fight->beginEnding()) << c.name;
        EXPECT_TRUE(fight->hasEnded()) << c.name;
    }
}

// The fight named in its actions the ships it holds, so it runs whole with
// no screen: our one sure shot hits the enemy, and our hull is untouched.
TEST_F(ShipFightModelTest, WithNoScreenOurSureShotHitsTheEnemy) {
    start(PlainShipState(), PlainShipState(), 3);
    fight->orderFire(ours, modelGun({40, 0, 1, 0, 10}));
    fight->queueTurn();
    KVShipCombatAction action;
    bool landed = false;
    for (int served = 0; served < 50 && !landed && fight->getQueues().popAction(action); ++served) {
        if (action.type == KVShipActionFire || action.type == KVShipActionFireDamage) {
            EXPECT_EQ(action.actorShip, ours);
            EXPECT_EQ(action.targetShip, enemy);
            fight->runRule(action);
            landed = action.type == KVShipActionFireDamage;
        }
    }
    ASSERT_TRUE(landed) << "the shot was never served";
    EXPECT_LT(enemy->getShip()->getHull(), 100);
    EXPECT_EQ(ours->getShip()->getHull(), 100);
    EXPECT_TRUE(reactions.logHas("and hit Theirs"));
}

// A hit that does damage may cripple: the chance is the weapon's, and the
// effect one of the two base effects of its attack type on a ship that
// carries none. The attacker calls it out; a hit that did nothing cannot.
TEST_F(ShipFightModelTest, ACripplingHitIsCalledOutOverTheAttacker) {
    struct CrippleCase {
        const char* name;
        bool oursFires;
        int effectChance;
        int damage;
        bool crippled;
    };
    const CrippleCase cases[] = {
        {"our sure crippler", true, 100, 50, true},
        {"their sure crippler", false, 100, 50, true},
        {"a weapon that never cripples", true, 0, 50, false},
        {"a hit without damage", true, 100, 0, false},
    };
    for (const CrippleCase& c : cases) {
        int calls = 0;
        for (int seed = 1; seed <= 5; ++seed) {
            setRandomSeed(seed);
            reactions = RecordedReactions();
            start(PlainShipState(), PlainShipState(), 3);
            KVPlainFightShip* attacker = c.oursFires ? ours : enemy;
            KVEShipWeaponModel* gun = modelGun({0, 0, 1, 0, c.damage});
            gun->setEffectChance(c.effectChance);
            gun->setAttackType(1);
            fight->applyHit(attacker, c.oursFires ? enemy : ours, gun, false);
            const std::string prefix = std::string(c.oursFires ? "Ours" : "Theirs") + " crippled with ";
            const bool called = reactions.events.back() == prefix + "24" || reactions.events.back() == prefix + "131";
            EXPECT_EQ(called, reactions.logHas("(!!) ")) << c.name << ", seed " << seed << ": the log and the callout";
            calls += called ? 1 : 0;
        }
        EXPECT_EQ(calls > 0, c.crippled) << c.name;
    }
}

// The range contest: the mover's engine and helm against the other's; a tie
// goes to the mover. What the move was and where it started name the line.
TEST_F(ShipFightModelTest, TheRangeContestClosesRetreatsAndEscapes) {
    struct RangeCase {
        const char* name;
        int range;
        int move;
        int contest;
        int ourAgility;
        int theirAgility;
        bool won;
        const char* logPart;
    };
    const RangeCase cases[] = {
        {"closing on an equal ship", 3, -1, KVRangeContestMove, 0, 0, true, "closed range on the Theirs (0 vs 0)"},
        {"closing on a nimble ship", 3, -1, KVRangeContestMove, 0, 40, false, "failed to close range on the Theirs"},
        {"retreating from a slow ship", 4, 1, KVRangeContestMove, 40, 0, true, "retreated from the Theirs"},
        {"retreating from a fast ship", 4, 1, KVRangeContestMove, 0, 40, false, "failed to retreat from the Theirs"},
        {"escaping at the farthest range", 5, 1, KVRangeContestMove, 40, 0, true, "escaped the Theirs"},
        {"caught at the farthest range", 5, 1, KVRangeContestMove, 0, 40, false, "failed to escape the Theirs"},
        {"boarding", 1, 0, KVRangeContestBoarding, 40, 0, true, "assault squad successfully boarded the Theirs"},
        {"boarding repelled", 1, 0, KVRangeContestBoarding, 0, 40, false, "assault squad failed to board the Theirs"},
    };
    for (const RangeCase& c : cases) {
        PlainShipState our;
        our.agility = c.ourAgility;
        our.speed = c.ourAgility;
        PlainShipState their;
        their.agility = c.theirAgility;
        their.speed = c.theirAgility;
        reactions = RecordedReactions();
        start(our, their, c.range);
        fight->ordersOf(ours).rangeMove = c.move;
        fight->startRangeMoves();
        EXPECT_EQ(fight->rollRangeContest(ours, enemy, c.contest), c.won) << c.name;
        EXPECT_EQ(fight->lastRollOurs() >= fight->lastRollTheirs(), c.won) << c.name;
        ASSERT_FALSE(reactions.log.empty()) << c.name;
        EXPECT_NE(reactions.log.back().find(c.logPart), std::string::npos) << c.name << ": " << reactions.log.back();
    }
}

// Both ships' moves of a turn: agreed moves need no roll, a pursuit runs
// the other down, a mover rolls otherwise; range 6 is an escape, whose draw
// is queued with who got away.
TEST_F(ShipFightModelTest, TheTurnsRangeMovesChangeTheRangeOrEndInAnEscape) {
    struct MovesCase {
        const char* name;
        int range;
        int ourMove;
        int theirMove;
        int pursuit;
        bool theyBoard;
        int ourAgility;
        int rangeAfter;
        bool weRolled;
        bool theyRolled;
        int drawReason;  // 0 = no draw queued
        int hostility;
    };
    const MovesCase cases[] = {
        {"both withdraw", 3, 1, 1, 0, false, 0, 4, false, false, 0, 0},
        {"both close", 3, -1, -1, 0, false, 0, 2, false, false, 0, 0},
        {"a pursuit runs us down", 4, 1, -1, 2, false, 0, 2, false, false, 0, -1},
        {"we close on a ship that holds", 3, -1, 0, 0, false, 40, 2, true, false, 0, -2},
        {"we fail to close", 3, -1, 0, 0, false, 0, 3, true, false, 0, -2},
        {"we escape", 5, 1, 0, 0, false, 40, 6, true, false, KVShipCombatEndWeEscaped, -2},
        {"both get away", 5, 1, 1, 0, false, 0, 6, false, false, KVShipCombatEndBothWithdrew, 0},
        {"they flee and we let them", 5, 0, 1, 0, false, 0, 6, false, true, KVShipCombatEndEnemyEscaped, 0},
        {"boarded, we cannot flee", 5, 1, 0, 0, true, 40, 5, false, false, 0, -2},
    };
    for (const MovesCase& c : cases) {
        PlainShipState our;
        our.agility = c.ourAgility;
        our.speed = c.ourAgility;
        PlainShipState their;
        their.agility = c.ourAgility == 0 ? 40 : 0;
        their.speed = their.agility;
        if (c.ourMove == 0) {
            their.agility = 0;  // nothing holds the fleeing enemy
            their.speed = 0;
        }
        reactions = RecordedReactions();
        start(our, their, c.range);
        fight->ordersOf(ours).rangeMove = c.ourMove;
        fight->ordersOf(enemy).rangeMove = c.theirMove;
        fight->startRangeMoves();
        const KVRangeMoves moves = fight->resolveRangeMoves(c.pursuit, false, c.theyBoard);
        EXPECT_EQ(row->getCombatRange(), c.rangeAfter) << c.name;
        EXPECT_EQ(moves.weRolled, c.weRolled) << c.name;
        EXPECT_EQ(moves.theyRolled, c.theyRolled) << c.name;
        EXPECT_EQ(row->getHostilityIndex(), c.hostility) << c.name;
        KVShipCombatAction queued;
        const bool drawn = fight->getQueues().popAction(queued);
        EXPECT_EQ(drawn, c.drawReason != 0) << c.name;
        if (drawn) {
            EXPECT_EQ(queued.type, KVShipActionDraw) << c.name;
            EXPECT_EQ(queued.value1, c.drawReason) << c.name;
        }
    }
}

// Moves both ships agree on need no dice: both withdrawing from the farthest
// range escape together.
TEST_F(ShipFightModelTest, MovesWithoutARollWhenBothShipsAgree) {
    struct ResolutionCase {
        int range;
        int ourMove;
        int theirMove;
        int endRange;
        int drawReason;  // 0 = no draw
    };
    const ResolutionCase cases[] = {
        {5, 1, 1, 6, 9},
        {3, -1, -1, 2, 0},
        {2, 1, 1, 3, 0},
        {1, -1, -1, 1, 0},
    };
    for (const ResolutionCase& c : cases) {
        start(PlainShipState(), PlainShipState(), c.range);
        fight->ordersOf(ours).rangeMove = c.ourMove;
        fight->ordersOf(enemy).rangeMove = c.theirMove;
        setRandomSeed(5);
        const int draw = randomBelow(1000000);
        setRandomSeed(5);
        fight->startRangeMoves();
        fight->resolveRangeMoves(0, false, false);
        EXPECT_EQ(row->getCombatRange(), c.endRange) << c.range << " " << c.ourMove;
        EXPECT_EQ(randomBelow(1000000), draw) << "no dice were rolled";
        KVShipCombatAction queued;
        const bool any = fight->getQueues().popAction(queued);
        if (c.drawReason != 0) {
            ASSERT_TRUE(any);
            EXPECT_EQ(queued.type, KVShipActionDraw);
            EXPECT_EQ(queued.value1, c.drawReason);
        } else {
            EXPECT_FALSE(any && queued.type == KVShipActionDraw);
        }
    }
}

// The enemy's plan without talents to pick: it withdraws when it is not
// hostile, flees when it is a coward, fires the guns in range that work and
// that its reactor pays for, and votes to close on guns out of range.
TEST_F(ShipFightModelTest, TheEnemysPlanOrdersMovesAndFire) {
    struct PlanCase {
        const char* name;
        int hostility;
        int aiType;
        int range;
        int gunRange;
        int guns;
        int wreckedGuns;
        int actionPoints;
        int rangeMove;
        int fireOrders;
        int pointsLeft;
    };
    const PlanCase cases[] = {
        {"not hostile, it withdraws", -1, 1, 3, 3, 2, 0, 10, 1, 0, 10},
        {"its guns in range fire", -3, 1, 3, 3, 2, 0, 10, 0, 2, 6},
        {"a gun one band off fires", -3, 1, 3, 4, 1, 0, 10, 0, 1, 8},
        {"a wrecked gun stays silent", -3, 1, 3, 3, 2, 1, 10, 0, 1, 8},
        {"the reactor pays for one", -3, 1, 3, 3, 2, 0, 3, 0, 1, 1},
        {"a coward flees and fires", -3, 2, 3, 3, 1, 0, 10, 1, 1, 5},
        {"guns far out of reach vote to close", -3, 1, 5, 1, 4, 0, 10, -1, 0, 7},
        // A range order needs four votes: three guns out of reach hold the
        // range and stay silent, turn after turn, however hostile.
        {"three guns out of reach wait", -5, 1, 3, 1, 3, 0, 10, 0, 0, 10},
        {"a fourth gun out of reach closes in", -5, 1, 3, 1, 4, 0, 10, -1, 0, 7},
        {"four long guns too close open the range", -5, 1, 3, 5, 4, 0, 10, 1, 0, 7},
    };
    for (const PlanCase& c : cases) {
        reactions = RecordedReactions();
        start(PlainShipState(), PlainShipState(), c.range);
        row->setHostilityIndex(c.hostility);
        row->setAiType(c.aiType);
        enemy->getEngine()->setMoveCost(3);
        enemy->setActionPoints(c.actionPoints);
        engine::CCArray* guns = engine::CCArray::create();
        for (int i = 0; i < c.guns; ++i) {
            KVEShipWeaponModel* gun = modelGun({0, 0, 1, 0, 5});
            gun->setRange(c.gunRange);
            gun->setAp(2);
            gun->setComponentDamage(i < c.wreckedGuns ? 60 : 0);
            guns->addObject(gun);
        }
        enemy->setWeapons(guns);
        fight->planTurn(enemy);
        EXPECT_EQ(fight->ordersOf(enemy).rangeMove, c.rangeMove) << c.name;
        const std::vector<KVShipCombatAction>& orders = fight->fireOrdersOf(enemy);
        ASSERT_EQ(static_cast<int>(orders.size()), c.fireOrders) << c.name;
        for (const KVShipCombatAction& order : orders) {
            EXPECT_EQ(order.type, KVShipActionFire) << c.name;
            EXPECT_EQ(order.actorShip, enemy) << c.name;
            EXPECT_EQ(order.targetShip, ours) << c.name;
            EXPECT_EQ(order.value4, -1) << c.name;
            EXPECT_TRUE(order.weapon->getFired()) << c.name;
        }
        EXPECT_EQ(enemy->getActionPoints(), c.pointsLeft) << c.name;
        EXPECT_EQ(fight->getWeaponsOrdered(), 0) << c.name << ": the enemy's guns count as ours";
        EXPECT_EQ(fight->getChosenTalent(enemy), nullptr) << c.name;
    }
}

// A pool of points on a ship of one compartment: a share when the budget is
// smaller than the compartment's mass, all of it otherwise; a wrecked one
// only shrugs; a critical charge passes over what is not vital; a
// protected engine takes nothing; an engine struck is reported, and again
// when it is left failing.
TEST_F(ShipFightModelTest, APoolOfComponentDamageHitsTheCompartments) {
    struct HitCase {
        const char* name;
        bool ourShip;
        int type;
        int mass;
        int before;
        int criticals;
        int targetRule;
        const char* logWord;  // "" = no line
        int minAfter;
        int maxAfter;
        int rolls;
        int health;
        int morale;
        bool heavy;
        std::vector<std::string> events;
    };
    const HitCase cases[] = {
        {"a heavy compartment takes a share", false, 5, 60, 0, 0, 0, "took", 25, 33, 2, 12, 3, false, {}},
        {"a light compartment suffers it all", false, 5, 50, 0, 0, 0, "suffered", 31, 40, 2, 22, 3, false, {}},
        {"a wrecked compartment shrugs", false, 5, 50, 90, 0, 0, "", 90, 90, 1, 0, 0, false, {}},
        {"a critical charge passes over a living space",
         false,
         5,
         50,
         0,
         1,
         0,
         "suffered",
         31,
         40,
         3,
         22,
         3,
         false,
         {}},
        {"a protected engine", false, 3, 50, 0, 0, 1, "PROTECTED", 0, 0, 1, 0, 0, false, {}},
        {"our engine struck early", true, 3, 50, 0, 0, 0, "suffered", 25, 25, 1, 26, 0, false, {"Ours engine"}},
        {"their engine fails",
         false,
         3,
         50,
         0,
         0,
         0,
         "suffered",
         33,
         42,
         1,
         27,
         0,
         false,
         {"Theirs engine", "Theirs engine failing"}},
        {"a heavy hit", false, 5, 50, 50, 0, 0, "suffered", 81, 90, 2, 22, 3, true, {}},
    };
    for (const HitCase& c : cases) {
        reactions = RecordedReactions();
        start(PlainShipState(), PlainShipState(), 3);
        KVPlainFightShip* ship = c.ourShip ? ours : enemy;
        ship->getShipType()->setBaseMass(100);
        ship->getEffectTotals()->setTargetRule(c.targetRule);
        ship->setCriticalHitsTaken(c.criticals);
        KVEShipDeckCompartmentModel* compartment = KVEShipDeckCompartmentModel::create();
        compartment->setComponentType(c.type);
        compartment->setComponentSize(1);
        compartment->setMass(c.mass);
        compartment->setComponentDamage(c.before);
        compartment->setComponentName("Deck");
        ship->getCompartments()->addObject(compartment);
        const KVComponentHits hits = fight->componentDamage(ship, 50);
        const int after = compartment->getComponentDamage();
        EXPECT_GE(after, c.minAfter) << c.name;
        EXPECT_LE(after, c.maxAfter) << c.name;
        if (std::string(c.logWord).empty()) {
            EXPECT_TRUE(reactions.log.empty()) << c.name;
        } else {
            ASSERT_EQ(reactions.log.size(), 1u) << c.name;
            EXPECT_NE(reactions.log[0].find(c.logWord), std::string::npos) << c.name << ": " << reactions.log[0];
            if (after != c.before) {
                EXPECT_NE(reactions.log[0].find(std::to_string(after - c.before) + "%"), std::string::npos)
                    << c.name << ": " << reactions.log[0];
            }
        }
        EXPECT_EQ(hits.casualties.rolls, c.rolls) << c.name;
        EXPECT_EQ(hits.casualties.health, c.health) << c.name;
        EXPECT_EQ(hits.casualties.morale, c.morale) << c.name;
        EXPECT_EQ(hits.heavy, c.heavy) << c.name;
        EXPECT_EQ(reactions.events, c.events) << c.name;
        EXPECT_EQ(ship->getCriticalHitsTaken(), 0) << c.name;
    }
}

// A fuel tank put out of use takes its capacity off the ship's maximum, so
// the log tells our captain by how much; a tank already out of use, another
// compartment or the enemy's tank brings no such line.
TEST_F(ShipFightModelTest, AFuelTankPutOutOfUseTellsWhatTheTanksLose) {
    struct TankCase {
        const char* name;
        bool ourShip;
        int fuelBonus;
        int before;
        const char* told;  // "" = no line about the tanks
    };
    const TankCase cases[] = {
        {"our tank put out of use", true, 20, 50,
         "Our Tank can hold no fuel until it is repaired: the tanks' maximum "
         "falls by 20 Water-Fuel."},
        {"our tank already out of use", true, 20, 65, ""},
        {"our compartment that holds no fuel", true, 0, 50, ""},
        {"the enemy's tank", false, 20, 50, ""},
    };
    for (const TankCase& c : cases) {
        reactions = RecordedReactions();
        start(PlainShipState(), PlainShipState(), 3);
        KVPlainFightShip* ship = c.ourShip ? ours : enemy;
        ship->getShipType()->setBaseMass(100);
        KVEShipDeckCompartmentModel* tank = KVEShipDeckCompartmentModel::create();
        tank->setComponentType(6);
        tank->setComponentSize(1);
        tank->setMass(50);
        tank->setComponentDamage(c.before);
        tank->setFuelBonus(c.fuelBonus);
        tank->setComponentName("Tank");
        ship->getCompartments()->addObject(tank);
        fight->componentDamage(ship, 50);
        ASSERT_GE(tank->getComponentDamage(), 60) << c.name;
        std::vector<std::string> told;
        for (const std::string& line : reactions.log) {
            if (line.find("tanks") != std::string::npos) told.push_back(line);
        }
        if (std::string(c.told).empty()) {
            EXPECT_TRUE(told.empty()) << c.name << ": " << (told.empty() ? "" : told[0]);
        } else {
            ASSERT_EQ(told.size(), 1u) << c.name;
            EXPECT_EQ(told[0], std::string("* ") + c.told) << c.name;
        }
    }
}

// A turn's start clears what the turn left: orders, talents, the count of
// our weapons ordered, each ship's marks; it gives back the reactor points
// (the engine's and the effects' bonus) and readies every weapon, the
// offline ones' too. Only an advancing start counts the turn.
TEST_F(ShipFightModelTest, ATurnStartClearsTheTurnAndAnAdvanceCountsIt) {
    for (const bool advance : {false, true}) {
        start(PlainShipState(), PlainShipState(), 3);
        row->setCombatTurn(4);
        KVEShipWeaponModel* working = modelGun({});
        KVEShipWeaponModel* offline = modelGun({});
        for (KVEShipWeaponModel* gun : {working, offline}) {
            KVEShipDeckCompartmentModel* compartment = KVEShipDeckCompartmentModel::create();
            compartment->setWeapon(gun);
            compartment->setComponentDamage(gun == offline ? 60 : 59);
            enemy->getCompartments()->addObject(compartment);
            gun->setFired(true);
        }
        enemy->getWeapons()->addObject(offline);
        enemy->getEngine()->setActionPoints(7);
        enemy->getEffectTotals()->setReactorBonus(2);
        enemy->setActionPoints(1);
        for (KVPlainFightShip* ship : {ours, enemy}) {
            ship->addDamageTaken(12);
            ship->setCriticalHitsTaken(2);
            ship->setHitThisTurn(true);
            fight->ordersOf(ship).rangeMove = 1;
            fight->setChosenTalent(ship, KVETalentModel::create());
            fight->fireOrdersOf(ship).push_back(KVShipCombatAction::make(KVShipActionFire, 0));
        }
        fight->countWeaponOrdered(3);

        fight->startTurn(advance);

        EXPECT_EQ(row->getCombatTurn(), advance ? 5 : 4);
        EXPECT_EQ(fight->getWeaponsOrdered(), 0);
        EXPECT_TRUE(fight->fireOrdersOf(ours).empty());
        EXPECT_EQ(fight->fireOrdersOf(enemy).size(), 1u) << "the enemy's orders go as they are queued";
        EXPECT_FALSE(working->getFired());
        EXPECT_FALSE(offline->getFired());
        EXPECT_EQ(fight->workingWeapons(enemy), std::vector<KVEShipWeaponModel*>{working});
        EXPECT_EQ(enemy->getActionPoints(), 9);
        for (KVPlainFightShip* ship : {ours, enemy}) {
            EXPECT_EQ(ship->getDamageTaken(), 0);
            EXPECT_EQ(ship->getCriticalHitsTaken(), 0);
            EXPECT_FALSE(ship->hasHitThisTurn());
            EXPECT_EQ(fight->ordersOf(ship).rangeMove, 0);
            EXPECT_EQ(fight->getChosenTalent(ship), nullptr);
        }
    }
}

// An ending's result reads the right ship: a victory the enemy's hull, a
// defeat our captain and our hull; each records its state and reason.
TEST_F(ShipFightModelTest, AnEndingRecordsItsResultFromTheRightShip) {
    enum Kind { Victory, Defeat, Draw };
    struct ResultCase {
        const char* name;
        Kind kind;
        int reason;
        int enemyHull;
        int ourHull;
        int ourCaptainHealth;
        int state;
        int resultType;
    };
    const ResultCase cases[] = {
        {"their hull ruptured", Victory, 1, 0, 0, 0, KVCombatStateVictory, 1},
        {"their hull holds", Victory, 5, 40, 0, 0, KVCombatStateVictory, 2},
        {"our captain down", Defeat, 6, 0, 40, 0, KVCombatStateDefeat, 5},
        {"our hull gone", Defeat, 1, 0, 0, 50, KVCombatStateDefeat, 7},
        {"against a hostile ship", Draw, 7, 0, 0, 0, KVCombatStateDraw, 1},
    };
    for (const ResultCase& c : cases) {
        PlainShipState our;
        our.hull = c.ourHull;
        our.captainHealth = c.ourCaptainHealth;
        PlainShipState their;
        their.hull = c.enemyHull;
        start(our, their, 3);
        row->setHostilityIndex(2);
        if (c.kind == Victory) {
            fight->recordVictory(c.reason);
        } else if (c.kind == Defeat) {
            fight->recordDefeat(c.reason, 0);
        } else {
            fight->recordDraw(c.reason);
        }
        fight->writeResult();  // no save: nothing written
        EXPECT_EQ(row->getCombatState(), c.state) << c.name;
        EXPECT_EQ(row->getResAltTypeId(), c.reason) << c.name;
        EXPECT_EQ(row->getResTypeId(), c.resultType) << c.name;
    }
}

}  // namespace
