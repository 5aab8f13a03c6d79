// A lost crew fight's opening on the crew defeat's rules alone: the seeded
// table of what the defeat costs played over a launched captain's game,
// with no stage and no screen, to the figures the crew defeat screen gives.
#include <string>

#include <gtest/gtest.h>

#include "SeededCrewDefeats.h"
#include "SeededVictoryOpening.h"
#include "WonFightFixture.h"
#include "game/outcomes/KVCrewDefeatOutcome.h"
#include "models/GameRandom.h"

namespace {

class CrewDefeatOutcomeTest : public WonFightFixture {
protected:
    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
};

}  // namespace

TEST_F(CrewDefeatOutcomeTest, TheSeededOpeningGivesTheScreensFigures) {
    const int ourShipId = game->ourShipId();
    for (const SeededCrewDefeat& c : seededCrewDefeats()) {
        SCOPED_TRACE(c.name);
        changeSave(seededCrewDefeatStart(ourShipId));
        int enemyShipId = -1;
        const int id = addCrewResultRows(
            map.get(), [this](const std::string& sql) { changeSave(sql); }, c.fight, enemyShipId);
        changeSave(rowFormat("UPDATE GameCombatPending SET resAltTypeId = %d, compartmentId = %d WHERE _id = %d;",
                             c.stolen, c.struckRoom ? firstCompartment(query(), ourShipId) : 0, id));
        KVCrewDefeatSetup setup;
        setup.context.gameDb = map->getGameDb();
        setup.pending = map->getGameDb()->readGameCombatPending(id);
        setup.game = game.get();
        setup.reports = &reports;
        reports.rows.clear();
        const int scoresBefore = crewDefeatScores(query());
        setRandomSeed(kSeededCrewDefeatSeed);
        for (int i = 0; i < kRouterCoinsBeforeTheResult; ++i) {
            randomCoin();
        }
        KVCrewDefeatOutcome(setup).applyDefeat();
        const int nextDraw = randomBelow(1000000);
        expectCrewDefeatFigures(c, {crewDefeatScores(query()) - scoresBefore, seededCrewDefeatSave(query(), ourShipId),
                                    nextDraw, reports.rows});
        changeSave("DELETE FROM GameCombatPending; DELETE FROM GameCombatCharacter;");
    }
}
