/*
 * Works out what a new game can reach by following the data's rows and the code's facts, then
 * lists the gaps as holes. walk repeats its steps until nothing changes: blocks, fights, the
 * director, facts and era goals all pass what they start to reach. reached_ holds, for each node,
 * the flags cleared on every way found to it, mixed with marks of the era picks taken; a later way
 * can only shrink that set, which is why the rounds come to an end. findHoles then reads the
 * finished sets, and the text methods report from them, so they mean something only after walk.
 */
#include "StoryGraph.h"

#include "StoryArcs.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

StoryNode makeNode(StoryNodeKind kind, int id, int arg = 0) {
    return StoryNode{kind, id, arg};
}

bool listed(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The follow-ups that become a region's, a zone's or a planet's pending row.
bool followUpAtOnce(int type) {
    return type == 1 || type == 3 || type == 4 || type == 5;
}

// The kinds a pending row or a mission applies without the block player; a
// fight and a planet apply only "Event" themselves.
// The named places where the block player plays a block, lines and all.
bool placeShowsLines(StoryPlace place) {
    return place == StoryPlace::Contact || place == StoryPlace::OrbitCard || place == StoryPlace::MissionPre ||
           place == StoryPlace::MissionLoss;
}

// A pick taken on a way, kept among the way's cleared flags (which are
// positive) as a number no flag has.
constexpr int kPickMarks = -2000000;

// Marks run downwards from the base: pick 3 becomes -2000003, and taking the mark from the base
// again gives 3. A pick must not be negative, or its mark would rise above the base and isPickMark
// would miss it.
int pickMark(int pick) {
    return kPickMarks - pick;
}

bool isPickMark(int value) {
    return value <= kPickMarks;
}

bool appliedAtOnce(const std::string& type, bool eventOnly) {
    if (eventOnly) return type == "Event";
    return type == "Event" || type == "StartingEvent" || type == "EraEvent" || type == "VignetteEvent";
}

}  // namespace

// The scans over one code's arguments rely on this order: kind, then id, then argument puts the
// nodes of one code side by side. They begin at kStoryAnyArg, so that value must not sort after an
// argument a reached code carries.
bool StoryNode::operator<(const StoryNode& other) const {
    return std::tie(kind, id, arg) < std::tie(other.kind, other.id, other.arg);
}

bool StoryNode::operator==(const StoryNode& other) const {
    return kind == other.kind && id == other.id && arg == other.arg;
}

StoryNode storyBlock(int id) {
    return makeNode(StoryNodeKind::Block, id);
}
StoryNode storyCode(int code, int arg) {
    return makeNode(StoryNodeKind::Code, code, arg);
}
StoryNode storyCinema(int id) {
    return makeNode(StoryNodeKind::Cinema, id);
}
StoryNode storyMission(int id) {
    return makeNode(StoryNodeKind::Mission, id);
}
StoryNode storyShipFight(int id) {
    return makeNode(StoryNodeKind::ShipFight, id);
}
StoryNode storyCrewFight(int id) {
    return makeNode(StoryNodeKind::CrewFight, id);
}
StoryNode storyEra(int era) {
    return makeNode(StoryNodeKind::Era, era);
}
StoryNode storyContact(int storyContactId) {
    return makeNode(StoryNodeKind::Contact, storyContactId);
}
StoryNode storyGoal(int goal) {
    return makeNode(StoryNodeKind::Goal, goal);
}
StoryNode storyFlag(int flag) {
    return makeNode(StoryNodeKind::Flag, flag);
}
StoryNode storyCrew(int storyCharacterId) {
    return makeNode(StoryNodeKind::Crew, storyCharacterId);
}
StoryNode storyAct(int act) {
    return makeNode(StoryNodeKind::Act, act);
}
StoryNode storyRumor(int rumorType) {
    return makeNode(StoryNodeKind::Rumor, rumorType);
}
// Event 9032 shares the node of mission 9031, so a block with either number reaches the same
// mission.
int storyMissionOfEvent(int eventId) {
    return eventId == 9032 ? 9031 : eventId;
}

StoryNode storyNewGame() {
    return makeNode(StoryNodeKind::NewGame, 0);
}

// The set of holes is ordered by this, so the printed list comes grouped by arc and then by kind,
// and a hole found twice is kept once.
bool StoryHole::operator<(const StoryHole& other) const {
    return std::tie(arc, kind, id) < std::tie(other.arc, other.kind, other.id);
}

// There is no default case: a kind added to the enum needs its own text here, or its holes print
// as "?".
const char* storyHoleKindName(StoryHoleKind kind) {
    switch (kind) {
    case StoryHoleKind::AbsentBlock:
        return "absent block";
    case StoryHoleKind::UnreachedBlock:
        return "block nothing reachable starts";
    case StoryHoleKind::UnreachedMission:
        return "story mission nothing reachable requests";
    case StoryHoleKind::UnreachedFight:
        return "story fight nothing reachable starts";
    case StoryHoleKind::UnreachedCourt:
        return "court nothing reachable opens";
    case StoryHoleKind::NoEnd:
        return "arc without a reachable end";
    case StoryHoleKind::UnspokenLines:
        return "block applied at once whose lines never show";
    case StoryHoleKind::UnplacedLines:
        return "plain block with lines that no code fact places";
    case StoryHoleKind::UnreachedGoal:
        return "era goal no reachable contact is given";
    case StoryHoleKind::UnbackedStart:
        return "block a code fact plants that nothing the code runs starts";
    case StoryHoleKind::ExclusivePicks:
        return "block or code reached only if two picks that exclude each other both happened";
    case StoryHoleKind::UnsetFlag:
        return "flag read but nothing reachable sets it";
    case StoryHoleKind::UngivenGoal:
        return "contact goal the code reads but nothing reachable gives";
    case StoryHoleKind::UnplayedBlock:
        return "block reached whose needed flags never hold";
    case StoryHoleKind::UnofferedOption:
        return "option whose outcome the code handles but no reachable step offers";
    case StoryHoleKind::UnsetTestedFlag:
        return "flag the code tests but nothing reachable sets";
    case StoryHoleKind::UncarriedConditionCode:
        return "precondition code the map tests that no block carries";
    case StoryHoleKind::NeverPassingCondition:
        return "block reached whose precondition code never passes";
    case StoryHoleKind::NeverOfferedEra:
        return "era the director's offer never holds for";
    case StoryHoleKind::NeverHoldingOffer:
        return "button whose guards never hold, offering no act";
    case StoryHoleKind::DefeatWithoutLoss:
        return "block that opens a defeat scene where the captain has lost nothing";
    case StoryHoleKind::DevOnlyBlock:
        return "block reached that only a developer's build plays";
    }
    return "?";
}

std::string storyHoleText(const StoryHole& hole) {
    return hole.arc + ": " + storyHoleKindName(hole.kind) + " " + std::to_string(hole.id);
}

std::string storyHolesText(const std::set<StoryHole>& holes) {
    std::string text;
    // The line break comes first so the list can follow a heading directly; with no holes the text
    // is empty.
    for (const StoryHole& hole : holes) text += "\n  " + storyHoleText(hole);
    return text;
}

StoryGraph::StoryGraph(const StoryRows& rows, const StoryCode& code) : rows_(rows), code_(code) {}

// True when the code was reached with whatever argument. lower_bound lands on the code's first
// node or, if it has none, on a later node or the end, so kind and id are checked again.
bool StoryGraph::reachedCode(int code) const {
    auto from = reached_.lower_bound(StoryNode{StoryNodeKind::Code, code, kStoryAnyArg});
    return from != reached_.end() && from->first.kind == StoryNodeKind::Code && from->first.id == code;
}

// Records one way to a node. The first way stores its cleared flags as they are; each later way
// keeps only what both have. With {5, 7} stored and {7, 9} arriving, {7} is left: flag 5 may still
// be set on the second way, so it no longer counts as cleared. A block is also noted as referenced
// here, so one without a row shows up as absent.
void StoryGraph::reach(const StoryNode& node, const Cleared& cleared) {
    if (node.kind == StoryNodeKind::Block) referencedBlock(node.id);
    auto [known, added] = reached_.emplace(node, cleared);
    if (added) {
        changed_ = true;
        return;
    }
    Cleared both;
    std::set_intersection(known->second.begin(), known->second.end(), cleared.begin(), cleared.end(),
                          std::inserter(both, both.end()));
    // The intersection is a subset of the stored set, so comparing sizes is enough to see a
    // change. changed_ must stay untouched when nothing shrank, or walk would never stop.
    if (both.size() != known->second.size()) {
        known->second = both;
        changed_ = true;
    }
}

// What is cleared on every way to the node. For a code with any argument it is what the entries of
// all its reached arguments have in common. An unreached node gives an empty set, the same answer
// as a node reached with nothing cleared, so callers that care test reached first.
StoryGraph::Cleared StoryGraph::clearedAt(const StoryNode& node) const {
    const bool anyArg = node.kind == StoryNodeKind::Code && node.arg == kStoryAnyArg;
    if (!anyArg) {
        auto known = reached_.find(node);
        return known == reached_.end() ? Cleared{} : known->second;
    }
    Cleared cleared;
    bool first = true;
    for (auto it = reached_.lower_bound(node);
         it != reached_.end() && it->first.kind == node.kind && it->first.id == node.id; ++it) {
        // The first entry is taken whole; intersecting it with the empty starting set would always
        // leave nothing.
        if (first) {
            cleared = it->second;
            first = false;
            continue;
        }
        Cleared both;
        std::set_intersection(cleared.begin(), cleared.end(), it->second.begin(), it->second.end(),
                              std::inserter(both, both.end()));
        cleared = both;
    }
    return cleared;
}

// Reaches a block at a place that is known. Ids of zero or less mean no block. The entry in
// placed_ is what later keeps a plain block with lines from being listed as unplaced; a bare reach
// does not give it.
void StoryGraph::reachPlaced(int id, const Cleared& cleared) {
    if (id <= 0) return;
    reach(storyBlock(id), cleared);
    placed_.insert(id);
}

// Like reachPlaced, but also remembers that the block is applied without the block player. The
// stored value stays true only while every such start applies plain "Event" blocks alone. If a
// fight starts the block first (true) and a pending row later (false), it turns false and stays
// so, and the wider list of types in appliedAtOnce then counts.
void StoryGraph::reachAtOnce(int id, bool eventOnly, const Cleared& cleared) {
    if (id <= 0) return;
    reachPlaced(id, cleared);
    auto known = atOnce_.find(id);
    if (known == atOnce_.end()) {
        atOnce_[id] = eventOnly;
    } else if (!eventOnly) {
        known->second = false;
    }
}

void StoryGraph::referencedBlock(int id) {
    if (id > 0) referenced_.insert(id);
}

// Whether the signed flags can hold on the ways described by cleared. A positive flag must be
// reached somewhere and not be cleared on every way here. A negative one is no obstacle, since
// each flag starts absent. Two needed flags out of one exclusive group fail even when both are
// reached, because one game cannot hold them together.
bool StoryGraph::flagsHold(const std::vector<int>& signedFlags, const Cleared& cleared) const {
    for (int flag : signedFlags) {
        if (flag > 0 && (!reached(storyFlag(flag)) || cleared.count(flag) != 0)) return false;
    }
    for (const std::vector<int>& group : code_.exclusiveFlags) {
        const auto held = std::count_if(signedFlags.begin(), signedFlags.end(),
                                        [&group](int flag) { return flag > 0 && listed(group, flag); });
        if (held > 1) return false;
    }
    return true;
}

// The block's own pre states plus the flags every passing way of its precondition code asks for. A
// code of 0, or one without a record, adds nothing.
std::vector<int> StoryGraph::blockNeeds(const StoryBlockRow& row) const {
    std::vector<int> needs = row.preStates;
    auto code = code_.preCodes.find(row.preCode);
    if (row.preCode != 0 && code != code_.preCodes.end()) {
        needs.insert(needs.end(), code->second.needs.begin(), code->second.needs.end());
    }
    return needs;
}

void StoryGraph::testPreCode(const StoryBlockRow& row, const Cleared& cleared) {
    auto code = code_.preCodes.find(row.preCode);
    if (row.preCode == 0 || code == code_.preCodes.end()) return;
    for (const StoryPreCodeWrite& write : code->second.writes) {
        // Each write has its own needs, so one may stand while another of the same code does not.
        if (!flagsHold(write.needs, cleared)) continue;
        // The copy is made afresh for each write, so setting one flag does not make another
        // write's flag look set. The written flag leaves its own copy, as it can no longer count
        // as cleared from here on.
        Cleared after = cleared;
        after.erase(write.flag);
        reach(storyFlag(write.flag), after);
    }
}

// A block without a code, or with one that has no record, is taken as passing; only a recorded
// code that no way passes holds its block back.
bool StoryGraph::preCodePasses(const StoryBlockRow& row) const {
    auto code = code_.preCodes.find(row.preCode);
    return row.preCode == 0 || code == code_.preCodes.end() || code->second.passes;
}

// Plays a reached block if its conditions can hold and reaches all it starts. A failure is not
// final: walk tries the block again each round, since a needed flag may be reached later or the
// cleared set may shrink.
void StoryGraph::playBlock(const StoryBlockRow& row) {
    if (row.devOnly || !preCodePasses(row)) return;
    Cleared before = clearedAt(storyBlock(row.id));
    const std::vector<int> needs = blockNeeds(row);
    if (!flagsHold(needs, before)) return;
    // joinPicks adds the picks behind the needed flags to before, so everything the block starts
    // carries them too. When two of those picks cannot both have happened, the block is noted in
    // exclusive_ and starts nothing.
    if (!joinPicks(needs, before)) {
        exclusive_.insert(row.id);
        return;
    }
    played_.insert(row.id);
    playedWith_[row.id] = before;
    // What the block starts comes after its own post states.
    Cleared cleared = before;
    // Clears are applied before sets, so a flag listed both ways ends up set, whatever the order
    // in the row. From {30, 44} with post states -12 and 30, the result is {12, 44}. Both passes
    // finish before the first reach, so that each started node gets the final set.
    for (int flag : row.postStates) {
        if (flag < 0) cleared.insert(-flag);
    }
    for (int flag : row.postStates) {
        if (flag > 0) cleared.erase(flag);
    }
    for (int flag : row.postStates) {
        if (flag > 0) reach(storyFlag(flag), cleared);
    }
    for (const auto& [code, arg] : row.codes) {
        if (code != 0) reach(storyCode(code, arg), cleared);
    }
    if (row.followUp > 0) {
        if (followUpAtOnce(row.followUpType)) {
            // A follow-up of type 4 applies only plain "Event" blocks; types 1, 3 and 5 apply the
            // starting, era and vignette kinds as well, and any other type is a placed start.
            reachAtOnce(row.followUp, row.followUpType == 4, cleared);
        } else {
            reachPlaced(row.followUp, cleared);
        }
    }
    const std::string& type = row.eventType;
    if (type == "BlockGroupEvent") {
        auto group = rows_.groups.find(row.eventId);
        // A group without rows starts nothing here.
        if (group != rows_.groups.end()) {
            for (int member : group->second) reachPlaced(member, cleared);
        }
    } else if (type == "ShipCombatEvent") {
        reach(storyShipFight(row.eventId), cleared);
    } else if (type == "CrewCombatEvent") {
        reach(storyCrewFight(row.eventId), cleared);
    } else if (type == "MissionEvent") {
        reach(storyMission(storyMissionOfEvent(row.eventId)), cleared);
    } else if (type == "CinemaEvent") {
        reach(storyCinema(row.eventId), cleared);
    }
}

// The rows code reads by their event kind: a new game's starting blocks;
// the director's era rows, rolled only once flag 26 can hold (the era
// stage's gate), and its vignette rows, rolled once the turn has come.
void StoryGraph::runDirector() {
    for (const auto& [id, row] : rows_.blocks) {
        if (row.eventType == "StartingEvent") reach(storyBlock(id), {});
    }
    // Until code 1 is reached, neither kind of director row starts. walk calls this again every
    // round, so it does not matter which step reaches the code.
    if (!reachedCode(1)) return;
    const Cleared cleared = clearedAt(storyCode(1));
    for (const auto& [id, row] : rows_.blocks) {
        if (row.eventType == "EraEvent" && flagsHold({26}, cleared)) reachAtOnce(id, false, cleared);
        if (row.eventType == "VignetteEvent") reachAtOnce(id, false, cleared);
    }
}

// Checks a start that a fact names against the starts recorded from the code. Without a recording
// every start is accepted; with one, the block must be recorded or on the assumed list. Otherwise
// it goes into unbacked_ for a hole, and the false result makes runFacts leave the block
// unreached.
bool StoryGraph::codeStarts(int id) {
    if (!code_.startsRead || code_.codeStarts.count(id) != 0 || code_.assumedStarts.count(id) != 0) return true;
    unbacked_.insert(id);
    return false;
}

// Fills needs with the fact's own flags and, for a fact tied to an era pick, those of the
// director's offer of that era. The result is false only if the offer never passes. needs is
// filled in that case too, which gatherPicks and findUnsetFlags count on when they ignore the
// result.
bool StoryGraph::factNeeds(const StoryFact& fact, std::vector<int>& needs) const {
    needs = fact.needs;
    auto offer = code_.eraOffers.find(fact.pick);
    if (fact.pick == kStoryAnyArg || offer == code_.eraOffers.end()) return true;
    needs.insert(needs.end(), offer->second.needs.begin(), offer->second.needs.end());
    return offer->second.passes;
}

// Runs each fact whose trigger is reached and whose needs can hold, and reaches its yields. It is
// called every round, so facts may stand in any order and feed one another.
void StoryGraph::runFacts() {
    for (const StoryFact& fact : code_.facts) {
        // A fact for a code with any argument runs for every argument.
        const bool anyArg = fact.when.kind == StoryNodeKind::Code && fact.when.arg == kStoryAnyArg;
        const bool when = anyArg ? reachedCode(fact.when.id) : reached(fact.when);
        if (!when) continue;
        Cleared cleared = clearedAt(fact.when);
        std::vector<int> needs;
        if (!factNeeds(fact, needs) || !flagsHold(needs, cleared)) continue;
        // The fact's own pick goes in before the check, so it is compared with the picks behind
        // the needed flags. It then travels with every yield: a flag set by a fact of pick 3 is
        // reached with -2000003, and a block that needs that flag takes the mark over, as long as
        // no way without the pick also sets it.
        if (fact.pick != kStoryAnyArg) cleared.insert(pickMark(fact.pick));
        if (!joinPicks(needs, cleared)) {
            exclusive_.insert(fact.when.id);
            continue;
        }
        // The clears are filed under argument 0, whatever argument the fact's trigger has.
        auto clears = code_.clearedFlags.find(StoryNode{fact.when.kind, fact.when.id, 0});
        if (clears != code_.clearedFlags.end()) cleared.insert(clears->second.begin(), clears->second.end());
        // Flags the fact sets leave the cleared set before any yield is reached, so a block listed
        // ahead of the flag still finds it set.
        for (const StoryNode& node : fact.yields) {
            if (node.kind == StoryNodeKind::Flag) cleared.erase(node.id);
        }
        for (const StoryNode& node : fact.yields) {
            // An era of kStoryAnyArg stands for the era named by the argument the code was run
            // with.
            if (node.kind == StoryNodeKind::Era && node.id == kStoryAnyArg) {
                openArgumentEras(fact.when, cleared);
                continue;
            }
            if (node.kind == StoryNodeKind::Block && !codeStarts(node.id)) continue;
            // Where the block plays decides how it is reached. The block player gets a bare reach,
            // which leaves it out of placed_; places that show lines count as placed; the rest
            // apply the block at once, with a planet and a fight's result taking only plain
            // "Event" blocks.
            if (node.kind != StoryNodeKind::Block || fact.place == StoryPlace::BlockPlayer) {
                reach(node, cleared);
            } else if (placeShowsLines(fact.place)) {
                reachPlaced(node.id, cleared);
            } else {
                reachAtOnce(node.id, fact.place == StoryPlace::Planet || fact.place == StoryPlace::FightResult,
                            cleared);
            }
        }
    }
}

// Opens the eras given by the reached arguments of a code. If the code was reached with 3 and 10,
// a trigger for any argument opens both eras, while a trigger for 3 opens only era 3. The eras are
// gathered first, so the scan is over before reach adds to the map.
void StoryGraph::openArgumentEras(const StoryNode& code, const Cleared& cleared) {
    std::vector<int> eras;
    for (auto it = reached_.lower_bound(StoryNode{StoryNodeKind::Code, code.id, kStoryAnyArg});
         it != reached_.end() && it->first.kind == StoryNodeKind::Code && it->first.id == code.id; ++it) {
        if (code.arg == kStoryAnyArg || code.arg == it->first.arg) eras.push_back(it->first.arg);
    }
    for (int era : eras) reach(storyEra(era), cleared);
}

// An era gives its goal once the era is reached and, if the goal lists contacts, at least one of
// them is. The goal takes its cleared flags from the era alone; the contact's are not looked at.
void StoryGraph::giveEraGoals() {
    for (const StoryEraGoal& eraGoal : code_.eraGoals) {
        if (!reached(storyEra(eraGoal.era))) continue;
        const bool met =
            eraGoal.storyContacts.empty() || std::any_of(eraGoal.storyContacts.begin(), eraGoal.storyContacts.end(),
                                                         [this](int id) { return reached(storyContact(id)); });
        if (met) reach(storyGoal(eraGoal.goal), clearedAt(storyEra(eraGoal.era)));
    }
}

// Sums up each era pick over its facts, for mayFollow to compare. sets collects the flags that at
// least one fact of the pick sets. absent keeps only the flags that all its facts need absent,
// because a single fact that can run without the condition is enough for the pick to happen. It
// must run before the rounds: with picks_ empty, mayFollow would let every pair through.
void StoryGraph::gatherPicks() {
    for (const StoryFact& fact : code_.facts) {
        if (fact.pick == kStoryAnyArg) continue;
        PickFlags& pick = picks_[fact.pick];
        for (const StoryNode& node : fact.yields) {
            if (node.kind == StoryNodeKind::Flag) pick.sets.insert(node.id);
        }
        std::set<int> absent;
        std::vector<int> needs;
        factNeeds(fact, needs);
        for (int flag : needs) {
            if (flag < 0) absent.insert(-flag);
        }
        // The first fact gives the starting set; intersecting with an empty one would lose every
        // flag.
        if (pick.first) {
            pick.absent = absent;
            pick.first = false;
            continue;
        }
        std::set<int> both;
        std::set_intersection(pick.absent.begin(), pick.absent.end(), absent.begin(), absent.end(),
                              std::inserter(both, both.end()));
        pick.absent = both;
    }
}

// Whether the later pick can still happen after the earlier one: no flag the earlier sets may be
// one the later needs absent. If pick 11 sets 10002 and pick 3 needs it absent, 3 cannot follow
// 11, though 11 may still follow 3. A pick without a record is never held to exclude another.
bool StoryGraph::mayFollow(int earlier, int later) const {
    auto first = picks_.find(earlier);
    auto second = picks_.find(later);
    if (first == picks_.end() || second == picks_.end()) return true;
    return std::none_of(first->second.sets.begin(), first->second.sets.end(),
                        [&second](int flag) { return second->second.absent.count(flag) != 0; });
}

// Adds to cleared the pick marks of every needed flag, then checks that all the picks gathered can
// belong to one game. The caller's set is changed even when the answer is false.
bool StoryGraph::joinPicks(const std::vector<int>& signedFlags, Cleared& cleared) const {
    for (int flag : signedFlags) {
        if (flag <= 0) continue;
        for (int mark : clearedAt(storyFlag(flag))) {
            if (isPickMark(mark)) cleared.insert(mark);
        }
    }
    std::vector<int> taken;
    for (int mark : cleared) {
        // Turns a mark back into its pick: -2000011 gives 11.
        if (isPickMark(mark)) taken.push_back(kPickMarks - mark);
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        for (std::size_t j = i + 1; j < taken.size(); ++j) {
            // Rolls come one after another, so a pair is impossible only if neither order works.
            // Pairs are tested one by one; no common order for three or more picks is looked for.
            if (!mayFollow(taken[i], taken[j]) && !mayFollow(taken[j], taken[i])) return false;
        }
    }
    return true;
}

// Gathers the picks and the references, spreads from the new game until a round changes nothing,
// and only then looks for holes. The steps inside a round may find their triggers in any order,
// since whatever one reaches too late for another is picked up in the next round.
void StoryGraph::walk() {
    gatherPicks();
    // Every reference counts, reached or not: an absent block is a hole
    // wherever it is named.
    for (const auto& [id, row] : rows_.blocks) referencedBlock(row.followUp);
    for (const auto& [id, members] : rows_.groups) {
        for (int member : members) referencedBlock(member);
    }
    for (const auto* fights : {&rows_.shipFights, &rows_.crewFights}) {
        for (const auto& [id, blocks] : *fights) {
            for (int block : blocks) referencedBlock(block);
        }
    }
    for (const StoryFact& fact : code_.facts) {
        for (const StoryNode& node : fact.yields) {
            if (node.kind != StoryNodeKind::Block) continue;
            referencedBlock(node.id);
            // Called only to note starts without backing. This way they are listed even if the
            // fact that names them never runs.
            codeStarts(node.id);
        }
    }
    for (int id : code_.namedBlocks) referencedBlock(id);

    reach(storyNewGame(), {});
    // A round that reaches a new node or shrinks a cleared set asks for another, as earlier steps
    // may have worked with the old state.
    do {
        changed_ = false;
        for (const auto& [id, row] : rows_.blocks) {
            if (!reached(storyBlock(id))) continue;
            // The map tests a block's code before its flags, and the test's
            // writes stand whether the block then plays or not.
            testPreCode(row, clearedAt(storyBlock(id)));
            // A block that has not played is tried each round. One that has plays again only if
            // its cleared set differs from the one it played with; without this, flags that turned
            // out not to be cleared would never be passed on. A block that took over picks from
            // its needed flags can differ every round, which does no harm, as repeating the same
            // reach changes nothing.
            auto played = playedWith_.find(id);
            if (played == playedWith_.end() || played->second != clearedAt(storyBlock(id))) playBlock(row);
        }
        for (const auto* fights : {&rows_.shipFights, &rows_.crewFights}) {
            const bool ship = fights == &rows_.shipFights;
            for (const auto& [id, blocks] : *fights) {
                const StoryNode fight = ship ? storyShipFight(id) : storyCrewFight(id);
                if (!reached(fight)) continue;
                // Every block of a reached fight is taken as a possible outcome and applied as a
                // plain "Event" only.
                for (int block : blocks) reachAtOnce(block, true, clearedAt(fight));
            }
        }
        runDirector();
        runFacts();
        giveEraGoals();
    } while (changed_);
    // Most holes are things not reached, so they can be told only when the sets are final.
    findHoles();
}

// "no arc" is more than a label: readerArc and findUngivenGoals compare with it to try a second
// way of naming the arc, so the text must stay the same in all of them.
std::string StoryGraph::arcOf(const StoryNode& node) const {
    const StoryArc* arc = storyArcOf(code_.arcs, node);
    return arc == nullptr ? "no arc" : arc->name;
}

// A goal has no arc of its own here; it takes the arc of the first mission that a fact triggered
// by the goal yields.
std::string StoryGraph::arcOfGoal(int goal) const {
    for (const StoryFact& fact : code_.facts) {
        if (!(fact.when == storyGoal(goal))) continue;
        for (const StoryNode& node : fact.yields) {
            if (node.kind == StoryNodeKind::Mission) return arcOf(node);
        }
    }
    return "no arc";
}

// Turns the finished walk into holes. It changes none of the reached sets, so the checks do not
// depend on one another, and holes_ merges repeats.
void StoryGraph::findHoles() {
    for (int id : referenced_) {
        if (rows_.blocks.count(id) == 0) holes_.insert({arcOf(storyBlock(id)), StoryHoleKind::AbsentBlock, id});
    }
    for (const auto& [id, row] : rows_.blocks) {
        if (!reached(storyBlock(id))) holes_.insert({arcOf(storyBlock(id)), StoryHoleKind::UnreachedBlock, id});
    }
    for (int id : code_.storyMissions) {
        if (!reached(storyMission(id))) holes_.insert({arcOf(storyMission(id)), StoryHoleKind::UnreachedMission, id});
    }
    for (const auto& [id, blocks] : rows_.shipFights) {
        if (!reached(storyShipFight(id))) holes_.insert({arcOf(storyShipFight(id)), StoryHoleKind::UnreachedFight, id});
    }
    for (const auto& [id, blocks] : rows_.crewFights) {
        if (!reached(storyCrewFight(id))) holes_.insert({arcOf(storyCrewFight(id)), StoryHoleKind::UnreachedFight, id});
    }
    for (const StoryEraGoal& eraGoal : code_.eraGoals) {
        if (!reached(storyGoal(eraGoal.goal))) {
            holes_.insert({arcOfGoal(eraGoal.goal), StoryHoleKind::UnreachedGoal, eraGoal.goal});
        }
    }
    for (int court : code_.courts) {
        if (!reached(storyCinema(court))) holes_.insert({"courts", StoryHoleKind::UnreachedCourt, court});
    }
    for (const auto& [id, eventOnly] : atOnce_) {
        auto row = rows_.blocks.find(id);
        // A block without a row is already listed as absent, and one without lines has nothing to
        // leave unspoken.
        if (row == rows_.blocks.end() || row->second.preDialog == 0) continue;
        if (appliedAtOnce(row->second.eventType, eventOnly)) {
            holes_.insert({arcOf(storyBlock(id)), StoryHoleKind::UnspokenLines, id});
        }
    }
    for (const auto& [id, row] : rows_.blocks) {
        // Such a block was reached only by a bare reach, so no start says where its lines would
        // show.
        if (row.eventType == "Event" && row.preDialog != 0 && reached(storyBlock(id)) && placed_.count(id) == 0) {
            holes_.insert({arcOf(storyBlock(id)), StoryHoleKind::UnplacedLines, id});
        }
    }
    for (int id : unbacked_) holes_.insert({arcOf(storyBlock(id)), StoryHoleKind::UnbackedStart, id});
    for (const auto& [id, row] : rows_.blocks) {
        // Blocks in exclusive_ are left to their own check further down, so the same block is not
        // also listed as unplayed.
        if (!reached(storyBlock(id)) || played_.count(id) != 0 || exclusive_.count(id) != 0) continue;
        // The reasons are tried in the order playBlock tests them. What remains after the first
        // two is a block whose flags never held.
        const StoryHoleKind kind = row.devOnly          ? StoryHoleKind::DevOnlyBlock
                                   : preCodePasses(row) ? StoryHoleKind::UnplayedBlock
                                                        : StoryHoleKind::NeverPassingCondition;
        holes_.insert({arcOf(storyBlock(id)), kind, id});
    }
    findUnsetFlags();
    findUngivenGoals();
    findUnofferedOptions();
    findUnsetTestedFlags();
    findDefeatsWithoutLoss();
    findUncarriedConditionCodes();
    for (const auto& [era, offer] : code_.eraOffers) {
        if (!offer.passes) holes_.insert({"story director", StoryHoleKind::NeverOfferedEra, era});
    }
    for (const auto& [button, act] : code_.unheldOffers) holes_.insert({button, StoryHoleKind::NeverHoldingOffer, act});
    for (int id : exclusive_) {
        // exclusive_ is filled while cleared sets are still shrinking, so a block noted in an
        // early round may have played in a later one; those are passed over. It also holds the ids
        // of facts' triggers, which may not be blocks at all.
        if (!reached(storyBlock(id)) || played_.count(id) == 0) {
            holes_.insert({arcOf(storyBlock(id)), StoryHoleKind::ExclusivePicks, id});
        }
    }
    const StoryArcEnds arcs(rows_, code_);
    for (const StoryArc& arc : code_.arcs) {
        if (!arc.hasEnd) continue;
        const std::vector<int> ends = arcs.endingOf(arc).ends;
        // An end has to have played; a block that is reached but held back by its flags does not
        // end the arc.
        const bool ended = std::any_of(ends.begin(), ends.end(), [this](int id) { return played_.count(id) != 0; });
        if (!ended) holes_.insert({arc.name, StoryHoleKind::NoEnd, 0});
    }
}

// Names the arc of whatever reads the flag. If that gives none, the flag's own number is looked up
// as if it were a block's.
std::string StoryGraph::readerArc(const StoryNode& reader, int flag) const {
    // A code and a cinematic are numbered in their arc's blocks' ranges.
    const bool numbered = reader.kind == StoryNodeKind::Code || reader.kind == StoryNodeKind::Cinema;
    const std::string arc = arcOf(numbered ? storyBlock(reader.id) : reader);
    return arc != "no arc" ? arc : arcOf(storyBlock(flag));
}

void StoryGraph::findUnsetFlags() {
    // Only flags that nothing reaches are listed. One that is set somewhere but cleared on the way
    // to its reader does not appear here, though a block it holds back shows as unplayed.
    auto read = [this](const std::vector<int>& signedFlags, const StoryNode& reader) {
        for (int flag : signedFlags) {
            if (flag > 0 && !reached(storyFlag(flag))) {
                holes_.insert({readerArc(reader, flag), StoryHoleKind::UnsetFlag, flag});
            }
        }
    };
    for (const auto& [id, row] : rows_.blocks) {
        if (reached(storyBlock(id))) read(blockNeeds(row), storyBlock(id));
    }
    for (const StoryFact& fact : code_.facts) {
        const bool anyArg = fact.when.kind == StoryNodeKind::Code && fact.when.arg == kStoryAnyArg;
        std::vector<int> needs;
        factNeeds(fact, needs);
        // Only facts whose trigger is reached count as readers, with the same any-argument test as
        // in runFacts. Their needs count even when the offer behind them never passes.
        if (anyArg ? reachedCode(fact.when.id) : reached(fact.when)) read(needs, fact.when);
    }
}

// Gathers the goals read by the code's list or by a fact. Goals an era gives are taken out,
// because findHoles already lists those under a kind of their own.
void StoryGraph::findUngivenGoals() {
    std::set<int> read = code_.readGoals;
    for (const StoryFact& fact : code_.facts) {
        if (fact.when.kind == StoryNodeKind::Goal) read.insert(fact.when.id);
    }
    for (const StoryEraGoal& eraGoal : code_.eraGoals) read.erase(eraGoal.goal);
    for (int goal : read) {
        if (reached(storyGoal(goal))) continue;
        const std::string arc = arcOfGoal(goal);
        holes_.insert({arc != "no arc" ? arc : arcOf(storyBlock(goal)), StoryHoleKind::UngivenGoal, goal});
    }
}

// An option counts as offered only if a reached mission has it, so an option found solely on
// unreached missions is listed.
void StoryGraph::findUnofferedOptions() {
    std::set<int> offered;
    for (const auto& [mission, options] : code_.missionOptions) {
        if (reached(storyMission(mission))) offered.insert(options.begin(), options.end());
    }
    for (int option : code_.handledOptions) {
        if (offered.count(option) == 0) {
            const std::string arc = arcOf(storyMission(option));
            holes_.insert({arc != "no arc" ? arc : arcOf(storyBlock(option)), StoryHoleKind::UnofferedOption, option});
        }
    }
}

// Lists tested flags that nothing reached sets. Flags in recordedFlags are passed over and named
// in assumptions instead. Precondition codes count when any row carries them, reached or not.
void StoryGraph::findUnsetTestedFlags() {
    std::set<int> tested;
    for (const auto& [flag, where] : code_.testedFlags) tested.insert(flag);
    // The precondition codes the data's blocks carry and the director's
    // offer of eras test theirs too.
    for (const auto& [id, row] : rows_.blocks) {
        auto code = code_.preCodes.find(row.preCode);
        if (row.preCode != 0 && code != code_.preCodes.end()) {
            tested.insert(code->second.tested.begin(), code->second.tested.end());
        }
    }
    for (const auto& [era, offer] : code_.eraOffers) tested.insert(offer.tested.begin(), offer.tested.end());
    for (int flag : tested) {
        if (reached(storyFlag(flag)) || code_.recordedFlags.count(flag) != 0) continue;
        // A flag has no arc of its own, so its number is looked up as a block's.
        holes_.insert({arcOf(storyBlock(flag)), StoryHoleKind::UnsetTestedFlag, flag});
    }
}

// Collects the blocks that stand for a real loss: the third block of each fight that has one, and
// the blocks that facts start at a mission's loss. A reached block that opens a defeat scene
// without being among them is a hole.
void StoryGraph::findDefeatsWithoutLoss() {
    std::set<int> losses;
    for (const auto& [id, blocks] : rows_.shipFights) {
        if (blocks.size() > 2) losses.insert(blocks[2]);
    }
    for (const auto& [id, blocks] : rows_.crewFights) {
        if (blocks.size() > 2) losses.insert(blocks[2]);
    }
    for (const StoryFact& fact : code_.facts) {
        if (fact.place != StoryPlace::MissionLoss) continue;
        for (const StoryNode& node : fact.yields) {
            if (node.kind == StoryNodeKind::Block) losses.insert(node.id);
        }
    }
    for (const auto& [id, row] : rows_.blocks) {
        if (row.eventType != "CinemaEvent" || !listed(code_.defeatScenes, row.eventId)) continue;
        if (reached(storyBlock(id)) && losses.count(id) == 0) {
            holes_.insert({arcOf(storyBlock(id)), StoryHoleKind::DefeatWithoutLoss, id});
        }
    }
}

void StoryGraph::findUncarriedConditionCodes() {
    // Rows without a code put 0 in the set, which matters only if a code 0 is on record. Unreached
    // rows count as well, since the question is only whether some block carries the code.
    std::set<int> carried;
    for (const auto& [id, row] : rows_.blocks) carried.insert(row.preCode);
    for (const auto& [code, preCode] : code_.preCodes) {
        if (carried.count(code) == 0)
            holes_.insert({kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, code});
    }
}

// Gives one line for each arc that has an end. It filters the ends by played_, so before walk each
// line would say that none play.
std::vector<std::string> StoryGraph::arcEndings() const {
    const StoryArcEnds arcs(rows_, code_);
    auto idsText = [](const std::vector<int>& ids) {
        std::string text;
        for (int id : ids) text += " " + std::to_string(id);
        return text.empty() ? " none" : text;
    };
    std::vector<std::string> lines;
    for (const StoryArc& arc : code_.arcs) {
        if (!arc.hasEnd) continue;
        const StoryArcEnding ending = arcs.endingOf(arc);
        std::vector<int> played;
        std::copy_if(ending.ends.begin(), ending.ends.end(), std::back_inserter(played),
                     [this](int id) { return played_.count(id) != 0; });
        // Copied into a vector so that one helper can print all three lists.
        std::vector<int> eras(ending.eras.begin(), ending.eras.end());
        lines.push_back(arc.name + ": ends that play:" + idsText(played) + "; walk-aways:" + idsText(ending.walkAways) +
                        "; eras it opens:" + idsText(eras));
    }
    return lines;
}

std::string StoryGraph::counts() const {
    int blocks = 0;
    int missions = 0;
    int fights = 0;
    for (const auto& [node, cleared] : reached_) {
        // reached_ may also hold blocks without a row, missions outside the story list and fights
        // without rows. Those are left out, so that each count can be read against the total
        // printed beside it.
        if (node.kind == StoryNodeKind::Block && rows_.blocks.count(node.id) != 0) ++blocks;
        if (node.kind == StoryNodeKind::Mission && listed(code_.storyMissions, node.id)) ++missions;
        if (node.kind == StoryNodeKind::ShipFight && rows_.shipFights.count(node.id) != 0) ++fights;
        if (node.kind == StoryNodeKind::CrewFight && rows_.crewFights.count(node.id) != 0) ++fights;
    }
    return std::to_string(blocks) + " of " + std::to_string(rows_.blocks.size()) + " blocks reached (" +
           std::to_string(played_.size()) + " play), " + std::to_string(missions) + " of " +
           std::to_string(code_.storyMissions.size()) + " story missions, " + std::to_string(fights) + " of " +
           std::to_string(rows_.shipFights.size() + rows_.crewFights.size()) + " story fights; " +
           std::to_string(holes_.size()) + " holes";
}

// Lists the blocks with undecided conditions: a block 12 with conditions a and b, followed by a
// block 15 with c, gives " 12 a, b; 15 c". The leading space lets the text follow a colon.
std::string StoryGraph::undecidedConditions() const {
    std::string text;
    for (const auto& [id, row] : rows_.blocks) {
        if (row.undecided.empty()) continue;
        text += (text.empty() ? " " : "; ") + std::to_string(id);
        for (const std::string& condition : row.undecided)
            text += (condition == row.undecided.front() ? " " : ", ") + condition;
    }
    return text.empty() ? " none" : text;
}

std::string StoryGraph::preCodesAssumed() const {
    // These are only the codes on reached blocks, whereas the list built next goes through every
    // recorded code that writes or needs something.
    std::set<int> tested;
    for (const auto& [id, row] : rows_.blocks) {
        if (row.preCode != 0 && reached(storyBlock(id))) tested.insert(row.preCode);
    }
    std::string codes;
    for (int code : tested) codes += " " + std::to_string(code);
    std::string read;
    for (const auto& [code, preCode] : code_.preCodes) {
        // A flag may be written on several ways with different needs; the set names it once.
        std::set<int> written;
        for (const StoryPreCodeWrite& write : preCode.writes) written.insert(write.flag);
        std::string flags;
        for (int flag : written) flags += " " + std::to_string(flag);
        std::string needs;
        for (int flag : preCode.needs) needs += " " + std::to_string(flag);
        if (flags.empty() && needs.empty()) continue;
        read += (read.empty() ? " " : "; ") + std::to_string(code);
        // A code 7 that writes 40 and needs 41 prints as " 7 sets 40, needs 41"; the comma appears
        // only when both parts do.
        if (!flags.empty()) read += " sets" + flags;
        if (!needs.empty()) read += (flags.empty() ? "" : ",") + std::string(" needs") + needs;
    }
    std::string offers;
    for (const auto& [era, offer] : code_.eraOffers) {
        std::string needs;
        for (int flag : offer.needs) needs += " " + std::to_string(flag);
        // An era whose offer never passes prints "never" in place of its needs, since no flags
        // would make it hold.
        offers += " " + std::to_string(era) +
                  (offer.passes ? " needs" + (needs.empty() ? " nothing" : needs) : std::string(" never"));
        offers += ";";
    }
    return "pre codes: the precondition codes the reached blocks carry, as their tests run every way the game "
           "can go (a flag absent or set, its status in any range and, read as a number, one of its five "
           "lowest, the landed zone wild or civil, of any faction, each rating above a floor or not, money, "
           "hold and guests none or plenty, a captain of each level to the data's cap, each draw every "
           "value), need the flags every passing way needs, and a code no way passes keeps its blocks from "
           "playing; the codes the reached blocks carry:" +
           (codes.empty() ? std::string(" none") : codes) +
           "; each code writes its flags as it is tested (each on the flags its way asked before), before the "
           "block's own flags are tested, and needs:" +
           (read.empty() ? std::string(" none") : read) +
           "; the eras the director offers, so recorded:" + (offers.empty() ? std::string(" none") : offers) +
           " a test's score and reputation are not read";
}

// States in words what the walk takes for granted, with the numbers filled in from the data. The
// picks and the recorded flags come from picks_ and reached_, so this too belongs after walk. A
// change to a rule of the walk needs the matching sentence changed here, as nothing ties the two
// together.
std::vector<std::string> StoryGraph::assumptions() const {
    std::set<int> removed;
    for (const auto& [id, row] : rows_.blocks) {
        for (int flag : row.postStates) {
            if (flag < 0) removed.insert(-flag);
        }
    }
    std::string flags;
    for (int flag : removed) flags += " " + std::to_string(flag);
    std::string exclusive;
    for (const std::vector<int>& group : code_.exclusiveFlags) {
        exclusive += " {";
        for (int flag : group) exclusive += (flag == group.front() ? "" : " ") + std::to_string(flag);
        exclusive += "}";
    }
    std::string picks;
    std::string excluding;
    for (const auto& [pick, flags] : picks_) {
        picks += " " + std::to_string(pick);
        for (const auto& [other, otherFlags] : picks_) {
            // Looking only at higher numbers prints each pair once. The test for exclusion is the
            // one joinPicks uses: neither pick may follow the other.
            if (other > pick && !mayFollow(pick, other) && !mayFollow(other, pick)) {
                excluding += " {" + std::to_string(pick) + " " + std::to_string(other) + "}";
            }
        }
    }
    std::string endless;
    std::string handedOn;
    for (const StoryArc& arc : code_.arcs) {
        if (!arc.hasEnd) endless += (endless.empty() ? " " : ", ") + arc.name;
        if (!arc.eraGoesOnIn.empty()) handedOn += " the " + arc.name + "'s era ends in the " + arc.eraGoesOnIn + "'";
    }
    std::string recorded;
    for (const auto& [flag, where] : code_.testedFlags) {
        // Only flags that findUnsetTestedFlags would otherwise have listed are named; one the walk
        // did reach needs no assumption.
        if (code_.recordedFlags.count(flag) != 0 && !reached(storyFlag(flag))) {
            recorded += " " + std::to_string(flag) + " (" + code_.recordedFlags.at(flag) + ")";
        }
    }
    if (recorded.empty()) recorded = " none";
    std::string given;
    for (const std::string& fact : code_.givenFacts) given += (given.empty() ? " " : "; ") + fact;
    std::string offered;
    for (const std::string& offer : code_.actOffers) offered += (offered.empty() ? " " : "; ") + offer;
    return {
        "given by hand, not read:" + (given.empty() ? std::string(" nothing") : given),
        "acts the screens offer, by the offers' table recorded every way:" +
            (offered.empty() ? std::string(" none") : offered),
        "arcs: which arc owns an id is the arcs' table's naming; these are no stories with an end:" + endless +
            "; an arc's ends and walk-aways are read from what its blocks do and start, an era arc (one that "
            "opens an era other than era " +
            std::to_string(kStoryRestingEra) +
            ", the director's, in which it rolls the next era as it does in none) ending only where it changes "
            "the era;" +
            handedOn + ", so it ends where it opens that era",
        "exclusive flags: a game holds at most one flag of each group, as the code draws them:" + exclusive,
        "era picks recorded:" + picks +
            "; of them, these exclude each other:" + (excluding.empty() ? " none" : excluding),
        "flags removed: a flag a block (these:" + flags +
            ") or a handler clears stays cleared on the ways through it until something on them sets it again; "
            "a flag set on another way holds only where that way leads",
        "era picks: the director picks one era a roll, the case its switch on the pick runs (the crimson pox 3, "
        "the brood 4, the pirate queen 10, the Coalition's consolidation 11, era 9 when none is picked); a later "
        "roll may pick another unless the earlier pick set a flag the later one needs absent (the "
        "consolidation's 10002 stops the era picks); a block or start that needs the picks of two rolls "
        "that cannot both happen never plays; that a pick's era closes before the next roll (a roll waits for "
        "era 0 or 9) is taken as given",
        "conditions not decided: outside the precondition codes and the director's offer of eras (which ask "
        "a captain's level up to the data's cap of " +
            std::to_string(rows_.highestLevel) +
            "), turn, place, money, item, contact, crew and standing conditions hold; the blocks whose rows "
            "carry one:" +
            undecidedConditions(),
        preCodesAssumed(),
        "absent flags: a block that needs a flag to be absent may play: every flag starts absent",
        "flags tested: every flag the game's code tests is one a recorder saw it ask (the handlers', the "
        "rules', the captain's acts', the story missions' builds', the story steps' outcomes' and the "
        "cinematics' ports, each run every way) or a row of a table the code reads its flags by (the status "
        "panes', the region map's, the world's, the cinematics', the services' and the block player's "
        "missions'), and each is set by something reached; a tested flag of the records' table the screens and "
        "the launch name their rows by (a screen's setting, a zone's record, the launch's second zone, which "
        "the walk does not model) is taken as set:" +
            recorded,
        "starts recorded: what the code starts is what its handlers, rules, captain's acts, story missions' "
        "builds, story steps' outcomes and cinematics' story rules do through their ports, each run every way "
        "the flags and answers it asks can go (a story mission's build on a launched captain's save, the rest "
        "of the save as that save holds it, on two seeds); an era's closing is taken as any era change's once "
        "the era flag is set; a court's members are its rows of the courts' table; the goals' tables (the "
        "missions each goal offers, the goals the eras give, the block a goal has its contact offer) are read "
        "as the code registers them; the options the story steps' outcomes handle are the mission run's table "
        "of options by family; the starts printed as assumed are hand-written",
    };
}
