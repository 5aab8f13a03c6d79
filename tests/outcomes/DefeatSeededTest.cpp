// The seeded table of what the victor does after a lost fight, played on
// the defeat screen: each case writes the lost fight, seeds the generator
// and lets the router open the screen.
#include <string>

#include <gtest/gtest.h>

#include "SeededDefeats.h"
#include "SeededVictoryOrders.h"
#include "ShipOutcomeStage.h"
#include "models/GameRandom.h"
#include "tests/outcomes/ScreenRowTexts.h"

namespace {

class DefeatSeededTest : public ShipOutcomeStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1280, 800, nullptr));
        addDefeatBlocks();
    }

    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
    int hull() { return committed(rowFormat("SELECT hull FROM GameShip WHERE _id = %d;", ourShipId())); }
    int holdUnits() {
        return committed(
            rowFormat("SELECT COALESCE(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = %d;", ourShipId()));
    }
};

}  // namespace

TEST_F(DefeatSeededTest, TheDefeatLeavesTheTablesFigures) {
    for (const SeededDefeat& c : seededDefeats()) {
        SCOPED_TRACE(c.name);
        changeSave(holdFillSql(ourShipId(), c.hold, 0) + defeatRankSql(c.faction, c.rep));
        map->getShipSprite()->setCargoTotal(unitsOf(c.hold));
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
        const int repBefore = reputationOverAll(query());
        const int weightedBefore = reputationByFaction(query());
        const int turnBefore = gameTurn();
        openResult(c.state, c.outcome, c.faction, c.aiType, [this, &c](int) {
            changeSave(defeatEndSql(c, ourShipId()));
            map->blocksMayPlay = c.lossBlock != 0;
            if (c.hullBefore >= 0) {
                map->getShipSprite()->getShip()->setHull(c.hullBefore);
            }
            setRandomSeed(kSeededDefeatSeed);
        });
        if (c.lossBlock != 0) {
            // The block plays over the defeat; the defeat shows once it is done.
            engine::CCDirector::sharedDirector()->popScene();
            frames(2);
        }
        auto* screen = shown<KVCombatResolutionDefeat>();
        ASSERT_NE(screen, nullptr);
        const int nextDraw = randomBelow(1000000);
        expectDefeatFigures(
            c, {reputationOverAll(query()) - repBefore, reputationByFaction(query()) - weightedBefore,
                gameTurn() - turnBefore, holdUnits(), hull(), nextDraw, rowTexts(screen->getCommands(), 1)});
        backToMap();
        changeSave("DELETE FROM GameCombatPending;");
    }
}
