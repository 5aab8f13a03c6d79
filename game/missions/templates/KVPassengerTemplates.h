// The passenger missions, types 20 to 27: a person carried for the offering
// contact, as an honoured guest, a protected witness or a covert operative.
// Escort-out missions (20, 22, 26) take the passenger aboard at once (a
// mission item) and set them down at one zone; fetch-and-bring missions (21,
// 23, 24, 25, 27) welcome them aboard at one zone and bring them to another.
#pragma once

class KVMissionFactory;

class KVPassengerTemplates {
public:
    // Builds the mission of the type (20 to 27) into the factory's mission.
    static void build(KVMissionFactory& factory, int missionType);
};
