// The outcomes of a mission step done in a meeting: the hand-overs and
// pick-ups in the Spice Hall, the spice district, the starport, the palace
// and the security headquarters (option ids 50 to 55 and 57 to 66). The
// mission run hands each chosen option of this family here; the case rolls
// its save where it has one, writes its result lines and sets the outcome
// that the run's common outcome then pays and applies. None of these fails
// the step's segment. The spice boost is shared with the wait for local
// agents of the checkpoint approaches.
#pragma once

#include <string>

class KVZoneMissionRun;

class KVMissionMeetingOutcomes {
public:
    explicit KVMissionMeetingOutcomes(KVZoneMissionRun& run) : run(run) {}

    // ---- The case of an option id of the family.
    void resolve(int optionId);

    // ---- Spice for the crew: members at or below 79 Morale gain `gain`
    // while no more than `cap` have gained before them (in a zone of the
    // spice faction every member at or below 89 gains, and counts toward
    // the cap). Answers how many gained; writes no line.
    int boostSpirits(int cap, int gain);

private:
    void friendlySpiceHall();
    void procession();
    void meetingUnderWatch();
    void statelyPalace();
    void hostileDiplomat();
    void flagOfTruce();
    void officialVisit();
    void securityMarch();
    void checkpointHandOver();
    void smuggling();
    void slippingAway();
    void closedDoors();
    void celebration();
    // A Rep gain with the for-faction, a loss with the against-faction.
    void gainRep(int gain);
    void loseRep(int loss);
    // The name of the mission's item; empty without one.
    std::string itemName();
    // The elapsed time so far in words, before a case adds its own.
    std::string waited();

    KVZoneMissionRun& run;  // the screen resolving the step
};
