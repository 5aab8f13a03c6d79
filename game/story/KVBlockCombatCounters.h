// The GameScore counters of the fights the story draws the captain into:
// each story fight raises its counters by one and runs the award check on
// them. Used by the story blocks' ship and crew fights.
#pragma once

class KWGGameDb;
class KVXBlockEngineDelegate;

class KVBlockCombatCounters {
public:
    // GameScore counters of story fights.
    static constexpr int kShipFights = 15;
    static constexpr int kCrewFights = 19;
    static constexpr int kXenoCrewFights = 31;
    static constexpr int kXenoShipFights = 34;

    // Raises the counter by one, stores it and lets the game grant any
    // award it reaches (no check without a block engine).
    static void raise(KWGGameDb* gameDb, KVXBlockEngineDelegate* blockEngine, int scoreType);
};
