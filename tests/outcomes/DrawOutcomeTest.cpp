// What a draw costs or earns, on the draw's rules alone: the seeded table of
// the partings played on the rules over a launched captain's game, with no
// stage and no screen, to the figures the draw screen gives.
#include <string>

#include <gtest/gtest.h>

#include "SeededDraws.h"
#include "SeededVictoryOpening.h"
#include "WonFightFixture.h"
#include "game/outcomes/KVDrawOutcome.h"
#include "models/GameRandom.h"

namespace {

class DrawOutcomeTest : public WonFightFixture {
protected:
    // A parting with a new ship of the case's faction, as the router serves
    // it to the draw screen. No case ends by the smuggler's nod: no rumor
    // is asked for.
    KVDrawSetup parting(const SeededDraw& c) {
        int enemyShipId = 0;
        const int pendingId = addShipFight(c.faction, c.aiType, kDrawnFight, enemyShipId);
        changeSave(drawRowSql(c, enemyShipId));
        KVDrawSetup setup;
        fillOutcomeSetup(setup, pendingId, c.faction);
        return setup;
    }
    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
};

}  // namespace

TEST_F(DrawOutcomeTest, TheSeededPartingsGiveTheScreensFigures) {
    for (const SeededDraw& c : seededDraws()) {
        if (c.nodStealth >= 0) continue;  // the screen learns the rumor
        SCOPED_TRACE(c.name);
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        const int scoresBefore = drawScores(query());
        KVDrawOutcome draw(parting(c));
        reports.rows.clear();
        setRandomSeed(kSeededDrawSeed);
        for (int i = 0; i < kRouterCoinsBeforeTheResult; ++i) {
            randomCoin();
        }
        draw.applyConsequences();
        const int nextDraw = randomBelow(1000000);
        expectDrawFigures(c, {reputation() - repBefore, weightedReputation() - weightedBefore,
                              drawScores(query()) - scoresBefore, nextDraw, reports.rows, 0});
        changeSave("DELETE FROM GameCombatPending;");
    }
}
