// The decks' rows: how a row sets, doubles, raises and includes, which rows a
// draw's inputs deal, the game's own rows read whole, and a bad row refused
// with its line.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/CCPoolManager.h"
#include "game/orbitops/KVOrbitalDeckRows.h"
#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"

namespace {

class OrbitalDeckRowsTest : public ::testing::Test {
protected:
    // The tests do not delete the rollers they get from create(); popping the autorelease pool is
    // where such objects are let go, so a roller pointer must not outlive its test.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }

    // The roller's cards for the ids asked, in the ids' order (-1 when absent).
    static std::vector<int> weights(const KVOrbitalDeckRows& rows, const std::string& deck,
                                    const KVOrbitalDeckInputs& in, KVOrbitalDeckBands& bands,
                                    const std::vector<int>& ids) {
        // A new roller for each call starts with no cards, so a card that the deck does not set
        // reads as absent and not as a leftover of an earlier case.
        KVEWeightedRoller* roller = KVEWeightedRoller::create();
        rows.weigh(deck, in, bands, roller);
        std::vector<int> found;
        for (int id : ids) {
            found.push_back(roller->weightOf(id));
        }
        return found;
    }
};

// Row order carries meaning here. The raise of M stands before card 4's row, so a roomy hold gives
// card 4 the raised band, 20 + 10 = 30. Deck core stands before deck a because an include may name
// only a deck already read. Card 9 has a double row but no set row, to show that doubling does not
// bring a card in.
const char* const kFixture = R"(
# deck  switch   values op      code weight when
core    -        -      set     3    L+20   -
a       -        -      set     1    G      -
a       -        -      set     2    2*R/3+1 -
a       -        -      set     5    40     coalition
a       quadrant 2,4    set     1    0      -
a       system   7      double  2    -      -
a       system   7      double  9    -      -
a       -        -      raise   M    M+10   roomy
a       -        -      set     4    M      -
a       -        -      include core -      -
a       era      3      set     6    R*1.5f -
a       conflict 1      set     7    max(L,G) -
)";

TEST_F(OrbitalDeckRowsTest, EachRowSetsDoublesRaisesOrIncludesAsTheInputsDeal) {
    const KVOrbitalDeckRows rows(kFixture);
    struct Case {
        const char* name;
        void (*change)(KVOrbitalDeckInputs&);
        std::vector<int> expected;  // cards 1..7 and 9
    };
    // With G 10, R 9, L 25 and M 20, card 2 weighs 2*9/3+1 = 7, or 14 when doubled, and card 3
    // gets 25 + 20 = 45 through the include. Card 6 weighs 9 * 1.5 = 13.5, cut to 13. Card 7 takes
    // the greater of 25 and 10. A weight of 0 takes a card out, so card 1 reads -1 and not 0.
    const Case cases[] = {
        {"plain", [](KVOrbitalDeckInputs&) {}, {10, 7, 45, 20, -1, -1, -1, -1}},
        {"coalition", [](KVOrbitalDeckInputs& in) { in.coalition = true; }, {10, 7, 45, 20, 40, -1, -1, -1}},
        {"quadrant takes card 1 out",
         [](KVOrbitalDeckInputs& in) { in.quadrantRumor = 4; },
         {-1, 7, 45, 20, -1, -1, -1, -1}},
        {"other quadrant", [](KVOrbitalDeckInputs& in) { in.quadrantRumor = 3; }, {10, 7, 45, 20, -1, -1, -1, -1}},
        {"double keeps an absent card out",
         [](KVOrbitalDeckInputs& in) { in.systemRumor = 7; },
         {10, 14, 45, 20, -1, -1, -1, -1}},
        {"raise before its row", [](KVOrbitalDeckInputs& in) { in.freeHold = 11; }, {10, 7, 45, 30, -1, -1, -1, -1}},
        {"float half again", [](KVOrbitalDeckInputs& in) { in.era = 3; }, {10, 7, 45, 20, -1, 13, -1, -1}},
        {"greater of two bands", [](KVOrbitalDeckInputs& in) { in.conflictType = 1; }, {10, 7, 45, 20, -1, -1, 25, -1}},
    };
    for (const Case& c : cases) {
        KVOrbitalDeckInputs in;
        c.change(in);
        // The bands are set afresh for each case because weigh takes them by reference and a raise
        // row changes them; the medium band raised in one case must not reach the next.
        KVOrbitalDeckBands bands;
        bands.good = 10;
        bands.rare = 9;
        bands.low = 25;
        bands.medium = 20;
        EXPECT_EQ(weights(rows, "a", in, bands, {1, 2, 3, 4, 5, 6, 7, 9}), c.expected) << c.name;
    }
}

// The rolls a roller gives over forty seeds: the cards' order shows in them.
std::vector<int> rollsOf(KVEWeightedRoller* roller) {
    std::vector<int> rolls;
    for (int seed = 1; seed <= 40; ++seed) {
        // Seeding before each roll makes every result depend on its seed and the roller's cards
        // alone, so two rollers can be compared roll by roll.
        setRandomSeed(seed);
        rolls.push_back(roller->roll());
    }
    return rolls;
}

// Each pair is a card code and its weight. The order of the pairs matters, since it is the order
// in which the cards join the roller.
KVEWeightedRoller* rollerOf(const std::vector<std::pair<int, int>>& cards) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (const auto& card : cards) {
        roller->setWeight(card.first, card.second);
    }
    return roller;
}

TEST_F(OrbitalDeckRowsTest, ACardSetAgainKeepsItsPlaceAndARemovedCardComesBackLast) {
    // Without the switch, card 2 is set, then card 1, then card 2 again: the later row changes the
    // weight to 30 but leaves card 2 in first place. With system 1, the weight of 0 drops card 2
    // and the next row adds it behind card 1.
    const KVOrbitalDeckRows rows(
        "d - - set 2 10 -\n"
        "d - - set 1 10 -\n"
        "d - - set 2 30 -\n"
        "d system 1 set 2 0 -\n"
        "d system 1 set 2 30 -\n");
    KVOrbitalDeckInputs in;
    KVOrbitalDeckBands bands;
    KVEWeightedRoller* plain = KVEWeightedRoller::create();
    rows.weigh("d", in, bands, plain);
    EXPECT_EQ(rollsOf(plain), rollsOf(rollerOf({{2, 30}, {1, 10}})));
    in.systemRumor = 1;
    KVEWeightedRoller* readded = KVEWeightedRoller::create();
    rows.weigh("d", in, bands, readded);
    EXPECT_EQ(rollsOf(readded), rollsOf(rollerOf({{1, 10}, {2, 30}})));
    // This keeps the two checks above meaningful: if both orders gave the same forty rolls, a
    // misplaced card would go unnoticed.
    EXPECT_NE(rollsOf(rollerOf({{2, 30}, {1, 10}})), rollsOf(rollerOf({{1, 10}, {2, 30}})));
}

TEST_F(OrbitalDeckRowsTest, TheGamesRowsReadWholeAndHoldEveryDeckTheOperationsDraw) {
    const KVOrbitalDeckRows& rows = KVOrbitalDeckRows::shared();
    for (const char* deck : {"patrol.reward", "patrol.risk", "spy.reward", "spy.risk", "blockade.reward",
                             "blockade.risk", "salvage.reward", "salvage.risk"}) {
        EXPECT_TRUE(rows.hasDeck(deck)) << deck;
    }
}

TEST_F(OrbitalDeckRowsTest, ABadRowIsRefusedWithItsLine) {
    // Each row is paired with a piece of the message it must raise. A switch without values and
    // values without a switch are both refused, as is a double row that carries a weight. The
    // division by zero is caught while reading, before any inputs are given.
    const std::pair<const char*, const char*> bad[] = {
        {"a - - set 1 G", "seven fields"},
        {"a - - set 1 Q -", "unknown band"},
        {"a - - set x G -", "card code"},
        {"a - - double 1 G -", "card code"},
        {"a quadrant - set 1 G -", "a switch"},
        {"a - 3 set 1 G -", "a switch"},
        {"a - - include b - -", "read before"},
        {"a - - set 1 G/0 -", "division by zero"},
        {"a - - set 1 G*2 -", "cannot be read"},
        {"a - - set 1 G sometimes", "unknown switch, op or condition"},
        {"a - - add 1 G -", "unknown switch, op or condition"},
    };
    for (const auto& row : bad) {
        try {
            KVOrbitalDeckRows rows(std::string("# a comment\n\n") + row.first + "\n");
            // Reached only when the constructor accepts the bad row, which would otherwise pass in
            // silence.
            ADD_FAILURE() << "read: " << row.first;
        } catch (const std::invalid_argument& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("deck row 3"), std::string::npos) << what;
            EXPECT_NE(what.find(row.second), std::string::npos) << what;
        }
    }
}

}  // namespace
