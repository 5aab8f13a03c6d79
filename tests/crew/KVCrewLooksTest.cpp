// The stored form of a crew member's looks and the studio's stepping rules,
// and the job list's signature skills.
#include <gtest/gtest.h>

#include "game/crew/KVCrewLooks.h"
#include "game/crew/KVStatusJobList.h"
#include "models/KVEJobModel.h"

namespace {

struct LooksStepCase {
    const char* name;
    int accessoryId;
    int piece;
    int delta;
    int count;
    int expected;
};

TEST(KVCrewLooksTest, AccessoriesWrapWithinTheirCountAndKeepTheOthers) {
    const int base = KVCrewLooks::packAccessories(2, 5, 3);
    const LooksStepCase cases[] = {
        {"hat forward from the last", base, 2, 1, 5, KVCrewLooks::packAccessories(2, 0, 3)},
        {"hat back from none", KVCrewLooks::packAccessories(2, 0, 3), 2, -1, 5, base},
        {"armband forward", base, 1, 1, 5, KVCrewLooks::packAccessories(3, 5, 3)},
        {"eyewear back", base, 3, -1, 5, KVCrewLooks::packAccessories(2, 5, 2)},
        {"no pictures", base, 2, 1, 0, KVCrewLooks::packAccessories(2, 0, 3)},
    };
    for (const LooksStepCase& c : cases) {
        EXPECT_EQ(KVCrewLooks::stepAccessory(c.accessoryId, c.piece, c.delta, c.count), c.expected) << c.name;
    }
}

TEST(KVCrewLooksTest, OutfitPiecesPackAndUnpack) {
    const int skin = KVCrewLooks::packOutfit(3, 7, 2);
    EXPECT_EQ(skin, 2007003);
    EXPECT_TRUE(KVCrewLooks::isPieces(skin));
    EXPECT_FALSE(KVCrewLooks::isPieces(999));
    EXPECT_EQ(KVCrewLooks::upperOf(skin), 3);
    EXPECT_EQ(KVCrewLooks::lowerOf(skin), 7);
    EXPECT_EQ(KVCrewLooks::glovesOf(skin), 2);
    // Gloves run 1 to their count, never 0.
    EXPECT_EQ(KVCrewLooks::stepWrapped(5, 1, 1, 5), 1);
    EXPECT_EQ(KVCrewLooks::stepWrapped(1, -1, 1, 5), 5);
    // An empty list has nothing to step to.
    EXPECT_EQ(KVCrewLooks::stepIndex(0, 1, 0), 0);
    EXPECT_EQ(KVCrewLooks::stepIndex(0, -1, 0), 0);
    EXPECT_EQ(KVCrewLooks::stepIndex(0, -1, 4), 3);
}

TEST(KVCrewLooksTest, AJobsPrimarySkillIsItsGreatestBonusTheLowerSkillOnATie) {
    KVEJobModel* signature = KVEJobModel::create();
    signature->setSkPilot(4);   // skill 7
    signature->setSkRepair(4);  // skill 10
    signature->setSkMelee(2);   // skill 3
    KVEJobModel* row = KVEJobModel::create();
    row->setSkPilot(1);
    KVEJobModel* next = KVEJobModel::create();
    next->setSkPilot(2);
    next->setSkRepair(1);
    const KVJobSkillTexts texts = KVStatusJobList::skillTexts(signature, row, next);
    EXPECT_EQ(texts.skills, "Jobs Skills (Primary, Secondary): Pilot, Repair, Blades");
    EXPECT_EQ(texts.totals, "+2 Pilot, +1 Repair, +0 Blades");
    EXPECT_EQ(texts.increases, "+1 Pilot, +1 Repair");
}

// The increases name only the skills that rise, each once, with no stray
// separator in front when the primary skill stays as it was.
TEST(KVCrewLooksTest, TheIncreasesListOnlyTheRisingSkills) {
    KVEJobModel* signature = KVEJobModel::create();
    signature->setSkPilot(4);
    signature->setSkRepair(3);
    signature->setSkMelee(2);
    const struct {
        int pilot, repair, melee;  // the next rank's bonuses over a row of 1, 1, 1
        const char* increases;
    } cases[] = {
        {2, 1, 1, "+1 Pilot"},
        {1, 2, 1, "+1 Repair"},
        {1, 1, 3, "+2 Blades"},
        {1, 2, 2, "+1 Repair, +1 Blades"},
        {2, 1, 2, "+1 Pilot, +1 Blades"},
        {1, 1, 1, ""},
    };
    KVEJobModel* row = KVEJobModel::create();
    row->setSkPilot(1);
    row->setSkRepair(1);
    row->setSkMelee(1);
    for (const auto& c : cases) {
        KVEJobModel* next = KVEJobModel::create();
        next->setSkPilot(c.pilot);
        next->setSkRepair(c.repair);
        next->setSkMelee(c.melee);
        EXPECT_EQ(KVStatusJobList::skillTexts(signature, row, next).increases, c.increases)
            << c.pilot << c.repair << c.melee;
    }
}

// A job without signature skills reads no empty skills line, and a rank that
// raises nothing reads no empty brackets.
TEST(KVCrewLooksTest, JobTextsWithoutSkillsLeaveTheirLinesOut) {
    KVEJobModel* none = KVEJobModel::create();
    const KVJobSkillTexts empty = KVStatusJobList::skillTexts(none, none, none);
    EXPECT_EQ(empty.skills, "");
    EXPECT_EQ(empty.totals, "");
    const struct {
        const char* increases;
        const char* totals;
        const char* line;
    } cases[] = {
        {"+1 Pilot", "+2 Pilot, +0 Blades", "Rank 3 grants +1 Pilot (for a total of +2 Pilot, +0 Blades)"},
        {"", "+2 Pilot", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        KVJobSkillTexts texts;
        texts.increases = c.increases;
        texts.totals = c.totals;
        EXPECT_EQ(KVStatusJobList::rankGrantText(3, texts), c.line) << c.increases << "|" << c.totals;
    }
}

}  // namespace
