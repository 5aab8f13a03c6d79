// The condemned prisoner who holds evidence against an Arbiter (2022 to
// 2024): moved to a better cell for his secret, interrogated after he broke
// the deal, or taken along to the hidden bunker where the evidence lies;
// and the hoard of Vudka stashed in the wilderness (2082). The prisoner's
// new cell (GameState 2032) and the bunker (GameState 2117) are remembered
// for the story blocks of the arc.
#pragma once

class KVMissionFactory;

class KVEvidenceStockpileMissions {
public:
    static void buildPrisonCampPlea(KVMissionFactory& factory);  // 2022
    static void buildBunkerRaid(KVMissionFactory& factory);      // 2023, 2024
    static void buildOceanOfVudka(KVMissionFactory& factory);    // 2082
};
