/*
 * Pins the random name and face generators to exact results for fixed seeds. Each test seeds the
 * shared generator and then compares either the returned text or the next raw output, which
 * reveals how many draws a call used. That count matters as much as the text, because an extra or
 * missing draw shifts every later result from the same seed. Tests therefore reseed before a call
 * whenever its expected value must not depend on the calls before it.
 */
#include "rules/CharacterNames.h"
#include "models/GameRandom.h"
#include "rules/MapNames.h"

#include "FramePool.h"

#include <string>
#include <vector>

namespace {

class Names : public FrameTest {};

// Probe for the generator's position. After seed 1 the outputs run 16838, 5758, 10113, so reading
// 16838 means nothing was drawn, 5758 one draw and 10113 two.
int nextOutput() {
    return randomBelow(32768);
}

TEST_F(Names, FirstDrawOfZeroPicksTheHeadOfEachList) {
    setRandomSeed(0);  // first output 0
    EXPECT_STREQ(randomFirstName(1), "Andrew");
    setRandomSeed(0);
    EXPECT_STREQ(randomFirstName(0), "Kara");
    setRandomSeed(94);  // coin, then a draw of 0 from the general list
    EXPECT_STREQ(randomFamilyName(0), "Torbog");
}

// Seeds once for all five calls, so each result also depends on the draws used by those before it.
TEST_F(Names, GoldenPeopleForOneSeed) {
    setRandomSeed(2026);
    EXPECT_STREQ(randomFirstName(1), "Nicolas");
    EXPECT_STREQ(randomFirstName(0), "Meerasko");
    EXPECT_STREQ(randomFamilyName(0), "Faunce");     // coin false
    EXPECT_STREQ(randomFamilyName(4), "Orgin");      // coin true: House Vidive's list
    EXPECT_STREQ(randomFamilyName(50), "K'ittzix");  // no coin for xenos
}

TEST_F(Names, FamilyNameCoinDecidesTheList) {
    setRandomSeed(0);  // coin true
    EXPECT_STREQ(randomFamilyName(5), "Havence");
    setRandomSeed(3);  // coin false: general list, entry 163
    EXPECT_STREQ(randomFamilyName(5), "Banecast");
}

// An unknown sex must return before drawing, which leaves the first output of seed 1 still to
// come.
TEST_F(Names, UnknownSexDoesNotDraw) {
    setRandomSeed(1);
    EXPECT_STREQ(randomFirstName(2), "ERROR");
    EXPECT_EQ(nextOutput(), 16838);
}

TEST_F(Names, XenoFamiliesSkipTheCoin) {
    setRandomSeed(1);
    randomFamilyName(51);
    EXPECT_EQ(nextOutput(), 5758);  // exactly one draw
    setRandomSeed(1);
    randomFamilyName(11);
    EXPECT_EQ(nextOutput(), 10113);  // coin and name
}

// Every call starts from seed 0, so the differences come from the arguments alone. With 3 as the
// last argument, true gives 1 and false gives 3.
TEST_F(Names, ContactFaces) {
    setRandomSeed(0);
    EXPECT_EQ(randomContactFaceId(true, 99, 18), 5400);
    setRandomSeed(0);
    EXPECT_EQ(randomContactFaceId(false, 0, 51), 5402);
    setRandomSeed(0);
    EXPECT_EQ(randomContactFaceId(true, 0, 3), 1);
    setRandomSeed(0);
    EXPECT_EQ(randomContactFaceId(false, 0, 3), 3);
}

// Runs 40 rounds of eight generators, 320 names in one sequence. Copying into std::string makes
// the lists compare by content and not by pointer. The moduli keep the second arguments within 0
// to 10, 0 to 13 and 0 to 12.
std::vector<std::string> galaxyNames(int seed) {
    setRandomSeed(seed);
    std::vector<std::string> names;
    for (int n = 0; n < 40; ++n) {
        names.push_back(quadrantNameV1(n));
        names.push_back(quadrantNameV2(n));
        names.push_back(systemNameV2(n));
        names.push_back(zoneName(n, n % 11));
        names.push_back(stationName(n));
        names.push_back(wildZoneName(n, n % 14));
        names.push_back(randomFirstName(n % 2));
        names.push_back(randomFamilyName(n % 13));
    }
    return names;
}

// Each galaxyNames call reseeds itself, so the order in which the two arguments are evaluated does
// not matter.
TEST_F(Names, SameSeedSameNames) {
    EXPECT_EQ(galaxyNames(31337), galaxyNames(31337));
    EXPECT_NE(galaxyNames(31337), galaxyNames(31338));
}

// In version 1 the number picks the first word and the draw picks the second, so seed 7 ends in
// "Nebula" three times. Version 2 answers differently for the same seed and number.
TEST_F(Names, QuadrantPrefixesWrapAndVersionsDiffer) {
    setRandomSeed(7);  // word 21 of the list: "Nebula"
    EXPECT_STREQ(quadrantNameV1(229), "Jade Nebula");
    setRandomSeed(7);
    EXPECT_STREQ(quadrantNameV1(456), "Leonad Nebula");
    setRandomSeed(7);
    EXPECT_STREQ(quadrantNameV1(18), "Memoria Nebula");
    setRandomSeed(7);
    EXPECT_STREQ(quadrantNameV2(18), "Sine Ring");
    setRandomSeed(7);
    EXPECT_STREQ(quadrantNameV2(-3), "Unknown Ring");
}

// System names depend on the number alone. The seed is set only so that the last line can show
// that the six calls drew nothing.
TEST_F(Names, SystemNames) {
    setRandomSeed(1);
    EXPECT_STREQ(systemNameV2(-1), "Unnamed System");
    EXPECT_STREQ(systemNameV1(0), "New Vooron");
    EXPECT_STREQ(systemNameV1(299), "Terminus");
    EXPECT_STREQ(systemNameV2(299), "Taeron");
    EXPECT_STREQ(systemNameV1(371), "Kilaak Disk");
    EXPECT_STREQ(systemNameV1(372), "Restfallen");
    EXPECT_EQ(nextOutput(), 16838);  // no draws
}

// 272 gives the same word as 1, and 542 the same as 0, as in a list that repeats every 271
// numbers: 272 - 271 = 1 and 542 - 2 * 271 = 0.
TEST_F(Names, StationNames) {
    setRandomSeed(7);  // pattern 6: "%s Haven"
    EXPECT_STREQ(stationName(0), "Orza Haven");
    setRandomSeed(7);
    EXPECT_STREQ(stationName(272), "Castille Haven");
    setRandomSeed(7);
    EXPECT_STREQ(stationName(1), "Castille Haven");
    // A number that wraps onto 0 has no entry of its own.
    setRandomSeed(7);
    EXPECT_STREQ(stationName(542), "Orza Haven");
}

// A negative number changes only the first word; the draws, and so "G-15", stay the same.
TEST_F(Names, ZoneNameNumberedPattern) {
    setRandomSeed(1403);  // draws 19, 2, 3, then 15 for the number
    EXPECT_STREQ(zoneName(0, 2), "Ana G-15");
    setRandomSeed(1403);
    EXPECT_STREQ(zoneName(-4, 2), "Unama G-15");
}

// The first two calls use no draw, as the 16838 after them shows. With the same pattern draw,
// types 1 and 12 end differently, "Flats" and "Peak".
TEST_F(Names, WildZones) {
    setRandomSeed(1);
    EXPECT_STREQ(wildZoneName(0, 0), "Bones Wilds");
    EXPECT_STREQ(wildZoneName(-1, 13), "Nameless Wilds");
    EXPECT_EQ(nextOutput(), 16838);
    setRandomSeed(7);  // pattern 7
    EXPECT_STREQ(wildZoneName(0, 1), "Bones Flats");
    setRandomSeed(7);
    EXPECT_STREQ(wildZoneName(202, 12), "Bones Peak");
}

}  // namespace
