// The formulas of a ship fight, each against a table: the stations that
// man a weapon, hit or miss, the critical roll, a hit's damage with its
// critical and energy damages in their order, the crippling pick, the
// component damage's budget and shares, the casualty figures and limits,
// and the result type each end writes.
#include <climits>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "game/combat/KVShipCombatEnding.h"
#include "game/combat/KVShipComponentDamage.h"
#include "game/combat/KVShipWeaponFire.h"
#include "game/combat/KVPlainFightShip.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"

namespace {

TEST(ShipCombatFormulas, AStationCountsTheJobBonusUpToTheComponents) {
    // The job bonus is capped at the number of components, then added to the crew: 10 crew with a
    // job of 20 and 12 components give 10 + 12 = 22. With no components the bonus is lost
    // altogether, so 0, 3, 0 gives 0.
    struct {
        int crew, job, parts, rating;
    } const cases[] = {{10, 5, 12, 15}, {10, 12, 12, 22}, {10, 20, 12, 22}, {0, 3, 0, 0}, {4, 0, 9, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVShipWeaponFire::stationRating(c.crew, c.job, c.parts), c.rating) << c.crew << "/" << c.job;
    }
}

TEST(ShipCombatFormulas, AShotHitsOnMoreSuccessesOrATieItWins) {
    // Successes are compared as k against d, and winTies matters just when they are equal: 4
    // against 4 misses without it and hits with it, and so does 0 against 0. It can't rescue a
    // lower count such as -1 against 0.
    struct {
        int k, d, winTies;
        bool hit;
    } const cases[] = {{5, 4, 0, true},  {4, 4, 0, false}, {4, 4, 1, true},
                       {3, 4, 1, false}, {0, 0, 1, true},  {-1, 0, 1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVShipWeaponFire::hits(c.k, c.d, c.winTies), c.hit) << c.k << " vs " << c.d << " ties " << c.winTies;
    }
    // 0.75 * 7 is 5.25, and the fraction is dropped.
    EXPECT_EQ(KVShipWeaponFire::scaled(0.75, 7), 5);
    EXPECT_EQ(KVShipWeaponFire::scaled(1.0, 7), 7);
    EXPECT_TRUE(KVShipWeaponFire::isInterceptable(6));
    EXPECT_TRUE(KVShipWeaponFire::isInterceptable(7));
    EXPECT_FALSE(KVShipWeaponFire::isInterceptable(1));
}

// A d100 below the chance: 101 always, 1 never.
TEST(ShipCombatFormulas, ACriticalNeedsADrawBelowTheChance) {
    KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
    KVEShipEffectModel* effects = KVEShipEffectModel::create();
    // The weapon's chance and the ship's bonus are summed before the draw, so 0 + 101 is as
    // certain as 101 + 0, and 50 - 50 leaves no chance at all.
    struct {
        int chance, bonus, critical;
    } const cases[] = {{101, 0, 1}, {0, 101, 1}, {1, 0, 0}, {0, 0, 0}, {50, -50, 0}};
    for (const auto& c : cases) {
        weapon->setCritChance(c.chance);
        effects->setCritBonus(c.bonus);
        // These chances are certain one way or the other, so each seed must agree and the test
        // doesn't depend on the generator's sequence.
        for (int seed = 1; seed <= 20; ++seed) {
            setRandomSeed(seed);
            EXPECT_EQ(KVShipWeaponFire::rollCritical(weapon, effects), c.critical) << c.chance << "+" << c.bonus;
        }
    }
}

// Two ships as a shot sees them; one die of damage so every draw is known.
class ShotDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        attacker = makeShip();
        target = makeShip();
        weapon = KVEShipWeaponModel::create();
        // Held for the whole test and paired with the release in TearDown.
        weapon->retain();
        weapon->setDamage(10);
        weapon->setDamageDice(1);
    }
    void TearDown() override { weapon->release(); }
    // Gives a ship blank rows for its model, type and component summary. The effect totals aren't
    // set here: the ship brings its own, which the test fills in for each case.
    static std::unique_ptr<KVPlainFightShip> makeShip() {
        auto ship = std::make_unique<KVPlainFightShip>();
        ship->setShip(KVEGameShipModel::create());
        ship->setShipType(KVEShipTypeModel::create());
        ship->setComponentSummary(KVEShipComponentModel::create());
        return ship;
    }

    std::unique_ptr<KVPlainFightShip> attacker;
    std::unique_ptr<KVPlainFightShip> target;
    KVEShipWeaponModel* weapon = nullptr;
};

// Base 10 + a die of 1 is 11 points. Radiation adds twice itself to the
// points before the critical multiplies them; void adds 1.5 times itself
// after it; the hull takes neither multiplier.
TEST_F(ShotDamageTest, AHitsDamageTakesItsPartsInOrder) {
    // A damage bonus of 50 makes 11 * 1.5 = 16.5, kept as 16, and raises the hull figure too. With
    // rad 1, void 1 and a critical at ap 3 the points are (11 + 2) * 2 = 26, then 27.5, kept as
    // 27. At ap 2 with void alone, 16.5 is cut to 16 before the 1.5 is added, which gives 17;
    // cutting once at the end would give 18. Resistance or deflection that covers the radiation
    // removes it from both the points and its own figure.
    struct {
        int damageBonus, rad, radRes, deflection, voidDamage, ap;
        bool critical;
        int points, hull, radiation, voids;
    } const cases[] = {
        {0, 0, 0, 0, 0, 1, false, 11, 11, 0, 0}, {50, 0, 0, 0, 0, 1, false, 16, 16, 0, 0},
        {0, 0, 0, 0, 0, 3, true, 22, 11, 0, 0},  {0, 0, 0, 0, 0, 4, true, 30, 11, 0, 0},
        {0, 0, 0, 0, 0, 2, true, 16, 11, 0, 0},  {0, 1, 0, 0, 0, 1, false, 13, 11, 1, 0},
        {0, 0, 0, 0, 1, 1, false, 12, 11, 0, 1}, {0, 1, 0, 0, 1, 3, true, 27, 11, 1, 1},
        {0, 0, 0, 0, 1, 2, true, 17, 11, 0, 1},  {0, 1, 1, 0, 0, 1, false, 11, 11, 0, 0},
        {0, 1, 0, 2, 0, 1, false, 11, 11, 0, 0},
    };
    for (const auto& c : cases) {
        // The ships and the weapon are shared by all rows, so each row writes every field it
        // depends on; a field left out would keep the value of the row before.
        attacker->getEffectTotals()->setDamageBonus(c.damageBonus);
        attacker->getEffectTotals()->setRadDamage(c.rad);
        attacker->getEffectTotals()->setVoidDamage(c.voidDamage);
        target->getEffectTotals()->setRadRes(c.radRes);
        target->getEffectTotals()->setDeflectionBonus(c.deflection);
        weapon->setAp(c.ap);
        // Reseeding gives each row the same run of draws, whatever the row before it used up.
        setRandomSeed(5);
        const KVShotDamage damage = KVShipWeaponFire::rollDamage(attacker.get(), target.get(), weapon, c.critical);
        EXPECT_EQ(damage.points, c.points) << "bonus " << c.damageBonus << " rad " << c.rad << " void " << c.voidDamage
                                           << " ap " << c.ap << " crit " << c.critical;
        EXPECT_EQ(damage.hull, c.hull) << "rad " << c.rad << " void " << c.voidDamage;
        EXPECT_EQ(damage.radiation, c.radiation) << "rad " << c.rad << " res " << c.radRes;
        EXPECT_EQ(damage.voidDamage, c.voids);
    }
}

TEST(ShipCombatFormulas, ACriticalMultipliesByTheWeaponsReactorCost) {
    // The factor is 1.5 for a cost of 1 or 2, 2 for 3, and 2.75 from 4 up, with no further growth:
    // 10 points give 27 at both 4 and 6. Fractions are dropped, so 7 at cost 1 is 10.5 and counts
    // as 10, and 3 at cost 5 is 8.25 and counts as 8.
    struct {
        int points, ap, critical;
    } const cases[] = {{10, 4, 27}, {10, 6, 27}, {10, 3, 20}, {11, 2, 16}, {7, 1, 10}, {3, 5, 8}, {0, 4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVShipWeaponFire::criticalPoints(c.points, c.ap), c.critical) << c.points << " ap " << c.ap;
    }
}

// What the target carries decides; a base effect, or any, by a draw.
TEST(ShipCombatFormulas, ACripplingHitGivesWhatTheTargetLacks) {
    KVECripplingEffects candidates;
    candidates.firstBase = 16;
    candidates.secondBase = 17;
    candidates.prime = 129;
    // A base effect the target lacks comes first: with 16 present the answer is 17, and the
    // reverse. The prime effect 129 is given once both bases are present, and when all three are
    // there any of them may be drawn again. Having just the prime changes nothing, and a target
    // without a list is treated like one whose list is empty.
    struct {
        bool list, first, second, prime;
        std::set<int> allowed;
    } const cases[] = {
        {false, false, false, false, {16, 17}}, {true, false, false, false, {16, 17}},
        {true, true, false, false, {17}},       {true, false, true, false, {16}},
        {true, true, true, false, {129}},       {true, true, true, true, {16, 17, 129}},
        {true, false, false, true, {16, 17}},
    };
    for (const auto& c : cases) {
        // Collecting the answers of thirty seeds checks both directions: nothing outside the
        // allowed set turns up, and each allowed effect does turn up at least once. The seeds are
        // fixed, so the outcome repeats from run to run.
        std::set<int> seen;
        for (int seed = 1; seed <= 30; ++seed) {
            setRandomSeed(seed);
            seen.insert(KVShipWeaponFire::chooseCripple(candidates, c.list, c.first, c.second, c.prime));
        }
        EXPECT_EQ(seen, c.allowed) << c.list << c.first << c.second << c.prime;
    }
    EXPECT_STREQ(KVShipWeaponFire::crippleName(18), "Engine Failure");
    EXPECT_STREQ(KVShipWeaponFire::crippleText(0), "ERROR");
}

TEST(ShipCombatFormulas, ComponentDamageSpreadsABudgetByMass) {
    // Subtype 42 lies between 41 and 45 yet weighs the ordinary 100, so the heavier weights belong
    // to single subtypes and not to a range.
    struct {
        int subType, weight;
    } const weights[] = {{41, 135}, {45, 135}, {25, 120}, {29, 120}, {1, 100}, {42, 100}};
    for (const auto& w : weights) {
        EXPECT_EQ(KVShipComponentDamage::compartmentWeight(w.subType), w.weight) << w.subType;
    }
    // The shield takes its share of the points first, then the rest is set against the hull and
    // scaled by mass. For shield 0.5 and 15 points, 7.5 is cut to 7, and 7 / 100 * 1000 is 70, not
    // 75. One point on hull 300 with mass 200 is less than 1 and gives 0. A hull of 0 would divide
    // by zero, so it gives INT_MAX, a budget without a practical limit.
    struct {
        float shield;
        int points, hull, mass, budget;
    } const budgets[] = {{0, 10, 100, 1000, 100},
                         {0.5f, 15, 100, 1000, 70},
                         {0, 1, 300, 200, 0},
                         {0, 10, 0, 1000, INT_MAX},
                         {0.25f, 8, 40, 500, 75}};
    for (const auto& b : budgets) {
        EXPECT_EQ(KVShipComponentDamage::damageBudget(b.shield, b.points, b.hull, b.mass), b.budget)
            << b.points << " points on hull " << b.hull;
    }
    // The share is 50 * 30 / 100 = 15, and the sign of the middle value is ignored. In the last
    // case 10 * 25 / 30 is 8.33, kept as 8.
    EXPECT_EQ(KVShipComponentDamage::partialDamage(50, 100, 30), 15);
    EXPECT_EQ(KVShipComponentDamage::partialDamage(50, -100, 30), 15);
    EXPECT_EQ(KVShipComponentDamage::partialDamage(10, 30, 25), 8);
}

TEST(ShipCombatFormulas, ACompartmentsSizeSetsItsDamageAndCasualtyRolls) {
    // The larger size does less damage but adds more casualty rolls: size 3 does 16 to 25 and adds
    // two, size 1 does 31 to 40 and adds none. Sizes outside 1 to 3 do nothing.
    struct {
        int size, low, high, extraRolls;
    } const cases[] = {{3, 16, 25, 2}, {2, 21, 30, 1}, {1, 31, 40, 0}, {0, 0, 0, 0}, {4, 0, 0, 0}};
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            setRandomSeed(seed);
            // Passed by reference and added to. Starting at 1 shows that the call keeps the count
            // it was given and doesn't overwrite it.
            int rolls = 1;
            const int damage = KVShipComponentDamage::sizeDamage(c.size, rolls);
            EXPECT_GE(damage, c.low) << "size " << c.size;
            EXPECT_LE(damage, c.high) << "size " << c.size;
            EXPECT_EQ(rolls, 1 + c.extraRolls) << "size " << c.size;
        }
    }
    // Sizes without damage take no draw.
    setRandomSeed(3);
    int rolls = 0;
    KVShipComponentDamage::sizeDamage(0, rolls);
    // The first draw after the call must equal the first draw of the same seed without it. A draw
    // taken needlessly for size 0 would shift the rolls that follow and break this match.
    const int next = randomBelow(1000);
    setRandomSeed(3);
    EXPECT_EQ(randomBelow(1000), next);
}

TEST(ShipCombatFormulas, CasualtyFiguresFollowDamageAndTheCrewEffects) {
    // Health is scaled by hostile, changed by dotCrew, and then gets a flat 5 if anything is left:
    // 17 * 0.5 + 5 is 13.5, kept as 13, while 0 stays 0. A positive dotCrew is added as points, so
    // 0 + 3 + 5 = 8; a negative one is a percentage, so 20 at -50 is 10 + 5 = 15. Morale goes the
    // same way with dotMorale but without the flat 5.
    struct {
        double hostile;
        int health, morale, rolls, dotCrew, dotMorale;
        // Rolls change once even when both effects apply. With -50 and -50, 4 rolls become 2, not
        // 1; with 2 and 2, 3 rolls become 8, not 13. A positive effect adds 5 rolls to a count of
        // 5 or less, so 5 becomes 10 while 6 stays 6.
        int outRolls, outHealth, outMorale;
    } const cases[] = {
        {1.0, 17, 3, 1, 0, 0, 1, 22, 3},  {0.5, 17, 3, 1, 0, 0, 1, 13, 1},   {1.0, 0, 0, 1, 0, 0, 1, 0, 0},
        {1.0, 0, 0, 0, 3, 0, 5, 8, 0},    {1.0, 20, 0, 4, -50, 0, 2, 15, 0}, {1.0, 0, 10, 4, -50, -50, 2, 0, 5},
        {1.0, 0, 10, 4, 0, -50, 2, 0, 5}, {1.0, 0, 4, 6, 0, 2, 6, 0, 6},     {1.0, 0, 4, 5, 0, 2, 10, 0, 6},
        {1.0, 10, 0, 3, 2, 2, 8, 17, 2},  {1.5, 7, 3, 2, 0, 0, 2, 15, 4},
    };
    for (const auto& c : cases) {
        const KVCasualtyFigures f =
            KVShipComponentDamage::casualtyFigures(c.hostile, c.health, c.morale, c.rolls, c.dotCrew, c.dotMorale);
        EXPECT_EQ(f.rolls, c.outRolls) << c.health << "/" << c.morale << " crew " << c.dotCrew << " morale "
                                       << c.dotMorale;
        EXPECT_EQ(f.health, c.outHealth) << c.health << " crew " << c.dotCrew;
        EXPECT_EQ(f.morale, c.outMorale) << c.morale << " morale " << c.dotMorale;
    }
    EXPECT_EQ(KVShipComponentDamage::woundLimit(1), 25);
    EXPECT_EQ(KVShipComponentDamage::moraleLimit(1), 10);
    EXPECT_EQ(KVShipComponentDamage::woundLimit(2), 35);
    EXPECT_EQ(KVShipComponentDamage::moraleLimit(2), 17);
    // An argument of 3 has no wound limit in the table and gives 0.
    EXPECT_EQ(KVShipComponentDamage::woundLimit(3), 0);
}

TEST(ShipCombatFormulas, EachEndWritesItsResultType) {
    // A dead captain outranks a lost hull: the first row has both and gives 5, not 7. After these,
    // types 50 and 51 give 5 whatever the reputation. For the others reputation decides by bands,
    // with -46 giving 4, -45 to -36 giving 3, and -35 to -21 giving 6. From -20 up the AI type
    // decides: 2 for type 1, 8 for types 2 and 6.
    struct {
        int captainHealth, hull, aiType, rep, result;
    } const defeats[] = {
        {0, 0, 1, 0, 5},     {10, 0, 1, 0, 7},    {10, 50, 1, -46, 4},  {10, 50, 4, -45, 3}, {10, 50, 7, -36, 3},
        {10, 50, 8, -35, 6}, {10, 50, 1, -21, 6}, {10, 50, 1, -20, 2},  {10, 50, 2, -21, 6}, {10, 50, 2, -20, 8},
        {10, 50, 6, 40, 8},  {10, 50, 50, 0, 5},  {10, 50, 51, -90, 5}, {10, 50, 3, 0, 1},   {10, 50, 0, 0, 1},
    };
    for (const auto& d : defeats) {
        EXPECT_EQ(KVShipCombatEnding::defeatResultType(d.captainHealth, d.hull, d.aiType, d.rep), d.result)
            << "ai " << d.aiType << " rep " << d.rep << " hull " << d.hull;
    }
    EXPECT_EQ(KVShipCombatEnding::victoryResultType(1), 2);
    EXPECT_EQ(KVShipCombatEnding::victoryResultType(0), 1);
    EXPECT_EQ(KVShipCombatEnding::drawResultType(1), 1);
    EXPECT_EQ(KVShipCombatEnding::drawResultType(0), 3);
    EXPECT_EQ(KVShipCombatEnding::drawResultType(-1), 3);
    // The subtitles take the same reason codes as the end check, where 6 is the captain and 11 is
    // morale.
    EXPECT_STREQ(KVShipCombatEnding::victorySubtitle(6), "Enemy Captain has suffered a fatal wound!");
    EXPECT_STREQ(KVShipCombatEnding::defeatSubtitle(11), "Demoralized crew surrenders!");
    EXPECT_STREQ(KVShipCombatEnding::drawSubtitle(9), "Both ships withdrew from battle range!");
    EXPECT_STREQ(KVShipCombatEnding::victorySubtitle(10), "");
}

}  // namespace
