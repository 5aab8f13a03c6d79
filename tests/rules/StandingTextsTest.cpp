/*
 * Pins the lookups that turn trait, standing, rank and contact numbers into fixed texts and icon
 * names, and the random draws that pick portrait part ids. The lookup tests ask for known numbers
 * together with numbers just past an end or inside a gap, because those must come back as a
 * fallback text and not as a neighbour's. The portrait tests write the part counts, which are
 * globals, and then check the ids drawn or how far the random stream has moved. Their fixture puts
 * the counts back but not the seed, so a test whose result depends on the stream has to seed it
 * first.
 */
#include "rules/ContactServiceTexts.h"
#include "rules/CrewTraitNames.h"
#include "models/GameRandom.h"
#include "rules/PortraitParts.h"
#include "rules/StandingTexts.h"

#include "FramePool.h"

#include <set>

namespace {

TEST(CrewTraitNames, NamesAndGaps) {
    EXPECT_STREQ(crewTraitName(1), "Gossip");
    EXPECT_STREQ(crewTraitName(217), "Duduz Lineage");
    EXPECT_STREQ(crewTraitName(219), "Undisputed Boarder");
    EXPECT_STREQ(crewTraitName(111), "Hates Indies");
    EXPECT_STREQ(crewTraitName(133), "Loves Davuvo");
    EXPECT_STREQ(crewTraitName(155), "VE VUVIRI");
    // The named ids are not one unbroken run: 121 to 123, 134, 136 and 214 lie between named ones
    // such as 111, 133, 155 and 217. A plain check of the lowest and highest id would therefore
    // let gaps through.
    for (int trait : {0, -1, 121, 122, 123, 134, 136, 214, 220}) {
        EXPECT_STREQ(crewTraitName(trait), "ERROR") << trait;
    }
}

// Sets the four portrait counts for one test and restores them after.
class Portraits : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved[0] = MaleOutfits;
        m_saved[1] = FemaleOutfits;
        m_saved[2] = MaleHeads;
        m_saved[3] = FemaleHeads;
    }
    // GoogleTest runs this even after a failed assertion, so a failing test cannot leave its
    // counts to the next one.
    void TearDown() override {
        MaleOutfits = m_saved[0];
        FemaleOutfits = m_saved[1];
        MaleHeads = m_saved[2];
        FemaleHeads = m_saved[3];
    }

private:
    // Slot order is male outfits, female outfits, male heads, female heads; SetUp and TearDown
    // must agree on it, or the counts come back swapped.
    int m_saved[4] = {};
};

TEST_F(Portraits, FemalePartsCountFrom101AndAvoidTheExcluded) {
    FemaleOutfits = 3;
    setRandomSeed(7);
    std::set<int> seen;
    // The fixed seed makes the 200 draws repeatable, and with only two ids left to choose from
    // that is ample for both to turn up.
    for (int i = 0; i < 200; ++i) {
        int outfit = randomOutfitId(4, false, 102);
        EXPECT_NE(outfit, 102);
        EXPECT_GE(outfit, 101);
        EXPECT_LE(outfit, 103);
        seen.insert(outfit);
    }
    // Female ids start at 101, so a count of 3 spans 101 to 103; taking out 102 must leave both
    // others reachable, which the range checks alone would not show.
    EXPECT_EQ(seen, (std::set<int>{101, 103}));
}

TEST_F(Portraits, OneDrawPerPartAndTheJobChangesNothing) {
    MaleHeads = 20;
    setRandomSeed(42);
    // The excluded id -1 matches no part, so no redraw can blur the count of draws. The first
    // argument differs between the two calls (1 and 9) to show that it has no effect on the
    // result.
    int first = randomHeadId(1, true, -1);
    int second = randomHeadId(9, true, -1);
    // Rewinding to the same seed replays the stream: if a head took more than one number from it,
    // the second plain draw would no longer line up with the second head.
    setRandomSeed(42);
    EXPECT_EQ(randomFrom1(20), first);
    EXPECT_EQ(randomFrom1(20), second);
}

// When the excluded id is the sole possible result, drawing again until it differs would never
// end, so the excluded id itself is returned. For a female part with a count of 0 that id is 100,
// the offset with nothing added; for a male part it is 0.
TEST_F(Portraits, NoEndlessRedrawWhenOnlyTheExcludedRemains) {
    MaleOutfits = 1;
    FemaleHeads = 0;
    EXPECT_EQ(randomOutfitId(0, true, 1), 1);
    EXPECT_EQ(randomHeadId(0, false, 100), 100);
    MaleHeads = 0;
    EXPECT_EQ(randomHeadId(0, true, 0), 0);
}

TEST_F(Portraits, EmptyCountsAndAccessoriesDrawNothing) {
    MaleOutfits = 0;
    FemaleOutfits = 0;
    setRandomSeed(5);
    EXPECT_EQ(randomOutfitId(0, true, -1), 0);
    EXPECT_EQ(randomOutfitId(0, false, -1), 100);
    EXPECT_EQ(randomSkinAccessoryId(3, 104, false), 0);
    // Taken after the three calls above and compared with the first number after reseeding: the
    // two agree because none of those calls used up a random number.
    int next = randomBelow(1000);
    setRandomSeed(5);
    EXPECT_EQ(randomBelow(1000), next);
}

class Standing : public FrameTest {};

TEST_F(Standing, RelationWordsAndSignedNumbers) {
    // -100 reads like -5 although -6 is an error, so it is accepted as a value of its own and is
    // not the result of clamping to the scale's end.
    EXPECT_STREQ(relationWord(-100), "extremely hostile");
    EXPECT_STREQ(relationWord(-5), "extremely hostile");
    EXPECT_STREQ(relationWord(0), "cautious");
    EXPECT_STREQ(relationWord(5), "extremely friendly");
    EXPECT_STREQ(relationWord(6), "ERROR");
    EXPECT_STREQ(relationWord(-6), "ERROR");
    EXPECT_STREQ(signedNumberText(3), "+3");
    // Zero carries no sign; the plus is for positive numbers.
    EXPECT_STREQ(signedNumberText(0), "0");
    EXPECT_STREQ(signedNumberText(-2), "-2");
}

struct Title {
    int reputation;
    const char* expected;
};

TEST(ReputationTitles, BandEdges) {
    // Rows mostly come in pairs on either side of an edge, since the bands differ in width: -81 is
    // still a Crime Lord and -80 is not, while Suspect is left after the single value -4. Moving a
    // limit by one in either direction fails a row.
    const Title cases[] = {
        {-1000, "Legendary Crime Lord"},
        {-102, "Legendary Crime Lord"},
        {-101, "Crime Lord"},
        {-81, "Crime Lord"},
        {-80, "Criminal Mastermind"},
        {-11, "Minor Criminal"},
        {-10, "Deviant"},
        {-9, "Agitator"},
        {-5, "Agitator"},
        {-4, "Suspect"},
        {-3, "Troublemaker"},
        {-2, "Neutral"},
        {0, "Neutral"},
        {1, "Guest"},
        {5, "Convert"},
        {6, "Novice"},
        {99, "Hero"},
        {100, "Hero Elite"},
        {1999, "Zore Hero Centurion"},
        {2000, "Zore Hero Exemplar"},
        {2500, "Legendary Zore Hero"},
        {2501, "Hyperion Zore Hero"},
    };
    for (const Title& c : cases) {
        EXPECT_STREQ(reputationTitle(c.reputation), c.expected) << c.reputation;
    }
}

TEST(Ranks, PermitsEdictsAndRankTitles) {
    EXPECT_STREQ(permitName(1), "Spice Trader");
    EXPECT_STREQ(permitName(4), "Principal Trader");
    EXPECT_STREQ(permitName(0), "None");
    EXPECT_STREQ(permitName(5), "None");
    EXPECT_STREQ(hunterRankName(1, 3), "Hunter");
    EXPECT_STREQ(hunterRankName(8, 3), "Galactic Hunter");
    // At rank 9 the second argument chooses the title: 3 and 9 have their own, while 0 and 12 fall
    // back to Prime Hunter.
    EXPECT_STREQ(hunterRankName(9, 3), "Crimson Seal");
    EXPECT_STREQ(hunterRankName(9, 9), "Archival Executioner");
    EXPECT_STREQ(hunterRankName(9, 12), "Prime Hunter");
    EXPECT_STREQ(hunterRankName(9, 0), "Prime Hunter");
    EXPECT_STREQ(hunterRankName(10, 3), "None");
    EXPECT_STREQ(hunterRankName(0, 3), "None");
    EXPECT_STREQ(hunterRankName(-1, 3), "None");
    // Style 0 covers the band from 4 to 11, pinned at both ends. Zero alone here gives -1, and the
    // values outside the band, even a negative one, give 1.
    EXPECT_EQ(rankTitleStyle(0), -1);
    EXPECT_EQ(rankTitleStyle(3), 1);
    EXPECT_EQ(rankTitleStyle(4), 0);
    EXPECT_EQ(rankTitleStyle(11), 0);
    EXPECT_EQ(rankTitleStyle(12), 1);
    EXPECT_EQ(rankTitleStyle(50), 1);
    EXPECT_EQ(rankTitleStyle(-3), 1);
    // The second argument takes the same values as the styles above and selects a separate ladder
    // of titles, so rank 5 reads differently under -1 and 0. Rank 0 has a title under style 1 but
    // none under style 0, and 21 is the last rank with one.
    EXPECT_STREQ(factionRankTitle(5, -1), "Legionnaire Major");
    EXPECT_STREQ(factionRankTitle(5, 0), "Dragoon");
    EXPECT_STREQ(factionRankTitle(0, 0), "None");
    EXPECT_STREQ(factionRankTitle(0, 1), "Civilian");
    EXPECT_STREQ(factionRankTitle(21, 1), "Principal Titan");
    EXPECT_STREQ(factionRankTitle(21, 0), "Exemplar Dragoon Lord");
    EXPECT_STREQ(factionRankTitle(22, 1), "None");
    EXPECT_STREQ(factionRankTitle(-1, 0), "None");
}

TEST(ContactServiceTexts, NamesDiscountsAndBlurbs) {
    EXPECT_STREQ(missionKindName(1), "Smuggler Missions");
    EXPECT_STREQ(missionKindName(16), "Scientific Missions");
    EXPECT_STREQ(missionKindName(17), "Missions");
    EXPECT_STREQ(missionKindName(0), "Missions");
    EXPECT_STREQ(specialServiceName(21), "Weaponry");
    EXPECT_STREQ(specialServiceName(41), "Wing Specialist Gear");
    EXPECT_STREQ(specialServiceName(44), "Recruitment Rumors");
    // 35 is a gap inside the named range, while 20 and 45 lie just outside it; all three get the
    // general name.
    EXPECT_STREQ(specialServiceName(35), "Special Service");
    EXPECT_STREQ(specialServiceName(20), "Special Service");
    EXPECT_STREQ(specialServiceName(45), "Special Service");
    EXPECT_STREQ(specialDiscountName(31), "Discounted Repairs");
    // Discounts have gaps of their own: 41 names a service above but has no discount name.
    EXPECT_STREQ(specialDiscountName(38), "Special Discount");
    EXPECT_STREQ(specialDiscountName(40), "Discounted New Small Craft");
    EXPECT_STREQ(specialDiscountName(41), "Special Discount");
    EXPECT_STREQ(specialServiceBlurb(27, false), "Advanced techniques can remove negative Traits.");
    EXPECT_STREQ(specialServiceBlurb(27, true),
                 "Advanced techniques can remove negative Traits, scars and crippling "
                 "wounds.");
    // An id without a blurb still answers, and the flag picks between two fallback wordings that
    // also differ in the closing full stop.
    EXPECT_STREQ(specialServiceBlurb(30, false), "Special services are rare (UNDEFINED)");
    EXPECT_STREQ(specialServiceBlurb(30, true), "Special services are hard to come by (UNDEFINED).");
}

TEST(ContactServiceTexts, Icons) {
    EXPECT_STREQ(contactServiceIcon(21), "icon_prop_icon_contact_service_weapon.png");
    EXPECT_STREQ(contactServiceIcon(25), "icon_prop_icon_contact_intro.png");
    // 43 gets the same icon as the unlisted 45 and 7, so the story icon does not tell whether an
    // id is listed.
    EXPECT_STREQ(contactServiceIcon(43), "icon_prop_icon_contact_story.png");
    EXPECT_STREQ(contactServiceIcon(44), "icon_prop_icon_contact_rumor.png");
    EXPECT_STREQ(contactServiceIcon(45), "icon_prop_icon_contact_story.png");
    EXPECT_STREQ(contactServiceIcon(7), "icon_prop_icon_contact_story.png");
    EXPECT_STREQ(contactOptionIcon(1), "icon_contact_mission.png");
    EXPECT_STREQ(contactOptionIcon(19), "icon_contact_discount.png");
    EXPECT_STREQ(contactOptionIcon(8), "icon_contact_intro.png");
    EXPECT_STREQ(contactOptionIcon(20), "icon_contact_intro.png");
    EXPECT_STREQ(contactOptionIcon(26), "icon_contact_utr.png");
    // The two icon lookups are not interchangeable: 43 is the story icon as a service and the
    // science intel icon as an option. The fallback differs too, being the intro icon here.
    EXPECT_STREQ(contactOptionIcon(43), "icon_contact_intel_science.png");
    EXPECT_STREQ(contactOptionIcon(33), "icon_contact_intro.png");
    EXPECT_STREQ(contactOptionIcon(45), "icon_contact_intro.png");
    EXPECT_STREQ(contactOptionIcon(0), "icon_contact_intro.png");
}

}  // namespace
