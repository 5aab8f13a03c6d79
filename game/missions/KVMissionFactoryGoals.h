// The mission factory's doing of a contact's story goal (KVStoryGoalMissions)
// in the captain's save: the story flags are its GameState rows, the draws
// the shared generator's, and the mission, sides and work profile are the
// factory's and its contact's. The factory makes one as it builds for a
// goal.
#pragma once

#include <vector>

#include "game/missions/KVStoryGoalPort.h"

class KVMissionFactory;

class KVMissionFactoryGoals : public KVStoryGoalPort {
public:
    explicit KVMissionFactoryGoals(KVMissionFactory& factory) : m_factory(factory) {}

    bool flagSet(int flag) override;
    int flagStatus(int flag) override;
    bool flagStatusAbove(int flag, int value) override;
    void setFlag(int flag, int value) override;
    int randomFrom1(int count) override;
    bool randomCoin() override;
    int rollMission(const std::vector<KVStoryGoals::GoalMission>& missions) override;
    int pickMission(const std::vector<int>& missions) override;
    void offerMission(int missionType) override;
    void workAgainstRivalHouse(bool againstItsContact) override;
    void feudWithRivalHouse(bool lawful) override;
    void turnContactPolitical() override;
    void turnContactPeaceful() override;

private:
    KVMissionFactory& m_factory;
};
