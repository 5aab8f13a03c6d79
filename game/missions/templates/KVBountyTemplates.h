// The bounties, types 580 to 585: armed with an edict and a warrant, the
// captain hunts a fugitive hiding in the rival's space, in a spice hall
// (580) or in the wilderness after a trail across two worlds (581), and
// either brings the fugitive back in chains or kills them where found.
// Types 582 to 585 only mark their type and the edict.
#pragma once

class KVMissionFactory;

class KVBountyTemplates {
public:
    // Builds the bounty of the type (580 to 585) into the factory's mission.
    static void build(KVMissionFactory& factory, int missionType);
};
