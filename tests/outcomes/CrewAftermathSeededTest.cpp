// The seeded table of a won boarding's aftermath orders played on the crew
// victory screen: each case writes the boarding, lets the router open the
// victory, seeds the generator and gives the screen the case's order.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "CrewOutcomeStage.h"
#include "SeededCrewAftermath.h"
#include "SeededCrewVictory.h"
#include "models/GameRandom.h"
#include "tests/outcomes/ScreenRowTexts.h"

namespace {

// Every case of the table is played on one running game: a fight is written, the router opens the
// victory on it, one order is given, and its results are compared with the case. The generator is
// seeded before the opening and again before the order, so the order's draws do not depend on how
// many the opening took. Popping to the map and the cleanup end each case before the next writes
// its fight.
class CrewAftermathSeededTest : public CrewOutcomeStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewOutcomeGame(1280, 800, nullptr)); }

    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
};

}  // namespace

TEST_F(CrewAftermathSeededTest, EachOrderLeavesTheTablesFigures) {
    for (const SeededCrewAftermath& c : seededCrewAftermaths()) {
        SCOPED_TRACE(c.name);
        const CrewResult fight = seededAftermathFight(c.faction);
        addCrewResult(fight.state, fight.where, fight.turns, fight.faction, fight.ours, fight.raiders);
        if (*c.saveChange != '\0') {
            changeSave(c.saveChange);
        }
        setRandomSeed(kSeededCrewVictorySeed);
        pushRouter();
        auto* screen = shown<KVCombatResolutionVictoryCrew>();
        ASSERT_NE(screen, nullptr);
        // The opening has already told rows of its own; counting them here keeps the comparison to
        // those the order adds.
        const unsigned int rowsBefore = screen->getReportRows()->count();
        setRandomSeed(kSeededCrewAftermathSeed);
        // The C library's generator is seeded too, so a draw from rand() would repeat as well.
        std::srand(kSeededCrewAftermathSeed);
        if (c.order == SeededSabotage) {
            screen->sabotageEnemyShip();
        } else if (c.order == SeededPanic) {
            screen->panicEnemyCrew();
        } else {
            const int captain = map->getShipSprite()->getCaptain()->getGameCharacterId();
            screen->resolveTalentOrder(0, seededCrewTalent(c.talent, captain));
        }
        // One more draw shows where the order left the generator: a draw too many or too few gives
        // another number.
        const int nextDraw = randomBelow(1000000);
        expectCrewAftermathFigures(
            c, {screen->getOrdersUsed(), seededCrewAftermathSave(query(), enemyShipId, ourShipId()), nextDraw,
                ::rowTexts(screen->getReportRows(), rowsBefore)});
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
        changeSave(kAftermathCleanup);
    }
}
