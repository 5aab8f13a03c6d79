// The diplomacy missions, types 500, 501 and 503 to 508: negotiations the
// captain holds on the rival's worlds, escorts of a negotiator or envoy who
// travels aboard as a passenger (to the rival's worlds, a palace or the
// United Coalition's headquarters), a ransom and a collateral pickup. The
// mediation tour is stored as 503 and the coalition pilgrimage as 507.
#pragma once

class KVMissionFactory;

class KVDiplomacyTemplates {
public:
    // Builds the diplomacy mission of the type into the factory's mission;
    // type 502 has no template of its own and is not handed here.
    static void build(KVMissionFactory& factory, int missionType);
};
