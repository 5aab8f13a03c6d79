#include "StoryStepRowsRecorder.h"

#include "game/missionrun/KVMissionApproachKinds.h"
#include "game/missionrun/KVMissionStoryStepRows.h"

std::set<int> StoryStepRowsRecorder::optionsOf(int action) {
    offered_.clear();
    waysOf([&](KVStoryConditionPort&) {
        KVMissionStoryStepRows::build(*this, action);
        return true;
    });
    return offered_;
}

void StoryStepRowsRecorder::addOptionRow(const std::string&, const std::string&, const std::string&, int optionId,
                                         const std::string&) {
    offer(optionId);
}

void StoryStepRowsRecorder::addSkillRow(const std::string&, const std::string&, int, int, int optionId) {
    offer(optionId);
}

void StoryStepRowsRecorder::addInfluenceRow(const char*, const std::string&, int optionId) {
    offer(optionId);
}

void StoryStepRowsRecorder::offer(int optionId) {
    if (optionId > 0) offered_.insert(optionId);
}

const std::map<int, std::set<int>>& recordStoryStepOptions() {
    static const std::map<int, std::set<int>> options = [] {
        std::map<int, std::set<int>> recorded;
        StoryStepRowsRecorder recorder;
        for (int action : KVMissionApproachKinds::storyActions()) {
            std::set<int> offered = recorder.optionsOf(action);
            if (!offered.empty()) recorded[action] = offered;
        }
        return recorded;
    }();
    return options;
}
