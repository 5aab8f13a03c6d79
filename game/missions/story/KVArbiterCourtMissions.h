// The arbiter and the prince's court, after the bombing of the Highwind
// orbital: the Arbiter's escort to the court (5000) and her evidence tour
// (5001), the hunt for the traitor suspected of the bombing (5101), the
// Zudor warlord's summit (5110), and two embassies against the Duel of
// Assassins (5112 to a faction's story contact, 5113 escorting a negotiator
// into the rival house's faction).
#pragma once

class KVMissionFactory;

class KVArbiterCourtMissions {
public:
    static void buildArbiterEscort(KVMissionFactory& factory);
    static void buildArbiterNeutrality(KVMissionFactory& factory);
    static void buildChasingSuspicion(KVMissionFactory& factory);
    static void buildCrimsonSummit(KVMissionFactory& factory);
    // 5112 and 5113.
    static void buildEmbassy(KVMissionFactory& factory);
};
