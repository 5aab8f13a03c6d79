// The game-state rows and story ids of the Roviru brood's progress, which
// both a won ship fight and a won crew fight advance.
#pragma once

constexpr int kBroodFaction = 51;          // the Roviru
constexpr int kBroodEra = 4;               // the era in which the brood grows
constexpr int kBroodProgressState = 9012;  // GameState: the brood's progress
constexpr int kBroodLostShipState = 9082;  // GameState: the brood's story ship was lost
constexpr int kBroodEraEvent = 9035;       // the era event of a grown brood
