#include "StoryCodeFacts.h"

#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StoryArcs.h"
#include "StorySourceScan.h"
#include "models/KVMissionIds.h"
#include "models/KVStoryGoals.h"
#include "models/KVStoryIds.h"

namespace {

using Nodes = std::vector<StoryNode>;

Nodes blocks(std::initializer_list<int> ids) {
    Nodes nodes;
    for (int id : ids) nodes.push_back(storyBlock(id));
    return nodes;
}

Nodes flags(std::initializer_list<int> ids) {
    Nodes nodes;
    for (int id : ids) nodes.push_back(storyFlag(id));
    return nodes;
}

Nodes missions(std::initializer_list<int> ids) {
    Nodes nodes;
    for (int id : ids) nodes.push_back(storyMission(id));
    return nodes;
}

Nodes operator+(Nodes first, const Nodes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A new game: the starting blocks are read by event kind (the walk adds
// every "StartingEvent" row); what the new game's story setup and the
// contacts' step (a bounty hunter hired) plant is read from their code, as
// is what the captain's acts start (accepting a story mission, a story crew
// member's death or leaving, an orbital card played, an exploration).
void newGameFacts(std::vector<StoryFact>& facts) {
    // A captain may orbit a world (and play its card) and explore a zone
    // from the first turn on; what a card or an exploration starts is read
    // from the code that plays it.
    facts.push_back({storyNewGame(), {}, {storyAct(kStoryActOrbitCard), storyAct(kStoryActExploration)}});
}

// What event codes start that the reading of their handlers cannot see: a
// fight row or a block a template works out from its code, a number a
// handler hands a helper of its file as an argument, a block drawn from a
// table, the era a code opens. The rest of what a code starts is read from
// its handler (StorySourceIds::handlerStarts).
void unreadHandlerFacts(std::vector<StoryFact>& facts) {
    // The navy's fight: its win, draw and loss blocks.
    for (int code : {4220, 4221}) {
        facts.push_back({storyCode(code), {}, blocks({4226, 4227}), StoryPlace::FightResult});
    }
    // The pits' bouts: each code names its crew fight row.
    for (int code = 2219; code <= 2224; ++code) facts.push_back({storyCode(code), {}, {storyCrewFight(code - 2200)}});
    for (int code = 2233; code <= 2235; ++code) facts.push_back({storyCode(code), {}, {storyCrewFight(code - 2208)}});
    facts.push_back({storyCode(2236), {}, {storyCrewFight(28)}});
    // The goals the prince is pointed at, handed to the helper that does it.
    for (int goal : {5013, 5014}) facts.push_back({storyCode(goal), {}, {storyGoal(goal)}});
    facts.push_back({storyCode(5010), {}, {storyGoal(5010)}});
    // The underworld's timers and the branch flags of the plague and the brood.
    facts.push_back({storyCode(2080), {2083}, flags({2092, 2093})});
    facts.push_back({storyCode(8001), {}, flags({8005, 8006, 8007})});
    facts.push_back({storyCode(9002), {}, flags({9005, 9006})});
    facts.push_back({storyCode(9034), {}, flags({9012})});
    // The brood's hunters: a local contact made to offer each mission.
    facts.push_back({storyCode(9007), {}, missions({9008})});
    facts.push_back({storyCode(9009), {}, missions({9010})});
    facts.push_back({storyCode(9012), {}, missions({9013})});
    // The battles that end the brood's last missions.
    facts.push_back({storyCode(13024), {}, blocks({9109})});
    facts.push_back({storyCode(13025), {}, blocks({9109})});
    // The Vozezeri's return: era 10 and the variant the argument names.
    for (int variant = 1; variant <= 5; ++variant) {
        facts.push_back({storyCode(2301, variant), {}, blocks({2310 + variant, 2325 + variant})});
    }
    facts.push_back({storyCode(2301), {}, flags({23}) + Nodes{storyEra(10)}});
}

void addReadFacts(const StoryNode& when, const std::set<CodeStart>& starts, StoryCode& code) {
    for (const CodeStart& start : starts) {
        if (start.removesFlag) {
            code.clearedFlags[StoryNode{when.kind, when.id, 0}].push_back(start.node.id);
            continue;
        }
        StoryNode at = when;
        if (at.kind == StoryNodeKind::Code) at.arg = start.arg;
        code.facts.push_back({at, start.needs, {start.node}, start.place, start.pick});
        if (start.node.kind == StoryNodeKind::Block) code.codeStarts.insert(start.node.id);
    }
}

// What the event codes' handlers and the captain's acts start, as read from
// their sources.
void readFacts(const StorySourceIds& scanned, StoryCode& code) {
    for (const auto& [event, starts] : scanned.handlerStarts) addReadFacts(storyCode(event), starts, code);
    for (const auto& [acted, starts] : scanned.actionStarts) addReadFacts(acted, starts, code);
}

// What each story mission's builder starts, and what its steps' options
// start in the mission run: a step's action offers its options, and each
// option's outcome starts what it starts.
void readMissionFacts(const StorySourceIds& scanned, StoryCode& code) {
    for (const auto& [mission, starts] : scanned.missionSteps) {
        std::set<CodeStart> all;
        for (const CodeStart& start : starts) {
            if (start.node.kind != StoryNodeKind::Step) {
                all.insert(start);
                continue;
            }
            auto options = scanned.actionOptions.find(start.node.id);
            if (options == scanned.actionOptions.end()) continue;
            for (int option : options->second) {
                auto outcome = scanned.optionStarts.find(option);
                if (outcome != scanned.optionStarts.end()) all.insert(outcome->second.begin(), outcome->second.end());
            }
        }
        addReadFacts(storyMission(mission), all, code);
    }
}

// What the mission run starts on a step's option that the reading cannot
// see: the options of actions the run lists by code of its own rather than
// by its tables of rows (the prince's bargain, action 1101, whose options set
// the step's win block; the pirates' void battles, actions 6603 and 6604),
// and the witness's hand-off fight, launched by a function written inside
// its class (`HandOffCase::attack`), which the reading does not follow.
void missionRunFacts(std::vector<StoryFact>& facts) {
    facts.push_back({storyMission(1101), {}, blocks({118, 119}), StoryPlace::MissionWin});
    facts.push_back({storyMission(6602), {}, {storyShipFight(5), storyShipFight(6)}});
    for (int mission : {5312, 5313}) facts.push_back({storyMission(mission), {}, {storyCrewFight(13)}});
}

// The missions a contact's story goal offers, from the goals' table.
void goalFacts(std::vector<StoryFact>& facts) {
    KVStoryGoals::forEachGoalMission([&facts](int goal, int mission) {
        facts.push_back({storyGoal(goal), {}, {storyMission(mission)}});
    });
}

// The goals the eras give contacts, and the story contacts that the eras'
// goals name, made by the brood's arrival: a fleet commander by the branch
// the earlier story chose, and the Coalition's envoy while the Coalition
// stands (flag 99).
void eraGoalFacts(StoryCode& code) {
    for (const KVStoryGoals::EraGoal& row : KVStoryGoals::kEraGoals) {
        StoryEraGoal eraGoal{row.era, {}, row.goal};
        if (row.match == KVStoryGoals::EraGoalMatch::StoryContact) {
            for (int id : row.ids) {
                if (id != 0) eraGoal.storyContacts.push_back(id);
            }
        }
        code.eraGoals.push_back(eraGoal);
    }
    const int firstCommander = KVStoryIds::kFleetCommanderContacts[0];
    const int secondCommander = KVStoryIds::kFleetCommanderContacts[1];
    code.facts.push_back({storyCinema(9000), {6210}, {storyContact(firstCommander)}});
    code.facts.push_back({storyCinema(9000), {6213}, {storyContact(firstCommander)}});
    code.facts.push_back({storyCinema(9000), {}, {storyContact(secondCommander)}});
    code.facts.push_back({storyCinema(9000), {99}, {storyContact(KVStoryIds::kCoalitionEnvoyContact)}});
    // The Vozezeri's return leaves its rumor over the quadrant it terrorizes.
    code.facts.push_back({storyCode(2301), {}, {storyGoal(KVStoryGoals::kVozezeriGoal)}});
    // A contact there who asks for help against them offers the defender's
    // errands.
    for (int goal : {KVStoryGoals::kVozezeriGoal, KVMissionIds::kUniteAgainstPretenderGoal}) {
        code.facts.push_back({storyGoal(goal), {}, blocks({KVStoryIds::kVozezeriDefenderBlock}), StoryPlace::Contact});
    }
}

// The starts the source reading cannot see, each with why it is taken as
// given.
std::map<int, std::string> assumedStarts() {
    const std::pair<const char*, std::vector<int>> groups[] = {
        {"the Vozezeri's return plants 2310 and 2325 plus the variant it draws",
         {2311, 2312, 2313, 2314, 2315, 2326, 2327, 2328, 2329, 2330}},
        {"an era code's handler plants these from a fight's result", {4226, 4227}},
        {"a contact who asks for help against the Vozezeri offers the defender's block",
         {KVStoryIds::kVozezeriDefenderBlock}},
    };
    std::map<int, std::string> starts;
    for (const auto& [why, ids] : groups) {
        for (int id : ids) starts.emplace(id, why);
    }
    return starts;
}

}  // namespace

StoryCode storyCodeFacts() {
    StoryCode code;
    newGameFacts(code.facts);
    unreadHandlerFacts(code.facts);
    missionRunFacts(code.facts);
    goalFacts(code.facts);
    eraGoalFacts(code);
    // The story missions are the rows of the mission factory's story table
    // and the blocks the code starts are its calls, read from its sources.
    const StorySourceIds scanned = scanStorySources(KELVARI_SOURCE_DIR);
    code.storyMissions.assign(scanned.storyMissions.begin(), scanned.storyMissions.end());
    code.startsRead = true;
    for (const auto& [id, where] : scanned.blocks) code.codeStarts.insert(id);
    readFacts(scanned, code);
    readMissionFacts(scanned, code);
    code.exclusiveFlags.assign(scanned.exclusiveFlags.begin(), scanned.exclusiveFlags.end());
    code.assumedStarts = assumedStarts();
    code.courts.assign(scanned.courts.begin(), scanned.courts.end());
    auto name = [&code](const auto& list) {
        code.namedBlocks.insert(code.namedBlocks.end(), std::begin(list), std::end(list));
    };
    name(KVStoryIds::kStartingBlocks);
    name(KVStoryIds::kNewGameBlocks);
    name(KVStoryIds::kFactionContactBlocks);
    name(KVStoryIds::kDirectorBlocks);
    name(KVStoryIds::kEraTransitionBlocks);
    name(KVStoryIds::kEraEventBlocks);
    name(KVStoryIds::kCinemaFollowUpBlocks);
    name(KVStoryIds::kCourtMemberBlocks);
    code.namedBlocks.push_back(KVStoryIds::kVozezeriDefenderBlock);
    code.arcs = storyArcs();
    return code;
}
