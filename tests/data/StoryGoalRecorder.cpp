/*
 * Runs each row of the goal table every way its questions can be answered and gathers what the row
 * starts, with the flags each start needs. waysOf drives the rule, the port overrides settle its
 * draws through choose and note its starts in starts_, and startsOf merges the ways into one start
 * a node. recordStoryGoals does this once for the whole table and keeps the facts for later
 * callers.
 */
#include "StoryGoalRecorder.h"

#include <algorithm>
#include <tuple>

std::set<CodeStart> StoryGoalRecorder::startsOf(const KVStoryGoalMissions::Row& row, std::set<int>& tested) {
    std::vector<std::vector<CodeStart>> ways;
    for (const StoryConditionWay& way : waysOf([&](KVStoryConditionPort&) {
             // The port calls append to the shared starts_, so it is emptied before each run;
             // otherwise a way would also carry the starts of the ways before it.
             starts_.clear();
             row.rule(*this, row.goal);
             ways.push_back(starts_);
             return true;
         })) {
        tested.insert(way.tested.begin(), way.tested.end());
    }
    // One start a node, needing what every way it is on needed.
    std::map<StoryNode, CodeStart> merged;
    for (const std::vector<CodeStart>& way : ways) {
        for (const CodeStart& one : way) {
            auto [at, added] = merged.emplace(one.node, one);
            if (!added) at->second.needs = neededOnBoth(at->second.needs, one.needs);
        }
    }
    std::set<CodeStart> starts;
    for (auto& [node, one] : merged) {
        std::sort(one.needs.begin(), one.needs.end());
        starts.insert(one);
    }
    return starts;
}

void StoryGoalRecorder::start(const StoryNode& node) {
    std::vector<int> needs = neededFlags();
    // A flag set where it is absent is set either way.
    if (node.kind == StoryNodeKind::Flag) needs.erase(std::remove(needs.begin(), needs.end(), -node.id), needs.end());
    starts_.push_back({node, StoryPlace::BlockPlayer, false, needs});
}

void StoryGoalRecorder::setFlag(int flag, int value) {
    // The start is noted before the base class handles the write, so its needs are those the way
    // had before it.
    start(storyFlag(flag));
    StoryConditionRecorder::setFlag(flag, value);
}

int StoryGoalRecorder::randomFrom1(int count) {
    // A die of one side asks for no choice and so splits no way; a count of 4 gives 1 to 4.
    return count <= 1 ? 1 : 1 + choose(count);
}

int StoryGoalRecorder::rollMission(const std::vector<KVStoryGoals::GoalMission>& missions) {
    if (missions.empty()) return 0;
    return missions[static_cast<std::size_t>(choose(static_cast<int>(missions.size())))].mission;
}

int StoryGoalRecorder::pickMission(const std::vector<int>& missions) {
    if (missions.empty()) return 0;
    return missions[static_cast<std::size_t>(choose(static_cast<int>(missions.size())))];
}

void StoryGoalRecorder::offerMission(int missionType) {
    start(storyMission(missionType));
}

const StoryGoalFacts& recordStoryGoals() {
    static const StoryGoalFacts facts = [] {
        StoryGoalFacts recorded;
        StoryGoalRecorder recorder;
        for (const KVStoryGoalMissions::Row& row : KVStoryGoalMissions::rows()) {
            std::set<int> tested;
            const std::set<CodeStart> starts = recorder.startsOf(row, tested);
            recorded.goals.insert(row.goal);
            recorded.starts[row.goal].insert(starts.begin(), starts.end());
            // emplace leaves a known key alone, so a flag asked by several goals keeps the name of
            // the first.
            for (int flag : tested) recorded.testedFlags.emplace(flag, "goal " + std::to_string(row.goal));
        }
        return recorded;
    }();
    return facts;
}
