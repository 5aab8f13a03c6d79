// The coalition arc: the factions form a United Coalition with a common
// defense force. The crew seats an emissary, a military adviser or a
// commander after a tour of distinct factions (6020, 6021, 10023), tours a
// negotiator for recruits or keels (10021, 10022), carries the arbiter's
// sealed missive to a paladin (6025), lays a false trail over five hops
// (6026) and takes a prince's question to an augur (6105).
#pragma once

class KVMissionFactory;

class KVCoalitionMissions {
public:
    // 6020, 6021 and 10023, told apart by the mission id.
    static void buildSeatingTour(KVMissionFactory& factory);
    // 10021 and 10022.
    static void buildNegotiatorTour(KVMissionFactory& factory);
    static void buildDadirerMissive(KVMissionFactory& factory);
    static void buildFalseTrail(KVMissionFactory& factory);
    static void buildDuduzGuidance(KVMissionFactory& factory);
};
