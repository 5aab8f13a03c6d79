// The numbered cinematic scenes the game has, by the event id of their
// "CinemaEvent" blocks, each with the scene's story rule. Installed into the
// story engine's cinema factory at launch, so that the block player can open
// them; the story check runs each row's rule.
#pragma once

#include <vector>

#include "game/world/KVCinemaStories.h"

class KVCinemaBase;
class KVRegionMapBase;

// A scene's event id and its story rule (null: it changes nothing).
struct KVCinemaStoryRow {
    int eventId;
    KVCinemaStories::Rule rule;
};

class KVCinemaCatalog {
public:
    // The scene of the event id for the block, autoreleased; null for an id
    // without a scene or when the scene cannot be built.
    static KVCinemaBase* make(int eventId, int blockId, KVRegionMapBase* regionMap);
    static bool has(int eventId);
    // Every scene's event id and story rule, in the catalogue's order.
    static std::vector<KVCinemaStoryRow> stories();
    // Hands make and has to the block player's cinema factory.
    static void install();
};
