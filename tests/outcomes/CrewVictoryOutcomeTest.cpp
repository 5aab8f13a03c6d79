// A crew victory's opening on its rules alone: the seeded table of what a
// won crew fight pays played on the crew victory's rules over a launched
// captain's game, with no stage and no screen, to the figures the crew
// victory screen gives.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewTalentOffers.h"
#include "SeededCrewAftermath.h"
#include "SeededCrewVictory.h"
#include "SeededVictoryOpening.h"
#include "WonFightFixture.h"
#include "game/outcomes/KVCrewVictoryOutcome.h"
#include "engine/CCArray.h"
#include "models/GameRandom.h"
#include "models/KVETalentModel.h"

namespace {

class CrewVictoryOutcomeTest : public WonFightFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WonFightFixture::SetUp());
        map->hideoutZoneId = hideoutZone(map->getGameDb());
        ASSERT_GT(map->hideoutZoneId, 0);
    }
    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
};

}  // namespace

TEST_F(CrewVictoryOutcomeTest, TheSeededOpeningGivesTheScreensFigures) {
    for (const SeededCrewVictory& c : seededCrewVictories()) {
        SCOPED_TRACE(c.name);
        map->era = c.era;
        if (*c.saveChange != '\0') {
            changeSave(c.saveChange);
        }
        int enemyShipId = -1;
        const int id = addCrewResultRows(
            map.get(), [this](const std::string& sql) { changeSave(sql); }, c.fight, enemyShipId);
        changeSave(rowFormat("UPDATE GameCombatPending SET resAltTypeId = %d WHERE _id = %d;", c.reward, id));
        KVCrewVictoryPay pay;
        KVCrewVictoryOrders orders;
        const KVCrewVictorySetup setup = crewVictory(id, pay, orders);
        reports.rows.clear();
        const int scoresBefore = crewVictoryScores(query());
        const int stashBefore = lastStashRow(query());
        setRandomSeed(kSeededCrewVictorySeed);
        for (int i = 0; i < kRouterCoinsBeforeTheResult; ++i) {
            randomCoin();
        }
        KVCrewVictoryOutcome(setup).payVictory();
        const int nextDraw = randomBelow(1000000);
        expectCrewVictoryFigures(c, {pay.totalXp, xpFigures(pay.fighterXps), crewVictoryScores(query()) - scoresBefore,
                                     stashSince(query(), stashBefore), broodProgress(query()), nextDraw, reports.rows});
        changeSave("DELETE FROM GameCombatPending; DELETE FROM GameState WHERE stateType = 9012;");
    }
}

// The talents offered on the rules alone give the screen's lists
// (CrewTalentOffers.h).
TEST_F(CrewVictoryOutcomeTest, TheTalentsOfferedByWhereTheFightWasFoughtAreTheScreens) {
    addOfferedTalentData();
    changeSave(offeredTalentsSql(shipCrewIds(query(), game->ourShipId())));
    for (const CrewTalentOffer& c : crewTalentOffers()) {
        SCOPED_TRACE(c.name);
        int enemyShipId = -1;
        const int id = addCrewResultRows(
            map.get(), [this](const std::string& sql) { changeSave(sql); }, {2, c.where, 3, 2, 2, 2}, enemyShipId);
        changeSave(rowFormat("UPDATE GameCombatPending SET combatRange = %d WHERE _id = %d;", c.range, id));
        KVCrewVictoryPay pay;
        KVCrewVictoryOrders orders;
        engine::CCArray* talents = engine::CCArray::create();
        const bool boarding = c.where == CrewResult::BoardedEnemy;
        const std::vector<int> counts =
            KVCrewVictoryOutcome(crewVictory(id, pay, orders)).offeredTalents(boarding, false, talents);
        ASSERT_EQ(counts.size(), talents->count());
        std::string offers;
        for (unsigned int i = 0; i < talents->count(); ++i) {
            offers +=
                rowFormat("%s x%d\n", static_cast<KVETalentModel*>(talents->objectAtIndex(i))->getTalentName().c_str(),
                          counts[i]);
        }
        EXPECT_EQ(offers, c.offers);
        changeSave(kAftermathCleanup);
    }
}
