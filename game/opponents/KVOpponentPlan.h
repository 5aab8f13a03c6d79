// What an enemy ship's AI type fixes before anything is rolled: the
// captain's title, kind mark and two jobs, whether it hauls trader cargo,
// and its crew plan (officer jobs in order, extra specialists, small-craft
// quotas). Read by the ship generator, the captain and the complement.
#pragma once

#include <vector>

struct KVOpponentPlan {
    const char* title = "Captain";
    int captainMark = 0;  // 1 named opponents, 2 traders
    bool traderCargo = false;
    int forcedFaction = -1;  // the xeno types fly for their own faction; -1 none
    int firstJob = 0;        // the captain's two jobs
    int secondJob = 0;
    std::vector<int> officerJobs;
    bool extraSpecialists = false;
    int craftQuota[3] = {0, 0, 0};  // craft types 1, 2, 3

    static KVOpponentPlan forAiType(int aiType);
    // The AI types whose officers start with job 30 steer the extras.
    bool leadsWithJob30() const;
    static bool isXenoType(int aiType);
    // The trait every Roviru member carries, unknown to the player.
    static constexpr int kRoviruTrait = 214;
};
