// The seeded table of what a draw costs or earns, played on the draw
// screen: each case writes the parting, seeds the generator and lets the
// router open the screen.
#include <string>

#include <gtest/gtest.h>

#include "SeededDraws.h"
#include "SeededVictoryOrders.h"
#include "ShipOutcomeStage.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "platform/GameAudio.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/lists/KVActivityLogReports.h"
#include "tests/outcomes/ScreenRowTexts.h"

namespace {

class DrawSeededTest : public ShipOutcomeStage {
protected:
    // The rumor a talent teaches is told in the rows the app's reports make.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1280, 800, nullptr));
        KVMapGameActivity::setReports(&KVActivityLogReports::shared());
    }
    void TearDown() override {
        KVMapGameActivity::setReports(nullptr);
        ShipOutcomeStage::TearDown();
    }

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
        const int rumorsBefore = knownRumors(query());
        const NodHolder holder(map->getShipSprite(), c);
        ASSERT_NE(holder.captain, nullptr);
        KVEGameCharacterModel* captain = holder.captain;
        openResult(kDrawnFight, 0, c.faction, c.aiType, [&](int enemyShip) {
            changeSave(drawRowSql(c, enemyShip) + nodTalentSql(c, captain->getId()));
            setRandomSeed(kSeededDrawSeed);
        });
        auto* screen = shown<KVCombatResolutionDraw>();
        ASSERT_NE(screen, nullptr);
        const int nextDraw = randomBelow(1000000);
        expectDrawFigures(c, {reputationOverAll(query()) - repBefore, reputationByFaction(query()) - weightedBefore,
                              drawScores(query()) - scoresBefore, nextDraw, rowTexts(screen->getCommands(), 1),
                              knownRumors(query()) - rumorsBefore});
        backToMap();
        changeSave("DELETE FROM GameCombatPending;");
    }
}
