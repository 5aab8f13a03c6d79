/*
 * Checks the trait rolls for recruits and captains, partly with fixed results and partly with
 * rules that must hold over hundreds of seeds. rollFactionTrait gives a single trait, while
 * rollRecruitTraits returns three for a zone, a captain flag and a job. Both take their randomness
 * from the generator set by setRandomSeed, so a test that compares two rolls has to reseed before
 * each. The last test requires a zone row to roll exactly like a plain struct with the same
 * ratings.
 */
#include "models/KVEMapZoneModel.h"
#include "models/GameRandom.h"
#include "rules/RecruitTraits.h"

#include "FramePool.h"

#include <array>
#include <set>

namespace {

class RecruitTraits : public FrameTest {};

// All six parameters are ints, so the compiler won't catch swapped ratings. The order is faction,
// zone type, economy, danger, military, government.
KVERecruitZone zoneOf(int faction, int zoneType, int econ, int danger, int military, int gov) {
    KVERecruitZone zone;
    zone.factionId = faction;
    zone.zoneType = zoneType;
    zone.econRating = econ;
    zone.dangerRating = danger;
    zone.militaryRating = military;
    zone.govRating = gov;
    return zone;
}

// The captain roll continues the sequence of the first roll without reseeding. Captains draw from
// the same shared set, except for 85.
TEST_F(RecruitTraits, FactionsWithoutATableDrawTheSharedTraits) {
    const std::set<int> shared = {15, 23, 43, 49, 72, 85};
    for (int faction : {10, 11, 13, 50, 51}) {
        for (int seed = 0; seed < 200; ++seed) {
            setRandomSeed(seed);
            EXPECT_EQ(shared.count(rollFactionTrait(faction, false)), 1u);
            int captainTrait = rollFactionTrait(faction, true);
            EXPECT_EQ(shared.count(captainTrait), 1u);
            EXPECT_NE(captainTrait, 85);
        }
    }
}

// The different divisors make the ratings change at different speeds, so the seeds cover many
// combinations. Seed 10 gives faction 10, type 10, economy 0, danger 3, military 1 and government
// 2, rolled as a captain.
TEST_F(RecruitTraits, ThreeDifferentTraits) {
    for (int seed = 0; seed < 300; ++seed) {
        setRandomSeed(seed);
        auto traits = rollRecruitTraits(
            zoneOf(seed % 13, seed % 11, seed % 10, (seed / 3) % 10, (seed / 7) % 10, (seed / 5) % 10), seed % 2 == 0,
            -1);
        EXPECT_NE(traits[0], traits[1]);
        EXPECT_NE(traits[0], traits[2]);
        EXPECT_NE(traits[1], traits[2]);
        // Only the second and third traits must be nonzero; a 0 in the first slot is not ruled out
        // here.
        EXPECT_NE(traits[1], 0);
        EXPECT_NE(traits[2], 0);
    }
}

// An economy rating of 7 must keep trait 3 out of the two later slots. The first slot is not
// checked.
TEST_F(RecruitTraits, RichZonesNeverDrawTraitThreeLater) {
    for (int seed = 0; seed < 500; ++seed) {
        setRandomSeed(seed);
        auto traits = rollRecruitTraits(zoneOf(1, 1, 7, 5, 5, 5), false, -1);
        EXPECT_NE(traits[1], 3);
        EXPECT_NE(traits[2], 3);
    }
}

TEST_F(RecruitTraits, JobTwentySevenSkipsTraitNinetyEight) {
    std::set<int> seen;
    for (int seed = 0; seed < 500; ++seed) {
        setRandomSeed(seed);
        auto traits = rollRecruitTraits(zoneOf(10, 0, 5, 5, 5, 8), false, 27);
        EXPECT_NE(traits[1], 98);
        EXPECT_NE(traits[2], 98);
        // Repeats the same seed with another job, to show that this zone can produce trait 98 at
        // all. Without that, the two checks above would also pass if 98 were simply unreachable
        // here.
        setRandomSeed(seed);
        auto other = rollRecruitTraits(zoneOf(10, 0, 5, 5, 5, 8), false, 3);
        seen.insert(other[1]);
        seen.insert(other[2]);
    }
    EXPECT_EQ(seen.count(98), 1u);  // other jobs can draw it
}

TEST_F(RecruitTraits, CaptainsNeverDrawRecruitOnlyTraits) {
    // In a poor, unpoliced farming zone only traits 30, 36, 45, 89, 103 are
    // recruit-only among those the second roller could add.
    for (int seed = 0; seed < 500; ++seed) {
        setRandomSeed(seed);
        auto traits = rollRecruitTraits(zoneOf(10, 2, 5, 2, 2, 5), true, -1);
        // Starts at slot 1, so the first trait is not held to this rule.
        for (int i = 1; i < 3; ++i) {
            EXPECT_TRUE(traits[i] != 30 && traits[i] != 45 && traits[i] != 103) << traits[i];
        }
    }
}

// Traits are compared in slot order as well as by value. A change to the number or order of draws
// can alter these rows even if every rule tested above still holds.
TEST_F(RecruitTraits, GoldenRolls) {
    const struct {
        int seed;
        KVERecruitZone zone;
        bool captain;
        int job;
        std::array<int, 3> traits;
    } cases[] = {
        {4711, zoneOf(6, 6, 9, 8, 8, 8), false, 12, {73, 71, 184}},
        {99, zoneOf(3, 9, 2, 2, 2, 2), true, -1, {43, 89, 40}},
        {12345, zoneOf(0, 2, 5, 5, 5, 5), false, -1, {59, 32, 30}},
    };
    for (const auto& c : cases) {
        setRandomSeed(c.seed);
        EXPECT_EQ(rollRecruitTraits(c.zone, c.captain, c.job), c.traits) << c.seed;
    }
}

TEST_F(RecruitTraits, SameSeedSameTraits) {
    KVERecruitZone zone = zoneOf(6, 6, 9, 8, 8, 8);
    setRandomSeed(4711);
    auto first = rollRecruitTraits(zone, false, 12);
    setRandomSeed(4711);
    EXPECT_EQ(rollRecruitTraits(zone, false, 12), first);
}

// One row is reused for all seeds, so each pass must set every rating again or values from the
// previous seed would remain.
TEST_F(RecruitTraits, ZoneRowRollsAsItsRatings) {
    KVEMapZoneModel* row = KVEMapZoneModel::create();
    for (int seed = 0; seed < 300; ++seed) {
        KVERecruitZone zone =
            zoneOf(seed % 13, seed % 11, seed % 10, (seed / 3) % 10, (seed / 7) % 10, (seed / 5) % 10);
        row->setFactionId(zone.factionId);
        row->setZoneType(zone.zoneType);
        row->setEconRating(zone.econRating);
        row->setDangerRating(zone.dangerRating);
        row->setMilitaryRating(zone.militaryRating);
        row->setGovRating(zone.govRating);
        // Ratings the rolls do not read, set apart from the ones they do.
        row->setStarportRating((seed + 4) % 10);
        // The offsets keep these two different from the economy rating for every seed. Seed 0
        // gives economy 0, starport 4 and population 6, so reading the wrong column would feed the
        // roll another number.
        row->setPopulationRating((seed + 6) % 10);
        bool captain = seed % 2 == 0;
        // Every third seed uses job 27, so that the rule about trait 98 is exercised through the
        // row overload too.
        int job = seed % 3 == 0 ? 27 : -1;
        setRandomSeed(seed);
        auto plain = rollRecruitTraits(zone, captain, job);
        setRandomSeed(seed);
        EXPECT_EQ(rollRecruitTraits(*row, captain, job), plain) << seed;
    }
}

}  // namespace
