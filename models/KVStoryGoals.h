// The story goals a contact carries into the mission talk: the goal the
// current era gives a contact, the goal a quadrant the Vozezeri terrorize
// gives, and the story missions each goal offers. The offer screen and the
// mission factory give goals by these rows, the factory's goal rows
// (KVStoryGoalMissions) draw their missions from them, and the story graph
// check reads which goals a reached era gives and records which missions
// each goal's row offers, so the three never disagree.
// Kept free of includes but the story and mission ids' own, so that any file
// may take it.
#pragma once

#include "models/KVMissionIds.h"
#include "models/KVStoryIds.h"

namespace KVStoryGoals {

// A goal set this way is a story goal (missionGoalType 4).
inline constexpr int kStoryGoalType = 4;

// How an era's goal finds its contacts.
enum class EraGoalMatch {
    ContactType,       // a contact of a listed type that carries no goal
    PlainContactType,  // as above, and not a story contact
    StoryContact,      // a listed story contact, whatever goal it carried
};

struct EraGoal {
    int era;
    EraGoalMatch match;
    int ids[4];  // contact types or story contact ids; 0 fills the rest
    int goal;
};

// In the brood's era the two fleet commanders and the Coalition's envoy
// ask for help against the brood.
inline constexpr EraGoal kEraGoals[] = {
    {3, EraGoalMatch::ContactType, {40, 55, 56, 76}, 8026},
    {3, EraGoalMatch::PlainContactType, {19, 65}, 8015},
    {4,
     EraGoalMatch::StoryContact,
     {KVStoryIds::kFleetCommanderContacts[0], KVStoryIds::kFleetCommanderContacts[1]},
     9028},
    {4, EraGoalMatch::StoryContact, {KVStoryIds::kCoalitionEnvoyContact}, 9029},
    {10, EraGoalMatch::ContactType, {40, 55, 56, 76}, KVMissionIds::kUniteAgainstPretenderGoal},
    {11, EraGoalMatch::ContactType, {40, 55, 56}, 10020},
};

// In any era, a contact still without a goal in a quadrant whose rumor is
// the Vozezeri's return asks for help against the fleet.
inline constexpr int kVozezeriRumorType = 7;
inline constexpr int kVozezeriGoal = KVMissionIds::kPretenderFleetGoal;

// The goal a quadrant's rumor gives a contact there that carries none, in
// any era: the mission factory and the contacts' talk give it by these rows.
struct RumorGoal {
    int rumorType;
    int goal;
};
inline constexpr RumorGoal kRumorGoals[] = {
    {kVozezeriRumorType, kVozezeriGoal},
};

// The goal of the quadrant rumor's row above; 0 for a rumor that gives none.
constexpr int rumorGoal(int quadrantRumorType) {
    for (const RumorGoal& row : kRumorGoals) {
        if (row.rumorType == quadrantRumorType) return row.goal;
    }
    return 0;
}

// The block a contact offers as it is entered while it carries a goal, where
// the goal's trouble is (the Vozezeri's raided quadrant): the quadrant's goal
// and the one era 10 gives its contacts of the listed types both ask for the
// defender's errands.
struct GoalContactBlock {
    int goal;
    int block;
};
inline constexpr GoalContactBlock kGoalContactBlocks[] = {
    {kVozezeriGoal, KVStoryIds::kVozezeriDefenderBlock},
    {KVMissionIds::kUniteAgainstPretenderGoal, KVStoryIds::kVozezeriDefenderBlock},
};

// The block of the goal's row above; 0 for a goal with none.
constexpr int goalContactBlock(int goal) {
    for (const GoalContactBlock& row : kGoalContactBlocks) {
        if (row.goal == goal) return row.block;
    }
    return 0;
}

// Whether the goal asks for help against the Vozezeri.
constexpr bool isVozezeriGoal(int goal) {
    return goalContactBlock(goal) == KVStoryIds::kVozezeriDefenderBlock;
}

constexpr bool isListed(int value, const int (&ids)[4]) {
    for (int id : ids) {
        if (id != 0 && id == value) return true;
    }
    return false;
}

// The goal the era gives a contact of the type and story id (0 for none);
// hasGoal: the contact carries a goal already.
constexpr int eraGoal(int era, int contactType, int storyContactId, bool hasGoal) {
    for (const EraGoal& row : kEraGoals) {
        if (row.era != era) continue;
        switch (row.match) {
        case EraGoalMatch::ContactType:
            if (isListed(contactType, row.ids)) return hasGoal ? 0 : row.goal;
            break;
        case EraGoalMatch::PlainContactType:
            if (isListed(contactType, row.ids) && storyContactId == 0 && !hasGoal) return row.goal;
            break;
        case EraGoalMatch::StoryContact:
            if (isListed(storyContactId, row.ids)) return row.goal;
            break;
        }
    }
    return 0;
}

// ---- The missions each goal offers

struct GoalMission {
    int mission;
    int weight;  // in a weighted roll, in this insertion order; 0 otherwise
};

// "Crowning Plan" (2081): a die of four gives 902 on 1, 900 on 2, 901 on 3 or 4.
inline constexpr GoalMission kCrowningPlanMissions[] = {{902, 0}, {900, 0}, {901, 0}};
// The Vozezeri goals (2311, 2312): the orbital watch.
inline constexpr GoalMission kVozezeriMissions[] = {{661, 0}};
// "Political Crusade" (5010): each once, with equal chances among those left.
inline constexpr GoalMission kPoliticalCrusadeMissions[] = {{5112, 0}, {5113, 0}, {5114, 0}, {5115, 0}};
// "Coalition Foundation" (6022): a coin, heads the Emissary's tour.
inline constexpr GoalMission kCoalitionFoundationMissions[] = {{6020, 0}, {6021, 0}};
// "Seeking a Cure" (8014), and "Researching the Pox" (8015) after its first
// offer, which is always 650.
inline constexpr GoalMission kSeekingACureMissions[] = {{643, 15}, {644, 15}, {645, 15}, {646, 15},
                                                        {647, 10}, {648, 10}, {649, 15}, {651, 20}};
inline constexpr GoalMission kResearchingThePoxFirstMission = {650, 0};
// "Medical Relief" (8026).
inline constexpr GoalMission kMedicalReliefMissions[] = {{651, 0}};
// "Stemming the Brood" (9028, 9029).
inline constexpr GoalMission kStemTheBroodMissions[] = {{701, 12}, {702, 10}, {703, 12}, {704, 8}, {706, 7}, {705, 8}};
// "Fleet and Force" (10020), until its counter ends the arc.
inline constexpr GoalMission kFleetAndForceMissions[] = {{10021, 15}, {10022, 15}, {10023, 15}};

}  // namespace KVStoryGoals
