// The espionage missions, types 200 to 207: covert work for the contact
// against the rival faction: intercepting transmissions from orbit,
// carrying a codebreaker, extracting an agent, freeing or seizing a person
// held in a hidden bunker, raiding a smugglers' cache, and bringing the
// prize home to the start zone.
#pragma once

class KVMissionFactory;

class KVEspionageTemplates {
public:
    // Builds the mission of the type (200 to 207) into the factory's mission.
    static void build(KVMissionFactory& factory, int missionType);
};
