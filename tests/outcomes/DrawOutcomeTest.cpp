// What a draw costs or earns, on the draw's rules alone: the seeded table of
// the partings played on the rules over a launched captain's game, with no
// stage and no screen, to the figures the draw screen gives (the rumor a
// smuggler's nod earns learned by the talents' rumor rule).
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SeededDraws.h"
#include "SeededVictoryOpening.h"
#include "WonFightFixture.h"
#include "game/map/KVMapShipSprite.h"
#include "game/outcomes/KVDrawOutcome.h"
#include "game/outcomes/KVTalentRumorOutcome.h"
#include "models/KVEGameCharacterModel.h"
#include "rules/KVEShipsLogModel.h"
#include "ui/lists/KVActivityLogReports.h"
#include "models/GameRandom.h"

namespace {

// The log entry of the rumor the table's master smuggler learns.
const char* const kNodRumorEntry = "Shortage at Ve Vuviri Prime: Learned Rumor by Talent: Vanish into Traffic\n";

// The running game, keeping the log entries the rules post.
class LoggedOutcomeGame : public KVRegionMapGame {
public:
    using KVRegionMapGame::KVRegionMapGame;
    std::string posted;  // "headline: subtitle" a line
    void postLogEvent(KVEShipsLogModel* entry, bool now) override {
        posted += entry->getLogEntry() + ": " + entry->getSubtitle() + "\n";
        KVRegionMapGame::postLogEvent(entry, now);
    }
};

class DrawOutcomeTest : public WonFightFixture {
protected:
    // A parting with a new ship of the case's faction, as the router serves
    // it to the draw screen; a rumor a talent earns is learned by the
    // talents' rumor rule with the app's reports.
    KVDrawSetup parting(const SeededDraw& c, KVEGameCharacterModel* captain) {
        int enemyShipId = 0;
        const int pendingId = addShipFight(c.faction, c.aiType, kDrawnFight, enemyShipId);
        changeSave(drawRowSql(c, enemyShipId) + nodTalentSql(c, captain->getId()));
        KVDrawSetup setup;
        fillOutcomeSetup(setup, pendingId, c.faction);
        logged = std::make_unique<LoggedOutcomeGame>(map.get());
        rumors =
            std::make_unique<KVTalentRumorOutcome>(map->gameContext(), &KVActivityLogReports::shared(), logged.get());
        setup.rumors = rumors.get();
        return setup;
    }
    std::unique_ptr<LoggedOutcomeGame> logged;
    std::unique_ptr<KVTalentRumorOutcome> rumors;
    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
};

}  // namespace

TEST_F(DrawOutcomeTest, TheSeededPartingsGiveTheScreensFigures) {
    for (const SeededDraw& c : seededDraws()) {
        SCOPED_TRACE(c.name);
        const NodHolder holder(map->getShipSprite(), c);
        ASSERT_NE(holder.captain, nullptr);
        KVEGameCharacterModel* captain = holder.captain;
        const int rumorsBefore = knownRumors(query());
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        const int scoresBefore = drawScores(query());
        KVDrawOutcome draw(parting(c, captain));
        reports.rows.clear();
        setRandomSeed(kSeededDrawSeed);
        for (int i = 0; i < kRouterCoinsBeforeTheResult; ++i) {
            randomCoin();
        }
        draw.applyConsequences();
        const int nextDraw = randomBelow(1000000);
        expectDrawFigures(
            c, {reputation() - repBefore, weightedReputation() - weightedBefore, drawScores(query()) - scoresBefore,
                nextDraw, reports.rows, knownRumors(query()) - rumorsBefore});
        EXPECT_EQ(logged->posted, c.rumorsLearned > 0 ? kNodRumorEntry : "") << "the ship's log";
        changeSave("DELETE FROM GameCombatPending;");
    }
}
