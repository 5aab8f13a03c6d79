// The search for the lost Rezaz battlecruiser Spirit of Cadonya (3201 to
// 3203): the expedition leader's field expert, an explorer, rides along as a
// passenger to a lost colony hive, to three candidate survey sites, and to
// the ruins of an ambushed expedition camp and the pirate base beyond it.
#pragma once

class KVMissionFactory;

class KVCadonyaMissions {
public:
    static void buildColonyRuins(KVMissionFactory& factory);            // 3201
    static void buildTrackingTheSpirit(KVMissionFactory& factory);      // 3202
    static void buildExpeditionInterrupted(KVMissionFactory& factory);  // 3203
};
