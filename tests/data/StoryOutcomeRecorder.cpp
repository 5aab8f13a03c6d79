#include "StoryOutcomeRecorder.h"

#include "game/missionrun/KVMissionApproachKinds.h"
#include "game/missionrun/KVMissionStoryOutcomes.h"

std::set<CodeStart> StoryOutcomeRecorder::startsOf(int optionId) {
    starts_.clear();
    waysOf([&](KVStoryConditionPort&) {
        outcome_ = KVMissionOutcome();
        KVMissionStoryOutcomes::resolve(*this, optionId);
        return true;
    });
    return starts_;
}

void StoryOutcomeRecorder::setWinBlock(int blockId) {
    start(storyBlock(blockId), StoryPlace::MissionWin);
}

void StoryOutcomeRecorder::launchCrewCombat(int blockCrewCombatId, bool, bool) {
    start(storyCrewFight(blockCrewCombatId), StoryPlace::BlockPlayer);
}

void StoryOutcomeRecorder::launchShipCombat(int blockShipCombatId, bool, int) {
    start(storyShipFight(blockShipCombatId), StoryPlace::BlockPlayer);
}

void StoryOutcomeRecorder::start(const StoryNode& node, StoryPlace place) {
    starts_.insert({node, place, false, neededFlags()});
}

const std::map<int, std::set<CodeStart>>& recordStoryOutcomes() {
    static const std::map<int, std::set<CodeStart>> recorded = [] {
        std::map<int, std::set<CodeStart>> starts;
        StoryOutcomeRecorder recorder;
        for (int option : KVMissionApproachKinds::caseOptions(KVMissionCaseFamily::StoryStep)) {
            std::set<CodeStart> started = recorder.startsOf(option);
            if (!started.empty()) starts[option] = started;
        }
        return starts;
    }();
    return recorded;
}
