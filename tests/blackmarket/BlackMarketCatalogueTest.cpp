// The black-market card catalogue: each code's title, effect line, grade
// and pictures; trading houses shown at least at the contact's own level;
// the deadly encounter's note by the crew's life-saving talent; the error
// card for unknown codes.
#include <gtest/gtest.h>

#include <string>

#include "game/blackmarket/KVBlackMarketCatalogue.h"
#include "models/KVEExplorerResultModel.h"

namespace {

// Asks the catalogue for cards by code and compares the texts, grade, pictures and note with fixed
// expectations. The table test runs one row per code and contact level, while the later tests look
// at flavour texts, the two house-naming helpers and the talent note. Each call passes the code,
// the hand slot, the contact's black-market level and the name of a ready talent, which is empty
// when there is none.
struct CatalogueCase {
    int code;
    int blackMarketLevel;
    const char* title;
    const char* summary;
    int value;
    const char* picture;
    const char* icon;
};

TEST(BlackMarketCatalogue, EachCodeGivesItsCard) {
    // Code 1 appears twice to show the level at work: a level 1 contact leaves it a Spice house, a
    // level 3 contact lifts it to Full. Code 4 stays Principal even at level 1. The rows for 28
    // and -3 lie just outside the known codes on either side.
    const CatalogueCase cases[] = {
        {0, 1, "Empty", "Nothing here", 0, "icon_explorer_crewdmg_1.png", "icon_prop_danger.png"},
        {1, 1, "Spice Trading House", "As if Spice Trader Permit", 2, "icon_explorer_crewdmg_1.png",
         "icon_prop_danger.png"},
        {1, 3, "Full Trading House", "As if Full Trader Permit", 2, "icon_explorer_crewdmg_1.png",
         "icon_prop_danger.png"},
        {4, 1, "Principal Trading House", "As if Principal Trader Permit", 5, "icon_explorer_crewdmg_1.png",
         "icon_prop_danger.png"},
        {5, 1, "Spice Trading House", "As if Spice Trader Permit", 3, "icon_explorer_crewdmg_1.png",
         "icon_prop_danger.png"},
        {24, 1, "Free Trading House", "As if Free Trader Permit", 4, "icon_explorer_crewdmg_1.png",
         "icon_prop_danger.png"},
        {8, 1, "Data Record", "1-3 Intel Records", 1, "card_intel.png", "icon_prop_intel.png"},
        {19, 1, "Security Forces", "Hostile security patrol attacks", -3, "card_fdf_crew.png", "icon_prop_danger.png"},
        {23, 1, "Fail: Cargo Lost", "All Illegal Cargo", -5, "icon_explorer_crewdmg_1.png", "icon_prop_danger.png"},
        {26, 4, "Principal Trading House", "As if Principal Trader Permit", 6, "icon_explorer_crewdmg_1.png",
         "icon_prop_danger.png"},
        {27, 1, "Backroom Deals", "Possible New Trait", 4, "card_trait.png", "icon_prop_trait.png"},
        {28, 1, "Error Result", "", 0, "icon_explorer_crewdmg_1.png", "icon_prop_danger.png"},
        {-3, 1, "Error Result", "", 0, "icon_explorer_crewdmg_1.png", "icon_prop_danger.png"},
    };
    for (const CatalogueCase& c : cases) {
        KVEExplorerResultModel* card = KVBlackMarketCatalogue::cardForCode(c.code, 3, c.blackMarketLevel, "");
        ASSERT_NE(card, nullptr);
        // Codes outside 0 to 27 are stored as -1 and not as given: 27 stays 27, while 28 and -3
        // both become -1.
        EXPECT_EQ(card->getCardCode(), c.code < 0 || c.code > 27 ? -1 : c.code) << c.code;
        EXPECT_EQ(card->getCardTitle(), c.title) << c.code;
        EXPECT_EQ(card->getCardSummary(), c.summary) << c.code;
        EXPECT_EQ(card->getGradeValue(), c.value) << c.code;
        EXPECT_EQ(card->getCardPicture(), c.picture) << c.code;
        EXPECT_EQ(card->getNoteIcon(), c.icon) << c.code;
        EXPECT_EQ(card->getHandSlot(), 3) << c.code;
        EXPECT_EQ(card->getExtraValue11(), 1) << "a new card spends one turn";
    }
}

TEST(BlackMarketCatalogue, TradingHousesShowAtLeastTheContactsGrade) {
    // The house's own grade is 1, but the contact's level 3 wins, and the flavour text has to name
    // the same house as the title does.
    KVEExplorerResultModel* one = KVBlackMarketCatalogue::cardForCode(1, 1, 3, "");
    EXPECT_EQ(one->getFlavourText(), "Behind layers of misdirection, we reach a bustling illegal full trading house");
    // The other direction: a level 1 contact does not pull a grade 4 house down.
    KVEExplorerResultModel* four = KVBlackMarketCatalogue::cardForCode(4, 1, 1, "");
    EXPECT_EQ(four->getFlavourText(),
              "We gain access to an illegal trading house reserved for only  principal smugglers");
    // Codes 5 and 24 share their flavour but not their grade or house.
    KVEExplorerResultModel* five = KVBlackMarketCatalogue::cardForCode(5, 1, 1, "");
    KVEExplorerResultModel* twentyFour = KVBlackMarketCatalogue::cardForCode(24, 1, 1, "");
    EXPECT_EQ(five->getFlavourText(), twentyFour->getFlavourText());
    EXPECT_NE(five->getCardTitle(), twentyFour->getCardTitle());
    // Grade 0 with level 0 has no house of its own, so the plain name is the fallback.
    EXPECT_EQ(KVBlackMarketCatalogue::tradingHouseName(0, 0), "Trading House");
    // The higher of the two numbers counts: 2 against 1 gives the Free permit.
    EXPECT_EQ(KVBlackMarketCatalogue::permitEquivalentText(2, 1), "As if Free Trader Permit");
    // 5 is past the highest grade, 4, and falls back to the plain name without "As if".
    EXPECT_EQ(KVBlackMarketCatalogue::permitEquivalentText(5, 1), "Trading House");
}

TEST(BlackMarketCatalogue, TheDeadlyEncounterNamesAReadyLifeSavingTalent) {
    KVEExplorerResultModel* none = KVBlackMarketCatalogue::cardForCode(15, 2, 1, "");
    EXPECT_EQ(none->getCardSummary(), "Death among Crew");
    EXPECT_EQ(none->getModifierNote(), "No Life Saving Talent Ready!");
    EXPECT_EQ(none->getNoteIcon(), "icon_prop_danger.png");
    // The talent's name goes into the note word for word, followed by the fixed ending.
    KVEExplorerResultModel* saved = KVBlackMarketCatalogue::cardForCode(15, 2, 1, "Field Surgery");
    EXPECT_EQ(saved->getCardSummary(), "Near Death among Crew");
    EXPECT_EQ(saved->getModifierNote(), "Field Surgery Talent will prevent death");
    EXPECT_EQ(saved->getNoteIcon(), "icon_prop_checkmark.png");
    // A ready talent changes the summary, note and icon, yet the card keeps its grade of -5.
    EXPECT_EQ(saved->getGradeValue(), -5);
}

}  // namespace
