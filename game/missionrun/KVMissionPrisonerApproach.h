// The orders of a step that delivers a prisoner, takes custody of one or
// moves one past local security (step actions 200 to 207, and the story
// step 1303 that smuggles like 201): marches and processions when we are
// welcome, a checkpoint handover, bribes sized by our standing, forged
// papers, a crate bought at the exchange, violence, or a wait for the
// contact's agents. Which rows a step offers depends on the zone's spice
// hall, palace and exchange, our Rep there and our money.
#pragma once

#include <string>

#include "game/missionrun/KVMissionApproachTerms.h"

class KVZoneMissionRun;

class KVMissionPrisonerApproach {
public:
    // Lists the step's rows; false when the action is not a prisoner's.
    static bool build(KVZoneMissionRun& run, int action);
    explicit KVMissionPrisonerApproach(KVZoneMissionRun& run);

    // ---- The builders, one per step action
    void buildPrisonerDeliveryApproaches();    // 200
    void buildPrisonerSmuggleApproaches();     // 201 and 1303
    void buildWarrantDeliveryApproaches();     // 202
    void buildHostageSmuggleApproaches();      // 203
    void buildPrisonerCustodyApproaches();     // 204
    void buildPrisonerExtractionApproaches();  // 205
    void buildLawfulCustodyApproaches();       // 206
    void buildPrisonerRetrievalApproaches();   // 207

private:
    // The texts of a handover to or from friendly authorities (200, 204).
    struct CustodyTexts {
        std::string march;       // well known, no palace: option 61
        std::string procession;  // well known, palace: option 52
        std::string permit;      // not known, palace: option 57
        std::string checkpoint;  // not known: the Tactics + Wisdom row
    };
    void addCustodyRows(const CustodyTexts& texts);
    // The bribe of the friendly guards: share 0.1 for 201 and 205.
    void addSpiceHallBribes(const std::string& uphillText);
    void addSympatheticBribe();
    // The agents' wait of 201 and 203.
    void addLocalAgentsRow();
    // The rows 205 and 207 share.
    void addExtractionRows();

    KVMissionApproachTerms terms;  // the screen's words and standing
};
