// The exploration card catalogue: each code's card, the environmental
// dangers by planet type, Mission Success by the waiting step, the hand
// slot carried, and the error card.
#include <gtest/gtest.h>

#include <string>

#include "engine/CCPoolManager.h"
#include "game/exploration/KVExplorationCatalogue.h"
#include "models/KVEExplorerResultModel.h"

namespace {

// The tests hold cards as raw pointers and never delete them. The shared pool is popped after each
// test, so use a card only inside the test that built it.
class ExplorationCatalogueTest : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

// One row gives the code and planet type to build from, then what the card must report. The hand
// slot is not a column because the test passes the same one for every row.
struct CardCase {
    int code;
    int planetType;
    // Equal to code except in the last two rows, where 55 and -1 both give a card that reports -1.
    int builtCode;
    const char* title;
    // Signed: the danger rows are negative, the reward rows positive, and the empty and error
    // cards 0.
    int value;
    const char* picture;
    const char* summary;
    const char* note;
    // Filled even where note is empty; only the ship damage rows, codes 12 and 13, use the ship
    // icon.
    const char* icon;
    const char* flavour;
};

// Codes 10 and 13 appear more than once because the planet type changes their title and flavour
// while value, picture, summary and note stay the same. Code 10 is an Avalanche on type 1 but
// falls back to Crew Danger on types 0 and 13. The texts must match to the character, so the
// double space in the Avalanche flavour and the space ending the cache's summary count.
const CardCase kCards[] = {
    {0, 4, 0, "Empty", 0, "icon_explorer_crewdmg_1.png", "Nothing", "", "icon_prop_danger.png", "Impossible card"},
    {2, 4, 2, "Raw Resources", 3, "icon_explorer_raw_3.png", "26-36 Raw Resources",
     "Improved by Mining Ship Components", "icon_prop_danger.png",
     "Hit the mother lode, a massive excavation unearths raw treasures"},
    {5, 4, 5, "Xeno!", -6, "card_xeno.png", "Xeno Combat!", "", "icon_prop_danger.png",
     "Our expedition comes face to face with a roaming pack of Daruru xeno"},
    {8, 3, 8, "Heat Wave", -1, "icon_explorer_crewdmg_1.png", "10-20 Dmg to up to 5 Crew",
     "Reduced by Crew Protection Components", "icon_prop_danger.png",
     "Broiling temperatures bake the expedition and threaten to cause heat stroke"},
    {10, 1, 10, "Avalanche", -4, "icon_explorer_crewdmg_3.png", "20-40 Dmg to up to 15 Crew",
     "Reduced by Crew Protection Components", "icon_prop_danger.png",
     "Suddenly, a  mountain of snow comes rushing down upon the expedition"},
    {10, 0, 10, "Crew Danger", -4, "icon_explorer_crewdmg_3.png", "20-40 Dmg to up to 15 Crew",
     "Reduced by Crew Protection Components", "icon_prop_danger.png",
     "Environmental disaster threatens to kill our crew"},
    {10, 13, 10, "Crew Danger", -4, "icon_explorer_crewdmg_3.png", "20-40 Dmg to up to 15 Crew",
     "Reduced by Crew Protection Components", "icon_prop_danger.png",
     "Environmental disaster threatens to kill our crew"},
    {12, 2, 12, "Heat Wave", -3, "icon_explorer_crewdmg_2.png", "10-30% Dmg on 2 Ship Components",
     "Reduced by Defensive Ship Components", "icon_prop_shipdanger.png",
     "Severe and sudden spike in temperature strains many of the ship's systems and life support"},
    {13, 1, 13, "Freezing Deluge", -5, "icon_explorer_crewdmg_3.png", "20-40% Dmg on 2 Ship Components",
     "Reduced by Defensive Ship Components", "icon_prop_shipdanger.png",
     "Warm weather releases a torrent of freezing rain upon the ship"},
    {13, 12, 13, "Volcanic Eruption", -5, "icon_explorer_crewdmg_3.png", "20-40% Dmg on 2 Ship Components",
     "Reduced by Defensive Ship Components", "icon_prop_shipdanger.png",
     "A landscape-shattering eruption threatens to engulf the ship"},
    {33, 4, 33, "Smuggler's Cache", 5, "card_crates_cache.png", "40-58 Mixed Resources ", "", "icon_prop_danger.png",
     "A large and well preserved cache of goods clearly used by a local smuggler"},
    {54, 4, 54, "Contact Network", 5, "card_contact.png", "New Contacts", "", "icon_prop_danger.png",
     "Learn much about a Contact operating nearby"},
    {55, 4, -1, "Error Result", 0, "icon_explorer_crewdmg_1.png", "", "", "icon_prop_danger.png", "Error Flavor"},
    {-1, 4, -1, "Error Result", 0, "icon_explorer_crewdmg_1.png", "", "", "icon_prop_danger.png", "Error Flavor"},
};

TEST_F(ExplorationCatalogueTest, EachCodeGivesItsCard) {
    for (const CardCase& c : kCards) {
        // A fresh context for each row keeps every field but the planet type at its default, so no
        // row depends on the one before.
        KVExplorationCardContext context;
        context.planetType = c.planetType;
        KVEExplorerResultModel* card = KVExplorationCatalogue::buildCard(c.code, 4, context);
        // An unknown code must still give a card, never null. The assertion ends the test here
        // because the checks below dereference the pointer.
        ASSERT_NE(card, nullptr);
        // The type is named as well, since the code alone would not tell the repeated rows apart.
        const std::string where = "code " + std::to_string(c.code) + " type " + std::to_string(c.planetType);
        EXPECT_EQ(card->getCardCode(), c.builtCode) << where;
        EXPECT_EQ(card->getCardTitle(), c.title) << where;
        EXPECT_EQ(card->getGradeValue(), c.value) << where;
        EXPECT_EQ(card->getCardPicture(), c.picture) << where;
        EXPECT_EQ(card->getCardSummary(), c.summary) << where;
        EXPECT_EQ(card->getModifierNote(), c.note) << where;
        EXPECT_EQ(card->getNoteIcon(), c.icon) << where;
        EXPECT_EQ(card->getFlavourText(), c.flavour) << where;
        // The slot is the second argument of buildCard and must come back unchanged, on error
        // cards too.
        EXPECT_EQ(card->getHandSlot(), 4) << where;
    }
}

TEST_F(ExplorationCatalogueTest, MissionSuccessShowsItsChanceAndTheWaitingStep) {
    struct MissionCase {
        // Decides whether the title and flavour come from the context or from the card's own
        // general wording.
        bool waiting;
        int bonus;
        const char* note;
        const char* title;
        const char* flavour;
    };
    // The chance shown is not a plain sum with the 20% of the first row: a bonus of 13 reads 30%,
    // not 33%, and a bonus of 100 reads 100%, not 120%.
    const MissionCase cases[] = {
        {false, 0, "20% Success", "Mission Success", "Discovery on the surface works toward mission completion"},
        {true, 13, "30% Success", "Find the Lost Probe", "Search the northern ridges"},
        {true, 100, "100% Success", "Find the Lost Probe", "Search the northern ridges"},
    };
    for (const MissionCase& c : cases) {
        KVExplorationCardContext context;
        context.missionStepWaiting = c.waiting;
        context.missionSuccessBonus = c.bonus;
        // Both texts are set in every case, so the first row also proves that they are ignored
        // while no step is waiting.
        context.segmentTitle = "Find the Lost Probe";
        context.stepDesc = "Search the northern ridges";
        KVEExplorerResultModel* card = KVExplorationCatalogue::buildCard(19, 2, context);
        EXPECT_EQ(card->getModifierNote(), c.note);
        EXPECT_EQ(card->getCardTitle(), c.title);
        EXPECT_EQ(card->getFlavourText(), c.flavour);
        // Neither the waiting step nor the bonus alters the grade; a bonus of 100 still gives 5.
        EXPECT_EQ(card->getGradeValue(), 5);
        // A slot other than the 4 used above shows that the card carries what it is given.
        EXPECT_EQ(card->getHandSlot(), 2);
    }
}

}  // namespace
