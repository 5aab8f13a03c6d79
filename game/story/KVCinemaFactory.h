// Where the block player finds the numbered cinematic scenes. The scenes
// live in a layer above the story engine, so the game installs their maker
// once at launch; until then (and for an event id the maker does not know)
// a numbered cinematic cannot be played and the player passes it over.
#pragma once

class KVCinemaBase;
class KVRegionMapBase;

class KVCinemaFactory {
public:
    // Makes the scene of a "CinemaEvent" event id for the block, or null.
    using Maker = KVCinemaBase* (*)(int eventId, int blockId, KVRegionMapBase* regionMap);
    // Whether the maker has a scene for the event id.
    using Knows = bool (*)(int eventId);

    // Installs the maker and its list (nulls remove them).
    static void install(Maker maker, Knows knows);
    // Whether an installed maker has a scene for the event id.
    static bool canMake(int eventId);
    // The scene for the event id, autoreleased; null without a maker, for an
    // unknown id or when the scene cannot be built.
    static KVCinemaBase* make(int eventId, int blockId, KVRegionMapBase* regionMap);
};
