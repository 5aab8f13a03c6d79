// The outcomes of the approaches a mission step offers when the mission's
// passenger, prisoner or goods meet an armed ship, a security checkpoint or
// the local authorities (option ids 401, 500, 501, 503 and 600): waiting
// aboard for the authorities, fighting the ship, cowing or bribing it, and
// bribing a checkpoint to pass a hidden crate. A ship that will not back
// down is fought; fighting it outright closes the screen at once. The
// mission run hands each chosen option of this family here.
#pragma once

#include <string>

class KVZoneMissionRun;

class KVMissionStandOffOutcomes {
public:
    explicit KVMissionStandOffOutcomes(KVZoneMissionRun& run) : run(run) {}

    // ---- The case of an option id of the family; false when the screen is
    // gone (the fight has replaced it) and the common outcome must not run.
    bool resolve(int optionId);

private:
    void waitForAuthorities();
    void fightShip();
    void faceDownShip(int optionId);
    void bribeCheckpoint();
    // The ship will not back down: the step becomes a ship battle, fought
    // once the screen has closed.
    void shipBattle();
    // "Captain", or the kind of enemy the step names.
    std::string enemyWord();
    int itemType();
    std::string itemName();

    KVZoneMissionRun& run;  // the screen resolving the step
};
