// The numbered cinematic scenes the game has, by the event id of their
// "CinemaEvent" blocks. Installed into the story engine's cinema factory at
// launch, so that the block player can open them.
#pragma once

class KVCinemaBase;
class KVRegionMapBase;

class KVCinemaCatalog {
public:
    // The scene of the event id for the block, autoreleased; null for an id
    // without a scene or when the scene cannot be built.
    static KVCinemaBase* make(int eventId, int blockId, KVRegionMapBase* regionMap);
    static bool has(int eventId);
    // Hands make and has to the block player's cinema factory.
    static void install();
};
