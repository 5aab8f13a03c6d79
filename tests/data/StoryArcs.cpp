/*
 * Holds the table of arcs and works out from the story rows and the code's facts where an arc
 * ends. The constructor indexes facts by what sets them off and groups by their members; following
 * then walks from a block through fights, codes and other passing nodes until it meets blocks,
 * flags or owned missions. wayOn and erasOpened read that walk, and endingOf sorts the arc's
 * blocks by their answers. Arcs are compared by address, so endingOf must be given an element of
 * the arcs inside the StoryCode it was built with; a copy would own nothing.
 */
#include "StoryArcs.h"

#include <algorithm>
#include <utility>

#include "game/world/KVStoryFlags.h"

namespace {

// Both ends of a range belong to it: {1, 99} holds 1 and 99.
bool inArcRanges(const std::vector<std::pair<int, int>>& ranges, int id) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [id](const std::pair<int, int>& range) { return id >= range.first && id <= range.second; });
}

bool holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The kinds storyArcOf can find an owner for. Flags have none and are judged by flagOpens instead.
bool ownedKind(StoryNodeKind kind) {
    return kind == StoryNodeKind::Block || kind == StoryNodeKind::Mission || kind == StoryNodeKind::ShipFight ||
           kind == StoryNodeKind::CrewFight;
}

// What a block's own row starts.
std::vector<StoryNode> rowStarts(const StoryBlockRow& row, const StoryRows& rows) {
    std::vector<StoryNode> nodes;
    if (row.followUp > 0) nodes.push_back(storyBlock(row.followUp));
    // Entries of zero or below are no flag being set, so they start nothing here.
    for (int flag : row.postStates) {
        if (flag > 0) nodes.push_back(storyFlag(flag));
    }
    for (const auto& [code, arg] : row.codes) {
        if (code != 0) nodes.push_back(storyCode(code, arg));
    }
    if (row.eventType == "BlockGroupEvent") {
        auto group = rows.groups.find(row.eventId);
        if (group != rows.groups.end()) {
            // The group may list the block itself; following takes it out again at the end.
            for (int member : group->second) nodes.push_back(storyBlock(member));
        }
    } else if (row.eventType == "ShipCombatEvent") {
        nodes.push_back(storyShipFight(row.eventId));
    } else if (row.eventType == "CrewCombatEvent") {
        nodes.push_back(storyCrewFight(row.eventId));
    } else if (row.eventType == "MissionEvent") {
        nodes.push_back(storyMission(storyMissionOfEvent(row.eventId)));
    } else if (row.eventType == "CinemaEvent") {
        nodes.push_back(storyCinema(row.eventId));
    }
    return nodes;
}

}  // namespace

const StoryArc* storyArcOf(const std::vector<StoryArc>& arcs, const StoryNode& node) {
    // The first match wins, so the order of the arcs matters where ranges overlap. The result
    // points into `arcs` and lasts no longer than that vector's elements.
    for (const StoryArc& arc : arcs) {
        const bool owns = (node.kind == StoryNodeKind::Block && inArcRanges(arc.blockRanges, node.id)) ||
                          (node.kind == StoryNodeKind::Mission && inArcRanges(arc.missionRanges, node.id)) ||
                          (node.kind == StoryNodeKind::ShipFight && holds(arc.shipFights, node.id)) ||
                          (node.kind == StoryNodeKind::CrewFight && holds(arc.crewFights, node.id));
        if (owns) return &arc;
    }
    return nullptr;
}

StoryArcEnds::StoryArcEnds(const StoryRows& rows, const StoryCode& code) : rows_(rows), code_(code) {
    // The index keeps pointers into code.facts, and the class keeps references to both arguments,
    // so both must outlive this object and the facts must stay in place. The argument is left out
    // of the key and compared in expand.
    for (const StoryFact& fact : code.facts) factsFrom_[{fact.when.kind, fact.when.id}].push_back(&fact);
    for (const auto& [group, members] : rows.groups) {
        for (int member : members) groupsOf_[member].push_back(group);
    }
}

// One step of what follows a node: a fight's result blocks, what the facts
// of a code (for its argument), a cinematic, a contact, a goal, an era or
// a mission nobody owns start, and the goals an era gives.
void StoryArcEnds::expand(const StoryNode& node, std::set<StoryNode>& seen, std::vector<StoryNode>& queue) const {
    auto add = [&seen, &queue](const StoryNode& next) {
        // A node is queued just when it is first seen, which ends the walk even where codes or
        // missions start each other in a circle.
        if (seen.insert(next).second) queue.push_back(next);
    };
    if (node.kind == StoryNodeKind::ShipFight || node.kind == StoryNodeKind::CrewFight) {
        const auto& fights = node.kind == StoryNodeKind::ShipFight ? rows_.shipFights : rows_.crewFights;
        auto fight = fights.find(node.id);
        if (fight == fights.end()) return;
        for (int block : fight->second) {
            if (block > 0) add(storyBlock(block));
        }
        return;
    }
    // Blocks and flags are where the walk stops: they stay in the result, but what they lead to is
    // not part of what follows at once.
    if (node.kind == StoryNodeKind::Block || node.kind == StoryNodeKind::Flag) return;
    // A mission some arc owns also stops the walk; one without an owner is passed through to what
    // its facts start.
    if (node.kind == StoryNodeKind::Mission && arcOf(node) != nullptr) return;
    auto facts = factsFrom_.find({node.kind, node.id});
    if (facts == factsFrom_.end()) return;
    for (const StoryFact* fact : facts->second) {
        // Only codes are matched by argument. A fact for code 21 with 109 applies to a node with
        // 109 or with any argument, but not to one with 110.
        const bool forArgument = node.kind != StoryNodeKind::Code || fact->when.arg == kStoryAnyArg ||
                                 node.arg == kStoryAnyArg || fact->when.arg == node.arg;
        if (!forArgument) continue;
        for (const StoryNode& yield : fact->yields) {
            // An era the code's own argument names.
            const bool ownEra = yield.kind == StoryNodeKind::Era && yield.id == kStoryAnyArg;
            add(ownEra ? storyEra(node.arg) : yield);
        }
    }
}

std::set<StoryNode> StoryArcEnds::following(int block) const {
    std::set<StoryNode> seen;
    auto row = rows_.blocks.find(block);
    if (row == rows_.blocks.end()) return seen;
    std::vector<StoryNode> queue;
    for (const StoryNode& node : rowStarts(row->second, rows_)) {
        if (seen.insert(node).second) queue.push_back(node);
    }
    while (!queue.empty()) {
        const StoryNode node = queue.back();
        queue.pop_back();
        expand(node, seen, queue);
    }
    // A block that leads back to itself, say as a choice of the group it opens, must not count as
    // its own way on.
    seen.erase(storyBlock(block));
    return seen;
}

bool StoryArcEnds::flagOpens(int flag, const StoryArc& arc) const {
    for (const auto& [id, row] : rows_.blocks) {
        // Needs are matched by the flag's positive number, so a block that asks for the flag's
        // absence (-flag) is not opened by setting it.
        if (holds(row.preStates, flag) && arcOf(storyBlock(id)) == &arc) return true;
    }
    for (const StoryFact& fact : code_.facts) {
        if (!holds(fact.needs, flag)) continue;
        if (std::any_of(fact.yields.begin(), fact.yields.end(),
                        [this, &arc](const StoryNode& node) { return arcOf(node) == &arc; })) {
            return true;
        }
    }
    return false;
}

bool StoryArcEnds::wayOn(int block, const StoryArc& arc) const {
    for (const StoryNode& node : following(block)) {
        if (ownedKind(node.kind) && arcOf(node) == &arc) return true;
        if (node.kind == StoryNodeKind::Flag && flagOpens(node.id, arc)) return true;
    }
    return false;
}

std::set<int> StoryArcEnds::erasOpened(int block) const {
    std::set<int> eras;
    for (const StoryNode& node : following(block)) {
        // An era still unnamed, from a code whose argument is itself open, cannot be listed.
        if (node.kind == StoryNodeKind::Era && node.id != kStoryAnyArg) eras.insert(node.id);
        // The era flag taken away: the story is in no era.
        auto cleared = code_.clearedFlags.find(StoryNode{node.kind, node.id, 0});
        // The lookup uses argument 0 whatever argument the node carries, so a clearing counts for
        // the code as a whole.
        if (cleared != code_.clearedFlags.end() && holds(cleared->second, kCurrentEraFlag)) eras.insert(0);
    }
    return eras;
}

StoryArcEnding StoryArcEnds::endingOf(const StoryArc& arc) const {
    StoryArcEnding ending;
    std::vector<int> leaving;
    std::map<int, bool> goesOn;
    // goesOn must be filled for the whole arc before walk-aways are judged, since a choice is
    // weighed against the others in its group.
    for (const auto& [id, row] : rows_.blocks) {
        if (arcOf(storyBlock(id)) != &arc) continue;
        const std::set<int> eras = erasOpened(id);
        ending.eras.insert(eras.begin(), eras.end());
        goesOn[id] = wayOn(id, arc);
        if (!goesOn[id]) leaving.push_back(id);
    }
    // Era 0 and the resting era do not count as opening one: {0, 9} gives false, {0, 3} gives
    // true.
    const auto opensAnEra = [](const std::set<int>& eras) {
        return std::any_of(eras.begin(), eras.end(), [](int era) { return era != 0 && era != kStoryRestingEra; });
    };
    // Such an arc ends where it opens an era, even at a block that has a way on, and it lists no
    // walk-aways.
    if (!arc.eraGoesOnIn.empty()) {
        for (const auto& [id, row] : rows_.blocks) {
            if (arcOf(storyBlock(id)) == &arc && opensAnEra(erasOpened(id))) ending.ends.push_back(id);
        }
        return ending;
    }
    const bool eraArc = opensAnEra(ending.eras);
    for (int id : leaving) {
        bool walkAway = false;
        auto groups = groupsOf_.find(id);
        if (groups != groupsOf_.end()) {
            for (int group : groups->second) {
                // With choices 10 and 11, where 10 leaves and 11 goes on, 10 is a walk-away; if
                // both leave, neither is. A choice from another arc has no entry in goesOn and
                // reads as false, so it does not count as going on.
                for (int other : rows_.groups.at(group)) walkAway = walkAway || (other != id && goesOn[other]);
            }
        }
        if (walkAway) {
            ending.walkAways.push_back(id);
        } else if (!eraArc || !erasOpened(id).empty()) {
            // In an era arc, a leaving block that changes no era lands in neither list. Changing
            // to era 0 or 9 is enough to make it an end.
            ending.ends.push_back(id);
        }
    }
    return ending;
}

namespace {

using Ranges = std::vector<std::pair<int, int>>;

StoryArc arcRows(const char* name, Ranges blocks, Ranges missions, std::vector<int> shipFights = {},
                 std::vector<int> crewFights = {}) {
    StoryArc made;
    made.name = name;
    made.blockRanges = std::move(blocks);
    made.missionRanges = std::move(missions);
    made.shipFights = std::move(shipFights);
    made.crewFights = std::move(crewFights);
    return made;
}

// Rows that are no story with an end of its own.
StoryArc endless(StoryArc rows) {
    // endingOf does not read this mark, so callers have to check it themselves.
    rows.hasEnd = false;
    return rows;
}

StoryArc eraGoesOnIn(StoryArc opening, const char* ending) {
    // endingOf tests only whether this name is empty; it does not look the named arc up.
    opening.eraGoesOnIn = ending;
    return opening;
}

}  // namespace

// Which arc owns an id is naming: the first arc whose ranges hold it.
std::vector<StoryArc> storyArcs() {
    // Order decides overlaps here: block 10024 lies in the ranges of both the Coalition vote and
    // the Coalition eras and goes to the vote, listed first. Likewise mission 650 goes to the
    // crimson pox before the wide 630 to 706 range of the last row can claim it. Moving a row can
    // therefore change owners.
    return {
        endless(arcRows("story director", {{1, 99}}, {})),
        arcRows("Prince's Favour", {{100, 299}}, {{1100, 1201}}, {4}),
        arcRows("Free Captains", {{300, 399}}, {{1300, 1307}}),
        arcRows("underworld goals", {{2080, 2099}}, {{900, 902}, {2082, 2082}}),
        // The Dadirer missive's win block is the vote's, though its number is
        // the eras'. The era the vote opens is brought to its end by the
        // Coalition eras' rows.
        eraGoesOnIn(arcRows("Coalition vote", {{6000, 6099}, {10024, 10026}}, {{6020, 6026}}), "Coalition eras"),
        arcRows("Coalition eras", {{2000, 2079}, {2100, 2199}, {10000, 10099}}, {{2001, 2051}}, {27}),
        arcRows("fighting pits", {{2200, 2299}}, {{2210, 2213}}, {}, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28}),
        arcRows("pirate queen", {{2300, 2399}}, {}, {1}),
        arcRows("vignettes 3100 to 3212", {{3100, 3299}}, {{3101, 3203}}),
        arcRows("Zudor", {{4000, 4099}}, {{4036, 4045}, {4200, 4200}}, {}, {29, 30, 31, 32}),
        arcRows("warrants", {{4100, 4299}}, {}, {2, 3, 7, 8, 9}),
        // Highwind's last ledger (5252) is planted by the Highwind arc's bombing.
        arcRows("Highwind", {{5000, 5099}, {5252, 5252}}, {{5000, 5001}}),
        arcRows("courts", {{5100, 5299}, {10103, 10106}}, {{5101, 5201}}),
        arcRows("heirs", {{5300, 5499}}, {{5310, 5404}}, {17, 18}, {15, 16}),
        arcRows("clans", {{6100, 6699}}, {{6105, 6602}}, {5, 6}),
        endless(arcRows("faction story contacts", {{6700, 6999}}, {})),
        arcRows("crimson pox", {{8000, 8099}}, {{643, 651}, {8009, 8009}}),
        arcRows("Roviru brood", {{9000, 9199}, {13024, 13026}}, {{9004, 9031}}, {}, {41, 45, 46, 48, 49}),
        endless(arcRows("defenders, hunts and deliveries", {}, {{630, 706}, {10021, 10023}})),
    };
}
