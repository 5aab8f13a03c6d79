// The hidden laboratory (5402 to 5404): after the destroyed orbital was
// investigated, the crew reaches a turncoat informant over his secret channel
// and meets him (5402), then finds and storms the missing chief scientist's
// laboratory and decides whom to hand him to (5403; 5404 is the same mission
// with the higher fee that was held out for). The laboratory's zone and the
// place of the final meeting are remembered in GameState rows.
#pragma once

class KVMissionFactory;

class KVHiddenLabMissions {
public:
    static void buildPullingTheThread(KVMissionFactory& factory);
    // 5403 and 5404, stored as 5403.
    static void buildUndisclosedLocation(KVMissionFactory& factory);
};
