// The orders of a step that takes a passenger aboard, escorts one through a
// zone or leaves one there (step actions 120 to 129): a welcome over spice
// beer or at the palace, a handover at a checkpoint, forged papers, a
// staged altercation, bribes, a wait for local agents, or a visit to the
// zone's best-placed contact. Which rows a step offers depends on the
// zone's spice hall and palace, our Rep there and our money.
#pragma once

#include <string>

#include "game/missionrun/KVMissionApproachTerms.h"

class KVZoneMissionRun;

class KVMissionPassengerApproach {
public:
    // Lists the step's rows; false when the action is not a passenger's.
    static bool build(KVZoneMissionRun& run, int action);
    explicit KVMissionPassengerApproach(KVZoneMissionRun& run);

    // ---- The builders, one per step action
    void buildPassengerWelcomeApproaches();           // 120
    void buildSecretPassengerPickupApproaches();      // 121
    void buildThreatenedPassengerPickupApproaches();  // 122
    void buildWantedPassengerPickupApproaches();      // 123
    void buildPassengerDropOffApproaches();           // 124
    void buildSecretEscortApproaches();               // 125
    void buildSanctionedEscortApproaches();           // 126
    void buildHostileEscortApproaches();              // 127
    void buildCovertPassengerPickupApproaches();      // 128
    void buildCovertPassengerDropOffApproaches();     // 129

private:
    // The wait for the contact's agents to get someone into (or out of) the
    // controlled district.
    void addLocalAgentsRow(const std::string& who, const char* direction);
    // The checkpoint and spice-hall rows of a passenger enemy agents watch.
    void addWatchedRows(const std::string& checkpointText, const std::string& sneakText);

    KVMissionApproachTerms terms;  // the screen's words and standing
};
