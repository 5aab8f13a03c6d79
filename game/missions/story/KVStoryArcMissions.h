// The story-block arcs of missions 1100 to 2001: the bounty hunter and the
// prince who hunt a framed man (1100, 1101), the pirate band that stole a
// dead explorer's relics and the explorer's lost base (1200, 1201), the
// warden who hands prisoners to a shadow prison and the rescues that follow
// (1300, 1301, 1304 to 1307), and the silencing of a demagogue (2001). Their
// steps carry story blocks and story-specific actions, and they last a
// fixed time.
#pragma once

class KVMissionFactory;

class KVStoryArcMissions {
public:
    static void buildHunterChallenge(KVMissionFactory& factory);    // 1100
    static void buildLifeBargain(KVMissionFactory& factory);        // 1101
    static void buildPirateHunt(KVMissionFactory& factory);         // 1200
    static void buildExplorerHeritage(KVMissionFactory& factory);   // 1201
    static void buildPrisonerHandOver(KVMissionFactory& factory);   // 1300, 1301, 1305
    static void buildCaughtAndReleased(KVMissionFactory& factory);  // 1304
    static void buildFreedMan(KVMissionFactory& factory);           // 1306
    static void buildBloodySecrets(KVMissionFactory& factory);      // 1307
    static void buildRabbleCrusher(KVMissionFactory& factory);      // 2001
};
