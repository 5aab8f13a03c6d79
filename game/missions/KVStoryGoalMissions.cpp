#include "game/missions/KVStoryGoalMissions.h"

#include <algorithm>
#include <iterator>

#include "game/missions/KVStoryGoalPort.h"
#include "models/KVMissionIds.h"
#include "models/KVStoryGoals.h"

namespace {

using Port = KVStoryGoalPort;
using Missions = std::vector<KVStoryGoals::GoalMission>;

template <typename Table>
Missions missionsOf(const Table& table) {
    return Missions(std::begin(table), std::end(table));
}

// An offer counted in a flag: stored as 1 the first time, else one more
// than its status. Whether the count before it (0 the first time) is at
// most `lastCount`.
bool countOffer(Port& port, int flag, int lastCount) {
    const bool within = !port.flagStatusAbove(flag, lastCount);
    port.setFlag(flag, port.flagSet(flag) ? port.flagStatus(flag) + 1 : 1);
    return within;
}

// "Crowning Plan": a die of four, its last face the third mission's.
void crowningPlan(Port& port, int) {
    const int draw = port.randomFrom1(4);
    port.offerMission(KVStoryGoals::kCrowningPlanMissions[std::min(draw, 3) - 1].mission);
}

void vozezeriWatch(Port& port, int) {
    port.offerMission(KVStoryGoals::kVozezeriMissions[0].mission);
}

// "Political Crusade": each mission once, its offer kept in a flag of its
// own from 5063 on; once all are offered the patron talks politics.
void politicalCrusade(Port& port, int) {
    constexpr int kFirstOfferFlag = 5063;
    port.workAgainstRivalHouse(true);
    std::vector<int> left;
    int flag = kFirstOfferFlag;
    for (const KVStoryGoals::GoalMission& candidate : KVStoryGoals::kPoliticalCrusadeMissions) {
        if (!port.flagSet(flag++)) left.push_back(candidate.mission);
    }
    const int picked = port.pickMission(left);
    if (picked == 0) {
        port.turnContactPolitical();
        return;
    }
    port.offerMission(picked);
    port.setFlag(kFirstOfferFlag + (picked - KVStoryGoals::kPoliticalCrusadeMissions[0].mission), 1);
}

void feud(Port& port, int goal) {
    port.feudWithRivalHouse(goal == KVMissionIds::kBloodFeudGoal);
}

void againstRivalHouse(Port& port, int) {
    port.workAgainstRivalHouse(false);
}

// "Coalition Foundation": a coin between its two tours for eight offers.
void coalitionFoundation(Port& port, int) {
    if (countOffer(port, 6083, 7)) {
        port.offerMission(KVStoryGoals::kCoalitionFoundationMissions[port.randomCoin() ? 0 : 1].mission);
    } else {
        port.setFlag(6085, 1);
        port.turnContactPeaceful();
    }
}

void seekingACure(Port& port, int) {
    port.offerMission(port.rollMission(missionsOf(KVStoryGoals::kSeekingACureMissions)));
}

// "Researching the Pox": its first offer is always the same mission.
void researchingThePox(Port& port, int goal) {
    constexpr int kFirstOfferFlag = 8015;
    if (!port.flagSet(kFirstOfferFlag)) {
        port.offerMission(KVStoryGoals::kResearchingThePoxFirstMission.mission);
        port.setFlag(kFirstOfferFlag, 1);
        return;
    }
    seekingACure(port, goal);
}

void medicalRelief(Port& port, int) {
    port.offerMission(KVStoryGoals::kMedicalReliefMissions[0].mission);
}

void stemTheBrood(Port& port, int) {
    port.offerMission(port.rollMission(missionsOf(KVStoryGoals::kStemTheBroodMissions)));
}

// "Fleet and Force": twelve offers, then the recruiting ends.
void fleetAndForce(Port& port, int) {
    if (countOffer(port, 10053, 11)) {
        port.offerMission(port.rollMission(missionsOf(KVStoryGoals::kFleetAndForceMissions)));
    } else {
        port.setFlag(10054, 1);
        port.turnContactPeaceful();
    }
}

}  // namespace

const std::vector<KVStoryGoalMissions::Row>& KVStoryGoalMissions::rows() {
    static const std::vector<Row> kRows = {
        {2081, &crowningPlan},
        {2311, &vozezeriWatch},
        {2312, &vozezeriWatch},
        {5010, &politicalCrusade},
        {5011, &feud},
        {5012, &againstRivalHouse},
        {5013, &feud},
        {5014, &feud},
        {6022, &coalitionFoundation},
        {8014, &seekingACure},
        {8015, &researchingThePox},
        {8026, &medicalRelief},
        {9028, &stemTheBrood},
        {9029, &stemTheBrood},
        {10020, &fleetAndForce},
    };
    return kRows;
}

bool KVStoryGoalMissions::apply(KVStoryGoalPort& port, int goal) {
    for (const Row& row : rows()) {
        if (row.goal == goal) {
            row.rule(port, goal);
            return true;
        }
    }
    return false;
}
