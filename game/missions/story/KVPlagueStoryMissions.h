// The plague arc (643 to 651): the crimson pox and the doctors fighting it.
// Prisoners and patients carried to the plague doctor (story contact 8007),
// samples gathered, a pirate who raids the medical traffic hunted, a lost
// expedition searched for, medicine dropped on stricken worlds. The first
// Ironic Immunity (650) creates the plague doctor when the save has none.
#pragma once

class KVMissionFactory;

class KVPlagueStoryMissions {
public:
    static void buildPrisonImmunity(KVMissionFactory& factory);    // 643
    static void buildPoxJumper(KVMissionFactory& factory);         // 644
    static void buildPlagueCorpse(KVMissionFactory& factory);      // 645
    static void buildSeekingFlora(KVMissionFactory& factory);      // 646
    static void buildMedicalMarauder(KVMissionFactory& factory);   // 647
    static void buildExpeditionAstray(KVMissionFactory& factory);  // 648
    static void buildHuntingStrains(KVMissionFactory& factory);    // 649
    static void buildIronicImmunity(KVMissionFactory& factory);    // 650
    static void buildMedicalDrop(KVMissionFactory& factory);       // 651
};
