// Special missions of pirates and clients: a campaign against a pirate band
// preying on a trading network (6602), two clients who must flee their homes
// at once (8009, 9004), a smuggler's weapon stashes run ahead of a xeno brood
// (9008), two surface searches that end in a fight with unknown xenoforms
// (9010, 9013) and the search for a paladin order's lost warship (9031).
#pragma once

class KVMissionFactory;

class KVPirateClientMissions {
public:
    static void buildPiratesBehindEveryZore(KVMissionFactory& factory);
    // 8009 and 9004, told apart by the mission id.
    static void buildClientFlight(KVMissionFactory& factory);
    static void buildStockpiledForRiches(KVMissionFactory& factory);
    // 9010 and 9013.
    static void buildXenoSearch(KVMissionFactory& factory);
    static void buildVuvedozeDown(KVMissionFactory& factory);

    // The units of a stash the buyers pay for: a hold roomier than the stash
    // lets the crew bring more of the good, up to three quarters more.
    static int paidUnits(int units, int cargoSpace);
};
