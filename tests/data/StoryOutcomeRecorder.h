// What the story steps' options start, as the story check sees them: each
// option's outcome (the families that act through KVStoryOutcomePort:
// KVMissionStoryOutcomes, KVMissionRaidOutcomes, KVMissionCourtOutcomes,
// KVMissionHandOffOutcomes, KVMissionBunkerOutcomes) run through a port
// that answers every way the game can (each skill save passed or failed,
// each deciding draw every value, a local contact of the save's in the zone
// or none, the mission of either type an outcome tells apart, a talent
// ready to save a crew member or none, a crew member at risk who dies,
// lives or is not there) and records every win block it gives the step,
// every story flag it sets, every era event it runs and every story fight
// it launches, on any way.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "StoryConditionRecorder.h"
#include "StoryCodeStart.h"
#include "game/missionrun/KVMissionOutcome.h"
#include "game/missionrun/KVStoryOutcomePort.h"

class StoryOutcomeRecorder : public StoryConditionRecorder, public KVStoryOutcomePort {
public:
    StoryOutcomeRecorder() : StoryConditionRecorder(0) {}

    // What the option's outcome starts, every way.
    std::set<CodeStart> startsOf(int optionId);
    // What `resolve` starts for the option, every way: an outcome family's
    // resolution, as the mission run sends it an option.
    using Resolve = bool (*)(KVStoryOutcomePort&, int);
    std::set<CodeStart> startsOf(Resolve resolve, int optionId);

    KVMissionOutcome& outcome() override { return outcome_; }
    bool rollSkillSave(int, int, int, int) override { return choose(2) == 1; }
    int zoneMilitaryRating() override { return 1; }
    int zoneGovRating() override { return 1; }
    int zoneEconRating() override { return 1; }
    int zoneSpiceRating() override { return 1; }
    int zoneFactionId() override { return 1; }
    int captainAttribute(int) override { return 0; }
    bool findLocalContact() override { return choose(2) == 1; }
    int localInfluence() override { return 0; }
    std::string localName() override { return "contact"; }
    std::string localTitle() override { return "title"; }
    int missionType() override;
    int stepPayment() override { return 0; }
    std::string missionItemName() override { return "envoy"; }
    int missionItemLegal() override { return 0; }
    bool randomCoin() override { return StoryConditionRecorder::randomCoin(); }
    int randomBelow(int count) override { return StoryConditionRecorder::randomBelow(count); }
    void addResultLine(const std::string&, const std::string&, const std::string&) override {}
    void setWinBlock(int blockId) override;
    void setStepAction(int) override {}
    void setStepPayment(int) override {}
    void setStoryFlag(int flag) override;
    void runEraEvent(int code, int argument) override;
    void dropNextSegmentStep(int) override {}
    void loseStoryContactRep(int, int) override {}
    int raiseCrewMorale(int, int) override { return 0; }
    void installEnvoy(const std::string&, const std::string&, int, int) override {}
    TalentRescue rescueByTalent(int) override;
    CrewPeril riskCrewLife(int) override;
    void launchCrewCombat(int blockCrewCombatId, bool, bool) override;
    void launchKeptCrewCombat(int blockCrewCombatId) override;
    void launchShipCombat(int blockShipCombatId, bool, int) override;
    void postFailedTestLog(const std::string&) override {}

private:
    void start(const StoryNode& node, StoryPlace place);

    KVMissionOutcome outcome_;
    std::set<CodeStart> starts_;  // every way's so far
};

// Whether the option's outcome acts through the port, and so is recorded
// rather than read.
bool storyOutcomeRecorded(int optionId);

// What each option the recorded outcome families resolve starts, so
// recorded (options that start nothing are left out).
const std::map<int, std::set<CodeStart>>& recordStoryOutcomes();
