// The orbital deliveries: an orbital operation at a world whose orbital is
// being built (High-Yield Delivery, 630) or has suffered a disaster
// (Disaster Relief, 631, kept under type 630) asks the captain to buy a load
// of one good and bring it to that orbital for a large bonus.
#pragma once

class KVMissionFactory;

class KVOrbitalDeliveryMissions {
public:
    static void buildHighYield(KVMissionFactory& factory);
    static void buildDisasterRelief(KVMissionFactory& factory);
};
