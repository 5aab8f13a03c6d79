/*
 * Runs the rules of KVStoryActs with a recorder as their port and gathers what they start into one
 * table. startsOf replays an act for the ways waysOf gives it; during a replay the port's writes
 * land in start, which appends to starts_ together with the flags asked so far. Once the replays
 * are done, startsOf merges their lists into one start a key. recordStoryActs does this for
 * missions, crew and the exploration, and keeps the result for later callers.
 */
#include "StoryActRecorder.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "game/story/KVStoryActs.h"

namespace {

// A start as the check keys it, its needs aside.
auto actStartKey(const CodeStart& start) {
    // The place is part of the key, so one block planted at a region and at a zone stays two
    // starts, and setting a flag is kept apart from clearing it.
    return std::make_tuple(start.node, start.place, start.removesFlag);
}

}  // namespace

std::set<CodeStart> StoryActRecorder::startsOf(const std::function<void()>& act, std::set<int>& tested) {
    std::vector<std::vector<CodeStart>> ways;
    for (const StoryConditionWay& way : waysOf([&](KVStoryConditionPort&) {
             starts_.clear();
             act();
             // A way that starts nothing still adds its empty list, because clearings are counted
             // against ways.size() below: cleared on one way of two gives 1 against 2, and the
             // clearing is dropped.
             ways.push_back(starts_);
             return true;
         })) {
        tested.insert(way.tested.begin(), way.tested.end());
    }
    // One start a key, needing what every way it is on needed; a flag taken
    // away only on some ways is not taken away by the act.
    std::map<decltype(actStartKey(CodeStart{})), std::pair<CodeStart, std::size_t>> merged;
    for (const std::vector<CodeStart>& way : ways) {
        std::set<decltype(actStartKey(CodeStart{}))> onWay;
        for (const CodeStart& one : way) {
            // A start repeated within one way must count once, or the count could reach
            // ways.size() with a way missing; the needs of the first stand.
            if (!onWay.insert(actStartKey(one)).second) continue;
            auto [at, added] = merged.emplace(actStartKey(one), std::make_pair(one, std::size_t{1}));
            if (added) continue;
            // Needs {5322, 77} on one way and {5322, -77} on another leave {5322}: the start comes
            // however 77 is answered.
            at->second.first.needs = neededOnBoth(at->second.first.needs, one.needs);
            ++at->second.second;
        }
    }
    std::set<CodeStart> starts;
    for (auto& [key, one] : merged) {
        CodeStart start = one.first;
        if (start.removesFlag) {
            if (one.second != ways.size()) continue;
            start.needs.clear();
        }
        std::sort(start.needs.begin(), start.needs.end());
        starts.insert(start);
    }
    return starts;
}

void StoryActRecorder::start(const StoryNode& node, StoryPlace place, bool removes) {
    // A flag start with needs {5322, -5321} for flag 5321 keeps {5322}. Other kinds keep such an
    // absence: a mission started while 4201 is absent still needs -4201.
    std::vector<int> needs = neededFlags();
    // A flag set where it is absent is set either way.
    if (node.kind == StoryNodeKind::Flag && !removes)
        needs.erase(std::remove(needs.begin(), needs.end(), -node.id), needs.end());
    starts_.push_back({node, place, removes, needs});
}

void StoryActRecorder::setFlag(int flag, int value) {
    // Recorded before the base hears of the write, so the needs come from what was asked up to
    // here.
    start(storyFlag(flag));
    StoryConditionRecorder::setFlag(flag, value);
}

void StoryActRecorder::addFlag(int flag, int value) {
    start(storyFlag(flag));
    StoryConditionRecorder::setFlag(flag, value);
}

void StoryActRecorder::removeFlag(int flag) {
    start(storyFlag(flag), StoryPlace::BlockPlayer, true);
    StoryConditionRecorder::removeFlag(flag);
}

void StoryActRecorder::addRegionBlock(int blockId, int, int) {
    start(storyBlock(blockId), StoryPlace::Region);
}

void StoryActRecorder::addZoneBlock(int, int blockId, int) {
    start(storyBlock(blockId), StoryPlace::Zone);
}

void StoryActRecorder::addPlanetBlock(int, int blockId, int) {
    start(storyBlock(blockId), StoryPlace::Planet);
}

// The zone's world, or no zone.
int StoryActRecorder::zonePlanet(int) {
    return choose(2) == 1 ? kRecordedPlace : 0;
}

void StoryActRecorder::runEvent(int code, int argument) {
    start(storyCode(code, argument));
}

void StoryActRecorder::addAcceptedMission(int missionType) {
    start(storyMission(missionType));
}

void StoryActRecorder::playFollowUpBlock(int blockId) {
    start(storyBlock(blockId));
}

const StoryActFacts& recordStoryActs() {
    static const StoryActFacts recorded = [] {
        StoryActFacts facts;
        StoryActRecorder recorder;
        auto record = [&](const StoryNode& act, const std::string& name, const std::function<void()>& run) {
            std::set<int> tested;
            std::set<CodeStart> starts = recorder.startsOf(run, tested);
            if (!starts.empty()) facts.starts[act].insert(starts.begin(), starts.end());
            // emplace keeps the first name, so the order of the loops below decides which act a
            // flag is reported under.
            for (int flag : tested) facts.testedFlags.emplace(flag, name);
        };
        for (int type : KVStoryActs::acceptedMissionTypes()) {
            record(storyMission(type), "mission " + std::to_string(type) + " accepted",
                   [&] { KVStoryActs::missionAccepted(recorder, type, 0); });
        }
        for (int character : KVStoryActs::storyCrew()) {
            const std::string name = "story crew " + std::to_string(character);
            record(storyCrew(character), name + " lost", [&] { KVStoryActs::storyCrewLost(recorder, character); });
            record(storyCrew(character), name + " dismissed",
                   [&] { KVStoryActs::storyCrewDismissed(recorder, character); });
        }
        for (int character : KVStoryActs::promisedStoryCrew()) {
            record(storyCrew(character), "story crew " + std::to_string(character) + " kept by a word",
                   [&] { KVStoryActs::storyCrewPromised(recorder, character); });
        }
        record(storyAct(kStoryActExploration), "an exploration", [&] { KVStoryActs::exploreXenoRuins(recorder); });
        return facts;
    }();
    return recorded;
}
