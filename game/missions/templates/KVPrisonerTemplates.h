// The prisoner missions, types 550 to 553: a penal transport to a prison
// world, an extradition back to the contact, a prisoner exchange, and a
// captured spy smuggled out of a controlled district. The transport and the
// exchange carry the prisoner aboard from the start (a mission item).
#pragma once

class KVMissionFactory;

class KVPrisonerTemplates {
public:
    // Builds the mission of the type (550 to 553) into the factory's mission.
    static void build(KVMissionFactory& factory, int missionType);
};
