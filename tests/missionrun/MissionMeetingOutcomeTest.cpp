// The meeting and palace outcomes of a mission step: the lines each meeting
// writes, the time it takes, the skill it counts as for the Rep-loss
// talents and the street fights it may start; the Rep each one draws; the
// hostile diplomat's three endings; and the spice the crew is treated to.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missionrun/KVMissionMeetingOutcomes.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"

namespace {

class MissionMeetingOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr)); }

    // A crew fight against street thugs of the faction waits for the step.
    int crewFights(int stepId, int faction) {
        return committed(
            rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 2 AND aiType = 2 AND "
                      "combatFactionId = %d AND missionStepId = %d;",
                      faction, stepId));
    }
    // A case run on its own on an open screen, from a known outcome.
    void runCase(KVZoneMissionRun* run, int option, int forGain, int againstChange) {
        run->getResultLines()->removeAllObjects();
        run->getResultIcons()->removeAllObjects();
        run->editOutcome() = KVMissionOutcome();
        run->editOutcome().forFactionRepGain = forGain;
        run->editOutcome().againstFactionRepChange = againstChange;
        run->editOutcome().elapsedTurns = 5;
        KVMissionMeetingOutcomes(*run).resolve(option);
    }
    // The crew members in the order the crew is walked.
    std::vector<KVEGameCharacterModel*> crew() {
        std::vector<KVEGameCharacterModel*> members;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            members.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
        }
        return members;
    }
};

}  // namespace

// Option, the segment, the save → the lines, the turns, the skill flags and
// a street fight.
TEST_F(MissionMeetingOutcomeTest, EachMeetingTellsHowItWentAndWhatItCost) {
    struct MeetingRow {
        int option;
        int segmentType;
        bool pass;
        std::vector<const char*> lines;
        int minTurns;
        int maxTurns;
        bool negotiate;
        bool stealth;
        int fightFaction;  // faction of the street thugs; -1 no fight
    } const rows[] = {
        {50, 1, true, {"The meeting at the Spice Hall went smoothly"}, 5, 9, false, false, -1},
        {53, 1, true, {"The meeting in the spice district was brisk and brief"}, 5, 9, false, false, -1},
        {52,
         1,
         true,
         {"'s local agents graciously welcomed us at the Palace", "We gained an additional +"},
         10,
         18,
         true,
         false,
         -1},
        {57,
         1,
         true,
         {"we were able to gain the required permit to visit the palace. The meeting was quick"},
         12,
         20,
         true,
         false,
         -1},
        {61, 1, true, {"The power and security of the headquarters deters anyone"}, 5, 9, false, false, -1},
        {62, 1, true, {"The officers on duty at the security checkpoint react promptly"}, 5, 9, false, false, -1},
        {62,
         4,
         false,
         {"As soon as we have the prisoner in custody, we can feel the crosshairs on our back. Suddenly, coming from "
          "nowhere an armed band of assassins"},
         5,
         9,
         false,
         false,
         3},
        {62, 5, false, {"As soon as we get out of sight of our ship with the prisoner in tow"}, 5, 9, false, false, 3},
        {62, 1, false, {"As soon as we exit our ship, we can feel the crosshairs"}, 5, 9, false, false, 3},
        {63, 2, true, {"No one noticed the sealed archive tucked among our belongings."}, 5, 9, false, true, -1},
        {63,
         6,
         false,
         {"concealed the extra 'crew member'", "our mission has not failed but we have gained less Rep with"},
         5,
         9,
         false,
         true,
         -1},
        {64, 1, false, {"our attempt to slip away was unsuccessful"}, 3, 7, false, true, -1},
        {65, 1, true, {"Stern glances and our icy demeanor"}, 7, 11, false, false, -1},
    };
    for (const MeetingRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d segment %d pass %d", row.option, row.segmentType, row.pass));
        const std::vector<int> steps = addMission(12, {{row.segmentType, 1, 300}});
        rigSaves(row.pass);
        setRandomSeed(6);
        KVZoneMissionRun* run = resolve(steps[0], row.option);
        ASSERT_NE(run, nullptr);
        if (run->wasSkillSaveRolled()) {
            ASSERT_EQ(run->didSkillSavePass(), row.pass);
        }
        const std::string lines = resultTexts(run);
        for (const char* line : row.lines) {
            EXPECT_NE(lines.find(line), std::string::npos) << line << "\n" << lines;
        }
        const KVMissionOutcome& outcome = run->getOutcome();
        EXPECT_GE(outcome.elapsedTurns, row.minTurns);
        EXPECT_LE(outcome.elapsedTurns, row.maxTurns);
        EXPECT_EQ(outcome.usedNegotiate, row.negotiate);
        EXPECT_EQ(outcome.usedStealth, row.stealth);
        EXPECT_FALSE(outcome.usedIntimidate);
        EXPECT_FALSE(outcome.missionFailed);
        EXPECT_EQ(crewFights(steps[0], row.fightFaction), row.fightFaction == -1 ? 0 : 1);
        closeTop();
        changeSave("DELETE FROM GameCombatPending;");
    }
}

// Each meeting's Rep, from a known start: gains with the for-faction, losses
// with the against-faction (the palace visits never leave it above -2).
TEST_F(MissionMeetingOutcomeTest, EachMeetingDrawsItsRep) {
    struct RepRow {
        int option;
        bool pass;
        int forStart;
        int againstStart;
        int forLow;
        int forHigh;
        int againstLow;
        int againstHigh;
    } const rows[] = {
        {52, true, 0, 0, 3, 4, 0, 0},     {57, true, 0, 0, 3, 4, 0, 0},       {61, true, 2, -5, 5, 6, -5, -5},
        {59, true, 0, 0, 0, 0, -4, -3},   {59, true, 0, -10, 0, 0, -14, -13}, {60, true, 0, 0, 0, 0, -4, -3},
        {64, true, 2, -5, 2, 2, -5, -5},  {64, false, 2, -5, 2, 2, -9, -8},   {65, false, 2, 0, 2, 2, -4, -3},
        {63, false, 5, -5, 0, 0, -5, -5}, {63, true, 5, -5, 5, 5, -5, -5},
    };
    const std::vector<int> steps = addMission(12, {{1, 1, 300}});
    KVZoneMissionRun* run = openRun(steps[0]);
    ASSERT_NE(run, nullptr);
    for (const RepRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d pass %d", row.option, row.pass));
        rigSaves(row.pass);
        setRandomSeed(row.option);
        runCase(run, row.option, row.forStart, row.againstStart);
        const KVMissionOutcome& outcome = run->getOutcome();
        EXPECT_GE(outcome.forFactionRepGain, row.forLow);
        EXPECT_LE(outcome.forFactionRepGain, row.forHigh);
        EXPECT_GE(outcome.againstFactionRepChange, row.againstLow);
        EXPECT_LE(outcome.againstFactionRepChange, row.againstHigh);
    }
}

// The hostile diplomat: argued down, or shaming us (three times the loss),
// or no diplomat at all; the line tells the Rep that changed, and the visit
// counts as a Negotiate approach whatever happened.
TEST_F(MissionMeetingOutcomeTest, TheHostileDiplomatHasThreeEndings) {
    const std::vector<int> steps = addMission(12, {{1, 1, 300}});
    KVZoneMissionRun* run = openRun(steps[0]);
    ASSERT_NE(run, nullptr);
    bool arguedDown = false;
    bool shamed = false;
    bool noDiplomat = false;
    for (int seed = 1; seed <= 8; ++seed) {
        for (bool pass : {true, false}) {
            SCOPED_TRACE(rowFormat("seed %d pass %d", seed, pass));
            rigSaves(pass);
            setRandomSeed(seed);
            runCase(run, 58, 0, 0);
            const std::string lines = resultTexts(run);
            const KVMissionOutcome& outcome = run->getOutcome();
            const int loss = -outcome.againstFactionRepChange;
            const int gain = outcome.forFactionRepGain;
            EXPECT_NE(lines.find(rowFormat("We lost %d Rep with", loss)), std::string::npos) << lines;
            EXPECT_NE(lines.find(rowFormat("but gained %d Rep with", gain)), std::string::npos) << lines;
            EXPECT_GE(gain, 3);
            EXPECT_LE(gain, 4);
            EXPECT_GE(outcome.elapsedTurns, 16);
            EXPECT_LE(outcome.elapsedTurns, 20);
            EXPECT_TRUE(outcome.usedNegotiate);
            EXPECT_FALSE(outcome.usedIntimidate);
            if (lines.find("did so loudly for all to hear") != std::string::npos) {
                shamed = true;
                EXPECT_FALSE(pass);
                EXPECT_TRUE(loss == 9 || loss == 12) << loss;
            } else {
                EXPECT_EQ(loss, gain);
                const bool argued = lines.find("shut her down on the finer points") != std::string::npos;
                EXPECT_EQ(argued, lines.find("[Skill Save]") != std::string::npos);
                arguedDown = arguedDown || argued;
                noDiplomat = noDiplomat || lines.find("we finally obtained the valid permit") != std::string::npos;
            }
        }
    }
    EXPECT_TRUE(arguedDown && shamed && noDiplomat);
}

// The spice boost: outside the spice faction members at 79 or below gain
// while no more than the cap have gained; in its zones every member at 89
// or below gains. The celebration restores everyone below their maximum.
TEST_F(MissionMeetingOutcomeTest, TheSpiceGoesToThoseWhoNeedIt) {
    struct SpiceRow {
        int faction;
        int cap;
        std::vector<int> spirits;  // of the first members; the rest stand at 100
        int raised;
    } const rows[] = {
        {2, 1, {50, 50, 50, 50}, 2}, {2, 0, {50, 50, 50}, 1},     {2, 5, {85, 80, 79, 100}, 1},
        {3, 0, {85, 50, 89, 90}, 3}, {3, 5, {95, 95, 95, 95}, 0},
    };
    const std::vector<int> steps = addMission(12, {{1, 1, 300}});
    KVZoneMissionRun* run = openRun(steps[0]);
    ASSERT_NE(run, nullptr);
    std::vector<KVEGameCharacterModel*> members = crew();
    ASSERT_GE(members.size(), 4u);
    for (const SpiceRow& row : rows) {
        SCOPED_TRACE(rowFormat("faction %d cap %d", row.faction, row.cap));
        for (size_t i = 0; i < members.size(); ++i) {
            members[i]->setSpirit(i < row.spirits.size() ? row.spirits[i] : 100);
        }
        run->getZone()->setFactionId(row.faction);
        EXPECT_EQ(KVMissionMeetingOutcomes(*run).boostSpirits(row.cap, 1), row.raised);
    }
    run->getZone()->setFactionId(2);
    struct PartyRow {
        int option;
        std::vector<int> spirits;
        const char* line;
    } const parties[] = {
        {66, {40, 30}, "Spice and spice-beer flowed and 2 crew have recovered full Morale"},
        {66, {}, "While our hosts were liberal with the Spice, our crew is already at maximum Morale."},
        {51, {}, "While our hosts were liberal with the Spice, our crew is already at maximum Morale."},
        {51, {50}, "Our hosts were liberal with the Spice and 1 crew has gained +"},
    };
    for (const PartyRow& party : parties) {
        SCOPED_TRACE(party.line);
        for (size_t i = 0; i < members.size(); ++i) {
            // Above every threshold of the spice, or at the maximum the
            // celebration restores.
            const int full = party.option == 66 ? members[i]->getMaxSpirit() : 95;
            members[i]->setSpirit(i < party.spirits.size() ? party.spirits[i] : full);
        }
        setRandomSeed(3);
        runCase(run, party.option, 0, 0);
        EXPECT_NE(resultTexts(run).find(party.line), std::string::npos) << resultTexts(run);
        EXPECT_EQ(run->getOutcome().elapsedTurns, 3);
        for (size_t i = 0; i < party.spirits.size() && party.option == 66; ++i) {
            EXPECT_EQ(members[i]->getSpirit(), members[i]->getMaxSpirit());
        }
    }
}
