/*
 * Finds what a mission option can start by running its outcome function again and again against a
 * port whose answers change from run to run. The option's case family picks the function from a
 * table, and waysOf drives the runs, with each `choose` in an override opening another branch.
 * Calls that launch a fight, set a flag, run an event or give a win block all end in `start`,
 * which adds to one set shared by the runs of an option. The full map over the table's families is
 * built once, on first use.
 */
#include "StoryOutcomeRecorder.h"

#include "game/missionrun/KVMissionApproachKinds.h"
#include "game/missionrun/KVMissionBunkerOutcomes.h"
#include "game/missionrun/KVMissionCourtOutcomes.h"
#include "game/missionrun/KVMissionHandOffOutcomes.h"
#include "game/missionrun/KVMissionRaidOutcomes.h"
#include "game/missionrun/KVMissionStoryOutcomes.h"
#include "models/KVMissionIds.h"

namespace {

// The outcome families that act through the port, as the mission run
// sends an option to its family's outcomes.
struct RecordedFamily {
    KVMissionCaseFamily family;
    StoryOutcomeRecorder::Resolve resolve;
};
// Both the lookup by option and the full recording go through this table, so a family added here
// enters both, and one left out counts as not recorded.
const RecordedFamily kRecordedFamilies[] = {
    {KVMissionCaseFamily::StoryStep, &KVMissionStoryOutcomes::resolve},
    {KVMissionCaseFamily::Raid, &KVMissionRaidOutcomes::resolve},
    {KVMissionCaseFamily::TrailCourt, &KVMissionCourtOutcomes::resolve},
    {KVMissionCaseFamily::HandOff, &KVMissionHandOffOutcomes::resolve},
    {KVMissionCaseFamily::Bunker, &KVMissionBunkerOutcomes::resolve},
};

const RecordedFamily* recordedFamilyOf(int optionId) {
    const KVMissionCaseFamily family = KVMissionApproachKinds::caseFamily(optionId);
    for (const RecordedFamily& recorded : kRecordedFamilies) {
        if (recorded.family == family) return &recorded;
    }
    return nullptr;
}

}  // namespace

std::set<CodeStart> StoryOutcomeRecorder::startsOf(int optionId) {
    const RecordedFamily* family = recordedFamilyOf(optionId);
    // An empty set here looks the same as an option that starts nothing; storyOutcomeRecorded
    // tells the two apart.
    if (family == nullptr) return {};
    return startsOf(family->resolve, optionId);
}

std::set<CodeStart> StoryOutcomeRecorder::startsOf(Resolve resolve, int optionId) {
    // Cleared once per call and not per way, so that the starts of all ways gather while nothing
    // of the previous option stays.
    starts_.clear();
    waysOf([&](KVStoryConditionPort&) {
        // Each way begins with a fresh outcome, or what one way wrote would still be there for the
        // next.
        outcome_ = KVMissionOutcome();
        resolve(*this, optionId);
        return true;
    });
    return starts_;
}

// The second warrant's ambush or another mission: all an outcome tells
// apart.
int StoryOutcomeRecorder::missionType() {
    return choose(2) == 1 ? KVMissionIds::kSecondWarrantAmbush : 0;
}

void StoryOutcomeRecorder::setStoryFlag(int flag) {
    start(storyFlag(flag), StoryPlace::BlockPlayer);
}

void StoryOutcomeRecorder::runEraEvent(int code, int argument) {
    start(storyCode(code, argument), StoryPlace::BlockPlayer);
}

void StoryOutcomeRecorder::setWinBlock(int blockId) {
    start(storyBlock(blockId), StoryPlace::MissionWin);
}

// A talent ready to save a crew member, or none.
KVStoryOutcomePort::TalentRescue StoryOutcomeRecorder::rescueByTalent(int) {
    TalentRescue rescue;
    rescue.rescued = choose(2) == 1;
    return rescue;
}

// A crew member at risk who dies or lives, or nobody there.
KVStoryOutcomePort::CrewPeril StoryOutcomeRecorder::riskCrewLife(int) {
    CrewPeril peril;
    // Way 0 is nobody there, 1 a member who lives and 2 one who dies, so `died` is never true
    // without `anyone`.
    const int way = choose(3);
    peril.anyone = way != 0;
    peril.died = way == 2;
    return peril;
}

void StoryOutcomeRecorder::launchCrewCombat(int blockCrewCombatId, bool, bool) {
    start(storyCrewFight(blockCrewCombatId), StoryPlace::BlockPlayer);
}

void StoryOutcomeRecorder::launchKeptCrewCombat(int blockCrewCombatId) {
    start(storyCrewFight(blockCrewCombatId), StoryPlace::BlockPlayer);
}

void StoryOutcomeRecorder::launchShipCombat(int blockShipCombatId, bool, int) {
    start(storyShipFight(blockShipCombatId), StoryPlace::BlockPlayer);
}

void StoryOutcomeRecorder::start(const StoryNode& node, StoryPlace place) {
    // The needed flags are taken at the moment of the start, so a flag the outcome asks about
    // later in the same way is not yet among them.
    starts_.insert({node, place, false, neededFlags()});
}

bool storyOutcomeRecorded(int optionId) {
    return recordedFamilyOf(optionId) != nullptr;
}

const std::map<int, std::set<CodeStart>>& recordStoryOutcomes() {
    static const std::map<int, std::set<CodeStart>> recorded = [] {
        std::map<int, std::set<CodeStart>> starts;
        StoryOutcomeRecorder recorder;
        for (const RecordedFamily& family : kRecordedFamilies) {
            for (int option : KVMissionApproachKinds::caseOptions(family.family)) {
                // One recorder serves all the options, which works because startsOf clears its set
                // first and returns a copy.
                std::set<CodeStart> started = recorder.startsOf(option);
                if (!started.empty()) starts[option] = started;
            }
        }
        return starts;
    }();
    return recorded;
}
