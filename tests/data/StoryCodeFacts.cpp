#include "StoryCodeFacts.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StoryActOfferRecorder.h"
#include "StoryActRecorder.h"
#include "StoryArcs.h"
#include "StoryConditionRecorder.h"
#include "StoryEventRecorder.h"
#include "StoryGoalRecorder.h"
#include "StoryMissionRecorder.h"
#include "StoryOutcomeRecorder.h"
#include "StoryStepRowsRecorder.h"
#include "StoryCodeStart.h"
#include "game/missionrun/KVMissionApproachKinds.h"
#include "game/missionrun/KVMissionProgressTables.h"
#include "game/scene/KVMapStoryFlags.h"
#include "game/story/KVBlockMissionEvents.h"
#include "game/status/KVStatusStoryFlags.h"
#include "game/world/KVWorldStoryFlags.h"
#include "game/world/KVCinemaStoryFlags.h"
#include "models/KVCourts.h"
#include "models/KVMissionIds.h"
#include "models/KVRecordStates.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVStoryGoals.h"
#include "models/KVStoryIds.h"

namespace {

using Nodes = std::vector<StoryNode>;

Nodes blocks(std::initializer_list<int> ids) {
    Nodes nodes;
    for (int id : ids) nodes.push_back(storyBlock(id));
    return nodes;
}

}  // namespace

// How the screens offer the captain's acts: each button whose guards can
// hold, recorded every way, offers its act from a new game on, needing
// the flags every way that holds needs; one whose guards never hold offers
// nothing, and the check names it.
void actOfferFacts(const std::vector<KVActOffer>& offers, StoryCode& code) {
    static const std::map<int, std::string> kActNames = {{kStoryActOrbitCard, "an orbital card"},
                                                         {kStoryActExploration, "an exploration"}};
    for (const StoryActOffer& offer : recordActOffers(offers)) {
        std::string guards;
        for (const std::string& guard : offer.guards) guards += (guards.empty() ? "" : " && ") + guard;
        std::string needs;
        for (int flag : offer.offer.needs) needs += " " + std::to_string(flag);
        code.actOffers.push_back(kActNames.at(offer.act) + " by " + offer.button +
                                 (guards.empty() ? "" : " where " + guards) +
                                 (offer.offer.passes ? (needs.empty() ? "" : ", needing" + needs) : ", never"));
        if (!offer.offer.passes) {
            code.unheldOffers[offer.button] = offer.act;
            continue;
        }
        code.facts.push_back({storyNewGame(), offer.offer.needs, {storyAct(offer.act)}});
    }
    code.actOffers.push_back(
        "that a new game's captain comes to the screens these buttons are on is a place "
        "condition; the crew aboard is taken from none to " +
        std::to_string(kStoryCrewHighest) + ", a zone's expeditions left to " +
        std::to_string(kStoryExpeditionsHighest) + " and its rumor type to " + std::to_string(kStoryRumorHighest));
}

namespace {

// The story's scores: completing a story mission of the mission run's score
// tables raises the plague score or takes the brood's down, and either writes
// its flag; completing a mission offered once writes its own.
void scoreFacts(StoryCode& code) {
    for (int mission : code.storyMissions) {
        if (KVMissionProgressTables::plagueGain(mission) != nullptr) {
            code.facts.push_back({storyMission(mission), {}, {storyFlag(KVStoryIds::kPlagueScoreFlag)}});
        }
        if (KVMissionProgressTables::roviruReduction(mission) != nullptr) {
            code.facts.push_back({storyMission(mission), {}, {storyFlag(KVStoryIds::kBroodScoreFlag)}});
        }
    }
    // A story mission offered once for good writes its flag as it is
    // completed.
    for (const KVStoryIds::KVOnceOnlyMission& once : KVStoryIds::kOnceOnlyMissions) {
        code.facts.push_back({storyMission(once.missionType), {}, {storyFlag(once.finishedFlag)}});
    }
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

// The arguments the story's blocks run each event code with.
std::map<int, std::set<int>> codeArguments(const StoryRows& rows) {
    std::map<int, std::set<int>> arguments;
    for (const auto& [id, block] : rows.blocks) {
        for (const auto& [event, argument] : block.codes) {
            if (event != 0) arguments[event].insert(argument);
        }
    }
    return arguments;
}

// The story's rows by their event kind (the director rolls those of its
// kinds).
std::map<std::string, std::vector<int>> rowsByKind(const StoryRows& rows) {
    std::map<std::string, std::vector<int>> kinds;
    for (const auto& [id, block] : rows.blocks) kinds[block.eventType].push_back(id);
    return kinds;
}

// What the handlers that act through the story's port and the orbital
// cards' rules start, recorded, and the flags they ask.
void recordedFacts(const StoryRows& rows, StoryCode& code) {
    const StoryEventFacts& recorded = recordStoryEvents(rows.highestLevel, codeArguments(rows), rowsByKind(rows));
    for (const auto& [event, starts] : recorded.starts) addReadFacts(storyCode(event), starts, code);
    addReadFacts(storyAct(kStoryActOrbitCard), recorded.orbitalCardStarts, code);
    addReadFacts(storyNewGame(), recorded.newGameStarts, code);
    addReadFacts(storyNewGame(), recorded.contactStepStarts, code);
    for (const auto& [era, starts] : recorded.contactEntryStarts)
        addReadFacts(era == kStoryAnyArg ? storyNewGame() : storyEra(era), starts, code);
    for (const auto& [cinema, starts] : recorded.cinemaStarts) addReadFacts(storyCinema(cinema), starts, code);
    code.testedFlags.insert(recorded.testedFlags.begin(), recorded.testedFlags.end());
    for (const std::vector<int>& group : recorded.exclusiveFlags) {
        if (std::find(code.exclusiveFlags.begin(), code.exclusiveFlags.end(), group) == code.exclusiveFlags.end())
            code.exclusiveFlags.push_back(group);
    }
}

// The missions the mission factory offers and the flags it writes for each
// contact's story goal, recorded from its rows, and the flags they ask.
void goalRowFacts(StoryCode& code) {
    const StoryGoalFacts& recorded = recordStoryGoals();
    code.readGoals = recorded.goals;
    for (const auto& [goal, starts] : recorded.starts) addReadFacts(storyGoal(goal), starts, code);
    code.testedFlags.insert(recorded.testedFlags.begin(), recorded.testedFlags.end());
}

// What the captain's acts start (a special mission accepted, a story crew
// member's death or dismissal, an exploration), recorded, and the flags
// they ask.
void actFacts(StoryCode& code) {
    const StoryActFacts& recorded = recordStoryActs();
    for (const auto& [act, starts] : recorded.starts) addReadFacts(act, starts, code);
    code.testedFlags.insert(recorded.testedFlags.begin(), recorded.testedFlags.end());
}

// The flags the story steps' rows ask as they are listed, recorded.
void stepRowFacts(StoryCode& code) {
    const StoryStepFacts& steps = recordStoryStepRows();
    code.testedFlags.insert(steps.testedFlags.begin(), steps.testedFlags.end());
}

// What an option's outcome starts in the mission run, as recorded (the
// families the mission run resolves outside the port start nothing of the
// story).
const std::set<CodeStart>* optionStartsOf(int option) {
    const std::map<int, std::set<CodeStart>>& starts = recordStoryOutcomes();
    auto found = starts.find(option);
    return found != starts.end() ? &found->second : nullptr;
}

// The flags each way on which the story action's rows offer the option
// needs, as recorded.
std::set<std::vector<int>> offerNeedsOf(int action, int option) {
    const auto& offers = recordStoryStepRows().offerNeeds;
    auto byAction = offers.find(action);
    if (byAction == offers.end()) return {{}};
    auto byOption = byAction->second.find(option);
    return byOption != byAction->second.end() ? byOption->second : std::set<std::vector<int>>{{}};
}

// An option's starts, once for each way it is offered on, each needing what
// that way needs as well.
void addOfferedStarts(const std::set<std::vector<int>>& offers, const std::set<CodeStart>& starts,
                      std::set<CodeStart>& all) {
    for (const std::vector<int>& offered : offers) {
        for (CodeStart start : starts) {
            start.needs.insert(start.needs.end(), offered.begin(), offered.end());
            all.insert(start);
        }
    }
}

// What each story mission's build starts, as recorded, and what its steps'
// options start in the mission run: a step's action offers its options (as
// recorded, on the ways its rows offer them), and each option's outcome
// starts what it starts, needing the flags of the way it was offered on.
void missionFacts(StoryCode& code) {
    const StoryMissionFacts& recorded = recordStoryMissions();
    code.storyMissions.assign(recorded.missions.begin(), recorded.missions.end());
    code.testedFlags.insert(recorded.testedFlags.begin(), recorded.testedFlags.end());
    for (const auto& [mission, starts] : recorded.starts) {
        std::set<CodeStart> all;
        for (const CodeStart& start : starts) {
            if (start.node.kind != StoryNodeKind::Step) {
                all.insert(start);
                continue;
            }
            auto options = recordStoryStepOptions().find(start.node.id);
            if (options == recordStoryStepOptions().end()) continue;
            code.missionOptions[mission].insert(options->second.begin(), options->second.end());
            for (int option : options->second) {
                const std::set<CodeStart>* outcome = optionStartsOf(option);
                if (outcome != nullptr) {
                    std::set<CodeStart> offered;
                    addOfferedStarts(offerNeedsOf(start.node.id, option), *outcome, offered);
                    // What an option starts needs what the step needed too.
                    for (CodeStart one : offered) {
                        one.needs.insert(one.needs.end(), start.needs.begin(), start.needs.end());
                        all.insert(one);
                    }
                }
            }
        }
        addReadFacts(storyMission(mission), all, code);
    }
}

// The goals the eras and the quadrants' rumors give contacts (the story
// contacts the eras name are made by the brood's arrival, as its story rule
// is recorded).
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
    // A quadrant's rumor gives its goal to a contact there that carries none
    // (the rumors the handlers leave are read from their sources: the
    // Vozezeri's return leaves its own over the quadrant it terrorizes).
    for (const KVStoryGoals::RumorGoal& row : KVStoryGoals::kRumorGoals) {
        code.facts.push_back({storyRumor(row.rumorType), {}, {storyGoal(row.goal)}});
    }
    // A contact carrying a goal of the goals' blocks table offers its block
    // as it is entered (the defender's errands where the Vozezeri raid): the
    // contacts' hooks start it from the table.
    for (const KVStoryGoals::GoalContactBlock& row : KVStoryGoals::kGoalContactBlocks) {
        code.facts.push_back({storyGoal(row.goal), {}, blocks({row.block}), StoryPlace::Contact});
        code.codeStarts.insert(row.block);
    }
}

// The rows the screens and the launch keep their records in, from the
// records' table they name them by: a tested flag of them is set as the
// captain plays, not by the story.
void recordFacts(StoryCode& code) {
    for (const KVRecordStates::Record& record : KVRecordStates::kRecords)
        code.recordedFlags.emplace(record.stateType, record.keeper);
}

// The story flags the status panes and the region map read, from the
// tables they read them by: each must be set by something reached.
void paneFacts(StoryCode& code) {
    for (const KVStatusStoryFlags::Read& read : KVStatusStoryFlags::kReads)
        code.testedFlags.emplace(read.flag, read.pane);
    for (const KVMapStoryFlags::Read& read : KVMapStoryFlags::kReads) code.testedFlags.emplace(read.flag, read.what);
}

// The story flags the services, the missions and the fights read outside
// the story's ports, from the table they read them by: each must be set by
// something reached.
void serviceFacts(StoryCode& code) {
    for (const KVServiceStoryFlags::Read& read : KVServiceStoryFlags::kReads)
        code.testedFlags.emplace(read.flag, read.reader);
}

// The story flags the cinematics read to choose what they show, from the
// table they read them by (what their story rules ask is recorded): each
// must be set by something reached.
void cinemaFlagFacts(StoryCode& code) {
    for (const KVCinemaStoryFlags::Read& read : KVCinemaStoryFlags::kReads)
        code.testedFlags.emplace(read.stateType, read.scenes);
}

// What each court offers, from the courts' table the court screens seat
// their members by: each member's block, while the member's flag holds
// (none for the court's head, always there).
void courtFacts(StoryCode& code) {
    for (const KVCourts::Member& member : KVCourts::kMembers) {
        if (std::find(code.courts.begin(), code.courts.end(), member.court) == code.courts.end())
            code.courts.push_back(member.court);
        std::vector<int> needs;
        if (member.stateType != 0) needs.push_back(member.stateType);
        code.facts.push_back({storyCinema(member.court), needs, blocks({member.blockId})});
        code.codeStarts.insert(member.blockId);
    }
}

}  // namespace

// The story flags the world reads outside the story's port, from the table
// it reads them by, and those the block player's fixed missions test, from
// their rows: the plague's, and the flag that keeps the contact of each
// mission a block of the story asks for. Each must be set by something
// reached.
void addWorldFlagTests(const StoryRows& rows, StoryCode& code) {
    for (const KVWorldStoryFlags::Read& read : KVWorldStoryFlags::kReads)
        code.testedFlags.emplace(read.flag, read.what);
    for (const auto& [id, block] : rows.blocks) {
        if (block.eventType != "MissionEvent") continue;
        const std::string what = "the contact of a block's mission " + std::to_string(block.eventId);
        if (block.eventId == KVBlockMissionEvents::kPlagueEvent)
            code.testedFlags.emplace(KVBlockMissionEvents::kPlagueStartedFlag, "the plague's mission");
        const KVBlockMissionEvents::Rule* rule = KVBlockMissionEvents::ruleFor(block.eventId);
        if (rule != nullptr && rule->stateType != 0) code.testedFlags.emplace(rule->stateType, what);
    }
}

StoryCode storyCodeFacts(const StoryRows& rows) {
    const int highestLevel = rows.highestLevel;
    StoryCode code;
    // The blocks the code starts are those its facts start; the story
    // missions are the rows of the mission factory's story table that build
    // a mission, as recorded.
    actOfferFacts(KVStoryActOffers::offers(), code);
    eraGoalFacts(code);
    code.startsRead = true;
    // The options the mission run sends to the story steps' outcomes, by the
    // table it dispatches an option by.
    for (int option : KVMissionApproachKinds::caseOptions(KVMissionCaseFamily::StoryStep))
        code.handledOptions.insert(option);
    recordFacts(code);
    paneFacts(code);
    addWorldFlagTests(rows, code);
    serviceFacts(code);
    cinemaFlagFacts(code);
    missionFacts(code);
    scoreFacts(code);
    recordedFacts(rows, code);
    goalRowFacts(code);
    stepRowFacts(code);
    actFacts(code);
    code.preCodes = recordStoryConditions(highestLevel);
    code.eraOffers = recordEraOffers(highestLevel);

    courtFacts(code);
    code.defeatScenes.assign(std::begin(KVStoryIds::kDefeatCinemas), std::end(KVStoryIds::kDefeatCinemas));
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
