// The surface explorations, types 400 to 414: the captain's expedition goes
// down onto the untamed surface of wilderness worlds to find a crash site, a
// buried stash, a hidden agent, a fugitive, a pirate's landing zone, flora
// and creatures or a lost expedition, or simply to survey; most come back to
// the contact at the start zone. The research escort takes a scientist
// aboard as a passenger item.
#pragma once

class KVMissionFactory;

class KVSurfaceExplorationTemplates {
public:
    // Builds the exploration of the type (400 to 414) into the factory's mission.
    static void build(KVMissionFactory& factory, int missionType);
};
