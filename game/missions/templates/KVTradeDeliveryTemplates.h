// The trade deliveries, types 620 to 629, 641 and 642: a load of one good
// bought and handed to the offering contact's agents at a named zone
// (action 31). The ranked deliveries (620 to 624) go to the start zone, each
// rank allowing goods of a higher trade permit and paying more; 625 to 629
// are the same five sent to a world of the contact's own faction and stored
// as their counterpart. The ranked loads grow to fill a large hold. The
// medicine deliveries (641, 642) carry medicines against the crimson pox to
// a world that does not make them.
#pragma once

class KVMissionFactory;

class KVTradeDeliveryTemplates {
public:
    // Builds the delivery of the type into the factory's mission; nothing is
    // built when no good can be delivered there (the mission is not offered).
    static void build(KVMissionFactory& factory, int missionType);
};
