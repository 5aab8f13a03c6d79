// The seeded table of a crew victory's opening played on the screen: each
// case writes a won crew fight, seeds the generator and lets the router
// open the victory screen.
#include <string>

#include <gtest/gtest.h>

#include "CrewOutcomeStage.h"
#include "SeededCrewVictory.h"
#include "models/GameRandom.h"
#include "tests/outcomes/ScreenRowTexts.h"

namespace {

class CrewVictorySeededTest : public CrewOutcomeStage {
protected:
    void SetUp() override {
        // A fatal failure inside a helper only leaves the helper. This wrapper makes the set-up
        // stop too, before the map is used.
        ASSERT_NO_FATAL_FAILURE(openCrewOutcomeGame(1280, 800, nullptr));
        map->hideoutZoneId = hideoutZone(map->getGameDb());
        ASSERT_GT(map->hideoutZoneId, 0);
    }

    // Lets the shared figure functions read this stage's save through a plain function. It
    // captures the fixture, so it must not outlive the test.
    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
};

}  // namespace

TEST_F(CrewVictorySeededTest, TheOpeningLeavesTheTablesFigures) {
    for (const SeededCrewVictory& c : seededCrewVictories()) {
        SCOPED_TRACE(c.name);
        map->era = c.era;
        if (*c.saveChange != '\0') {
            changeSave(c.saveChange);
        }
        const int id =
            addCrewResult(c.fight.state, c.fight.where, c.fight.turns, c.fight.faction, c.fight.ours, c.fight.raiders);
        setPendingColumn(id, "resAltTypeId", c.reward);
        const int scoresBefore = crewVictoryScores(query());
        const int stashBefore = lastStashRow(query());
        // Seeded as the last step before the router, whose own coin tosses come out of this seed.
        // The rules-alone test spends the same tosses by hand.
        setRandomSeed(kSeededCrewVictorySeed);
        pushRouter();
        auto* screen = shown<KVCombatResolutionVictoryCrew>();
        ASSERT_NE(screen, nullptr);
        // Taken before the figures are read, while the opening's draws are the last ones made.
        const int nextDraw = randomBelow(1000000);
        expectCrewVictoryFigures(c, {screen->getTotalXp(), xpFigures(screen->getFighterXps()),
                                     crewVictoryScores(query()) - scoresBefore, stashSince(query(), stashBefore),
                                     broodProgress(query()), nextDraw, ::rowTexts(screen->getReportRows(), 0)});
        // The screen has to be gone and the map settled before the rows it was opened on are
        // deleted.
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
        changeSave("DELETE FROM GameCombatPending; DELETE FROM GameState WHERE stateType = 9012;");
    }
}
