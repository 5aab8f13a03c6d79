/*
 * Checks the rumor, conflict and era texts, both for exact wording and for what unknown types
 * return. One test runs through every valid rumor type with a marker place name, which catches
 * formatting slips without quoting each sentence. The others quote chosen sentences in full and
 * probe the numbers just outside each range. Types count from 1, so 0 is unknown throughout, and
 * each family of texts has its own fallback.
 */
#include "rules/RumorTexts.h"

#include "FramePool.h"

#include <string>

namespace {

class RumorTexts : public FrameTest {};

// Every sentence carries the place exactly once and leaves no conversion
// behind, so a misplaced "%" in the wording shows here.
void expectPlaceOnce(const std::string& text, const std::string& place) {
    size_t first = text.find(place);
    // Has to be an ASSERT: if the place were missing, first + 1 would wrap from npos to 0 and the
    // next search would start over from the beginning. It leaves only this helper, so the caller's
    // loop goes on to the next type.
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(place, first + 1), std::string::npos) << text;
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
}

TEST_F(RumorTexts, EverySentenceHoldsItsPlaceOnce) {
    // A made-up word that the wording itself won't contain, so a match can only come from the
    // argument.
    const std::string place = "Qq-Place";
    // The upper limits 23, 13 and 9 are the last valid types for zones, systems and quadrants. A
    // new type needs its limit raised here, and the first unknown number in NamesAndFallbacks
    // moved up with it.
    for (int type = 1; type <= 23; ++type) {
        expectPlaceOnce(zoneRumorText(type, place.c_str()), place);
    }
    for (int type = 1; type <= 13; ++type) {
        expectPlaceOnce(systemRumorTitle(type, place.c_str()), place);
        expectPlaceOnce(systemRumorText(type, place.c_str()), place);
        EXPECT_STRNE(systemRumorName(type), "ERROR");
    }
    for (int type = 1; type <= 9; ++type) {
        expectPlaceOnce(quadrantRumorText(type, place.c_str()), place);
        EXPECT_STRNE(quadrantRumorName(type), "ERROR");
    }
}

// Holds bare pointers and copies no text, so whatever got points to must stay valid until it is
// compared.
struct QuotedText {
    const char* got;
    const char* expected;
};

TEST_F(RumorTexts, QuotedSentences) {
    // All eleven texts are requested before the first comparison. They must therefore remain
    // intact side by side; a function that reused a single buffer would make the earlier rows show
    // the text of a later one. Spaces count too: the sentence for type 11 ends in one, and an
    // empty place leaves "falling on " with its trailing space.
    const QuotedText cases[] = {
        {zoneRumorText(1, "Vashar"),
         "Insatiable demand has caused a spike in profits for traders bringing much needed goods to the markets at "
         "Vashar."},
        {zoneRumorText(6, "Vashar"),
         "With political tensions running high, the Prince at Vashar has closed the Vedurari' exchange and all "
         "markets are shuttered."},
        {zoneRumorText(11, "Brakken Wilds"),
         "Sustained expeditions by a group of dedicating explorers have picked the Brakken Wilds clean of resources "
         "or new discoveries. "},
        {zoneRumorText(23, "Vashar"),
         "The landing zone at Vashar has been decimated by a roviru swarm. It may take years if not decades before "
         "the indies will recamp here."},
        {systemRumorText(1, "Orun"),
         "The Orun system is under heavy blockade by naval forces which are attempting to prevent any landing on "
         "any planet."},
        {quadrantRumorText(3, "Leonad Reach"),
         "Kelvari Captains have reported dramatic increases in xeno sightings across the entire Leonad Reach "
         "quadrant."},
        {systemRumorTitle(5, "Alpha"), "Alpha is Quarantined"},
        {systemRumorTitle(8, "Alpha"), "Abandoned Orbital over Alpha"},
        {systemRumorTitle(11, "Alpha"), "Terrible Orbital Disaster over Alpha"},
        {systemRumorTitle(3, "Alpha"), "Pirates swarming Alpha"},
        {systemRumorTitle(13, ""), "Roviru Spores falling on "},
    };
    for (const QuotedText& c : cases) {
        EXPECT_STREQ(c.got, c.expected);
    }
}

// Zero, negative numbers and the first number past the end all give "ERROR". For texts and titles
// the place is then dropped, not appended.
TEST_F(RumorTexts, NamesAndFallbacks) {
    EXPECT_STREQ(systemRumorName(8), "Derelict Space Hive");
    EXPECT_STREQ(systemRumorName(11), "Orbital Disaster");
    EXPECT_STREQ(systemRumorName(13), "Roviru Spores");
    EXPECT_STREQ(systemRumorName(14), "ERROR");
    EXPECT_STREQ(systemRumorName(0), "ERROR");
    EXPECT_STREQ(quadrantRumorName(7), "Vozezeri Returns");
    EXPECT_STREQ(quadrantRumorName(8), "Roviru Brood Awakening");
    EXPECT_STREQ(quadrantRumorName(10), "ERROR");
    EXPECT_STREQ(quadrantRumorName(-1), "ERROR");
    EXPECT_STREQ(zoneRumorText(24, "Vashar"), "ERROR");
    EXPECT_STREQ(zoneRumorText(0, "Vashar"), "ERROR");
    EXPECT_STREQ(systemRumorTitle(14, "Orun"), "ERROR");
    EXPECT_STREQ(systemRumorText(-3, "Orun"), "ERROR");
    EXPECT_STREQ(quadrantRumorText(10, "Leonad"), "ERROR");
}

// The three functions treat unknown types differently: the name is "ERROR", the text is "Unknown
// conflict type..." and the icon is the assassins picture. Type 7 uses that same picture, so the
// icon alone does not show that a type is unknown.
TEST_F(RumorTexts, Conflicts) {
    EXPECT_STREQ(conflictTypeName(4), "Solar War");
    EXPECT_STREQ(conflictTypeName(0), "ERROR");
    EXPECT_STREQ(conflictTypeName(8), "ERROR");
    EXPECT_STREQ(conflictTypeIcon(1), "icon_conflict_tradeban.png");
    EXPECT_STREQ(conflictTypeIcon(3), "icon_conflict_info.png");
    for (int type : {7, 0, -4, 8, 1000}) {
        EXPECT_STREQ(conflictTypeIcon(type), "icon_conflict_assassins.png") << type;
    }
    // The two sides appear in the order they are passed, so swapping the arguments changes the
    // sentence.
    EXPECT_STREQ(conflictTypeText(4, "Clan Javat", "Steel Song"),
                 "The navy and sworn Vedurari of Clan Javat and Steel Song are at each others' throats in a bloody "
                 "and destructive Solar War.");
    EXPECT_STREQ(conflictTypeText(1, "Rezaz Syndicate", "House Vidive"),
                 "Rezaz Syndicate and House Vidive are wrestling for economic dominance by using Trade Bans against "
                 "each other.");
    EXPECT_STREQ(conflictTypeText(8, "Rezaz Syndicate", "House Vidive"), "Unknown conflict type...");
    EXPECT_STREQ(conflictTypeText(0, "", ""), "Unknown conflict type...");
}

// Uses plain TEST, so it runs without the FrameTest fixture. The valid era numbers have a gap: 5,
// 6 and 7 are unknown although 1, 8 and 12 have names. Code that walks the eras can't assume that
// every number up to 12 is named.
TEST(Eras, NamesAndUnknowns) {
    EXPECT_STREQ(eraName(1), "Second Founding");
    EXPECT_STREQ(eraName(8), "Gestalt Plague");
    EXPECT_STREQ(eraName(12), "Coalition Dissension");
    EXPECT_STRNE(eraName(10), "UNKNOWN");
    for (int era : {0, 5, 6, 7, 13, -1}) {
        EXPECT_STREQ(eraName(era), "UNKNOWN") << era;
    }
}

}  // namespace
