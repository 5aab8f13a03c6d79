// The underworld missions of a contact who plots to corner a market
// (900 to 902): bribing economic officials, killing a rival (kept under
// type 900) and stockpiling raw spice for an engineered shortage. Each lasts
// 1560 turns and closes with the same story block.
#pragma once

class KVMissionFactory;

class KVUnderworldMissions {
public:
    static void buildEconomicOrchestration(KVMissionFactory& factory);  // 900
    static void buildRivalSnuff(KVMissionFactory& factory);             // 901
    static void buildMountainOfSpice(KVMissionFactory& factory);        // 902
};
