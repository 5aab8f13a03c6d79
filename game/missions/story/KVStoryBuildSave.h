// The save's doing of a story mission's build (KVStoryBuildPort): the
// questions answered from the captain's save and the plants stored in it,
// the draws taken from the game's generator and the event codes run on the
// region map. Every story definition's build uses it unless the mission
// factory is given another port.
#pragma once

#include "game/missions/story/KVStoryBuildPort.h"

class KVMissionFactory;

class KVStoryBuildSave : public KVStoryBuildPort {
public:
    explicit KVStoryBuildSave(KVMissionFactory& factory) : m_factory(factory) {}

    bool hasState(int stateType) override;
    bool hasStoryContact(int storyContactId) override;
    int drawBelow(int count) override;
    bool addRumorZone(int rumorType) override;
    int keptZone(int stateType) override;
    void plantBlock(KVStoryBuildPlace place, int rowId, int blockId, int turn) override;
    void writeState(int stateType, int status, bool replace) override;
    int insertStoryContact(KVEGameContactModel* contact) override;
    void runEraEvent(int code, int argument) override;

private:
    KVMissionFactory& m_factory;
};
