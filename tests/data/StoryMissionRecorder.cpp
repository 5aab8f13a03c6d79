/*
 * Builds each story mission on a live test world and turns what the build stores and writes into
 * graph starts, each a node with a place and the flags it needed. For every mission and seed, the
 * recorder runs the build once per way its flag tests can go. Its port methods add starts while
 * the build runs, and the stored steps add theirs afterwards. The starts are then merged twice,
 * first over the ways and then over the seeds.
 */
#include "StoryMissionRecorder.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "game/missions/story/KVStoryMissionTable.h"
#include "models/KVEGameContactModel.h"
#include "tests/support/world/StoryMissionFixture.h"

namespace {

constexpr int kUnstoredContactId = 1 << 24;

// The launched captain's broker asking for each story mission, kept for the
// whole recording: the missions' fixture, opened and closed by hand.
class StoryMissionWorld : public StoryMissionFixture {
public:
    // No test runner drives this object, so it calls the fixture's setup and teardown itself. The
    // empty TestBody only makes the class instantiable.
    StoryMissionWorld() { SetUp(); }
    ~StoryMissionWorld() override { TearDown(); }
    void TestBody() override {}
    bool ready() const { return map != nullptr && broker > 0; }

    // The mission built through the port on the seed; its stored steps, none
    // when no mission was offered.
    std::vector<StoryBuiltStep> build(int missionId, int seed, KVStoryBuildPort& port) {
        // Reseeding before every build repeats the same random draws, so two ways of one seed
        // differ only by the port's answers.
        setRandomSeed(seed);
        KVMissionFactory* maker = factory(broker, KVMissionRequestFixed, missionId);
        maker->setStoryBuildPort(&port);
        keep(maker);
        const int id = maker->generateMission();
        std::vector<StoryBuiltStep> steps;
        if (id <= 0) return steps;
        // One NULL would turn the whole joined text into NULL, so absent ids are read as 0, which
        // storyStepStarts drops.
        for (const std::string& row :
             texts("SELECT missionActionId || ' ' || IFNULL(altId, 0) || ' ' || IFNULL(preBlockId, 0) || ' ' || "
                   "IFNULL(winBlockId, 0) || ' ' || IFNULL(lossBlockId, 0) FROM GameMissionStep WHERE missionId = " +
                   std::to_string(id) + " ORDER BY _id;")) {
            std::istringstream read(row);
            StoryBuiltStep step;
            read >> step.action >> step.altId >> step.preBlock >> step.winBlock >> step.lossBlock;
            steps.push_back(step);
        }
        return steps;
    }
};

// One start a node and place, needing what every way it is on needed.
std::set<CodeStart> merged(const std::vector<std::vector<CodeStart>>& ways) {
    std::map<std::pair<StoryNode, StoryPlace>, CodeStart> one;
    for (const std::vector<CodeStart>& way : ways) {
        for (const CodeStart& start : way) {
            auto [at, added] = one.emplace(std::make_pair(start.node, start.place), start);
            // A start needing 28 and -31 on one way but only 28 on another keeps just 28.
            if (!added) at->second.needs = neededOnBoth(at->second.needs, start.needs);
        }
    }
    std::set<CodeStart> starts;
    for (auto& [key, start] : one) {
        // Sorted before the insert, because an element of a set can't be changed afterwards.
        std::sort(start.needs.begin(), start.needs.end());
        starts.insert(start);
    }
    return starts;
}

}  // namespace

// A step with action 7, altId 12 and win block 4201 gives three starts: the step, the block at
// MissionWin and ship fight 12. Its zero blocks give none.
std::set<CodeStart> storyStepStarts(const std::vector<StoryBuiltStep>& steps, const std::vector<int>& needs) {
    std::set<CodeStart> starts;
    const auto add = [&](const StoryNode& node, StoryPlace place) {
        if (node.id > 0) starts.insert({node, place, false, needs});
    };
    for (const StoryBuiltStep& step : steps) {
        add(StoryNode{StoryNodeKind::Step, step.action, 0}, StoryPlace::BlockPlayer);
        add(storyBlock(step.preBlock), StoryPlace::MissionPre);
        add(storyBlock(step.winBlock), StoryPlace::MissionWin);
        add(storyBlock(step.lossBlock), StoryPlace::MissionLoss);
        if (step.action == 7) add(storyShipFight(step.altId), StoryPlace::BlockPlayer);
        if (step.action == 8) add(storyCrewFight(step.altId), StoryPlace::BlockPlayer);
    }
    return starts;
}

// `offered` is only ever raised and `tested` only grows, so the caller clears them once per
// mission and both gather over its seeds.
std::set<CodeStart> StoryMissionRecorder::startsOf(
    const std::function<std::vector<StoryBuiltStep>(KVStoryBuildPort&)>& build, bool& offered, std::set<int>& tested) {
    std::vector<std::vector<CodeStart>> ways;
    for (const StoryConditionWay& way : waysOf([&](KVStoryConditionPort&) {
             starts_.clear();
             const std::vector<StoryBuiltStep> steps = build(*this);
             if (!steps.empty()) offered = true;
             // The needed flags are read after the build, so a stored step carries the needs of
             // the whole run, while a start made through the port carries those met up to that
             // moment.
             const std::set<CodeStart> stored = storyStepStarts(steps, neededFlags());
             starts_.insert(starts_.end(), stored.begin(), stored.end());
             ways.push_back(starts_);
             return true;
         })) {
        tested.insert(way.tested.begin(), way.tested.end());
    }
    return merged(ways);
}

void StoryMissionRecorder::start(const StoryNode& node, StoryPlace place) {
    // Negative ids stand for flags needed absent: writing 331 under needs 28 and -331 leaves 28.
    std::vector<int> needs = neededFlags();
    // A flag written where it is absent is written either way.
    if (node.kind == StoryNodeKind::Flag) needs.erase(std::remove(needs.begin(), needs.end(), -node.id), needs.end());
    starts_.push_back({node, place, false, needs});
}

void StoryMissionRecorder::plantBlock(KVStoryBuildPlace place, int, int blockId, int) {
    static const std::map<KVStoryBuildPlace, StoryPlace> kPlaces = {{KVStoryBuildPlace::Zone, StoryPlace::Zone},
                                                                    {KVStoryBuildPlace::Planet, StoryPlace::Planet},
                                                                    {KVStoryBuildPlace::Contact, StoryPlace::Contact}};
    // A place outside the table makes `at` throw.
    if (blockId > 0) start(storyBlock(blockId), kPlaces.at(place));
}

void StoryMissionRecorder::writeState(int stateType, int status, bool) {
    // Recorded before the write, so the start's needs are those the build had before it.
    start(storyFlag(stateType), StoryPlace::BlockPlayer);
    StoryConditionRecorder::setFlag(stateType, status);
}

int StoryMissionRecorder::insertStoryContact(KVEGameContactModel* contact) {
    start(storyContact(contact->getStoryContactId()), StoryPlace::BlockPlayer);
    if (contact->getMissionGoalId() > 0) start(storyGoal(contact->getMissionGoalId()), StoryPlace::BlockPlayer);
    // The contact is not stored: an _id no row of the save has.
    return kUnstoredContactId;
}

void StoryMissionRecorder::runEraEvent(int code, int argument) {
    // The event is recorded but not run, so its effects don't reach the rest of the build.
    start(StoryNode{StoryNodeKind::Code, code, argument}, StoryPlace::BlockPlayer);
}

// Recorded on the first call and kept; if the world isn't ready, the facts stay empty.
const StoryMissionFacts& recordStoryMissions() {
    static const StoryMissionFacts facts = [] {
        StoryMissionFacts recorded;
        StoryMissionWorld world;
        if (!world.ready()) return recorded;
        StoryMissionRecorder recorder;
        for (int mission : KVStoryMissionTable::missionIds()) {
            std::vector<std::vector<CodeStart>> seeds;
            bool offered = false;
            std::set<int> tested;
            for (int seed : {5, 71}) {
                const std::set<CodeStart> starts = recorder.startsOf(
                    [&](KVStoryBuildPort& port) { return world.build(mission, seed, port); }, offered, tested);
                seeds.emplace_back(starts.begin(), starts.end());
            }
            // A mission is skipped, along with its tested flags, only when no way on either seed
            // stored a step.
            if (!offered) continue;
            recorded.missions.insert(mission);
            recorded.starts[mission] = merged(seeds);
            // `emplace` keeps the first entry, so a flag tested by several missions names the
            // earliest in the table's order.
            for (int flag : tested) recorded.testedFlags.emplace(flag, "story mission " + std::to_string(mission));
        }
        return recorded;
    }();
    return facts;
}
