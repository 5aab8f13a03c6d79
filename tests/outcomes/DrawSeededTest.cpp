// The seeded table of what a draw costs or earns, played on the draw
// screen: each case writes the parting, seeds the generator and lets the
// router open the screen.
#include <string>

#include <gtest/gtest.h>

#include "SeededDraws.h"
#include "SeededVictoryOrders.h"
#include "ShipOutcomeStage.h"
#include "models/GameRandom.h"
#include "platform/GameAudio.h"
#include "tests/outcomes/ScreenRowTexts.h"

namespace {

class DrawSeededTest : public ShipOutcomeStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1280, 800, nullptr)); }

    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
};

}  // namespace

TEST_F(DrawSeededTest, TheDrawLeavesTheTablesFigures) {
    for (const SeededDraw& c : seededDraws()) {
        SCOPED_TRACE(c.name);
        // No map track plays as a case starts: the router tosses its coin
        // for one each time, as the rules-alone table does.
        stopMusic();
        const int repBefore = reputationOverAll(query());
        const int weightedBefore = reputationByFaction(query());
        const int scoresBefore = drawScores(query());
        openResult(kDrawnFight, 0, c.faction, c.aiType, [&](int enemyShip) {
            changeSave(drawRowSql(c, enemyShip));
            setRandomSeed(kSeededDrawSeed);
        });
        auto* screen = shown<KVCombatResolutionDraw>();
        ASSERT_NE(screen, nullptr);
        const int nextDraw = randomBelow(1000000);
        expectDrawFigures(c, {reputationOverAll(query()) - repBefore, reputationByFaction(query()) - weightedBefore,
                              drawScores(query()) - scoresBefore, nextDraw, rowTexts(screen->getCommands(), 1)});
        backToMap();
        changeSave("DELETE FROM GameCombatPending;");
    }
}
