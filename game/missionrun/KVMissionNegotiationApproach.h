// The orders of a step that confronts a captain (step action 300) or
// negotiates for the mission's contact or faction (301, 302, 303 and 305):
// a preemptive strike, threats or a bribe against the captain; brokering,
// a commanding air or threats at the spice hall or the palace; escorting a
// negotiator or joining the table. Which rows a step offers depends on the
// zone's palace, our Rep there and the crew's ready talents.
#pragma once

#include <string>

#include "game/missionrun/KVMissionApproachTerms.h"

class KVZoneMissionRun;

class KVMissionNegotiationApproach {
public:
    // Lists the step's rows; false when the action is not a negotiation.
    static bool build(KVZoneMissionRun& run, int action);
    explicit KVMissionNegotiationApproach(KVZoneMissionRun& run);

    // ---- The builders, one per step action
    void buildShipConfrontationApproaches();    // 300
    void buildNegotiationApproaches();          // 301
    void buildEscortedNegotiationApproaches();  // 302
    void buildSummitEscortApproaches();         // 303 and 305

    // The bribe offered to a confronted captain: half the step's payment,
    // or 5600 when half of it is nothing.
    static int confrontationBribe(int payment);

private:
    void addNegotiationRowsAsStranger();
    void addNegotiationRowsAsFriend();
    // The escort row of 302, 303 and 305.
    void addEscortRow(const char* ending);

    KVMissionApproachTerms terms;  // the screen's words and standing
};
