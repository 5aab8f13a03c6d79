/*
 * Lets the game's row builder run against a recorder for the different answers its questions can
 * get, and keeps what the rows offer. The builder's row calls end in offer(), which fills two
 * members that optionsOf empties first, so offerNeeds() must be read before the next optionsOf.
 * recordStoryStepRows does so for each story action and keeps the facts in a static.
 */
#include "StoryStepRowsRecorder.h"

#include <algorithm>

#include "game/missionrun/KVMissionApproachKinds.h"
#include "game/missionrun/KVMissionStoryStepRows.h"

std::set<int> StoryStepRowsRecorder::optionsOf(int action, std::set<int>& tested) {
    offered_.clear();
    needs_.clear();
    for (const StoryConditionWay& way : waysOf([&](KVStoryConditionPort&) {
             KVMissionStoryStepRows::build(*this, action);
             return true;
         })) {
        tested.insert(way.tested.begin(), way.tested.end());
    }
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
    if (optionId <= 0) return;
    offered_.insert(optionId);
    std::vector<int> needs = neededFlags();
    // The set compares lists in order, so without sorting, {5, -3} and {-3, 5} would count as two
    // different needs.
    std::sort(needs.begin(), needs.end());
    needs_[optionId].insert(needs);
}

const StoryStepFacts& recordStoryStepRows() {
    static const StoryStepFacts facts = [] {
        StoryStepFacts recorded;
        StoryStepRowsRecorder recorder;
        for (int action : KVMissionApproachKinds::storyActions()) {
            std::set<int> tested;
            std::set<int> offered = recorder.optionsOf(action, tested);
            if (!offered.empty()) {
                recorded.options[action] = offered;
                recorded.offerNeeds[action] = recorder.offerNeeds();
            }
            // Outside the check above, so flags asked by an action that offers nothing still
            // count; emplace keeps the first action that asked.
            for (int flag : tested) recorded.testedFlags.emplace(flag, "story step " + std::to_string(action));
        }
        return recorded;
    }();
    return facts;
}

const std::map<int, std::set<int>>& recordStoryStepOptions() {
    return recordStoryStepRows().options;
}
