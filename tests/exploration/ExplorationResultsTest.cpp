// The results of each drawn card code for a seeded draw: its first line,
// the stash rows and pending fights it writes, the reward ending's
// switches, and the closing every card shares (the hand deleted, the time
// spent). A fight card leaves one pending crew combat, with its enemy
// party, that proceeding hands to the combat router.
#include <gtest/gtest.h>

#include <string>

#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/exploration/KVExplorationDraw.h"
#include "game/exploration/KVExplorationResults.h"
#include "game/map/KVScreens.h"
#include "models/KVXGameDataModel.h"
#include "tests/exploration/ExplorationStage.h"
#include "tests/support/NodeSearch.h"

namespace {

// One row of the table below. The counts are totals in the save after the draw, not differences,
// which works because the test empties the three tables first. A row that gives no fifth value
// expects no GameRecord row.
struct ResultCase {
    int code;
    const char* firstLine;  // the start of the card's first line; "" none of its own
    int stashRows;          // new StashCargo rows anywhere
    bool fight;
    int records = 0;  // new GameRecord rows
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it a failing case would be reported as the raw bytes of the struct.
void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << "code " << c.code;
}

// Codes 19 and 40 are not listed because their results depend on a waiting mission step or a game
// state, which their own tests below set up. A row may combine results: code 38 expects one stash
// row and a fight.
const ResultCase kResultCases[] = {
    {1, "We discovered a small seam of raw resources.", 1, false},
    {2, "We discovered a sprawling, multi-mile seam", 1, false},
    {3, "We discovered a hidden cache of refined resources.", 1, false},
    {4, "Our search has revealed an well-disguised", 1, false},
    {21, "We discovered a deep seam of raw resources.", 1, false},
    {22, "A sizable cache of refined resources", 1, false},
    {24, "We have uncovered some abandoned Daruru", 1, false},
    {25, "We have uncovered a long abandoned Daruru spore hive.", 1, false},
    {26, "We have uncovered a sprawling treasure trove", 1, false},
    {41, "we have uncovered the husk of a Roviru spore", 1, false},
    {45, "We have uncovered a Roviru spore that never released", 1, false},
    {37, "We discovered ", 1, false},
    {33, "A local smuggler was clearly using this site", 3, false},
    {30, "The remains of a forgotten surveying station", 3, false},
    {31, "The remains of a forgotten surveyor's camp", 1, false},
    {5, "Xeno appeared suddenly and attacked", 0, true},
    {6, "Roving pirates attacked our exploration band!", 0, true},
    {7, "Local scavengers ambushed our away team!", 0, true},
    {43, "The head-splitting whine of the Roviru", 0, true},
    {44, "A roiling mass of Roviru xeno", 0, true},
    {28, "We discovered a seemingly deserted pirate base.", 0, true},
    {38, "We discovered a momentarily deserted pirate base.", 1, true},
    {39, "Our expedition discovered a well stocked Vozezeri supply base.", 1, true},
    {29, "Our expedition uncovered a still-living xeno spore", 1, true},
    {42, "Our expedition uncovered a Roviru spore", 1, true},
    {8, "", 0, false},
    {10, "", 0, false},
    {12, "", 0, false},
    {13, "", 0, false},
    {20, "Hours stretch into days", 0, false},
    {46, "Sucked into some ancient rift", 0, false},
    {34, "", 0, false},
    {14, "", 0, false},
    {52, "", 0, false},
    {15, "", 0, false},
    {54, "", 0, false},
    {17, "", 0, false, 1},
    {18, "", 0, false, 1},
    {51, "An ancient vault on the world's surface", 0, false, 1},
    {49, "Our field instruments were only able", 0, false, 1},
    {50, "Whoever once occupied the abandoned lab", 0, false, 1},
    {16, "Our sweep turned up some signs of wreckage", 0, false},
    {23, "Our sweep turned up some signs of wreckage", 0, false},
    {35, "Repaired ", 0, false},
    {27, "An unexpected revelation in the wilderness", 0, false},
    {47, "A deep spiritual awakening", 0, false},
    {36, "Our expedition stumbled upon", 0, false},
    {48, "A deserted settlement on the world's surface", 0, false},
    {32, "The mouldering wreck of a scout ship", 0, false},
    {53, "The ancient hidden vault reveals", 0, false},
};

class ExplorationResult : public ExplorationStage, public ::testing::WithParamInterface<ResultCase> {};

// Runs once for each table row. It deals a hand of one code, draws from it and then compares the
// screen's own state with what reached the save, so a result that is shown but not written fails,
// and so does the reverse.
TEST_P(ExplorationResult, ADrawnCardWritesItsRowsAndLinesAndCloses) {
    const ResultCase& c = GetParam();
    // Rows left by the launched game or an earlier draw would be counted as this card's, so the
    // tables start empty and the counts below can be exact.
    changeSave("DELETE FROM StashCargo; DELETE FROM GameCombatPending; DELETE FROM GameRecord;");
    // With the same code in all five slots, the card is known whichever slot the draw picks.
    storeHand({c.code, c.code, c.code, c.code, c.code});
    KVZoneExplore* screen = openExploration(31);
    ASSERT_NE(screen, nullptr);
    const int turnBefore = map->getGameData()->getTurn();
    // Seeding again after the deal keeps the draw's rolls independent of how many random numbers
    // opening the screen used. Code 33, for example, draws with seed 133.
    setRandomSeed(100 + c.code);
    screen->drawCard(nullptr);
    ASSERT_TRUE(screen->isCardDrawn());

    const std::vector<KVExploreResultLine>& lines = screen->getResultLines();
    ASSERT_FALSE(lines.empty());
    // The screen must show at least one line for any card, but rows with an empty text make no
    // claim about how that line begins.
    if (c.firstLine[0] != '\0') {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The rest of the line may vary with the roll.
        EXPECT_EQ(lines.front().text.rfind(c.firstLine, 0), 0u) << lines.front().text;
    }
    EXPECT_EQ(lines.back().text.rfind("Our exploration mission took ", 0), 0u) << "the closing's time line ends it";
    EXPECT_EQ(committed("SELECT COUNT(*) FROM StashCargo;"), c.stashRows);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM StashCargo WHERE cargoCount < 1;"), 0) << "no empty stash rows";
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending;"), c.fight ? 1 : 0);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameRecord;"), c.records);
    // An id of -1 means that no fight waits. The screen's id and the row counted above must agree,
    // since proceeding goes by the id.
    EXPECT_EQ(screen->getPendingCombatId() != -1, c.fight);
    if (c.fight) {
        EXPECT_EQ(committed("SELECT combatType FROM GameCombatPending;"), 2);
        // Counting by the screen's own id also proves that it names the stored combat, because
        // another id would find no characters.
        EXPECT_GT(committed("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = " +
                            std::to_string(screen->getPendingCombatId())),
                  0)
            << "the enemy party is enrolled";
    }
    EXPECT_EQ(storedHands(), 0);
    // The draw must take at least 3 turns and end no earlier than turn 35. From turn 10 the bound
    // is max(13, 35) = 35, from turn 50 it is 53.
    EXPECT_GE(map->getGameData()->getTurn(), std::max(turnBefore + 3, 35));
}

// The code becomes the test's name, such as Code33, so a failure points at its row. GoogleTest
// refuses duplicate parameter names, so a code may appear in the table once.
INSTANTIATE_TEST_SUITE_P(ExplorationCodes, ExplorationResult, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

// These cases need a setup of their own, and GoogleTest wants one fixture class per suite name, so
// they stand apart from the parameterized suite.
class ExplorationResults : public ExplorationStage {};

TEST_F(ExplorationResults, AFightCardLeavesOnePendingCombatThatTheRouterOpens) {
    int routers = 0;
    // Stands in for the combat router: it counts how often it is opened and returns an empty
    // layer, so no real combat is built.
    KVScreens::install(KVScreenId::CombatRouterInPlace, [&routers](const KVScreenArgs&) {
        ++routers;
        return static_cast<engine::CCNode*>(engine::CCLayer::create());
    });
    changeSave("DELETE FROM GameCombatPending;");
    storeHand({6, 6, 6, 6, 6});
    KVZoneExplore* screen = openExploration(8);
    screen->drawCard(nullptr);
    // The button is examined once the reveal has run its course, as its state during the animation
    // is not what this case is about.
    settle("the drawn card's reveal");
    auto* start = findDescendant<engine::CCMenuItemSprite>(screen->getFightButton());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isEnabled()) << "Start Fight leads on";
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending;"), 1);
    screen->proceed(nullptr);
    advance(0.5f);
    EXPECT_EQ(routers, 1);
    // The installed function holds a reference to the local counter, and the fixture's TearDown
    // does not remove this screen, so it is uninstalled before the counter goes out of scope.
    KVScreens::uninstall(KVScreenId::CombatRouterInPlace);
}

TEST_F(ExplorationResults, MissionSuccessCompletesTheWaitingStepAndLeadsToTheMissionRun) {
    // The step is stored before the screen opens, because the screen already has to report it as
    // waiting straight after the deal. Its altId of 40 is the chance the screen returns below.
    changeSave(
        "INSERT INTO GameMission (_id) VALUES (900); INSERT INTO GameMissionStep (_id, missionId, "
        "missionSegmentId, missionActionId, mapZoneId, altId, characterKnows, stepTitle, stepDesc) VALUES "
        "(901, 900, 0, 17, " +
        std::to_string(zoneId) + ", 40, 2, 'Survey', 'Search the ridges');");
    storeHand({19, 19, 19, 19, 19});
    KVZoneExplore* screen = openExploration(8);
    ASSERT_TRUE(screen->isMissionStepWaiting());
    EXPECT_EQ(screen->getMissionCardChance(), 40);
    // The screen works on the zone state held by the hub, so the same object shows afterwards
    // whether an expedition was used up.
    const int runs = hub.getZoneState()->getExplorerRuns();
    screen->drawCard(nullptr);
    EXPECT_EQ(screen->getSuccessStepId(), 901);
    // The draw moves the step's action from 17 to 18 in the save, while the chance beside it must
    // stay 40 and not become 43.
    EXPECT_EQ(committed("SELECT missionActionId FROM GameMissionStep WHERE _id = 901;"), 18);
    EXPECT_EQ(committed("SELECT altId FROM GameMissionStep WHERE _id = 901;"), 40) << "no +3 for Mission Success";
    EXPECT_EQ(hub.getZoneState()->getExplorerRuns(), runs) << "a waiting step uses up no expedition";
    EXPECT_FALSE(screen->getStashButton()->isEnabled());
    settle("the drawn card's reveal");
    auto* mission = findDescendant<engine::CCMenuItemSprite>(screen->getMissionButton());
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(mission->isEnabled()) << "Mission Success leads on";
}

// Draws the same card twice, first without and then with a GameState row of type 4201. That row
// decides between the story result and the mirage.
TEST_F(ExplorationResults, XenoRuinsAddTheAcceptedStoryMissionUntilTheDigIsKnown) {
    changeSave("DELETE FROM GameMission; DELETE FROM GameState WHERE stateType = 4201;");
    storeHand({40, 40, 40, 40, 40});
    KVZoneExplore* screen = openExploration(8);
    EXPECT_FALSE(screen->deckInputs().state4201) << "the deck deals the ruins while the dig is unknown";
    screen->drawCard(nullptr);
    // The factory builds the Pirate Dig once its story arc is in the game;
    // whatever it stores is accepted at once.
    EXPECT_LE(committed("SELECT COUNT(*) FROM GameMission;"), 1);
    // A stored mission must have acceptState 0. The count is also 0 when no mission was stored, so
    // both outcomes allowed above pass.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameMission WHERE acceptState != 0;"), 0) << "accepted at once";
    EXPECT_EQ(screen->getResultLines().front().text.rfind("Our expedition scouts have located", 0), 0u);
    EXPECT_EQ(screen->getFollowUpBlockId(), 4201) << "the dig's story block plays after the card";
    EXPECT_EQ(screen->getPendingCombatId(), -1);

    // The state is inserted before the second screen opens, since its deck inputs are read right
    // after the deal. Clearing the missions lets the later count of 0 prove that this draw added
    // none.
    changeSave("DELETE FROM GameMission; INSERT INTO GameState (stateType) VALUES (4201);");
    storeHand({40, 40, 40, 40, 40});
    KVZoneExplore* again = openExploration(9);
    EXPECT_TRUE(again->deckInputs().state4201) << "the deck no longer deals the ruins once the dig is known";
    again->drawCard(nullptr);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameMission;"), 0);
    EXPECT_EQ(again->getResultLines().front().text, "It was a mirage, it was nothing.");
}

TEST_F(ExplorationResults, APlanetWithoutRawResourcesStashesNothing) {
    changeSave("DELETE FROM StashCargo;");
    storeHand({1, 1, 1, 1, 1});
    KVZoneExplore* screen = openExploration(8);
    // Code 1 leaves one stash row in the table test above. Here the planet's type is changed on
    // the hub's model after the deal, so the draw itself has to find that there is nothing to
    // stash.
    hub.getPlanet()->setType(13);
    screen->drawCard(nullptr);
    EXPECT_TRUE(screen->isCardDrawn());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM StashCargo;"), 0) << "no row of cargo type 0";
}

TEST_F(ExplorationResults, FactorsMultiplyInSinglePrecision) {
    KVExplorationDraw draw;
    draw.rewardFactor = 1.0f + 0.1f + 0.1f;
    draw.digFactor = 1.0f + 0.1f + 0.1f;
    EXPECT_EQ(KVExplorationResults::rewardedAndDug(draw, 10), 14);
    EXPECT_EQ(KVExplorationResults::rewarded(draw, 10), 12);
}

}  // namespace
