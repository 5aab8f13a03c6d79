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

struct ResultCase {
    int code;
    const char* firstLine;  // the start of the card's first line; "" none of its own
    int stashRows;          // new StashCargo rows anywhere
    bool fight;
};

void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << "code " << c.code;
}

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
};

class ExplorationResult : public ExplorationStage, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ExplorationResult, ADrawnCardWritesItsRowsAndLinesAndCloses) {
    const ResultCase& c = GetParam();
    changeSave("DELETE FROM StashCargo; DELETE FROM GameCombatPending;");
    storeHand({c.code, c.code, c.code, c.code, c.code});
    KVZoneExplore* screen = openExploration(31);
    ASSERT_NE(screen, nullptr);
    const int turnBefore = map->getGameData()->getTurn();
    setRandomSeed(100 + c.code);
    screen->drawCard(nullptr);
    ASSERT_TRUE(screen->isCardDrawn());

    const std::vector<KVExploreResultLine>& lines = screen->getResultLines();
    ASSERT_FALSE(lines.empty());
    if (c.firstLine[0] != '\0') {
        EXPECT_EQ(lines.front().text.rfind(c.firstLine, 0), 0u) << lines.front().text;
    }
    EXPECT_EQ(lines.back().text.rfind("Our exploration mission took ", 0), 0u) << "the closing's time line ends it";
    EXPECT_EQ(committed("SELECT COUNT(*) FROM StashCargo;"), c.stashRows);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM StashCargo WHERE cargoCount < 1;"), 0) << "no empty stash rows";
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending;"), c.fight ? 1 : 0);
    EXPECT_EQ(screen->getPendingCombatId() != -1, c.fight);
    if (c.fight) {
        EXPECT_EQ(committed("SELECT combatType FROM GameCombatPending;"), 2);
        EXPECT_GT(committed("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = " +
                            std::to_string(screen->getPendingCombatId())),
                  0)
            << "the enemy party is enrolled";
    }
    EXPECT_EQ(storedHands(), 0);
    EXPECT_GE(map->getGameData()->getTurn(), std::max(turnBefore + 3, 35));
}

INSTANTIATE_TEST_SUITE_P(ExplorationCodes, ExplorationResult, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

class ExplorationResults : public ExplorationStage {};

TEST_F(ExplorationResults, AFightCardLeavesOnePendingCombatThatTheRouterOpens) {
    int routers = 0;
    KVScreens::install(KVScreenId::CombatRouter, [&routers](const KVScreenArgs&) {
        ++routers;
        return static_cast<engine::CCNode*>(engine::CCLayer::create());
    });
    changeSave("DELETE FROM GameCombatPending;");
    storeHand({6, 6, 6, 6, 6});
    KVZoneExplore* screen = openExploration(8);
    screen->drawCard(nullptr);
    advance(9.0f);
    auto* start = findDescendant<engine::CCMenuItemSprite>(screen->getFightButton());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isEnabled()) << "Start Fight leads on";
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending;"), 1);
    screen->proceed(nullptr);
    advance(0.5f);
    EXPECT_EQ(routers, 1);
    KVScreens::uninstall(KVScreenId::CombatRouter);
}

TEST_F(ExplorationResults, FactorsMultiplyInSinglePrecision) {
    KVExplorationDraw draw;
    draw.rewardFactor = 1.0f + 0.1f + 0.1f;
    draw.digFactor = 1.0f + 0.1f + 0.1f;
    EXPECT_EQ(KVExplorationResults::rewardedAndDug(draw, 10), 14);
    EXPECT_EQ(KVExplorationResults::rewarded(draw, 10), 12);
}

}  // namespace
