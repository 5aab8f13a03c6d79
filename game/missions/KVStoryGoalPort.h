// What the mission factory does for a contact's story goal, and what it
// reads to decide (KVStoryGoalMissions): the story flags (an offer counted in
// one among them), the draws among a goal's missions, the mission chosen,
// the sides taken against the court's rival house and the contact's work
// once a goal's errands are done. The factory does them in the captain's
// save (KVMissionFactoryGoals); the story check answers every way the game
// can and records what each way writes and offers.
#pragma once

#include <vector>

#include "models/KVStoryGoals.h"

class KVStoryGoalPort {
public:
    virtual ~KVStoryGoalPort() = default;

    // ---- The story flags
    virtual bool flagSet(int flag) = 0;
    // The flag's status; -1 when absent.
    virtual int flagStatus(int flag) = 0;
    // Whether the flag's status (-1 when absent) is above the value.
    virtual bool flagStatusAbove(int flag, int value) = 0;
    // Deletes the flag's rows, then stores the one.
    virtual void setFlag(int flag, int value) = 0;

    // ---- The draws, each one draw of the shared generator
    virtual int randomFrom1(int count) = 0;
    virtual bool randomCoin() = 0;
    // A weighted roll among the missions, in their order; the mission drawn.
    virtual int rollMission(const std::vector<KVStoryGoals::GoalMission>& missions) = 0;
    // One of the missions with equal chances; 0 when there is none (no draw).
    virtual int pickMission(const std::vector<int>& missions) = 0;

    // ---- What a goal does to the mission being built
    // The fixed story mission the contact offers.
    virtual void offerMission(int missionType) = 0;
    // The mission works against the rival house's faction, and against its
    // contact too when asked.
    virtual void workAgainstRivalHouse(bool againstItsContact) = 0;
    // A feud with the rival house: its faction worked against, through the
    // duel between the captain's faction and it when one is running, else
    // against its contact; the contact's work turns violent (illicit too
    // unless `lawful`).
    virtual void feudWithRivalHouse(bool lawful) = 0;
    // The contact's work once its errands are done: political or peaceful.
    virtual void turnContactPolitical() = 0;
    virtual void turnContactPeaceful() = 0;
};
