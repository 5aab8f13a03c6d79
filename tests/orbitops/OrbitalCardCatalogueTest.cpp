// The orbital card catalogue: the cards that follow the game state, the
// empty and error cards, and that every card a draw can land on has a
// result to go to.
#include <gtest/gtest.h>

#include <string>

#include "engine/CCPoolManager.h"
#include "game/orbitops/KVOrbitalCardCatalogue.h"
#include "game/orbitops/KVOrbitalCardContext.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalResults.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameConflictModel.h"

namespace {

class OrbitalCardCatalogueTest : public ::testing::Test {
protected:
    // Empties the autorelease pool after each test, since no director runs here to do it frame by
    // frame. Cards and conflicts from create() must not be kept beyond the test that made them.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

// The order of the two factions matters to the tests: the zone's own faction is put first in some
// conflicts and second in others, so the enemy has to be found from either side.
KVEGameConflictModel* catalogueConflict(int type, int first, int second) {
    KVEGameConflictModel* conflict = KVEGameConflictModel::create();
    conflict->setId(4);
    conflict->setConflictType(type);
    conflict->setFactionId(first);
    conflict->setFactionId2(second);
    return conflict;
}

// One card asked for and what must come back. The code is the one requested and carried is the one
// the card reports; they differ when a card turns into another, as 46 becomes 21 when no fitting
// conflict is on.
struct CardCase {
    const char* name;
    int code;
    KVOrbitalCardContext context;
    int carried;
    const char* title;
    const char* summary;
    int value;
};

// Sets only the two factions and the economy rating. The conflict and the mission chance keep the
// context's defaults, and the cases named "no conflict" and "without a step" rely on that.
KVOrbitalCardContext cardWorld(int planetFaction, int zoneFaction, int econ) {
    KVOrbitalCardContext context;
    context.planetFactionId = planetFaction;
    context.zoneFactionId = zoneFaction;
    context.zoneEconRating = econ;
    return context;
}

// The reputation rows show that both the planet and its orbit need a faction: 2 and 3 give the
// bonus, while 0 and 3 or 2 and 0 give a card of value 0 that still carries code 7.
TEST_F(OrbitalCardCatalogueTest, CardsThatFollowTheGameReadIt) {
    KVOrbitalCardContext spyWar = cardWorld(2, 2, 0);
    spyWar.conflict = catalogueConflict(3, 2, 5);
    KVOrbitalCardContext alliance = cardWorld(2, 2, 0);
    alliance.conflict = catalogueConflict(5, 2, 5);
    KVOrbitalCardContext solarWar = cardWorld(2, 2, 0);
    // Zone faction 2 stands second here and first in the spy war, yet both must give an enemy
    // card.
    solarWar.conflict = catalogueConflict(4, 5, 2);
    KVOrbitalCardContext chance33 = cardWorld(0, 0, 0);
    chance33.missionSuccessChance = 33;
    const CardCase cases[] = {
        {"the mine keeps its code", 215, cardWorld(0, 0, 0), 215, "Zucho Anti-Ship Mine",
         "60-100% Dmg to 2 Ship Components", -5},
        {"the storm keeps its code", 210, cardWorld(0, 0, 0), 210, "Horrific Storm", "60-100% Dmg to 4 Ship Components",
         -5},
        {"reputation on a faction world", 7, cardWorld(2, 3, 0), 7, "Reputation Bonus", "+6-12 Syndicate Rychart Rep",
         3},
        {"reputation over an independent world", 7, cardWorld(0, 3, 0), 7, "No Reputation", "No Rep Gain", 0},
        {"reputation with an independent orbit zone", 7, cardWorld(2, 0, 0), 7, "No Reputation", "No Rep Gain", 0},
        {"reputation loss over an independent world", 123, cardWorld(0, 0, 0), 123, "No Reputation", "No Rep Loss", 0},
        {"bribes of a poor world", 8, cardWorld(0, 0, 2), 8, "Extort Bribes", "Up to $1,250 Profit", 2},
        {"skim of a poor world", 44, cardWorld(0, 0, 4), 44, "Credits Skim", "Up to $750 Profit", 2},
        {"score of a rich world", 45, cardWorld(0, 0, 10), 45, "Credits Score", "Up to $3,850 Profit", 4},
        {"enemy spy", 46, spyWar, 46, "Enemy Spy", "Marauding Military Ship", -2},
        {"enemy military", 46, solarWar, 46, "Enemy Military", "Marauding Military Ship", -2},
        {"an alliance sends bounty hunters", 46, alliance, 21, "Bounty Hunters", "Bounty Hunter Ship", -1},
        {"no conflict sends bounty hunters", 46, cardWorld(2, 2, 0), 21, "Bounty Hunters", "Bounty Hunter Ship", -1},
        {"mission success without a step", 39, chance33, 39, "Mission Success",
         "Orbital op yields results toward your assigned mission", 5},
        {"deadly accident without talents", 16, cardWorld(0, 0, 0), 16, "Deadly Accident", "Death among Crew", -5},
        {"double fatality without talents", 88, cardWorld(0, 0, 0), 88, "Double Fatality", "2X Deaths among Crew", -5},
        {"the empty position", 0, cardWorld(0, 0, 0), 0, "Empty", "Nothing here", 0},
    };
    for (const CardCase& c : cases) {
        KVEExplorerResultModel* card = KVOrbitalCardCatalogue::cardForCode(c.code, 3, c.context);
        ASSERT_NE(card, nullptr) << c.name;
        EXPECT_EQ(card->getCardCode(), c.carried) << c.name;
        EXPECT_EQ(card->getCardTitle(), c.title) << c.name;
        EXPECT_EQ(card->getCardSummary(), c.summary) << c.name;
        EXPECT_EQ(card->getGradeValue(), c.value) << c.name;
        EXPECT_EQ(card->getHandSlot(), 3) << c.name;
    }
}

// The conflict is between 5 and 2 over a zone of faction 2, so the enemy is the other side, 5, and
// its banner is the picture.
TEST_F(OrbitalCardCatalogueTest, FactionTextsNameTheRightSide) {
    KVOrbitalCardContext context = cardWorld(2, 2, 0);
    context.conflict = catalogueConflict(1, 5, 2);
    KVEExplorerResultModel* pirate = KVOrbitalCardCatalogue::cardForCode(46, 1, context);
    EXPECT_EQ(pirate->getCardTitle(), "Enemy Pirate");
    EXPECT_EQ(pirate->getCardPicture(), "banner_5.png");
    // Finding the phrase at the text's size less its own length means that it closes the text;
    // whatever stands before it is left open.
    EXPECT_EQ(pirate->getFlavourText().find("pirates are blockading in the ongoing Trade Ban"),
              pirate->getFlavourText().size() - std::string("pirates are blockading in the ongoing Trade Ban").size());
    // A zone whose faction takes no part faces faction 0.
    context.zoneFactionId = 7;
    EXPECT_EQ(KVOrbitalCardCatalogue::cardForCode(46, 1, context)->getCardPicture(), "banner_0.png");
}

TEST_F(OrbitalCardCatalogueTest, TheMissionCardShowsEightyPercentOfTheChancePlusTwenty) {
    // For a chance of 33, 80 percent is 26.4, and 20 more makes 46.4, shown as 46. The added 20 is
    // also the floor at chance 0, and 100 gives 80 + 20 = 100, so the note stays within 20 to 100.
    const int chances[][2] = {{0, 20}, {33, 46}, {50, 60}, {100, 100}};
    for (const auto& c : chances) {
        KVOrbitalCardContext context = cardWorld(0, 0, 0);
        context.missionSuccessChance = c[0];
        EXPECT_EQ(KVOrbitalCardCatalogue::cardForCode(39, 2, context)->getModifierNote(),
                  std::to_string(c[1]) + "% Success")
            << c[0];
    }
}

TEST_F(OrbitalCardCatalogueTest, CodesThatAreNoCardsGiveTheErrorCardInTheirPosition) {
    // The list mixes negative codes with gaps between and beyond the card ranges. Whatever was
    // asked, the card reports -1, but it keeps the hand position it was made for.
    for (int code : {48, 124, 150, 199, 216, 220, 4219, 4221, -1, -40}) {
        KVEExplorerResultModel* card = KVOrbitalCardCatalogue::cardForCode(code, 4, cardWorld(1, 1, 1));
        EXPECT_EQ(card->getCardCode(), -1) << code;
        EXPECT_EQ(card->getCardTitle(), "Error Result") << code;
        EXPECT_EQ(card->getGradeValue(), 0) << code;
        EXPECT_EQ(card->getHandSlot(), 4) << code;
    }
}

TEST_F(OrbitalCardCatalogueTest, TheCataloguesCardsEachResolveToAHandler) {
    // The results the game installs as orbital operations start; a card
    // left with the placeholder has no result.
    KVOrbitalResults::installAll();
    KVOrbitalCardContext context = cardWorld(2, 2, 6);
    int cards = 0;
    // The range starts below zero and runs past the highest codes tested above, so unknown codes
    // pass through the loop too and must end in the branch without a handler.
    for (int code = -5; code <= 4300; ++code) {
        KVEExplorerResultModel* card = KVOrbitalCardCatalogue::cardForCode(code, 1, context);
        // Handlers are looked up by the code the card carries, not the one asked for. This context
        // has no conflict, so 46 is checked through the handler of 21.
        const int carried = card->getCardCode();
        if (carried == KVOrbitalCardCatalogue::kErrorCode || carried == KVOrbitalCardCatalogue::kEmptyCode) {
            EXPECT_EQ(KVOrbitalCardHandlers::handlerFor(carried), nullptr) << code;
            continue;
        }
        ++cards;
        const KVOrbitalCardHandler handler = KVOrbitalCardHandlers::handlerFor(carried);
        EXPECT_NE(handler, nullptr) << "card " << code << " carries " << carried;
        // A null handler and the placeholder are separate failures: the first is a code the table
        // does not know, the second a known code for which no result was installed.
        EXPECT_NE(handler, &KVOrbitalCardHandlers::resultNotBuilt) << "card " << code << " carries " << carried;
    }
    // Without this, a catalogue that returned only error and empty cards would pass, since the
    // loop skips those.
    EXPECT_GT(cards, 0);
    // The table takes a result only under a code it knows.
    EXPECT_FALSE(KVOrbitalCardHandlers::setHandler(48, &KVOrbitalCardHandlers::resultNotBuilt));
    // Put back what was there: the table lives for the whole test run.
    const KVOrbitalCardHandler kept = KVOrbitalCardHandlers::handlerFor(215);
    // Setting the handler already there proves that a known code is accepted and leaves the shared
    // table unchanged for later tests.
    EXPECT_TRUE(KVOrbitalCardHandlers::setHandler(215, kept));
}

}  // namespace
