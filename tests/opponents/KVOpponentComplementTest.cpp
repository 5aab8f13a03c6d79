// The talents an enemy ship's officers and craft pilots may be granted: by
// the officer's look job (jobs 0 to 60; those no row names get none) and by
// the pilot's craft type, as they were before they were tables.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "game/opponents/KVOpponentComplement.h"

TEST(KVOpponentComplementTest, OfficersAndCraftPilotsDrawFromTheirOwnTalents) {
    const std::map<int, std::vector<int>> officers = {
        {2, {182, 184, 187, 188, 442}},   {30, {106, 108, 102, 28, 310, 109}}, {12, {255, 256, 262, 257}},
        {33, {148, 149, 153, 443}},       {23, {25, 34, 36, 28, 505, 549}},    {34, {162, 170, 169}},
        {28, {76, 297, 78, 84, 83, 499}},
    };
    for (int job = 0; job <= 60; ++job) {
        const auto held = officers.find(job);
        EXPECT_EQ(KVOpponentComplement::officerTalents(job), held != officers.end() ? held->second : std::vector<int>{})
            << "look job " << job;
    }
    const std::vector<int> otherCraft = {447, 446, 445, 454, 455};
    const std::map<int, std::vector<int>> pilots = {
        {0, otherCraft}, {1, {471, 474, 472, 476, 477, 481, 482}}, {2, {458, 459, 461, 460, 465, 470}}, {3, otherCraft},
        {4, otherCraft},
    };
    for (const auto& [craftType, talents] : pilots) {
        EXPECT_EQ(KVOpponentComplement::craftPilotTalents(craftType), talents) << "craft type " << craftType;
    }
}
