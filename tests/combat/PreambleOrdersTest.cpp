// The preamble's rules apart from its screen: what a bribe costs and a
// tribute brings, how the encountered captain stands, which orders each
// situation offers, the terms of a surrender and what a departure writes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/combat/KVPreambleOrders.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// The rules are called directly as static functions, so the fixture needs no stage or save and
// only cleans up after each test.
class PreambleOrders : public ::testing::Test {
protected:
    // offered() makes its arrays through create() and never releases them; popping the pool lets
    // go of such autoreleased objects between tests.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

// A base case for the tests to vary: the captain's current and base dispositions agree, and so do
// its own and its ship's factions. Faction 2 is also the quadrant's, so passing 2 gives a captain
// at home. Money far exceeds the bribes in the table below, so a test about being short must lower
// it.
KVPreambleSituation situation(int disposition, int type, int faction) {
    KVPreambleSituation s;
    s.disposition = disposition;
    s.baseDisposition = disposition;
    s.captainType = type;
    s.faction = faction;
    s.shipFaction = faction;
    s.quadrantFaction = 2;
    s.level = 10;
    s.mass = 15000;
    s.money = 100000;
    return s;
}

// The first four fields go into the situation; bribe and tribute are the results expected from it.
struct AmountCase {
    int level;
    int type;
    int faction;
    int mass;
    int bribe;
    int tribute;
};

// Compare rows that differ in one field. From level 5 to 10 the bribe rises from 500 to 750 and
// the tribute from 300 to 400. Type 8 instead of 1 turns 750 into 1125 and halves the tribute.
// Raising that ship's mass to 25000 gives 1462, which is 1125 times 1.3 with the half dropped, so
// these amounts are cut to whole numbers, not rounded up.
TEST_F(PreambleOrders, AmountsFollowLevelTypeMassAndFaction) {
    const AmountCase cases[] = {
        {5, 1, 2, 15000, 500, 300},  {10, 1, 2, 15000, 750, 400},  {10, 8, 2, 15000, 1125, 200},
        {10, 8, 2, 25000, 1462, 50}, {10, 1, 0, 15000, 600, 320},  {10, 2, 2, 15000, 750, 600},
        {10, 5, 6, 15000, 937, 500}, {10, 1, 3, 15000, 1125, 400}, {10, 5, 2, 45000, 975, 0},
    };
    for (const AmountCase& c : cases) {
        KVPreambleSituation s = situation(0, c.type, c.faction);
        s.level = c.level;
        s.mass = c.mass;
        const KVPreambleAmounts amounts = KVPreambleOrders::amounts(s);
        EXPECT_EQ(amounts.bribe, c.bribe) << "level " << c.level << " type " << c.type << " mass " << c.mass;
        EXPECT_EQ(amounts.tribute, c.tribute) << "level " << c.level << " type " << c.type << " mass " << c.mass;
    }
}

// The titles of the offered rows, in order; a disabled row shows as "-title".
std::vector<std::string> offered(const KVPreambleSituation& s, KVPreambleAmounts* amounts = nullptr) {
    // Without a caller's struct the amounts stay in this local. With one, the reference points at
    // the caller's struct, so the caller reads the amounts as they stand after orderRows has run.
    KVPreambleAmounts local = KVPreambleOrders::amounts(s);
    KVPreambleAmounts& used = amounts != nullptr ? *amounts : local;
    if (amounts != nullptr) {
        used = KVPreambleOrders::amounts(s);
    }
    engine::CCArray* head = engine::CCArray::create();
    engine::CCArray* tail = engine::CCArray::create();
    KVPreambleOrders::orderRows(s, KVPreambleOrders::stance(s), used, head, tail);
    // orderRows fills two arrays; the tail goes after the head to give the single order that the
    // expected titles are compared in.
    head->addObjectsFromArray(tail);
    std::vector<std::string> titles;
    for (unsigned int i = 0; i < head->count(); ++i) {
        auto* row = static_cast<KVEGenericTableItem*>(head->objectAtIndex(i));
        titles.push_back((row->getDisabled() != 0 ? "-" : "") + row->getTitle());
    }
    return titles;
}

using Titles = std::vector<std::string>;

// The expected titles must match in order and in their "-" prefix, not just as a set. resultCodes
// holds the results already recorded for the encounter: the cases use 3 after a bribe and 5 after
// a paid tribute.
struct OfferCase {
    const char* name;
    int disposition;
    int type;
    int faction;
    bool noEngine;
    int money;
    std::vector<int> resultCodes;
    int tributesTaken;
    Titles expected;
};

// The money cases sit on either side of the price: a type 1 captain of faction 2 at level 10 and
// mass 15000 asks 750, so 749 disables the bribe row and 750 offers it. Other neighbours differ in
// one field too: three tributes taken remove the demand from the friendly merchant's list, and
// moving the hunter from -1 to -2 removes the retreat.
TEST_F(PreambleOrders, EachSituationOffersItsOrders) {
    const OfferCase cases[] = {
        {"cautious merchant", 0, 5, 2, false, 100000, {}, 0, {"Fight", "Retreat", "Bribe"}},
        {"friendly merchant", 3, 5, 2, false, 100000, {}, 0, {"Fight", "Acknowledge", "Retreat", "Demand Tribute"}},
        {"after three tributes", 3, 5, 2, false, 100000, {}, 3, {"Fight", "Acknowledge", "Retreat"}},
        {"after a bribe", 3, 5, 2, false, 100000, {3}, 0, {"Fight", "Acknowledge", "Retreat"}},
        {"pirate at 2", 2, 3, 2, false, 100000, {}, 0, {"Fight", "Acknowledge", "Retreat", "-Pirate Pride"}},
        {"no engine", 2, 5, 2, true, 100000, {}, 0, {"Fight", "Acknowledge", "Surrender and be Reported"}},
        {"no engine, hostile", -3, 1, 2, true, 100000, {}, 0, {"Fight", "Submit to Inspection"}},
        {"suspicious hunter", -1, 1, 2, false, 100000, {}, 0, {"Fight", "Retreat", "Bribe", "Submit to Inspection"}},
        {"money short",
         -1,
         1,
         2,
         false,
         749,
         {},
         0,
         {"Fight", "Retreat", "-Cannot Afford Bribe", "Submit to Inspection"}},
        {"money exact", -1, 1, 2, false, 750, {}, 0, {"Fight", "Retreat", "Bribe", "Submit to Inspection"}},
        {"Steel Song hunter",
         -1,
         1,
         6,
         false,
         100000,
         {},
         0,
         {"Fight", "Retreat", "-Steel Song Honor", "Submit to Inspection"}},
        {"hostile hunter", -2, 1, 2, false, 100000, {}, 0, {"Fight", "Bribe", "Submit to Inspection"}},
        {"hostile officer", -3, 4, 2, false, 100000, {}, 0, {"Fight", "Submit to Inspection"}},
        {"retreating smuggler", -4, 2, 2, false, 100000, {}, 0, {"Fight", "Retreat", "Bribe"}},
        {"savage pirate", -5, 3, 2, false, 100000, {}, 0, {"Fight", "Surrender to Looting"}},
        {"savage zealot", -5, 8, 2, false, 100000, {}, 0, {"Fight"}},
        {"tribute paid", 0, 1, 2, false, 100000, {5}, 0, {"Fight", "Retreat"}},
    };
    for (const OfferCase& c : cases) {
        KVPreambleSituation s = situation(c.disposition, c.type, c.faction);
        s.noEngine = c.noEngine;
        s.money = c.money;
        s.resultCodes = c.resultCodes;
        s.tributesTaken = c.tributesTaken;
        EXPECT_EQ(offered(s), c.expected) << c.name;
    }
}

// A friendly ship of 40000 or more would pay nothing: no tribute is asked.
TEST_F(PreambleOrders, NoTributeOfNothingIsOffered) {
    KVPreambleSituation s = situation(3, 5, 2);
    s.money = 100000;
    s.mass = 40000;
    // Checked first, so that the missing row below is tied to an amount of nothing and not to some
    // other rule.
    ASSERT_EQ(KVPreambleOrders::amounts(s).tribute, 0);
    EXPECT_EQ(offered(s), (Titles{"Fight", "Acknowledge", "Retreat"}));
    // With one less mass and nothing else changed the demand returns, which pins the limit at
    // exactly 40000.
    s.mass = 39999;
    EXPECT_EQ(offered(s), (Titles{"Fight", "Acknowledge", "Retreat", "Demand Tribute"}));
}

TEST_F(PreambleOrders, AMissionBattleWarnsFirstAndUncompromisingDoublesTheTribute) {
    KVPreambleSituation s = situation(3, 5, 2);
    s.missionBattle = true;
    s.uncompromisingCaptain = "Wren Calder";
    // Filled by offered(), so the tribute checked below is the one that went through orderRows.
    KVPreambleAmounts amounts;
    const Titles titles = offered(s, &amounts);
    // Calling front() on an empty vector is undefined, so the test must stop here if no rows came
    // back.
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.front(), "-Mission Battle!");
    // Twice the 500 that the amounts table expects for a type 5 captain of the same level and
    // mass.
    EXPECT_EQ(amounts.tribute, 1000);
}

struct TermsCase {
    int type;
    int rep;
    int terms;
};

// Type 1 is tried on both sides of each step: -20 gives 2, -21 to -35 give 6, -36 to -45 give 3,
// and -46 gives 4. Type 5 has its step at the same place, with 8 at -20 and 6 at -21. The
// remaining types are tried at one reputation each, so the table does not show whether theirs
// matters.
TEST_F(PreambleOrders, SurrenderTermsFollowTypeAndReputation) {
    const TermsCase cases[] = {
        {1, -46, 4}, {1, -45, 3}, {1, -36, 3}, {1, -35, 6}, {1, -21, 6}, {1, -20, 2}, {7, 10, 2},
        {5, -20, 8}, {5, -21, 6}, {2, 0, 8},   {3, -60, 1}, {50, 0, 5},  {51, 0, 5},  {9, 0, 7},
    };
    for (const TermsCase& c : cases) {
        EXPECT_EQ(KVPreambleOrders::surrenderTerms(c.type, c.rep, 7), c.terms) << c.type << " at " << c.rep;
    }
}

// An inspection by the Coalition's navy (its standing's faction is 12) is
// worded as the Coalition's own; every other faction's as a permit search.
TEST_F(PreambleOrders, TheCoalitionsInspectionIsWordedAsItsOwn) {
    // Type 1 appears under both 12 and 2 with different texts, which shows that the wording turns
    // on the faction and not on the captain's type. The title is the same in all four rows.
    const struct {
        int type;
        int rankFaction;
        const char* title;
        const char* text;
    } cases[] = {
        {1, 12, "Submit to Inspection",
         "The Coalition naval forces will search our cargo hold and confiscate any goods for which we lack at least "
         "one faction Trade Permit allowing it. Our Mission Cargo will be inspected and may be confiscated."},
        {8, 12, "Submit to Inspection",
         "The Coalition naval forces will search our cargo hold and confiscate any goods for which we lack at least "
         "one faction Trade Permit allowing it. Our Mission Cargo will be inspected and may be confiscated."},
        {1, 2, "Submit to Inspection",
         "Our cargo hold will be searched for goods requiring Permits that we do not hold. Our Mission Cargo will be "
         "inspected and may be confiscated."},
        {4, 11, "Submit to Inspection",
         "Our cargo hold will be searched for goods requiring Permits that we do not hold. Our Mission Cargo will be "
         "inspected and may be confiscated."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " of faction " + std::to_string(c.rankFaction));
        // situation() puts this number in the captain's and the ship's faction but leaves
        // rankFaction alone, so that field is set separately below.
        KVPreambleSituation s = situation(-1, c.type, c.rankFaction);
        // The last reputation before type 1's terms change: the terms test expects 2 here and 6 at
        // -21.
        s.rep = -20;
        s.rankFaction = c.rankFaction;
        EXPECT_EQ(KVPreambleOrders::surrenderTitle(s), c.title);
        EXPECT_EQ(KVPreambleOrders::surrenderText(s), c.text);
    }
}

struct LeavingCase {
    int disposition;
    bool acknowledge;
    int resTypeId;
    int resAltTypeId;
};

// The two codes switch at different dispositions: resTypeId goes from 3 to 1 between -1 and 0,
// resAltTypeId from 7 to 9 between -2 and -1. An acknowledged departure gets 12 instead. The
// retreat test in PreambleOutcomesTest takes its expected codes from leaving() itself, so the
// literal numbers here are what would reveal a change in them.
TEST_F(PreambleOrders, DeparturesWriteTheirCodes) {
    const LeavingCase cases[] = {
        {-2, false, 3, 7}, {-1, false, 3, 9}, {0, false, 1, 9}, {4, false, 1, 9}, {2, true, 1, 12},
    };
    for (const LeavingCase& c : cases) {
        const KVPreambleDeparture departure = KVPreambleOrders::leaving(c.disposition, c.acknowledge);
        EXPECT_EQ(departure.resTypeId, c.resTypeId) << c.disposition;
        EXPECT_EQ(departure.resAltTypeId, c.resAltTypeId) << c.disposition;
    }
    // Slipping away has its own function; 0 gives the alternative code 7 and 1 gives 9, the same
    // two codes that leaving() uses without an acknowledgement.
    EXPECT_EQ(KVPreambleOrders::slippingAway(0).resAltTypeId, 7);
    EXPECT_EQ(KVPreambleOrders::slippingAway(1).resAltTypeId, 9);
}

}  // namespace
