// The game-state rows and story ids of the Roviru brood's progress, which
// both a won ship fight and a won crew fight advance (the progress itself is
// KVStoryIds::kBroodScoreFlag).
#pragma once

#include <algorithm>

#include "models/KVServiceStoryFlags.h"

constexpr int kBroodFaction = 51;        // the Roviru
constexpr int kBroodEra = 4;             // the era in which the brood grows
constexpr int kBroodEraEvent = 9035;     // the era event of a grown brood
constexpr int kBroodFullProgress = 100;  // a brood score of 0/100: nothing left to gut
// The brood's story ship was lost.
constexpr int kBroodLostShipState = KVServiceStoryFlags::kBroodLostShip;
// The story's own brood fights, whose wins the story scores itself.
constexpr int kBroodStoryWinBlocks[] = {9098, 9092, 9093};

// The progress after a victory's draw: it stops at full, and the score told
// to the player (100 less the progress) never falls below 0.
inline int broodProgressAfter(int before, int drawn) {
    return std::min(before + drawn, kBroodFullProgress);
}
