// The reward and risk decks of the orbital operations: the band tables and
// the odds the decks print, the order in which a deal draws from the shared
// generator, the quarantine card, the coalition cards, and the codes a
// talent gives a risk card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCPoolManager.h"
#include "game/orbitops/KVOrbitalDecks.h"
#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"

namespace {

class OrbitalDecksTest : public ::testing::Test {
protected:
    // Rollers made through create() are not deleted by the tests; the pool is popped once a test
    // is over and no longer uses them.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

// A world and crew that add nothing to any weight.
KVOrbitalDeckInputs plainWorld() {
    return KVOrbitalDeckInputs();
}

struct OddsCase {
    const char* name;
    int opType;
    // Chooses both the deck that is drawn from and the label that is compared.
    bool reward;
    KVOrbitalDeckInputs inputs;
    const char* odds;
};

// The change is a plain function pointer, so the lambdas in the tables cannot capture anything;
// each case gets its own copy of the plain inputs with only the named fields altered.
KVOrbitalDeckInputs with(void (*change)(KVOrbitalDeckInputs&)) {
    KVOrbitalDeckInputs in = plainWorld();
    change(in);
    return in;
}

TEST_F(OrbitalDecksTest, EachDeckWeighsItsBandsAsItsTablesSay) {
    // The printed shares are cut to whole numbers, so they need not add up to 100. Rare 10 and
    // good 20 beside a common weight of 40 are 14.3, 28.6 and 57.1 percent, printed as 14, 28 and
    // 57. Reward labels begin with a space and risk labels do not, and the comparison includes it.
    const OddsCase cases[] = {
        // Patrol reward: (law + atmosphere + starport) / 2 = 1 takes rare 10 and good 20.
        {"patrol reward, first row", 1, true, with([](KVOrbitalDeckInputs& in) {
             in.lawType = 1;
             in.planetAtmosphere = 1;
             in.starportRating = 1;
         }),
         " 57% Common / 28% Good / 14% Rare Reward"},
        // An index of 20 is past the table: rare 22, good 44.
        {"patrol reward, past the table", 1, true, with([](KVOrbitalDeckInputs& in) { in.lawType = 40; }),
         " 37% Common / 41% Good / 20% Rare Reward"},
        // Skills enter as truncated decimal steps: 0.1 x 19 = 1.9 adds 1.
        {"patrol reward, truncated skills", 1, true, with([](KVOrbitalDeckInputs& in) {
             in.lawType = 40;
             in.crew.tactics = 19;
             in.charisma = 9;
         }),
         " 35% Common / 40% Good / 24% Rare Reward"},
        // Blockade reward: econ + starport - size - atmosphere = 64 is row 12.
        {"blockade reward, row 12", 3, true, with([](KVOrbitalDeckInputs& in) { in.econRating = 64; }),
         " 45% Common / 29% Good / 25% Rare Reward"},
        {"blockade reward, past the table", 3, true, with([](KVOrbitalDeckInputs& in) { in.econRating = 65; }),
         " 41% Common / 29% Good / 29% Rare Reward"},
        // Covert risk is indexed from 0 and adds the atmosphere to Max.
        {"covert risk, row 0", 2, false, with([](KVOrbitalDeckInputs& in) { in.planetAtmosphere = 3; }),
         "65% Low / 24% Medium / 10% Max Risk"},
        // A quadrant event raises Max for the label after its weights are set.
        {"patrol risk, pirate fleet", 1, false, with([](KVOrbitalDeckInputs& in) { in.quadrantRumor = 1; }),
         "23% Low / 38% Medium / 38% Max Risk"},
        // Salvage risk: medium grows with twice the economy.
        {"salvage risk", 6, false, with([](KVOrbitalDeckInputs& in) {
             in.econRating = 5;
             in.planetAtmosphere = 2;
         }),
         "25% Low / 44% Medium / 29% Max Risk"},
    };
    for (const OddsCase& c : cases) {
        setRandomSeed(11);
        KVOrbitalDecks decks(c.inputs);
        if (c.reward) {
            // The card itself is ignored. The draw has to come first because rewardOdds takes no
            // operation: only the draw says which deck the label is about.
            decks.drawRewardCard(c.opType);
            EXPECT_EQ(decks.rewardOdds(), c.odds) << c.name;
        } else {
            decks.drawRiskCard(c.opType);
            EXPECT_EQ(decks.riskOdds(), c.odds) << c.name;
        }
    }
}

// A conflict in the system adds its cards to every deck, each deck its own,
// some only with the coalition, a roomy hold or the Zucho mines; the order
// in which the cards join the deck is part of the roll. Twelve draws from
// one seed show both the cards and their order.
TEST_F(OrbitalDecksTest, EachDeckAddsItsConflictCardsInItsOrder) {
    struct ConflictCase {
        int opType;
        bool reward;
        int conflictType;
        const char* draws;
    };
    // The table crosses five conflict types with the reward and risk decks of four operations.
    // Equal strings mean that two conflicts deal alike under this seed, as types 1 and 2 do for
    // the patrol reward. A single swapped card shows as a single changed draw: the blockade
    // rewards of types 1 and 2 differ only in the sixth, 112 against 113.
    const ConflictCase cases[] = {
        {1, true, 1, "19 6 23 118 23 22 43 22 43 19 7 7"},
        {1, true, 2, "19 6 23 118 23 22 43 22 43 19 7 7"},
        {1, true, 3, "1 7 7 211 43 211 1 47 22 19 43 19"},
        {1, true, 4, "1 18 118 19 1 22 23 6 1 118 43 6"},
        {1, true, 7, "1 18 118 19 1 22 23 6 1 118 43 6"},
        {1, false, 1, "4 46 21 3 4 46 4 14 12 46 21 46"},
        {1, false, 2, "4 46 21 3 4 46 4 14 12 46 21 46"},
        {1, false, 3, "4 46 21 3 4 46 4 14 12 46 21 46"},
        {1, false, 4, "4 14 11 46 14 17 4 17 4 16 3 13"},
        {1, false, 7, "3 17 21 21 3 17 21 13 11 17 21 17"},
        {2, true, 1, "25 28 1 44 9 28 25 44 45 44 9 24"},
        {2, true, 2, "28 24 44 24 25 27 28 28 26 44 24 111"},
        {2, true, 3, "26 26 30 211 5 24 27 9 211 6 26 44"},
        {2, true, 4, "25 28 1 44 9 28 25 44 45 44 9 24"},
        {2, true, 7, "25 28 1 44 9 28 25 44 45 44 9 24"},
        {2, false, 1, "10 10 13 27 115 119 13 17 27 16 10 32"},
        {2, false, 2, "4 4 11 17 115 32 11 14 17 13 4 32"},
        {2, false, 3, "4 4 11 17 115 32 11 14 17 13 4 32"},
        {2, false, 4, "13 29 3 29 13 115 16 4 29 29 10 10"},
        {2, false, 7, "15 11 15 10 31 13 29 3 11 31 32 11"},
        {3, true, 1, "120 8 35 49 8 112 120 121 5 8 49 8"},
        {3, true, 2, "120 8 35 49 8 113 120 121 5 8 49 8"},
        {3, true, 3, "8 1 49 33 5 9 38 33 1 33 211 38"},
        {3, true, 4, "8 121 8 8 78 121 38 33 121 8 5 49"},
        {3, true, 7, "8 121 8 8 78 121 38 33 121 8 5 49"},
        {3, false, 1, "12 34 3 34 11 16 13 3 37 37 10 10"},
        {3, false, 2, "12 34 3 34 11 16 13 3 37 37 10 10"},
        {3, false, 3, "37 3 119 36 13 36 3 17 34 3 13 10"},
        {3, false, 4, "3 3 10 13 17 119 10 13 14 13 3 37"},
        {3, false, 7, "37 3 119 36 13 36 3 17 34 3 13 10"},
        {6, true, 1, "72 86 208 60 112 5 107 80 58 107 107 59"},
        {6, true, 2, "72 86 208 60 113 5 107 80 58 107 107 59"},
        {6, true, 3, "1 5 6 5 108 80 60 59 58 108 6 86"},
        {6, true, 4, "1 5 6 5 108 80 60 59 58 108 6 86"},
        {6, true, 7, "1 5 6 5 108 80 60 59 58 108 6 86"},
        {6, false, 1, "85 64 46 65 42 65 17 82 69 70 42 40"},
        {6, false, 2, "218 65 41 218 218 68 65 54 82 14 62 70"},
        {6, false, 3, "42 62 61 50 68 55 64 85 14 9 16 53"},
        {6, false, 4, "68 42 15 61 46 14 62 81 9 14 70 52"},
        {6, false, 7, "85 64 21 65 42 65 17 82 69 70 42 40"},
    };
    for (const ConflictCase& c : cases) {
        KVOrbitalDeckInputs in = plainWorld();
        in.conflictType = c.conflictType;
        in.conflictExists = true;
        // The coalition, the roomy hold and the mines are all granted at once so that the
        // conditional cards take their places in the deck too; leaving one out would change the
        // recorded draws.
        in.coalition = true;
        in.freeHold = 11;
        in.zuchoMinesLaid = true;
        in.era = 10;
        // The generator is seeded once for all twelve draws, so a draw that uses one number more
        // or less shifts those after it.
        setRandomSeed(5);
        KVOrbitalDecks decks(in);
        std::string draws;
        for (int i = 0; i < 12; ++i) {
            const int code = c.reward ? decks.drawRewardCard(c.opType) : decks.drawRiskCard(c.opType);
            draws += (i == 0 ? "" : " ") + std::to_string(code);
        }
        EXPECT_EQ(draws, c.draws) << "operation " << c.opType << (c.reward ? " reward" : " risk") << ", conflict "
                                  << c.conflictType;
    }
}

// The coalition's card, the roomy hold's cargo cards and the Zucho mines
// join a conflict's deck only with their condition.
TEST_F(OrbitalDecksTest, ConditionalConflictCardsNeedTheirCondition) {
    struct CardCase {
        int opType;
        bool reward;
        int conflictType;
        // The code is looked for only in the deck of its own operation and conflict; card 119, for
        // one, is tested in two different decks.
        int code;
        void (*grant)(KVOrbitalDeckInputs&);
    };
    const CardCase cases[] = {
        {3, false, 1, 119, [](KVOrbitalDeckInputs& in) { in.coalition = true; }},
        {2, false, 3, 119, [](KVOrbitalDeckInputs& in) { in.coalition = true; }},
        {3, true, 2, 122, [](KVOrbitalDeckInputs& in) { in.freeHold = 11; }},
        {6, false, 4, 215, [](KVOrbitalDeckInputs& in) { in.zuchoMinesLaid = true; }},
    };
    for (const CardCase& c : cases) {
        // Both sides are needed: the card must stay away without its condition and turn up with
        // it, all other inputs being equal.
        for (bool granted : {false, true}) {
            KVOrbitalDeckInputs in = plainWorld();
            in.conflictType = c.conflictType;
            in.conflictExists = true;
            if (granted) c.grant(in);
            setRandomSeed(9);
            KVOrbitalDecks decks(in);
            bool drawn = false;
            // The loop ends at the first hit, while a card that must be absent is sought through
            // all 400 draws. A card with a one percent share would be missed that often with a
            // chance of about 0.99^400, or 2 percent; the seed set above makes the outcome the
            // same on every run.
            for (int i = 0; i < 400 && !drawn; ++i) {
                drawn = (c.reward ? decks.drawRewardCard(c.opType) : decks.drawRiskCard(c.opType)) == c.code;
            }
            EXPECT_EQ(drawn, granted) << "card " << c.code << " in operation " << c.opType;
        }
    }
}

TEST_F(OrbitalDecksTest, AnOperationWithoutDecksDrawsNothing) {
    KVOrbitalDecks decks(plainWorld());
    EXPECT_EQ(decks.drawRewardCard(4), 0);
    EXPECT_EQ(decks.drawRiskCard(5), 0);
    // An operation without decks still yields a hand of five places, each holding 0, so a caller
    // cannot tell an empty deal by the size of the vector.
    std::vector<int> hand = decks.dealHand(9, false);
    EXPECT_EQ(hand, std::vector<int>({0, 0, 0, 0, 0}));
}

// The deal rolls the fifth card's kind before any deck, then draws in a
// fixed order; replaying that order by hand gives the same five codes.
struct DealCase {
    const char* name;
    int opType;
    KVOrbitalDeckInputs inputs;
    // The two weights decide the kind of the fifth card and are worked out by hand from the
    // inputs. In the patrol case 40 against 90 makes it a risk card in 40 of 130 rolls, about 31
    // percent.
    int riskWeight;
    int rewardWeight;
};

TEST_F(OrbitalDecksTest, ADealDrawsInItsOrderFromTheSharedGenerator) {
    const DealCase cases[] = {
        // 100 - 10 x 10 + 0 - 8 is raised to 40; tactics 12 counts as 30.
        {"patrol", 1, with([](KVOrbitalDeckInputs& in) {
             in.lawType = 10;
             in.charisma = 8;
             in.crew.tactics = 12;
         }),
         40, 90},
        {"covert operations", 2, with([](KVOrbitalDeckInputs& in) {
             in.lawType = 6;
             in.militaryRating = 3;
             in.wisdom = 4;
             in.crew.electronics = 35;
         }),
         71, 105},
        {"blockade", 3, with([](KVOrbitalDeckInputs& in) {
             in.militaryRating = 5;
             in.govRating = 4;
             in.resilience = 2;
         }),
         52, 90},
        // Danger 3 and atmosphere 2 give 40, raised to 50.
        {"salvage", 6, with([](KVOrbitalDeckInputs& in) {
             in.planetDanger = 3;
             in.planetAtmosphere = 2;
             in.crew.tactics = 7;
         }),
         50, 67},
    };
    for (const DealCase& c : cases) {
        for (int seed = 1; seed <= 12; ++seed) {
            setRandomSeed(seed);
            KVOrbitalDecks dealer(c.inputs);
            const std::vector<int> dealt = dealer.dealHand(c.opType, false);

            // Going back to the same seed lets the replay start from the same generator state as
            // the deal. The decks object is built after seeding on both sides, so that the two
            // sequences match from their first step.
            setRandomSeed(seed);
            KVOrbitalDecks replay(c.inputs);
            KVEWeightedRoller* fifth = KVEWeightedRoller::create();
            // Card 1 stands for risk and card 0 for reward. They are added in this order because a
            // roller's result depends on the order of its cards as well as on their weights.
            fifth->setWeight(1, c.riskWeight);
            fifth->setWeight(0, c.rewardWeight);
            // This roll has to happen before the four draws below. Made later, it would take a
            // different number from the generator and every card could change.
            const bool fifthRisk = fifth->roll() == 1;
            std::vector<int> expected;
            expected.push_back(replay.drawRewardCard(c.opType));
            expected.push_back(replay.drawRewardCard(c.opType));
            expected.push_back(replay.drawRiskCard(c.opType));
            expected.push_back(replay.drawRiskCard(c.opType));
            // Only the chosen side of the conditional runs, so the fifth place costs one draw from
            // one deck, as in the deal.
            expected.push_back(fifthRisk ? replay.drawRiskCard(c.opType) : replay.drawRewardCard(c.opType));
            EXPECT_EQ(dealt, expected) << c.name << " seed " << seed;
        }
    }
}

TEST_F(OrbitalDecksTest, AWaitingMissionStepTakesTheFirstCardWithoutADraw) {
    for (int seed = 1; seed <= 8; ++seed) {
        setRandomSeed(seed);
        KVOrbitalDecks dealer(plainWorld());
        // The second argument says that a mission step is waiting. Card 39 then fills the first
        // place, and only one reward draw follows instead of two.
        const std::vector<int> dealt = dealer.dealHand(1, true);
        setRandomSeed(seed);
        KVOrbitalDecks replay(plainWorld());
        KVEWeightedRoller* fifth = KVEWeightedRoller::create();
        // These are the patrol weights of the plain world: with law and charisma at zero nothing
        // is taken from 100, and tactics of zero counts as 30, which gives the same 90 as tactics
        // 12 does in the deal test.
        fifth->setWeight(1, 100);
        fifth->setWeight(0, 90);
        const bool fifthRisk = fifth->roll() == 1;
        // The elements of a braced list are evaluated from left to right, so the draws happen in
        // the order written. As arguments of an ordinary function call they would have no such
        // guarantee.
        std::vector<int> expected = {39, replay.drawRewardCard(1), replay.drawRiskCard(1), replay.drawRiskCard(1)};
        expected.push_back(fifthRisk ? replay.drawRiskCard(1) : replay.drawRewardCard(1));
        EXPECT_EQ(dealt, expected) << "seed " << seed;
    }
}

// Hands dealt for fixed seeds: a change to any weight, band or draw order
// changes these.
TEST_F(OrbitalDecksTest, SeededHandsMatchTheirRecordedDeals) {
    struct Recorded {
        int opType;
        int seed;
        std::vector<int> hand;
    };
    // Many inputs are set away from their defaults so that one hand depends on many terms of the
    // weights at once.
    KVOrbitalDeckInputs world = plainWorld();
    world.econRating = 9;
    world.starportRating = 6;
    world.militaryRating = 5;
    world.govRating = 7;
    world.spiceRating = 3;
    world.lawType = 4;
    world.populationRating = 6;
    world.zoneFactionId = 2;
    world.planetFactionId = 2;
    world.planetSize = 3;
    world.planetAtmosphere = 2;
    world.planetDanger = 4;
    world.crew.tactics = 24;
    world.crew.electronics = 18;
    world.crew.intimidate = 15;
    world.crew.pilot = 21;
    world.crew.repair = 12;
    world.officers.command = 9;
    world.officers.navigation = 11;
    world.charisma = 6;
    world.wisdom = 5;
    world.resilience = 4;
    world.conflictType = 2;
    world.conflictExists = true;
    world.freeHold = 20;
    world.regionMinLevel = 2;
    world.regionMaxLevel = 6;
    world.systemRumor = 10;
    // These hands are recorded results, not derived ones: a mismatch tells that something moved
    // but not what. The places are two rewards, two risks and the fifth card of either kind. Card
    // 32 fills the third and fifth places of the second hand, so a hand may repeat a card.
    const Recorded recorded[] = {
        {1, 3, {18, 22, 10, 21, 6}},
        {2, 3, {111, 45, 32, 11, 32}},
        {3, 3, {6, 120, 36, 17, 123}},
        {6, 3, {107, 59, 40, 54, 1}},
    };
    for (const Recorded& r : recorded) {
        setRandomSeed(r.seed);
        KVOrbitalDecks decks(world);
        EXPECT_EQ(decks.dealHand(r.opType, false), r.hand) << "operation " << r.opType;
    }
}

TEST_F(OrbitalDecksTest, AQuarantinedWorldDealsOneQuarantineCardAScreen) {
    KVOrbitalDeckInputs in = plainWorld();
    in.systemRumor = 5;
    in.turn = 1000;
    int quarantineFirst = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        setRandomSeed(seed);
        // With the turn at 1000, an end at 1259 is 259 turns away and expects card 77, while 1260
        // is exactly 260 away and expects card 76. Even and odd seeds take the two sides of that
        // limit in turn. The value is set before the decks are built from the inputs.
        in.systemRumorTurnEnding = seed % 2 == 0 ? 1259 : 1260;  // ends within 260 turns, or not
        KVOrbitalDecks decks(in);
        const int first = decks.drawRewardCard(1);
        if (first == 76 || first == 77) {
            ++quarantineFirst;
            EXPECT_TRUE(decks.isQuarantineCardDealt());
            EXPECT_EQ(first, seed % 2 == 0 ? 77 : 76) << "seed " << seed;
        }
        // Until the card is out, each draw may bring it; once out, never again.
        int dealt = decks.isQuarantineCardDealt() ? 1 : 0;
        for (int draw = 0; draw < 20; ++draw) {
            const int later = decks.drawRewardCard(1);
            dealt += (later == 76 || later == 77) ? 1 : 0;
        }
        EXPECT_EQ(dealt, 1) << "seed " << seed;
    }
    // The bounds ask that the card opens the screen in 6 to 34 of the 40 seeds, so it is neither
    // forced into the first draw nor close to impossible there. They are loose on purpose, being a
    // check on chance.
    EXPECT_GT(quarantineFirst, 5);
    EXPECT_LT(quarantineFirst, 35);
}

TEST_F(OrbitalDecksTest, CoalitionCardsNeedTheCoalition) {
    for (bool coalition : {false, true}) {
        KVOrbitalDeckInputs in = plainWorld();
        in.coalition = coalition;
        in.planetFactionId = 3;
        in.zoneFactionId = 3;
        in.systemRumor = 5;
        bool seen = false;
        setRandomSeed(5);
        KVOrbitalDecks decks(in);
        // Marking the quarantine card as dealt keeps it from taking part in the draws, although
        // the system rumor is the one that brings it.
        decks.setQuarantineCardDealt(true);
        for (int draw = 0; draw < 400; ++draw) {
            // These four operations are the ones with decks. With a reward and a risk draw for
            // each, the 400 rounds make 3200 draws in which the cards may appear.
            for (int op : {1, 2, 3, 6}) {
                const int reward = decks.drawRewardCard(op);
                const int risk = decks.drawRiskCard(op);
                // Both draws are already made by the time this line runs, so finding a card early
                // does not shorten the sequence.
                seen = seen || reward == 118 || reward == 119 || risk == 118 || risk == 119;
            }
        }
        EXPECT_EQ(seen, coalition);
    }
}

TEST_F(OrbitalDecksTest, ThePinnedSmugglerComesOnlyAfterTurn5200AndOnce) {
    struct SmugglerCase {
        int turn;
        bool seen;
        bool expected;
    };
    // Turn 5200 itself is still too early and 5201 is the first that allows the card. The last
    // case is late enough, but the smuggler has been seen, and that alone keeps the card out.
    const SmugglerCase cases[] = {{5200, false, false}, {5201, false, true}, {6000, true, false}};
    for (const SmugglerCase& c : cases) {
        KVOrbitalDeckInputs in = plainWorld();
        in.systemRumor = 1;
        in.turn = c.turn;
        in.pinnedSmugglerSeen = c.seen;
        setRandomSeed(3);
        KVOrbitalDecks decks(in);
        bool found = false;
        for (int draw = 0; draw < 600; ++draw) {
            // The conditions short-circuit: the blockade deck is drawn from only when the patrol
            // draw missed, and once the card is found the remaining rounds draw nothing.
            found = found || decks.drawRewardCard(1) == 4220 || decks.drawRewardCard(3) == 4220;
        }
        EXPECT_EQ(found, c.expected) << "turn " << c.turn;
    }
}

TEST_F(OrbitalDecksTest, TalentsTurnRiskCardsIntoTheirCodes) {
    struct TalentCase {
        const char* name;
        int resultType;
        int opType;
        const char* skill;
        int craft;
        bool conflict;
        // Holds the codes that count as right. Where a talent picks among several cards the list
        // has more than one entry, and any of them passes.
        std::vector<int> allowed;
    };
    // The same result type leads to different codes by operation, skill, craft and conflict. Type
    // 23 in operation 6 gives 51 for the repair skill, 116 for the pilot skill with craft 2, and
    // one of 58 to 60 for the pilot skill with craft 0. A code of 0 removes the card, while -1
    // means no change, so callers must keep the two apart.
    const TalentCase cases[] = {
        {"discovery", 8, 1, "SKILLS_TACTICS", 0, false, {80}},
        {"removal", 12, 3, "SKILLS_TACTICS", 0, false, {0}},
        {"patrol reputation without a conflict", 13, 1, "SKILLS_TACTICS", 0, false, {7}},
        {"patrol reputation with a conflict", 13, 1, "SKILLS_TACTICS", 0, true, {43}},
        {"intel", 13, 2, "SKILLS_TACTICS", 0, false, {24, 25, 26}},
        {"loot", 13, 6, "SKILLS_TACTICS", 0, false, {114}},
        {"intimidation before the fourth era", 23, 1, "SKILLS_INTIMIDATE", 0, false, {42}},
        {"a pirate to chase", 23, 1, "SKILLS_PILOT", 0, false, {19}},
        {"bribes", 23, 3, "SKILLS_PILOT", 0, false, {8}},
        {"conflict bribes", 23, 3, "SKILLS_PILOT", 0, true, {5}},
        {"repairs", 23, 6, "SKILLS_REPAIR", 0, false, {51}},
        {"bombing", 23, 6, "SKILLS_PILOT", 2, false, {116}},
        {"salvage", 23, 6, "SKILLS_PILOT", 0, false, {58, 59, 60}},
        {"mission", 24, 2, "SKILLS_TACTICS", 0, false, {39}},
        {"science", 40, 6, "SKILLS_TACTICS", 0, false, {212, 213}},
        {"no change", 99, 1, "SKILLS_TACTICS", 0, false, {-1}},
    };
    for (const TalentCase& c : cases) {
        // Several seeds are tried because some codes are picked at random. The check is that each
        // result is allowed, not that every allowed code turns up.
        for (int seed = 1; seed <= 6; ++seed) {
            setRandomSeed(seed);
            KVOrbitalDeckInputs in = plainWorld();
            in.conflictExists = c.conflict;
            KVOrbitalDecks decks(in);
            const int code = decks.codeForTalent(c.resultType, c.opType, c.skill, c.craft);
            bool allowed = false;
            for (int a : c.allowed) allowed = allowed || a == code;
            EXPECT_TRUE(allowed) << c.name << " gave " << code;
        }
    }
}

}  // namespace
