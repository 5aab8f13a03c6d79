// The black-market decks: the contact's terms by service level, the odds
// each deck writes for its grade weights (risk by military rating and the
// contact's reduction, reward by richness, trade law and danger), the
// deal's order of decks, and cards whose weight falls below 1 leaving the
// deck.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/blackmarket/KVBlackMarketDecks.h"
#include "models/GameRandom.h"

namespace {

const std::set<int> kBlackMarketRewardCodes = {1, 2, 3, 4, 5, 6, 7, 8, 24, 25, 26, 27};
const std::set<int> kBlackMarketRiskCodes = {10, 15, 16, 17, 18, 19, 20, 21, 22, 23};

KVBlackMarketDeckInputs decksAtLevel(int serviceLevel) {
    KVBlackMarketDeckInputs in;
    in.serviceLevel = serviceLevel;
    in.terms = KVBlackMarketDecks::termsForServiceLevel(serviceLevel);
    in.militaryRating = 5;
    in.govRating = 4;
    in.richnessRating = 5;
    in.dangerRating = 2;
    in.tradeLaw = 5;
    in.captainCharisma = 8;
    in.crewStealth = 6;
    in.officerStealth = 3;
    in.crewIntimidate = 9;
    in.officerIntimidate = 6;
    return in;
}

struct TermsCase {
    int serviceLevel;
    int blackMarketLevel;
    int riskReduction;
    int accessBonus;
};

TEST(BlackMarketDecks, ServiceLevelsGiveTheContactsTerms) {
    const TermsCase cases[] = {{0, 1, 0, 0},  {1, 1, 0, 0},   {2, 2, 5, 0}, {3, 2, 5, 5},
                               {4, 3, 15, 5}, {5, 4, 15, 15}, {6, 1, 0, 0}, {-1, 1, 0, 0}};
    for (const TermsCase& c : cases) {
        const KVBlackMarketContactTerms terms = KVBlackMarketDecks::termsForServiceLevel(c.serviceLevel);
        EXPECT_EQ(terms.blackMarketLevel, c.blackMarketLevel) << c.serviceLevel;
        EXPECT_EQ(terms.contactRiskReduction, c.riskReduction) << c.serviceLevel;
        EXPECT_EQ(terms.contactAccessBonus, c.accessBonus) << c.serviceLevel;
    }
}

struct OddsCase {
    const char* name;
    int serviceLevel;
    int military;
    int richness;
    int tradeLaw;
    int danger;
    const char* riskOdds;
    const char* rewardOdds;
};

TEST(BlackMarketDecks, EachDeckWritesTheOddsOfItsGrades) {
    const OddsCase cases[] = {
        // l = 9/3 + 30 = 33, m = 4 + 20 = 24, x = 10 - 2 = 8; c 30, g 5 + 10, r 0 + 4, law 5: c 28, r 2.
        {"middling zone", 1, 5, 5, 5, 2, "50% Low / 36% Medium / 12% Max Risk",
         " 62% Common / 33% Good / 4% Rare Reward"},
        // The military table replaces the weights and the contact's reduction.
        {"military 10", 5, 10, 5, 5, 2, "18% Low / 37% Medium / 43% Max Risk",
         " 53% Common / 28% Good / 17% Rare Reward"},
        {"military 2", 5, 2, 5, 5, 2, "72% Low / 18% Medium / 9% Max Risk", " 53% Common / 28% Good / 17% Rare Reward"},
        // Richness outside 1..10: Good is the contact's bonus + 10, no Rare.
        {"no richness", 3, 5, 0, 5, 0, "60% Low / 34% Medium / 5% Max Risk", " 66% Common / 33% Good / 0% Rare Reward"},
        // Low trade law takes 2 x danger off Rare: a weight below 0 shows 0%.
        {"lawless and dangerous", 1, 5, 2, 1, 6, "50% Low / 36% Medium / 12% Max Risk",
         " 88% Common / 11% Good / 0% Rare Reward"},
    };
    for (const OddsCase& c : cases) {
        KVBlackMarketDeckInputs in = decksAtLevel(c.serviceLevel);
        in.militaryRating = c.military;
        in.richnessRating = c.richness;
        in.tradeLaw = c.tradeLaw;
        in.dangerRating = c.danger;
        KVBlackMarketDecks decks(in);
        setRandomSeed(3);
        decks.drawRiskCard();
        decks.drawRewardCard();
        EXPECT_EQ(decks.riskOdds(), c.riskOdds) << c.name;
        EXPECT_EQ(decks.rewardOdds(), c.rewardOdds) << c.name;
    }
}

TEST(BlackMarketDecks, TheDealDrawsTwoRewardsTwoRisksAndAFifthOfEither) {
    for (int seed = 1; seed <= 40; ++seed) {
        KVBlackMarketDecks decks(decksAtLevel(seed % 6));
        setRandomSeed(seed);
        const std::vector<int> codes = decks.dealHand();
        ASSERT_EQ(codes.size(), 5u);
        EXPECT_TRUE(kBlackMarketRewardCodes.count(codes[0]) && kBlackMarketRewardCodes.count(codes[1])) << seed;
        EXPECT_TRUE(kBlackMarketRiskCodes.count(codes[2]) && kBlackMarketRiskCodes.count(codes[3])) << seed;
        EXPECT_TRUE(kBlackMarketRewardCodes.count(codes[4]) || kBlackMarketRiskCodes.count(codes[4])) << seed;
        setRandomSeed(seed);
        EXPECT_EQ(KVBlackMarketDecks(decksAtLevel(seed % 6)).dealHand(), codes) << "a seed deals the same hand";
    }
}

TEST(BlackMarketDecks, AtServiceLevelFiveTheFifthCardIsRarelyARisk) {
    // Military 10 and no Charisma make the risk roll likely (100 against 60
    // + 15); at level 5 only a quarter of those stay risks.
    int risks = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        KVBlackMarketDeckInputs in = decksAtLevel(5);
        in.militaryRating = 10;
        in.captainCharisma = 0;
        setRandomSeed(seed);
        if (kBlackMarketRiskCodes.count(KVBlackMarketDecks(in).dealHand()[4])) ++risks;
    }
    EXPECT_GT(risks, 0);
    EXPECT_LT(risks, 200 * 40 / 100);
}

TEST(BlackMarketDecks, ACardWhoseWeightFallsBelowOneLeavesTheDeck) {
    // Rare 4 - danger 4 = 0: codes 4, 7, 26 and 27 leave, 3 and 25 keep
    // r + 5; a Xeno Fleet in the quadrant sets 26 back at r + 5.
    KVBlackMarketDeckInputs in = decksAtLevel(1);
    in.dangerRating = 4;
    for (int rumor : {0, 3}) {
        in.quadrantRumor = rumor;
        KVBlackMarketDecks decks(in);
        setRandomSeed(11);
        std::set<int> drawn;
        for (int i = 0; i < 600; ++i) drawn.insert(decks.drawRewardCard());
        for (int gone : {4, 7, 27}) EXPECT_EQ(drawn.count(gone), 0u) << gone;
        EXPECT_EQ(drawn.count(3), 1u);
        EXPECT_EQ(drawn.count(25), 1u);
        EXPECT_EQ(drawn.count(26), rumor == 3 ? 1u : 0u) << rumor;
        EXPECT_EQ(decks.rewardOdds().find("0% Rare") != std::string::npos, true) << decks.rewardOdds();
    }
}

TEST(BlackMarketDecks, OddsOfNoWeightAtAllShowNothingInsteadOfDividingByZero) {
    // All three risk grades at or below 0 (military 5 keeps the computed
    // ones): the label shows no shares rather than a division by zero.
    KVBlackMarketDeckInputs in = decksAtLevel(5);
    in.crewStealth = -100;
    in.officerStealth = -100;
    in.govRating = -10;
    in.captainCharisma = 40;
    KVBlackMarketDecks decks(in);
    setRandomSeed(5);
    decks.drawRiskCard();
    EXPECT_EQ(decks.riskOdds(), "0% Low / 0% Medium / 0% Max Risk");
}

}  // namespace
