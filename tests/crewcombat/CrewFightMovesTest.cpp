// Moves in a crew fight: a step, a swap and a step again, made by taps as a
// player makes them, and moves chosen while the line stood otherwise than
// when they are served (a step into a place that was empty when chosen and
// is taken since). Every fighter keeps a place of its own on its line, on
// the model and on the screen (its figure stands there), the mover's turn
// passes, and the save holds the same places, so that the fight continued
// from it draws the fighters where they stood.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightOnModel.h"
#include "CrewFightStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/RowText.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/NodeSearch.h"

namespace {

using test_support::advanceUntil;

// A move of our fighter to a slot, as the screen and the computer choose
// it: the partner is whoever stands there at the choice.
KVCrewCombatAction chosenMove(const KVCrewFight& fight, KVEGameCharacterModel* mover, int slot) {
    KVCrewCombatAction move = KVCrewCombatAction::bare(KVCrewActionStartMove);
    move.actor = mover;
    move.target = fight.fighterAt(kCrewSideOurs, slot);
    move.slot = slot;
    move.side = kCrewSideOurs;
    return move;
}

// Serves a chosen move, both of its steps.
void serveMove(KVCrewFightSteps& steps, KVCrewCombatQueues& queues, const KVCrewCombatAction& move) {
    queues.clear();
    steps.startMove(move);
    KVCrewCombatAction finish;
    ASSERT_TRUE(queues.popAction(finish));
    ASSERT_EQ(finish.type, KVCrewActionFinishMove);
    steps.finishMove(finish);
    queues.clear();
}

// Our three fighters at slots 0 to 2: the one at 2 steps into the empty
// place 3 and back into 2, chosen while 2 was empty; the one at 1 chose to
// step into 2 at the same moment, and is served last, with 2 taken again.
// Answers the fighters by their slots at the start; `between` runs after
// each move (a screen lets its figures step there).
std::vector<KVEGameCharacterModel*> playStepsIntoATakenPlace(
    KVCrewFight& fight, KVCrewFightSteps& steps, const std::function<void()>& between = [] {}) {
    std::vector<KVEGameCharacterModel*> start;
    for (int slot = 0; slot < 3; ++slot) {
        start.push_back(fight.fighterAt(kCrewSideOurs, slot));
    }
    serveMove(steps, fight.queues(), chosenMove(fight, start[2], 3));
    between();
    const KVCrewCombatAction back = chosenMove(fight, start[2], 2);
    const KVCrewCombatAction late = chosenMove(fight, start[1], 2);
    serveMove(steps, fight.queues(), back);
    between();
    serveMove(steps, fight.queues(), late);
    between();
    return start;
}

class CrewFightMovesModelTest : public CrewFightOnModel {};

TEST_F(CrewFightMovesModelTest, AStepIntoAPlaceTakenSinceItWasChosenSwapsWithTheOneThere) {
    openFight(addCrewFight(3, 2));
    const std::vector<KVEGameCharacterModel*> start = playStepsIntoATakenPlace(*fight, *steps);
    EXPECT_EQ(fight->fighterAt(kCrewSideOurs, 0), start[0]);
    EXPECT_EQ(fight->fighterAt(kCrewSideOurs, 1), start[2]) << "the one standing there steps aside";
    EXPECT_EQ(fight->fighterAt(kCrewSideOurs, 2), start[1]);
    EXPECT_EQ(fight->fighterAt(kCrewSideOurs, 3), nullptr);
    map->commitGame();
    for (int slot = 0; slot < 3; ++slot) {
        KVEGameCharacterModel* fighter = fight->fighterAt(kCrewSideOurs, slot);
        ASSERT_NE(fighter, nullptr) << slot;
        EXPECT_EQ(fighter->getSlot(), slot);
        EXPECT_EQ(committed(rowFormat("SELECT slot FROM GameCombatCharacter WHERE gameCharacterId = %d;",
                                      fighter->getGameCharacterId())),
                  slot)
            << fighter->getDisplayName();
    }
}

// The Move entry is the first of the talent grid; its key is "1".
constexpr int kMoveKey = '1';

class CrewFightMovesTest : public CrewFightStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr)); }

    static bool ourTurnWaits(KVCombatCrew* screen) {
        KVCombatCharacterSprite* acting = screen->getCurrentFighter();
        return acting != nullptr && acting->getSide() == -1 && !screen->isBusy() &&
               engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents() && !screen->hasEnded();
    }

    ::testing::AssertionResult waitForOurTurn(KVCombatCrew* screen) {
        return advanceUntil(
            *this, [screen] { return ourTurnWaits(screen); }, 120.0f, "our fighter's turn");
    }

    // Our acting fighter chooses Move and taps its neighbour's place toward
    // slot 0 (or away from it at slot 0); answers the fighter that moved.
    KVCombatCharacterSprite* stepOnce(KVCombatCrew* screen) {
        KVCombatCharacterSprite* mover = screen->getCurrentFighter();
        const int from = mover->getSlot();
        const int to = from == 0 ? 1 : from - 1;
        pressKey(kMoveKey);
        EXPECT_TRUE(screen->isCellLit(-1, to)) << "the neighbour's place lights for the move";
        tap(worldCentre(screen->targetCell(-1, to)));
        EXPECT_FALSE(screen->getQueues().isEmpty()) << "the move is queued";
        return mover;
    }

    // Every fighter on the field has a place of its own on its side's line,
    // its figure stands there (once its steps are over), the line's cells
    // and the save say the same; `where` names the moment.
    void expectPlacesAgree(KVCombatCrew* screen, const std::string& where) {
        engine::CCArray* fighters = screen->getFighters();
        std::map<int, std::set<int>> taken;
        for (unsigned int i = 0; i < fighters->count(); ++i) {
            auto* figure = static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i));
            KVEGameCharacterModel* member = figure->getMember();
            const int side = member->getCharacterPlayerId();
            const int slot = member->getSlot();
            const std::string who = member->getDisplayName() + " " + where;
            EXPECT_TRUE(taken[side].insert(slot).second) << who << ": two fighters hold slot " << slot;
            EXPECT_EQ(screen->fighterAt(side, slot), figure) << who << ": the line has another at its slot";
            const engine::CCPoint at = screen->positionForSlot(side, slot);
            EXPECT_EQ(figure->getPositionX(), at.x) << who << ": its figure stands elsewhere";
            EXPECT_EQ(figure->getPositionY(), at.y) << who;
            EXPECT_EQ(committed(rowFormat("SELECT slot FROM GameCombatCharacter WHERE gameCharacterId = %d;",
                                          member->getGameCharacterId())),
                      slot)
                << who << ": the save holds another slot";
        }
        for (int side : {-1, 1}) {
            EXPECT_EQ(static_cast<int>(taken[side].size()), screen->fighterCount(side)) << where;
        }
    }

    // The marker of the acting fighter stands over its place.
    void expectMarkerOverActing(KVCombatCrew* screen, const std::string& where) {
        KVCombatCharacterSprite* acting = screen->getCurrentFighter();
        ASSERT_NE(acting, nullptr) << where;
        const engine::CCPoint at = screen->fighterFrameCentre(acting->getSide(), acting->getSlot());
        EXPECT_EQ(screen->getCurrentMarker()->getPositionX(), at.x) << where;
        EXPECT_EQ(screen->getCurrentMarker()->getPositionY(), at.y) << where;
    }

    // The fight left and continued from the save: every fighter where it
    // stood, its figure with it. Lets the screen go.
    void expectContinuedAsLeft(KVCombatCrew* screen) {
        map->commitGame();
        const std::map<int, int> before = slotsById(screen);
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        screen->release();
        KVCombatCrew* again = openCrewFight();
        ASSERT_NE(again, nullptr);
        again->retain();
        advance(1.0f);
        EXPECT_EQ(slotsById(again), before) << "the continued fight draws the fighters where they stood";
        expectPlacesAgree(again, "continued");
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        again->release();
    }

    // Slot of each fighter by its save row, as the screen shows them.
    static std::map<int, int> slotsById(KVCombatCrew* screen) {
        std::map<int, int> slots;
        engine::CCArray* fighters = screen->getFighters();
        for (unsigned int i = 0; i < fighters->count(); ++i) {
            KVEGameCharacterModel* member =
                static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i))->getMember();
            slots[member->getGameCharacterId()] = member->getSlot();
        }
        return slots;
    }
};

TEST_F(CrewFightMovesTest, AStepASwapAndAStepAgainKeepEveryFighterOnItsOwnPlace) {
    setRandomSeed(7);
    map->setCrewCombatFast(true);
    addCrewFight(4, 4, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->retain();
    for (int move = 1; move <= 3; ++move) {
        const std::string where = rowFormat("after move %d", move);
        ASSERT_TRUE(waitForOurTurn(screen)) << where;
        KVCombatCharacterSprite* mover = stepOnce(screen);
        ASSERT_TRUE(advanceUntil(
            *this, [screen, mover] { return screen->getCurrentFighter() != mover || ourTurnWaits(screen); }, 30.0f,
            "the move to end"));
        advance(1.0f);  // the steps are over
        EXPECT_NE(screen->getCurrentFighter(), mover) << where << ": the mover's turn passes";
        ASSERT_TRUE(waitForOurTurn(screen)) << where;
        advance(1.0f);
        expectPlacesAgree(screen, where);
        expectMarkerOverActing(screen, where);
    }
    expectContinuedAsLeft(screen);
}

// The same steps into a taken place on the screen: the figures stand where
// the line has their fighters, and so does the fight continued.
TEST_F(CrewFightMovesTest, AStepIntoAPlaceTakenSinceItWasChosenMovesBothFigures) {
    map->setCrewCombatFast(true);
    addCrewFight(3, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->retain();
    ASSERT_TRUE(waitForOurTurn(screen));
    playStepsIntoATakenPlace(screen->getFight(), screen->getSteps(), [this] { advance(0.5f); });
    expectPlacesAgree(screen, "after the steps");
    expectContinuedAsLeft(screen);
}

}  // namespace
