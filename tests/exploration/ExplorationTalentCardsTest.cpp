// What a crew talent makes of a risk card: each result type's new card, the
// skill-chosen cards by the zone's danger, the hand given up, and the
// re-deal that cannot find a new code.
#include <gtest/gtest.h>

#include "game/exploration/KVExplorationTalentCards.h"
#include "models/GameRandom.h"

namespace {

KVExplorationTalentUse talentUse(int resultType, const char* skill, int talentType, int danger) {
    KVExplorationTalentUse use;
    use.resultType = resultType;
    use.skillType = skill;
    use.talentType = talentType;
    use.dangerRating = danger;
    use.currentCode = 8;
    return use;
}

int fixedCode(int code) {
    return code;
}

TEST(ExplorationTalentCards, EachResultTypeGivesItsCard) {
    struct TalentCase {
        int resultType;
        const char* skill;
        int talentType;
        int danger;
        int code;
    };
    const TalentCase cases[] = {
        {8, "SKILLS_EXPLORER", 1, 5, 27},
        {12, "SKILLS_EXPLORER", 1, 5, 0},
        {13, "SKILLS_EXPLORER", 1, 5, 3},  // the reward deck's draw
        {24, "SKILLS_EXPLORER", 1, 5, 19},
        {29, "SKILLS_EXPLORER", 1, 5, KVExplorationTalentCards::kGiveUp},
        {7, "SKILLS_EXPLORER", 1, 5, KVExplorationTalentCards::kUnchanged},
        // Danger 0: no roll falls below 0, so the first card of the skill stands.
        {23, "SKILLS_INTIMIDATE", 1, 0, 5},
        {23, "SKILLS_EXPLORER", 400, 0, 37},
        {23, "SKILLS_DOCTOR", 1, 9, 36},
        {23, "SKILLS_PILOT", 1, 9, 35},
    };
    for (const TalentCase& c : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            setRandomSeed(seed);
            const int code = KVExplorationTalentCards::codeForTalent(
                talentUse(c.resultType, c.skill, c.talentType, c.danger), [] { return fixedCode(3); },
                [] { return fixedCode(9); });
            EXPECT_EQ(code, c.code) << "result type " << c.resultType << " " << c.skill;
        }
    }
}

TEST(ExplorationTalentCards, SkillCardsFollowTheirRolls) {
    for (int seed = 1; seed <= 30; ++seed) {
        setRandomSeed(seed);
        const int roll = randomFrom1(100);
        setRandomSeed(seed);
        const int contraband = KVExplorationTalentCards::codeForTalent(
            talentUse(23, "SKILLS_EXPLORER", 400, 10), [] { return 3; }, [] { return 9; });
        EXPECT_EQ(contraband, roll < 30 ? 38 : 37) << "seed " << seed;

        setRandomSeed(seed);
        const int lab = randomFrom1(100);
        setRandomSeed(seed);
        EXPECT_EQ(KVExplorationTalentCards::codeForTalent(
                      talentUse(40, "SKILLS_SCIENCE", 1, 0), [] { return 3; }, [] { return 9; }),
                  lab <= 25 ? 50 : 49);
    }
}

TEST(ExplorationTalentCards, ARedealTakesTheFirstNewCodeAndGivesUpOnADeckOfOne) {
    int draws = 0;
    setRandomSeed(3);
    const int code = KVExplorationTalentCards::codeForTalent(
        talentUse(11, "SKILLS_EXPLORER", 1, 5),
        [&draws] {
            ++draws;
            return draws < 3 ? 8 : 21;
        },
        [&draws] {
            ++draws;
            return draws < 3 ? 8 : 6;
        });
    EXPECT_EQ(draws, 3);
    EXPECT_TRUE(code == 21 || code == 6);
    // Decks that only ever hold the card's own code end the search.
    int tries = 0;
    const int same = KVExplorationTalentCards::codeForTalent(
        talentUse(11, "SKILLS_EXPLORER", 1, 5), [&tries] { return ++tries, 8; }, [&tries] { return ++tries, 8; });
    EXPECT_EQ(same, KVExplorationTalentCards::kUnchanged);
    EXPECT_EQ(tries, KVExplorationTalentCards::kRedealTries);
}

}  // namespace
