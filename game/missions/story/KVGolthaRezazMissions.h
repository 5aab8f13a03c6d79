// Two covert arcs. The goltha lab (3101 to 3103): the contact's side works
// against the Ve Vuviri Syndicate's hidden laboratory, first buying and
// scouting its location, then luring its chief scientist away or ambushing
// its head of security with a turncoat's help. The Rezaz traitor (3153 and
// 3156): a dead spy's leads into a Steel Song conspiracy, and the theft of
// weapons secrets from a research orbital being scrapped.
#pragma once

class KVMissionFactory;

class KVGolthaRezazMissions {
public:
    static void buildRatInTheTech(KVMissionFactory& factory);
    static void buildLovedOnesLost(KVMissionFactory& factory);
    static void buildSecurityCompromised(KVMissionFactory& factory);
    static void buildLastWords(KVMissionFactory& factory);
    static void buildUltrawraithOrbital(KVMissionFactory& factory);
};
