// The spice-festival pit fights (2210 to 2213), one mission per bout of an
// illegal arena tournament that the contact sponsors: the ship goes to a
// festival at a zone of a random faction, fights in the pits there and
// returns to the sponsor for the purse. The arena carries a festival rumor
// for as long as the mission lasts, and a story block waits for its end.
#pragma once

class KVMissionFactory;

class KVPitFightMissions {
public:
    static void build(KVMissionFactory& factory);
};
