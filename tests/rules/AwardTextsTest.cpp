/*
 * Pins the words, picture names and unlock links of awards and unlocks, and the captain's memoir
 * lines. The award and unlock tests are plain tests against literal strings and ids, while the
 * memoir tests run on a FrameTest fixture, whose autorelease pool is pushed before the test and
 * popped after it. Ids just outside the known ranges (awards 0 and 80, unlocks -1 and 34) are
 * checked for a fallback, so adding an award or an unlock moves these edges as well. The memoir
 * sweeps lean on hasMemoir, a separate statement of which types have a line.
 */
#include "rules/AwardTexts.h"
#include "rules/GameFormat.h"

#include "FramePool.h"

#include <set>
#include <string>

namespace {

// One call of awardRequirementText: achieved picks the wording of a reached award over the one
// that states the goal.
struct AwardText {
    int award;
    bool achieved;
    const char* expected;
};

TEST(Awards, RequirementAndAchievementTexts) {
    // The same id can need two unrelated texts: 55 hints at a monstrosity and names the Behemoth
    // only once achieved, while 66 has one text for both states. 80 and 0 lie just outside the
    // valid ids 1 to 79.
    const AwardText cases[] = {
        {1, false, "Visit 10 new Planets"},
        {1, true, "Successfully visited 10 new Planets"},
        {3, false, "Visit 200 new Planets"},
        {5, true, "Achieved victory in 25 ship battles"},
        {15, true, "Conscripted 40 enemy crew into service on our ship"},
        {33, false, "Make 200 profitable Trades in Exchange"},
        {36, true, "Successfully met 64 Contacts"},
        {71, true, "Completed 100 Orbital Salvages"},
        {77, false, "Complete 50 Rare Resources Finds"},
        {55, false, "Defeat the unnatural monstrosity"},
        {55, true, "Defeated the Gestalt Behemoth in battle"},
        {66, false, "Won 20 xeno crew battles"},
        {66, true, "Won 20 xeno crew battles"},
        {68, true, "Help the unionist cause"},
        {67, true, "Helped to cure the pox"},
        {80, false, "ERROR"},
        {0, true, "ERROR"},
    };
    for (const AwardText& c : cases) {
        // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(awardRequirementText(c.award, c.achieved), c.expected) << c.award;
    }
    EXPECT_STREQ(awardName(1), "Planetary Traveler");
    EXPECT_STREQ(awardName(79), "Brood Slayer");
    EXPECT_STREQ(awardName(80), "ERROR");
}

TEST(Awards, EachUnlockIsGrantedByExactlyOneAward) {
    // insert reports false in second for an id already in the set, which is how a second award for
    // the same unlock is caught.
    std::set<int> granted;
    for (int award = 1; award <= 79; ++award) {
        int unlock = awardUnlockId(award);
        // -1 means that the award grants no unlock, so it must stay out of the set, where it would
        // count as a duplicate.
        if (unlock != -1) {
            EXPECT_TRUE(granted.insert(unlock).second) << "unlock " << unlock << " granted twice";
        }
    }
    // 34 distinct ids with 0 as the smallest and 33 as the largest leave no gap, so these three
    // checks together prove that each unlock from 0 to 33 is granted.
    EXPECT_EQ(granted.size(), 34u);
    EXPECT_EQ(*granted.begin(), 0);
    EXPECT_EQ(*granted.rbegin(), 33);
    // -1 has two meanings: awards 2 and 54 exist but grant nothing, while 0 and 80 are no awards.
    // Unlock 0 is a real id, so a caller has to compare with -1 and not test for zero.
    EXPECT_EQ(awardUnlockId(2), -1);
    EXPECT_EQ(awardUnlockId(79), 33);
    EXPECT_EQ(awardUnlockId(4), 0);
    EXPECT_EQ(awardUnlockId(54), -1);
    EXPECT_EQ(awardUnlockId(0), -1);
    EXPECT_EQ(awardUnlockId(80), -1);
}

TEST(Awards, Pictures) {
    EXPECT_STREQ(awardIcon(1), "KVJ_UNLOCK_KEY_INT_CAPTAIN.png");
    EXPECT_STREQ(awardIcon(2), "KVJ_UNLOCK_AWARD.png");
    EXPECT_STREQ(awardIcon(54), "KVJ_UNLOCK_KEY_ARTIFACT3.png");
    EXPECT_STREQ(awardIcon(69), "KVJ_UNLOCK_KEY_SALVAGE_25.png");
    // Awards and unlocks fall back to different pictures: the frame here, the travel icon for
    // unlocks 34 and -1 below.
    EXPECT_STREQ(awardIcon(0), "ui_frame_dropout.png");
    EXPECT_STREQ(awardIcon(80), "ui_frame_dropout.png");
    // The story unlocks show their award's key; the salvage ones keys of their own.
    for (int award : {56, 57, 59, 60, 62}) {
        EXPECT_STREQ(unlockIcon(awardUnlockId(award)), awardIcon(award)) << award;
    }
    EXPECT_STREQ(unlockIcon(29), "KVJ_UNLOCK_KEY_SALVAGE.png");
    EXPECT_STRNE(unlockIcon(29), awardIcon(69));
    EXPECT_STREQ(unlockIcon(0), "KVJ_UNLOCK_KEY_RAPID_PRIVATEER.png");
    EXPECT_STREQ(unlockIcon(34), "icon_event_travel_good.png");
    EXPECT_STREQ(unlockPicture(9), "unlocks/unlock_blademaser.png");
    // Two unlocks share this picture, so a picture name does not identify an unlock.
    EXPECT_STREQ(unlockPicture(11), unlockPicture(30));
    EXPECT_STREQ(unlockPicture(33), "unlocks/unlock_Horizon_Green.png");
    EXPECT_STREQ(unlockPicture(-1), "icon_event_travel_good.png");
}

TEST(Unlocks, Texts) {
    EXPECT_STREQ(unlockName(0), "First Blood");
    EXPECT_STREQ(unlockName(33), "Roviru Slayer");
    EXPECT_STREQ(unlockName(34), "ERROR");
    EXPECT_STREQ(unlockName(-1), "ERROR");
    EXPECT_STREQ(unlockRequirementText(27), "Cure the crimson pox (100/100 plague score)");
    EXPECT_STREQ(unlockRequirementText(34), "ERROR");
    // The dates in brackets count from 210.03: one year gives 211.03, twenty years 230.03.
    EXPECT_STREQ(unlockDifficultyText(1), "Difficulty Normal or higher in less than 1 year (before 211.03).");
    EXPECT_STREQ(unlockDifficultyText(3), "Difficulty Normal or higher; no time limit.");
    EXPECT_STREQ(unlockDifficultyText(30), "Difficulty Hard or higher in less than 20 years (before 230.03).");
    EXPECT_STREQ(unlockDifficultyText(17), "Difficulty Hard or higher.");
    EXPECT_STREQ(unlockDifficultyText(-1), "ERROR");
    EXPECT_STREQ(unlockRewardText(25), "Start Contact: Retired Xeno-Hunter");
    EXPECT_STREQ(unlockRewardText(24), "Starting Contact: Weapons Smuggler");
    EXPECT_STREQ(unlockRewardText(34), "ERROR");
}

TEST(Unlocks, StatusLines) {
    EXPECT_STREQ(unlockStatusText(2), "Can still achieve this unlock.");
    EXPECT_STREQ(unlockStatusText(5), "Unable to achieve unlock due to failed condition");
    // A status without a line gives an empty string, not "ERROR" as the other text lookups do.
    EXPECT_STREQ(unlockStatusText(1), "");
    EXPECT_STREQ(unlockStatusText(6), "");
}

class Memoirs : public FrameTest {};

// The gaps are 46 to 48 and 57 to 60. A type that gains a line has to be added here too, or the
// sweep below still expects "ERROR" for it.
bool hasMemoir(int type) {
    return (type >= 1 && type <= 45) || (type >= 49 && type <= 56) || (type >= 61 && type <= 67);
}

TEST_F(Memoirs, EveryCountedTypeReadsItsCount) {
    for (int type = -1; type <= 70; ++type) {
        std::string present = captainMemoirLine(type, 4321);
        std::string past = captainMemoirLinePast(type, 4321);
        if (!hasMemoir(type)) {
            EXPECT_EQ(present, "ERROR") << type;
            EXPECT_EQ(past, "ERROR") << type;
            continue;
        }
        // Types 55 and 56 are sums of money. 4321 is below 10000, so it still reads in full with a
        // comma instead of shortened to thousands.
        const char* figure = type == 55 || type == 56 ? "$4,321" : "4321";
        EXPECT_NE(present.find(figure), std::string::npos) << type << ": " << present;
        EXPECT_NE(past.find(figure), std::string::npos) << type << ": " << past;
        // A percent sign left in the line would be a placeholder that was never filled in.
        EXPECT_EQ(present.find('%'), std::string::npos) << present;
        EXPECT_EQ(past.find('%'), std::string::npos) << past;
    }
}

TEST_F(Memoirs, TensesOfTheQuotedLines) {
    EXPECT_STREQ(captainMemoirLine(1, 12), "In my galactic travels, I have visited 12 new planets.");
    EXPECT_STREQ(captainMemoirLinePast(1, 12), "In my galactic travels, I visited 12 new planets.");
    EXPECT_STREQ(captainMemoirLine(5, 3), "During my tenure as a Kelvari, 3 crew have died under my command.");
    EXPECT_STREQ(captainMemoirLinePast(5, 3), "Before my death, 3 crew died under my command.");
    EXPECT_STREQ(captainMemoirLine(6, 2), "I have had the honor of owning 2 Kelvari Ships.");
    EXPECT_STREQ(captainMemoirLinePast(6, 2), "As a Captain, I owned 2 Kelvari Ships.");
    std::string money = formatMoney(125000);
    EXPECT_EQ(captainMemoirLine(55, 125000), "Our highest profit trade in the illegal Black Market was " + money + ".");
    EXPECT_STREQ(captainMemoirLinePast(55, 125000), captainMemoirLine(55, 125000));
    EXPECT_STREQ(captainMemoirLine(64, 9),
                 "We struck blows in Solar War Conflicts and  caused 9 score as a faction warrior.");
    EXPECT_STREQ(captainMemoirLinePast(64, 9),
                 "We struck blows in Solar War Conflicts and caused 9 score as a faction warrior.");
    EXPECT_STREQ(captainMemoirLine(47, 1), "ERROR");
}

TEST_F(Memoirs, OnlyTheNamedTypesReadTheSameInBothTenses) {
    // Checked in both directions: a listed type whose tenses differ fails, and so does an unlisted
    // one whose tenses agree.
    const std::set<int> same = {19, 20, 21, 26, 32, 44, 45, 50, 51, 52, 53, 54, 55, 56, 61, 62, 63, 65, 66, 67};
    for (int type = 1; type <= 67; ++type) {
        if (!hasMemoir(type)) {
            continue;
        }
        // One side has to be a std::string, or == would compare two pointers.
        bool equal = std::string(captainMemoirLine(type, 7)) == captainMemoirLinePast(type, 7);
        EXPECT_EQ(equal, same.count(type) == 1) << type;
    }
}

}  // namespace
