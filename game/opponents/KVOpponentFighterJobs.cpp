/*
 * Decides a fighter's job in two steps that the party generator calls in order: storySlot looks
 * for a fixed entry, and rollJob draws from weighted lists when there is none. hasOwnColumn steers
 * both, as it tells which crew types have their own job list for a slot and so pass over the story
 * table there. All the tables are constant, and the returned slots point into them, so callers
 * neither own nor free them.
 */
#include "game/opponents/KVOpponentFighterJobs.h"

#include <utility>
#include <vector>

#include "models/KVEWeightedRoller.h"
#include "models/KVStoryIds.h"

namespace {

using Weights = std::vector<std::pair<int, int>>;
using StorySlot = KVOpponentFighterJobs::StorySlot;

struct StoryEntry {
    int storyId;
    int slot;
    StorySlot fixed;
};

// Each entry gives the story id, the slot and then the StorySlot fields in order. Entries without
// the looks mark carry zeros there, which setLooks never reads.
const StoryEntry kStorySlots[] = {
    {4104, 0, {10, true, 4104, false, true, 4, 13, 1009000}},
    {3210, 1, {9, true, 0, false, false, 0, 0, 0}},
    {3210, 2, {18, true, 3210, true, true, 19, 34, 6009000}},
    {4102, 2, {29, true, 4102, true, true, 117, 118, 6001000}},
    {3210, 3, {7, false, 0, false, false, 0, 0, 0}},
    {4102, 3, {7, false, 0, false, false, 0, 0, 0}},
    {4104, 3, {7, false, 0, false, false, 0, 0, 0}},
    {9041, 3, {2014, true, 9041, true, false, 0, 0, 0}},
};

// The job-10 leader of story 2024, the second fighter of crew type 9.
const StorySlot kLeader2024 = {10, true, 2024, true, true, 9, 98, 0};

const StorySlot* storyEntry(int storyId, int slot) {
    for (const StoryEntry& entry : kStorySlots) {
        if (entry.storyId == storyId && entry.slot == slot) {
            return &entry.fixed;
        }
    }
    return nullptr;
}

// Crew types 4 and 9 have their own lists only for slots 0 to 2. In slot 3 they use the shared
// table, while type 10 keeps its own throughout.
bool hasOwnColumn(int crewType, int slot) {
    if (slot == 3) {
        return crewType == 10;
    }
    return crewType == 10 || crewType == 9 || crewType == 4;
}

Weights roviruWeights(int slot, int storyId) {
    const bool story9029 = storyId == 9029;
    switch (slot) {
    case 0:
        // Without story 9029, job 2011 has 20 of 25 parts here. The balance tips towards 2010 in
        // later slots, until slot 3 allows only that one.
        return story9029 ? Weights{{2011, 20}} : Weights{{2011, 20}, {2010, 5}};
    case 1:
        return story9029 ? Weights{{2011, 20}} : Weights{{2011, 10}, {2010, 5}};
    case 2:
        return story9029 ? Weights{{2011, 20}} : Weights{{2011, 2}, {2010, 10}};
    default:
        return story9029 ? Weights{{2011, 20}, {2010, 5}} : Weights{{2010, 20}};
    }
}

Weights ownColumn(int crewType, int slot, int storyId) {
    if (crewType == 10) {
        return roviruWeights(slot, storyId);
    }
    if (crewType == 9) {
        // A single entry makes the job certain, whatever its weight.
        return slot == 2 ? Weights{{7, 1000}} : Weights{{5, 1000}};
    }
    const Weights daruru[] = {{{1013, 5}, {1012, 20}}, {{1013, 10}, {1012, 10}}, {{1013, 20}, {1012, 5}}};
    // Has three lists, so slot must be 0 to 2; hasOwnColumn sends slot 3 elsewhere.
    return daruru[slot];
}

Weights othersColumn(int slot, bool officerGrade, int w30, int w10) {
    const Weights plain[] = {{{8, 15}, {6, 10}, {5, 10}, {10, 5}},
                             {{8, 10}, {6, 15}, {11, 10}},
                             {{5, 15}, {32, 10}, {18, 5}, {11, 5}, {6, 5}},
                             {{5, 20}, {32, 5}, {18, 10}, {7, 5}}};
    const Weights officer[] = {{{15, 15}, {30, w30}, {23, 10}, {10, w10}},
                               {{15, 15}, {30, w30}, {23, 10}},
                               {{29, 15}, {32, 10}, {23, 10}, {11, 10}},
                               {{29, 15}, {32, 10}, {7, 10}}};
    Weights weights = plain[slot];
    // Officers draw from the plain jobs plus their own. Some jobs stand in both lists, such as 32
    // in slot 2, so the roller gets a weight for them twice, the officer one last.
    if (officerGrade) {
        weights.insert(weights.end(), officer[slot].begin(), officer[slot].end());
    }
    return weights;
}

}  // namespace

const StorySlot* KVOpponentFighterJobs::storySlot(int storyId, int slot, int crewType, int fighterCrewTypeId) {
    // Tested first, because crew type 9 has its own list for slot 1 and the next check would
    // return null.
    if (crewType == 9 && slot == 1 && storyId == KVStoryIds::kEndsOverMeansParty && fighterCrewTypeId == 2) {
        return &kLeader2024;
    }
    // Slot 3 always goes on to the story table, even for crew type 10 with its own list there.
    if (slot < 3 && hasOwnColumn(crewType, slot)) {
        return nullptr;
    }
    return storyEntry(storyId, slot);
}

int KVOpponentFighterJobs::rollJob(int crewType, int slot, int storyId, bool officerGrade, int w30, int w10) {
    // Also keeps the slot inside the four-entry tables that are indexed below.
    if (slot < 0 || slot > 3) {
        return 0;
    }
    const Weights weights =
        hasOwnColumn(crewType, slot) ? ownColumn(crewType, slot, storyId) : othersColumn(slot, officerGrade, w30, w10);
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (const auto& entry : weights) {
        roller->setWeight(entry.first, entry.second);
    }
    return roller->roll();
}

const char* KVOpponentFighterJobs::storyName(int storyId) {
    switch (storyId) {
    case 2024:
        return "Vekka Tann";
    case 3210:
        return "Maddoc Hale";
    case 4102:
        return "Maren Castell";
    case 4104:
        return "Drex Kolvar";
    case 9041:
        return "Ilya Varn";
    default:
        // An empty name leaves no leader name pending, so the fighter gets a rolled one.
        return "";
    }
}
