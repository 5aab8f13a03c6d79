// The reward and risk decks of a surface expedition: the weights each draw
// gives its codes and the order they enter the table (a seeded roll takes
// the code a hand-written table of the rule takes), the odds lines, the
// deal's order of draws, and the two loot tables.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/CCPoolManager.h"
#include "game/exploration/KVExplorationDecks.h"
#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"

namespace {

using CodeTable = std::vector<std::pair<int, int>>;

class ExplorationDecksTest : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

// Richness 5, danger 3 on a planet of type 4 with an ordinary atmosphere
// and size, a captain of Wisdom 6, a crew of Tactics 10 / Explore 20 and
// officers of Tactics 4 / Explore 8, on a planet of danger 3.
KVExplorationDeckInputs plainWilderness() {
    KVExplorationDeckInputs in;
    in.richnessRating = 5;
    in.dangerRating = 3;
    in.planetType = 4;
    in.planetSize = 3;
    in.planetAtmosphere = 5;
    in.planetDanger = 3;
    in.wisdom = 6;
    in.crewTactics = 10;
    in.crewExplorer = 20;
    in.officerTactics = 4;
    in.officerExplorer = 8;
    in.era = 1;
    in.turn = 100;
    return in;
}

// A = 50, G = 32, R = 22, F = 9, in the rule's order.
const CodeTable kPlainRewardTable = {{1, 60},  {21, 32}, {2, 22},  {3, 55},  {22, 22}, {4, 22},  {14, 50},
                                     {52, 32}, {15, 32}, {16, 32}, {23, 32}, {31, 7},  {30, 11}, {27, 11},
                                     {47, 7},  {48, 11}, {17, 32}, {18, 22}, {51, 22}, {24, 22}, {25, 9},
                                     {26, 4},  {32, 9},  {53, 4},  {33, 11}, {37, 11}, {54, 11}};
// T = 20, M = 40, L = 40 before turn 2635.
const CodeTable kPlainRiskTable = {{20, 40}, {46, 20}, {5, 16},  {29, 10}, {6, 40},  {28, 10}, {38, 5},  {7, 40},
                                   {8, 60},  {9, 50},  {10, 40}, {11, 40}, {12, 40}, {13, 20}, {49, 10}, {50, 6}};

// The code a roll of the table gives for the generator's next draw.
int expectedRoll(const CodeTable& table) {
    if (table.empty()) return 0;  // an empty roller gives 0 without a draw
    int total = 0;
    for (const auto& entry : table) total += entry.second;
    const int r = randomBelow(total);
    int running = 0;
    for (const auto& entry : table) {
        running += entry.second;
        if (running > r) return entry.first;
    }
    return 0;
}

TEST_F(ExplorationDecksTest, ADrawRollsTheCodesInTheRulesOrderWithTheirWeights) {
    for (int seed = 1; seed <= 60; ++seed) {
        setRandomSeed(seed);
        const int reward = expectedRoll(kPlainRewardTable);
        const int risk = expectedRoll(kPlainRiskTable);
        setRandomSeed(seed);
        KVExplorationDecks decks(plainWilderness());
        EXPECT_EQ(decks.drawRewardCard(), reward) << "seed " << seed;
        EXPECT_EQ(decks.drawRiskCard(), risk) << "seed " << seed;
    }
    KVExplorationDecks decks(plainWilderness());
    decks.drawRewardCard();
    decks.drawRiskCard();
    EXPECT_EQ(decks.rewardOdds(), " 44% Common / 28% Good / 27% Rare Reward");
    EXPECT_EQ(decks.riskOdds(), "40% Low / 40% Medium / 20% Max Risk");
}

TEST_F(ExplorationDecksTest, TheDealDrawsTheFifthKindFirstThenCardsOneToFive) {
    // Fifth card: risk 30 (10 x 3 - 6 is below the floor), reward 2 x 30.
    const CodeTable fifth = {{1, 30}, {0, 60}};
    for (int seed = 1; seed <= 40; ++seed) {
        for (bool waiting : {false, true}) {
            setRandomSeed(seed);
            const int kind = expectedRoll(fifth);
            std::vector<int> expected;
            expected.push_back(waiting ? 19 : expectedRoll(kPlainRewardTable));
            expected.push_back(expectedRoll(kPlainRewardTable));
            expected.push_back(expectedRoll(kPlainRiskTable));
            expected.push_back(expectedRoll(kPlainRiskTable));
            expected.push_back(expectedRoll(kind == 1 ? kPlainRiskTable : kPlainRewardTable));
            setRandomSeed(seed);
            KVExplorationDecks decks(plainWilderness());
            EXPECT_EQ(decks.dealHand(waiting), expected) << "seed " << seed << (waiting ? " waiting" : "");
        }
    }
}

struct WeightCase {
    const char* name;
    void (*change)(KVExplorationDeckInputs&);
    bool reward;
    CodeTable weights;  // code, weight (-1 absent)
};

const WeightCase kWeightCases[] = {
    // Richness 9 on type 8: Z = trunc(37 x 1.2) = 44, Q = trunc(20 x 1.1) = 22 before the skills.
    {"lush world",
     [](KVExplorationDeckInputs& in) {
         in = KVExplorationDeckInputs();
         in.richnessRating = 9;
         in.planetType = 8;
     },
     true,
     {{21, 44}, {2, 22}, {1, 45}, {25, 9}, {26, 4}}},
    // Richness 12 takes the last column: A 35, Z 38, Q 21, B 10.
    {"rich past the table",
     [](KVExplorationDeckInputs& in) {
         in = KVExplorationDeckInputs();
         in.richnessRating = 12;
     },
     true,
     {{1, 45}, {21, 38}, {2, 21}, {25, 10}, {26, 5}}},
    // A stripped zone: G, R and F are 1, so the halves and thirds drop out.
    {"stripped barren",
     [](KVExplorationDeckInputs& in) { in.zoneRumor = 11; },
     true,
     {{21, 1},
      {2, 1},
      {25, 1},
      {31, -1},
      {30, -1},
      {27, -1},
      {47, -1},
      {48, -1},
      {26, -1},
      {53, -1},
      {33, -1},
      {37, -1},
      {54, -1}}},
    // Adding to an absent code's -1: code 26 enters with 4.
    {"planet rumor 4 on a stripped zone",
     [](KVExplorationDeckInputs& in) {
         in.zoneRumor = 11;
         in.planetRumor = 4;
     },
     true,
     {{26, 4}, {47, -1}}},
    // Overkeen doubles 24 and takes 25 x 1.6 and 26 x 1.2 in single precision.
    {"overkeen", [](KVExplorationDeckInputs& in) { in.overkeen = true; }, true, {{24, 44}, {25, 14}, {26, 4}}},
    {"era 4 has occurred", [](KVExplorationDeckInputs& in) { in.era4Occurred = true; }, true, {{41, 9}}},
    {"xeno ruins late in a type 5 quadrant",
     [](KVExplorationDeckInputs& in) {
         in.quadrantRumor = 5;
         in.turn = 5201;
     },
     true,
     {{4, 65}, {30, 22}, {33, 9}, {40, 9}}},
    {"no ruins once state 4201 is set",
     [](KVExplorationDeckInputs& in) {
         in.quadrantRumor = 5;
         in.turn = 6000;
         in.state4201 = true;
     },
     true,
     {{40, -1}}},
    // Danger 10 on a Huge type 11 world of atmosphere 1: T = 100, M = 100.
    {"deadly world",
     [](KVExplorationDeckInputs& in) {
         in.dangerRating = 10;
         in.planetType = 11;
         in.planetSize = 5;
         in.planetAtmosphere = 1;
     },
     false,
     {{20, 100}, {46, 100}, {5, 96}, {29, 50}, {7, 10}, {8, 30}}},
    {"codes 5 and 29 leave at turn 2635",
     [](KVExplorationDeckInputs& in) { in.turn = 2635; },
     false,
     {{5, -1}, {29, -1}, {20, 40}}},
    {"quadrant rumor 7 swaps the pirates for a Vozezeri base",
     [](KVExplorationDeckInputs& in) { in.quadrantRumor = 7; },
     false,
     {{6, -1}, {28, -1}, {38, -1}, {39, 40}}},
    {"danger past the table empties the deck",
     [](KVExplorationDeckInputs& in) { in.dangerRating = 11; },
     false,
     {{20, -1}, {8, 20}, {9, 10}}},
};

TEST_F(ExplorationDecksTest, RulesChangeTheWeightsAsTheyShould) {
    for (const WeightCase& c : kWeightCases) {
        KVExplorationDeckInputs in = plainWilderness();
        c.change(in);
        KVExplorationDecks decks(in);
        KVEWeightedRoller* table = c.reward ? decks.rewardTable() : decks.riskTable();
        for (const auto& entry : c.weights) {
            EXPECT_EQ(table->weightOf(entry.first), entry.second) << c.name << ", code " << entry.first;
        }
    }
}

TEST_F(ExplorationDecksTest, OddsLinesReadTheFiguresAndAnEmptyRiskDeckShowsNoughts) {
    KVExplorationDeckInputs stripped = plainWilderness();
    stripped.zoneRumor = 11;
    KVExplorationDecks decks(stripped);
    decks.rewardTable();
    EXPECT_EQ(decks.rewardOdds(), " 94% Common / 1% Good / 3% Rare Reward");
    KVExplorationDeckInputs lawless = plainWilderness();
    lawless.dangerRating = -1;
    KVExplorationDecks empty(lawless);
    empty.riskTable();
    EXPECT_EQ(empty.riskOdds(), "0% Low / 0% Medium / 0% Max Risk");
}

TEST_F(ExplorationDecksTest, LootTablesPickByPlanetType) {
    struct LootCase {
        int planetType;
        CodeTable raw;
        CodeTable rare;
    };
    // Every planet type; 0 and 13 are no planet's, and find no raw resource.
    const LootCase cases[] = {
        {0, {}, {{51, 10}, {58, 10}}},
        {1, {{11, 20}, {4, 20}, {5, 10}, {14, 10}}, {{51, 10}, {58, 10}}},
        {2, {{17, 40}, {8, 30}, {11, 20}, {14, 10}}, {{51, 10}, {53, 20}, {52, 5}}},
        {3, {{17, 40}, {8, 30}, {11, 20}, {14, 10}}, {{51, 10}, {53, 20}, {52, 5}}},
        {4, {{12, 40}, {1, 40}, {15, 40}, {17, 40}, {16, 20}}, {{51, 10}, {55, 20}, {52, 5}}},
        {5, {{12, 40}, {1, 40}, {15, 40}, {17, 40}, {16, 20}}, {{51, 10}, {55, 20}, {52, 5}}},
        {6, {{12, 40}, {16, 20}, {1, 20}, {4, 10}}, {{51, 10}, {55, 20}, {58, 5}}},
        {7, {{12, 40}, {16, 20}, {1, 20}, {4, 10}}, {{51, 10}, {55, 20}, {58, 5}}},
        {8, {{12, 40}, {1, 40}, {16, 30}, {3, 10}, {4, 10}, {5, 10}}, {{51, 10}, {55, 20}, {53, 10}, {52, 5}}},
        {9, {{12, 40}, {1, 40}, {16, 30}, {3, 10}, {4, 10}, {5, 10}}, {{51, 10}, {55, 20}, {53, 10}, {52, 5}}},
        {10, {{16, 40}, {5, 40}, {7, 10}, {10, 10}, {11, 20}, {14, 10}}, {{60, 30}, {58, 10}}},
        {11, {{16, 40}, {5, 40}, {7, 10}, {10, 10}, {11, 20}, {14, 10}}, {{60, 30}, {58, 10}}},
        {12, {{18, 40}, {14, 40}, {5, 40}, {7, 10}, {10, 10}, {11, 10}}, {{60, 10}, {58, 10}}},
        {13, {}, {{51, 10}, {58, 10}}},
    };
    for (const LootCase& c : cases) {
        KVExplorationDeckInputs in;
        in.planetType = c.planetType;
        const KVExplorationDecks decks(in);
        for (int seed = 1; seed <= 20; ++seed) {
            setRandomSeed(seed);
            const int raw = expectedRoll(c.raw);
            const int rare = expectedRoll(c.rare);
            setRandomSeed(seed);
            EXPECT_EQ(decks.pickRawResource(), raw) << "type " << c.planetType;
            EXPECT_EQ(decks.pickRareGood(1), rare) << "type " << c.planetType;
        }
    }
    KVExplorationDeckInputs unlisted;
    unlisted.planetType = 13;
    EXPECT_EQ(KVExplorationDecks(unlisted).pickRawResource(), 0);
    for (int seed = 1; seed <= 20; ++seed) {
        setRandomSeed(seed);
        const int any = KVExplorationDecks(unlisted).pickRareGood(-1);
        EXPECT_GE(any, 51);
        EXPECT_LE(any, 58);
    }
}

}  // namespace
