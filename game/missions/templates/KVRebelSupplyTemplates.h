// The rebel supply run, type 320: the captain buys a stock of one good
// cheaply and delivers it to a camp of the Zudor Collective hidden on a
// wilderness surface, under the nose of the faction that holds that space.
// The mission works for the Collective against that faction; the delivery
// step names the good in altId, the units in its segment's counterMax, and
// is paid for the goods on top of its priced payment.
#pragma once

class KVMissionFactory;

class KVRebelSupplyTemplates {
public:
    // Builds the supply run into the factory's mission (type 320 only).
    static void build(KVMissionFactory& factory, int missionType);
    // The delivery's payment: the priced step payment, the goods at 95 % of
    // their base price and 7500, scaled by the run's factor.
    static int supplyPayment(int stepPayment, int basePrice, int units, float factor);
};
