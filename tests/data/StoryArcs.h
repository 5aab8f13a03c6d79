// The story's arcs and how each ends.
//
// Which arc owns an id (a block, a mission, a fight row) is naming only: the
// arcs' table says it, the first arc whose ranges hold an id owning it. How
// an arc ends is read from what its blocks do, in the story data and in
// the code's facts (what each event code, cinematic, mission, contact and
// goal starts, and the flags a code clears):
// - what follows a block at once: its follow-up, its choices, its fight and
//   the fight's result blocks, its mission, the flags it sets, and what its
//   codes and cinematic (and the contacts, goals and missions of no arc
//   they make) start in turn, up to the next block, mission or fight; an
//   era a code opens, and the era a code leaves by taking the era flag
//   away (era 0);
// - a block has a way on when something of its own arc follows it (a
//   block, a mission or a fight the arc owns, or a flag that one of the
//   arc's blocks, or a start of something the arc owns, needs); a block
//   with none leaves the arc;
// - a walk-away is a choice that leaves the arc where another choice of the
//   same group goes on in it: it drops the arc rather than ending it;
// - an era arc (one of its blocks opens an era other than the director's
//   resting era) ends only at a block that leaves the arc and changes the
//   era: the director rolls its next era only once the story is out of
//   the arc's era;
// - an arc whose era another arc brings to its end (the table names it)
//   ends where it opens the era;
// - the other arcs end at any block that leaves the arc and is no walk-away.
// An arc the table marks as endless (the director's own rows, the
// contacts' hooks, the errands) is no story with an end.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "StoryGraph.h"

// The arcs, each with the ids it owns.
std::vector<StoryArc> storyArcs();

// The arc of `arcs` that owns a block, a mission or a fight row; nullptr
// for none (and for the other kinds of node).
const StoryArc* storyArcOf(const std::vector<StoryArc>& arcs, const StoryNode& node);

// The era in which the director rolls its next era, as it does in no era
// at all (era 0, the era flag taken away): the story is no longer under
// way in an era of an arc.
constexpr int kStoryRestingEra = 9;

// How one arc ends, as read from its blocks: the blocks that end it and
// the walk-aways that only drop it.
struct StoryArcEnding {
    std::vector<int> ends;
    std::vector<int> walkAways;
    // The eras the arc's blocks open (an era arc's ends open an era too).
    std::set<int> eras;
};

class StoryArcEnds {
public:
    StoryArcEnds(const StoryRows& rows, const StoryCode& code);

    StoryArcEnding endingOf(const StoryArc& arc) const;

private:
    const StoryArc* arcOf(const StoryNode& node) const { return storyArcOf(code_.arcs, node); }
    // What follows a block at once, as said above.
    std::set<StoryNode> following(int block) const;
    void expand(const StoryNode& node, std::set<StoryNode>& seen, std::vector<StoryNode>& queue) const;
    bool wayOn(int block, const StoryArc& arc) const;
    // Whether a flag opens something of the arc: one of its blocks or a
    // start of its ids needs it.
    bool flagOpens(int flag, const StoryArc& arc) const;
    std::set<int> erasOpened(int block) const;

    const StoryRows& rows_;
    const StoryCode& code_;
    // The facts by the kind and id of what they start from.
    std::map<std::pair<StoryNodeKind, int>, std::vector<const StoryFact*>> factsFrom_;
    std::map<int, std::vector<int>> groupsOf_;  // block -> the groups it is a choice of
};
