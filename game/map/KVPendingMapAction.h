// One entry of the region map's action queue: what the map does on its own
// initiative (a screen to open, orbit to enter, a voyage step's check, a
// banner, an encounter...) is queued as one of these and run later, one at a
// time, by the map's per-frame pump. A plain value record: the queue copies
// it in and out. Arguments an action does not take are -1.
#pragma once

#include <cstdint>

// The action codes of the queue; a code outside 2..23 is popped and dropped.
enum class KVMapActionType : int32_t {
    PlayEventBlock = 2,
    OpenStatus = 3,
    OpenGalacticMap = 4,
    OpenWorldList = 5,
    OpenRankList = 6,
    OpenCrewList = 7,
    EnterOrbit = 8,
    JumpGate = 9,
    ShowHudEvent = 10,
    RefreshHud = 11,
    StartMutinyCombat = 12,
    ResumePendingCombat = 13,
    SpaceEncounter = 14,
    ShipOperations = 15,
    GameOver = 16,
    DamageCompartment = 17,
    WoundCrew = 18,
    CrewExperience = 19,
    CrewSpiritLoss = 20,
    SpawnContact = 21,
    RumorLifecycle = 22,
    ShowBanner = 23,
};

// The priorities pushers use: the encounter banner jumps the queue, the
// orbit or gate at a voyage's end waits behind everything the voyage queued.
constexpr int32_t kMapActionPriorityUrgent = 100;
constexpr int32_t kMapActionPriorityNormal = 0;
constexpr int32_t kMapActionPriorityLast = -100;

// The fight's row of a router opened or resumed without one: the router
// takes the newest waiting row (a save resumed, the map back at the front).
constexpr int32_t kNewestPendingCombat = -1;

struct KVPendingMapAction {
    int32_t param1 = -1;   // world, gate, ship, faction, banner kind, damage, the fight's row...
    int32_t param2 = -1;   // zone, block, count...
    int32_t param3 = -1;   // encounters and banners
    int32_t param4 = -1;   // banners
    int32_t param5 = -1;   // the ship's column when a story block is queued
    int32_t param6 = -1;   // the ship's row when a story block is queued
    int32_t priority = 0;  // heap key; the highest runs first
    int32_t type = 0;      // a KVMapActionType code

    // An entry of that type and priority with every argument -1.
    static KVPendingMapAction make(KVMapActionType type, int32_t priority = kMapActionPriorityNormal) {
        KVPendingMapAction action;
        action.type = static_cast<int32_t>(type);
        action.priority = priority;
        return action;
    }
    // True for the codes the pump runs (2..23).
    bool isKnownType() const { return type >= 2 && type <= 23; }
};
