// The hunts, types 100 to 106: the ship patrols in orbit of a world of the
// contact's faction until a named opponent shows itself, then kills,
// persuades, captures or robs it; the capture and seize hunts bring a
// prisoner or the seized item back to the start zone. The step that meets
// the opponent carries its character type in altCount.
#pragma once

class KVMissionFactory;

class KVHuntTemplates {
public:
    // Builds the hunt of the type (100 to 106) into the factory's mission.
    static void build(KVMissionFactory& factory, int missionType);
};
