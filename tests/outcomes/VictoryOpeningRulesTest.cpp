// What a won ship fight gives and costs as the victory opens, on the
// victory's rules alone over a small save: the crew's experience asked of
// the running game, and the reputation the beaten captain's kind charges or
// earns with her faction and the quadrant's, kept in the save's standings.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/outcomes/KVVictoryOutcome.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/RowText.h"
#include "rules/GameValues.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"

namespace {

constexpr int kOpeningSeed = 2718;
constexpr int kQuadrantFaction = 2;
constexpr int kOtherFaction = 3;

// Our crew as the victory's experience asks after it: each member picked
// gains the amount asked, and every asking is kept, a line each.
class ExperiencedCrewGame : public StandInGame {
public:
    int giveXpToRandomCrew(int amount, int count) override {
        asked += rowFormat("%d crew gain %d\n", count, amount);
        return amount * count;
    }
    std::string asked;
};

struct OpeningCase {
    const char* name;
    int faction;  // the beaten ship's
    int aiType;   // the beaten captain's kind
    // What the opening leaves: the reputation over every faction and
    // weighted by faction, the crew's experience and the rows.
    int reputation;
    int weightedReputation;
    int nextDraw;
    const char* rows;
};

class VictoryOpeningRulesTest : public SmallResultSave {
protected:
    void SetUp() override {
        SmallResultSave::SetUp();
        for (const int faction : {kQuadrantFaction, kOtherFaction}) {
            KVECharacterRankModel* rank = KVECharacterRankModel::createForFaction(faction);
            rank->setRep(20);
            rank->setId(static_cast<int>(save.insertCharacterRank(rank)));
            ASSERT_GE(rank->getId(), 1);
            ranks.push_back(rank);
            rank->retain();
        }
    }
    void TearDown() override {
        for (KVECharacterRankModel* rank : ranks) {
            rank->release();
        }
        SmallResultSave::TearDown();
    }
    KVECharacterRankModel* rankOf(int faction) {
        for (KVECharacterRankModel* rank : ranks) {
            if (rank->getFactionId() == faction) return rank;
        }
        return KVECharacterRankModel::createForFaction(faction);
    }
    // A won fight against a ship of the faction captained as aiType.
    KVVictoryOutcomeSetup wonFight(int faction, int aiType) {
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setCombatState(2);
        pending->setAiType(aiType);
        KVEGameShipModel* enemyShip = KVEGameShipModel::create();
        enemyShip->setFactionId(faction);
        KVVictoryOutcomeSetup setup;
        setup.context = context();
        setup.pending = pending;
        setup.enemyShip = enemyShip;
        setup.enemyRank = rankOf(faction);
        setup.quadrantRank = rankOf(kQuadrantFaction);
        setup.game = &crew;
        setup.reports = &reports;
        setup.tally = &tally;
        return setup;
    }
    int reputation() { return savedValue("SELECT SUM(rep) FROM CharacterRank;"); }
    int weightedReputation() { return savedValue("SELECT SUM(rep * factionId) FROM CharacterRank;"); }

    std::vector<KVECharacterRankModel*> ranks;
    ExperiencedCrewGame crew;
    RecordedReports reports;
    KVVictoryTally tally;
};

}  // namespace

TEST_F(VictoryOpeningRulesTest, TheCaptainsKindChargesTheFactionsAndTheCrewGainsExperience) {
    const OpeningCase cases[] = {
        {"a hunter of the quadrant's faction", kQuadrantFaction, 1, -7, -14, 32606,
         "Reputation Lost: For interfering with a lawful hunter of the quadrant's dominant faction, we lost 7 "
         "Reputation with Rezaz.\n"},
        {"a smuggler of the quadrant's faction", kQuadrantFaction, 2, -5, -10, 32606,
         "Reputation Lost: For damaging the illicit traders supporting the quadrant's dominant faction, we lost 5 "
         "Reputation with Rezaz.\n"},
        {"a smuggler of another faction", kOtherFaction, 2, 1, 0, 18439,
         "Reputation Lost: For damaging the illicit traders supporting the faction, we lost 2 Reputation with "
         "Rychart.\n"
         "Reputation Gained: For persecuting a foreign Smuggler who was running illegal cargo, we gained 3 Reputation "
         "with Rezaz.\n"},
        {"a pirate of another faction", kOtherFaction, 3, 1, 0, 18439,
         "Reputation Lost: For hampering a pirate who raided the enemies of the faction, we lost 2 Reputation with "
         "Rychart.\n"
         "Reputation Gained: For defeating a foreign Pirate who was raiding local shipping lanes, we gained 3 "
         "Reputation with Rezaz.\n"},
        {"a trader of another faction", kOtherFaction, 5, -5, -15, 32606,
         "Reputation Lost: For attacking the trading lanes of the faction, we lost 5 Reputation with Rychart.\n"},
        {"an indie zealot", 0, 8, 0, 0, 32606, ""},
        {"a xeno ship", 50, 50, 0, 0, 24061, ""},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        KVVictoryOutcome outcome(wonFight(c.faction, c.aiType));
        reports.rows.clear();
        crew.asked.clear();
        tally = KVVictoryTally();
        setRandomSeed(kOpeningSeed);
        outcome.giveVictoryExperience();
        if (!isXenoFaction(c.faction)) {
            outcome.chargeCaptainsKind(kQuadrantFaction);
        }
        const int nextDraw = randomBelow(1000000);
        EXPECT_EQ(reputation() - repBefore, c.reputation);
        EXPECT_EQ(weightedReputation() - weightedBefore, c.weightedReputation);
        EXPECT_EQ(nextDraw, c.nextDraw) << "the opening drew a different count of numbers";
        EXPECT_EQ(reports.rows, c.rows);
        // The crew's experience is drawn first, the same for every kind.
        EXPECT_EQ(crew.asked, "5 crew gain 21\n6 crew gain 10\n");
        EXPECT_EQ(tally.crewXpTotal, 165);
        if (HasFailure()) {
            ADD_FAILURE() << "figures: " << reputation() - repBefore << ", " << weightedReputation() - weightedBefore
                          << ", " << nextDraw << ", " << tally.crewXpTotal << "\n"
                          << crew.asked << reports.rows;
        }
    }
}
