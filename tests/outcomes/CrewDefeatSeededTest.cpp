// The seeded table of a lost crew fight's opening played on the crew defeat
// screen: each case writes the lost fight, seeds the generator and lets the
// router open the defeat screen.
#include <string>

#include <gtest/gtest.h>

#include "CrewOutcomeStage.h"
#include "SeededCrewDefeats.h"
#include "models/GameRandom.h"
#include "tests/outcomes/ScreenRowTexts.h"

namespace {

class CrewDefeatSeededTest : public CrewOutcomeStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewOutcomeGame(1280, 800, nullptr)); }

    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
};

}  // namespace

TEST_F(CrewDefeatSeededTest, TheOpeningLeavesTheTablesFigures) {
    for (const SeededCrewDefeat& c : seededCrewDefeats()) {
        SCOPED_TRACE(c.name);
        changeSave(seededCrewDefeatStart(ourShipId()));
        const int id =
            addCrewResult(c.fight.state, c.fight.where, c.fight.turns, c.fight.faction, c.fight.ours, c.fight.raiders);
        setPendingColumn(id, "resAltTypeId", c.stolen);
        setPendingColumn(id, "compartmentId", c.struckRoom ? firstCompartment(query(), ourShipId()) : 0);
        const int scoresBefore = crewDefeatScores(query());
        setRandomSeed(kSeededCrewDefeatSeed);
        pushRouter();
        auto* screen = shown<KVCombatResolutionDefeatCrew>();
        ASSERT_NE(screen, nullptr);
        const int nextDraw = randomBelow(1000000);
        expectCrewDefeatFigures(
            c, {crewDefeatScores(query()) - scoresBefore, seededCrewDefeatSave(query(), ourShipId()), nextDraw,
                ::rowTexts(screen->getResultRows(), 0)});
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
        changeSave("DELETE FROM GameCombatPending; DELETE FROM GameCombatCharacter;");
    }
}
