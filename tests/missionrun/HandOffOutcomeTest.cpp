// Hand-offs and escorts: the witness's hand-off and its story flags,
// fights, Rep and win block; the celebration's Morale; the prisoner's
// ambush; the envoy installed as a contact; the dockmaster's papers.
#include <string>

#include <gtest/gtest.h>

#include "ForcedSaveRun.h"
#include "engine/CCArray.h"
#include "MissionRunStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"

namespace {

// Plays options of the hand-off story on a one-step mission and checks the traces they leave: rows
// in GameState, a pending fight linked to the step, the step's win block, Rep, Morale and
// contacts. Tests that look for a fight note the last pending id before opening the run, so that
// fights of earlier cases are not counted. Where the game draws a chance, a test reseeds and
// repeats until it has seen both endings, then insists that both occurred. State rows outlive a
// run, so they are cleared before every case that counts them.
class HandOffOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        // Must be set before a case opens. The against-faction ranges of these tests read the
        // final value, down to an exact 0 for 5321, so they hold only while the setup takes no Rep
        // of its own.
        friendlyCases = true;
    }
    // The step is the same whatever the option: action 5318, payment 1,500. The envoy test is the
    // one that passes another mission type.
    ForcedSaveRun* open(int option, bool passes, int missionType = 5300) {
        return openCase(missionType, {{1, 5318, 1500}}, option, passes, "Envoy Halloran");
    }
    // Counts rows and does not read a value, so a flag written twice answers 2.
    int states(int stateType) {
        return committed(rowFormat("SELECT COUNT(*) FROM GameState WHERE stateType = %d;", stateType));
    }
    // BETWEEN includes both ends, which covers the four flags 5348 to 5351. Rows left by an
    // earlier case would add to the next one's counts.
    void clearStates() { changeSave("DELETE FROM GameState WHERE stateType BETWEEN 5348 AND 5351;"); }
};

}  // namespace

TEST_F(HandOffOutcomeTest, TheWitnessHandOffSetsItsFlagsAndFights) {
    // The flag columns follow the order 5349, 5348, 5351, 5350, not the numeric one. The 2 in the
    // last row means two rows of flag 5349, because the test counts rows.
    struct WitnessRow {
        int option;
        bool passes;
        bool fight;  // the crew fight of the assassins, linked to the step
        int met;     // rows of the flags 5349, 5348, 5351, 5350 afterwards
        int checkpoint;
        int attacked;
        int died;
        bool witnessDead;  // the win block becomes the dead witness's
        int againstLow;    // the against-faction change afterwards
        int againstHigh;
        bool intimidate;
    } const rows[] = {
        {5321, true, true, 0, 1, 1, 0, false, 0, 0, false},
        {5322, true, true, 0, 1, 1, 0, false, 3, 4, true},
        {5322, false, true, 0, 1, 1, 0, false, 3, 4, true},
        {5323, false, true, 2, 0, 0, 1, false, -8, -5, false},
    };
    for (const WitnessRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d passes %d", row.option, row.passes));
        clearStates();
        const int before = lastPendingId();
        ForcedSaveRun* run = open(row.option, row.passes);
        ASSERT_NE(run, nullptr);
        const KVMissionOutcome& after = run->getOutcome();
        EXPECT_EQ(run->saves.size(), row.option == 5321 ? 0u : 1u);
        // The fight has to show in two places that must agree: one new pending entry for this very
        // step, and the outcome's wish to start crew combat.
        EXPECT_EQ(pendingSince(before, 2, run->getMissionStep()->getId()), row.fight ? 1 : 0);
        EXPECT_EQ(after.startCrewCombat, row.fight);
        EXPECT_EQ(states(5349), row.met);
        EXPECT_EQ(states(5348), row.checkpoint);
        EXPECT_EQ(states(5351), row.attacked);
        EXPECT_EQ(states(5350), row.died);
        // 5323 is a block id here, although an option has the same number. The comparison works
        // both ways: rows without a dead witness must have another win block.
        EXPECT_EQ(run->getMissionStep()->getWinBlockId() == 5323, row.witnessDead);
        EXPECT_GE(after.againstFactionRepChange, row.againstLow);
        EXPECT_LE(after.againstFactionRepChange, row.againstHigh);
        EXPECT_EQ(after.usedIntimidate, row.intimidate);
        if (row.option == 5322) {
            EXPECT_EQ(run->saves[0].skill, 16);
            EXPECT_EQ(run->saves[0].opposition, 4);
            // The gain is a difference from the value at the save, since the for-faction side may
            // already hold something by then. A pass must add 5 to 8, a failure still 3 or 4.
            const int gain = after.forFactionRepGain - run->saves[0].before.forFactionRepGain;
            EXPECT_GE(gain, row.passes ? 5 : 3);
            EXPECT_LE(gain, row.passes ? 8 : 4);
        }
        leaveRun(run);
    }
}

// 5320 leaves the attack to a coin, a passed 5323 to a 30 percent draw:
// with a fight the win block stays; without one the witness dies quietly.
TEST_F(HandOffOutcomeTest, AChanceDecidesWhetherTheAssassinsStrikeAtUs) {
    // The quiet and the violent ending leave different flags. With 5323, flag 5349 has no row when
    // the witness dies quietly and one when there is a fight, while 5350 has one row either way.
    struct ChanceRow {
        int option;
        int met;  // flag 5349 rows without and with the fight
        int metInFight;
        int died;
        const char* quietLine;
    } const rows[] = {
        {5320, 1, 1, 0, "Rell Ostin is dead."},
        {5323, 0, 1, 1, "The last witness lays dead."},
    };
    for (const ChanceRow& row : rows) {
        bool sawFight = false;
        bool sawQuiet = false;
        // Stops as soon as both endings were seen. With a 30 percent draw, forty independent tries
        // would all miss the fight about six times in ten million; with fixed seeds the sequence
        // is also the same on every execution.
        for (int seed = 1; seed <= 40 && !(sawFight && sawQuiet); ++seed) {
            SCOPED_TRACE(rowFormat("option %d seed %d", row.option, seed));
            clearStates();
            // Seeded right before the case opens, so that its draws follow from this number; the
            // factor spreads the seeds from 7,919 to 316,760.
            setRandomSeed(seed * 7919);
            const int before = lastPendingId();
            ForcedSaveRun* run = open(row.option, true);
            ASSERT_NE(run, nullptr);
            const bool fight = pendingSince(before, 2, run->getMissionStep()->getId()) == 1;
            sawFight = sawFight || fight;
            sawQuiet = sawQuiet || !fight;
            EXPECT_EQ(run->getOutcome().startCrewCombat, fight);
            EXPECT_EQ(run->getMissionStep()->getWinBlockId() == 5323, !fight);
            EXPECT_EQ(states(5349), fight ? row.metInFight : row.met);
            EXPECT_EQ(states(5350), row.died);
            // Flag 5351 belongs to the fight of 5320 alone; a fight after a passed 5323 must leave
            // no row of it.
            EXPECT_EQ(states(5351), row.option == 5320 && fight ? 1 : 0);
            if (!fight) {
                EXPECT_NE(resultTexts(run).find(row.quietLine), std::string::npos) << resultTexts(run);
            }
            leaveRun(run);
        }
        // Without this, a loop in which one ending never came up would pass, as the checks above
        // accept either.
        EXPECT_TRUE(sawFight && sawQuiet) << row.option;
    }
}

// The celebration raises the Morale of the crew below their maximum, up to
// 16 to 20 of them, each by 6 to 10.
TEST_F(HandOffOutcomeTest, TheCelebrationRaisesTheMoraleOfThoseBelowTheirMaximum) {
    engine::CCDictionary* crew = map->getShipSprite()->getCrew();
    ASSERT_NE(crew, nullptr);
    const int members = static_cast<int>(crew->count());
    // At least 16 members may be raised, so with fewer aboard nobody is left out and the number in
    // the sentence must equal the crew's size.
    ASSERT_LT(members, 16);
    for (bool atMaximum : {false, true}) {
        SCOPED_TRACE(atMaximum);
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(crew, element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            // Starting from 0 makes the Morale read afterwards equal to the gain, so 6 to 10 can
            // be checked without remembering old values. Both passes set every member anew and do
            // not depend on one another.
            member->setSpirit(atMaximum ? member->getMaxSpirit() : 0);
        }
        ForcedSaveRun* run = open(5324, true);
        ASSERT_NE(run, nullptr);
        const KVMissionOutcome& after = run->getOutcome();
        EXPECT_GE(after.againstFactionRepChange, -24);
        EXPECT_LE(after.againstFactionRepChange, -20);
        EXPECT_GE(after.forFactionRepGain, 22);
        const std::string lines = resultTexts(run);
        if (atMaximum) {
            EXPECT_NE(lines.find("Our crew is already at maximum Morale."), std::string::npos) << lines;
        } else {
            int gain = 0;
            CCDICT_FOREACH(crew, element) {
                auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
                EXPECT_GE(member->getSpirit(), 6);
                EXPECT_LE(member->getSpirit(), 10);
                // Keeps the last member's gain, which the sentence below has to name as the figure
                // for the crew.
                gain = member->getSpirit();
            }
            EXPECT_NE(lines.find(rowFormat("%d of our crew gained +%d Morale.", members, gain)), std::string::npos)
                << lines;
        }
        closeRun();
    }
}

// The prisoner's officers may see us through; otherwise the revolutionaries
// attack and the fight is the step's.
TEST_F(HandOffOutcomeTest, ThePrisonerHandOffMayEndInAnAmbush) {
    for (int option : {8021, 8023}) {
        bool sawAmbushAfterPass = false;
        bool sawCalm = false;
        // All these runs pass their save, which shows that a pass does not rule out the ambush:
        // both a calm and a violent ending must come up.
        for (int seed = 1; seed <= 40 && !(sawAmbushAfterPass && sawCalm); ++seed) {
            SCOPED_TRACE(rowFormat("option %d seed %d", option, seed));
            setRandomSeed(seed * 7919);
            const int before = lastPendingId();
            ForcedSaveRun* run = open(option, true);
            ASSERT_NE(run, nullptr);
            ASSERT_EQ(run->saves.size(), 1u);
            EXPECT_EQ(run->saves[0].skill, 5);
            EXPECT_EQ(run->saves[0].opposition, 0);
            const bool ambush = pendingSince(before, 2, run->getMissionStep()->getId()) == 1;
            sawAmbushAfterPass = sawAmbushAfterPass || ambush;
            sawCalm = sawCalm || !ambush;
            const std::string lines = resultTexts(run);
            EXPECT_NE(lines.find("call"), std::string::npos) << lines;
            // Holds in both directions: the attack is told when there is a fight and must not be
            // told when there is none.
            EXPECT_EQ(lines.find("revolutionaries pours out") != std::string::npos, ambush) << lines;
            leaveRun(run);
        }
        EXPECT_TRUE(sawAmbushAfterPass && sawCalm) << option;
        // A failed save leaves nothing to chance, so one run without a search over seeds is
        // enough.
        const int before = lastPendingId();
        ForcedSaveRun* run = open(option, false);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(pendingSince(before, 2, run->getMissionStep()->getId()), 1);
        EXPECT_TRUE(run->getOutcome().startCrewCombat);
        leaveRun(run);
    }
}

TEST_F(HandOffOutcomeTest, TheEnvoyBecomesAContactAtTheLandedZone) {
    map->setLandedZoneId(zoneId);
    struct EnvoyRow {
        int missionType;
        int contactType;
        const char* title;
    } const rows[] = {
        {6020, 56, "Emissary"},
        {6021, 55, "Commander"},
        {6000, 56, ""},
    };
    for (const EnvoyRow& row : rows) {
        SCOPED_TRACE(row.missionType);
        // All three rows install the same name, so without the delete the second row would find
        // its predecessor's contact and log entry as well.
        changeSave(
            "DELETE FROM GameContact WHERE displayName = 'Envoy Halloran';"
            "DELETE FROM CaptainsLog WHERE entryTypeId = 21;");
        ForcedSaveRun* run = open(6022, true, row.missionType);
        ASSERT_NE(run, nullptr);
        EXPECT_TRUE(run->getOutcome().usedNegotiate);
        // The installation tells the player nothing in the result lines; its traces are the
        // contact and the captain's log.
        EXPECT_EQ(run->getResultLines()->count(), 0u);
        const int landed = map->getLandedZoneId();
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameContact WHERE displayName = 'Envoy Halloran' AND "
                                      "contactId = %d AND mapZoneId = %d AND characterKnows = 1 AND "
                                      "influenceScore = 40 AND contactRep = 12;",
                                      row.contactType, landed)),
                  1);
        // An empty title must not leave a blank before the name, so the name stands alone for
        // mission type 6000. In the query below, the doubled percent sign becomes the single
        // wildcard of LIKE.
        const std::string who = *row.title != '\0' ? rowFormat("%s Envoy Halloran", row.title) : "Envoy Halloran";
        const std::string zoneName = map->getGameDb()->readMapZone(landed)->getName();
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 21 AND logEntry LIKE "
                                      "'We have helped install %s at %%';",
                                      who.c_str())),
                  1);
        // instr looks for the zone's name letter by letter, whereas LIKE would give a percent sign
        // or an underscore in it a special meaning.
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 21 AND "
                                      "instr(logEntry, ' at %s to support') > 0;",
                                      zoneName.c_str())),
                  1);
        closeRun();
    }
    ForcedSaveRun* run = open(6027, true);
    ASSERT_NE(run, nullptr);
    EXPECT_NE(resultTexts(run).find("handed over to the dockmaster."), std::string::npos);
}
