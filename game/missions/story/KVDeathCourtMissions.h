// The death court (5310 to 5317): the court heir pursues the rival heir for
// a killing. A judge is won over and her court told (5310), two stealth
// agents are slipped into the rival's territory (5311), the witnesses are
// escorted to the court while they are murdered one by one (5312, 5313), a
// death warrant is demanded (5314) and served by an ambush in orbit (5315,
// 5317), and the agents vanish (5316). The court's zone is remembered in a
// GameState row that the later missions go back to.
#pragma once

class KVMissionFactory;

class KVDeathCourtMissions {
public:
    static void buildDelayedSettlement(KVMissionFactory& factory);
    static void buildMoreThanMeetsTheEye(KVMissionFactory& factory);
    static void buildWitnessProtection(KVMissionFactory& factory);
    static void buildUnderGuard(KVMissionFactory& factory);
    static void buildDeathCourtPetition(KVMissionFactory& factory);
    // 5315 and 5317, one ambush told apart by the mission id.
    static void buildWarrantAmbush(KVMissionFactory& factory);
    static void buildVanishingAct(KVMissionFactory& factory);
};
