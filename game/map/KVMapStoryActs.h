// The captain's acts' port over the running region map: what a rule of
// KVStoryActs does is done in the captain's save with the same calls, in the
// same order, as the acts made before they were rules. Made for one act by
// the contact's offer acceptance, the crew's fatality and the crew's
// dismissal.
#pragma once

#include "game/story/KVStoryActPort.h"

class KVEGameContactModel;
class KVRegionMap;
class KWGGameDb;

class KVMapStoryActs : public KVStoryActPort {
public:
    explicit KVMapStoryActs(KVRegionMap& map);

    bool flagSet(int flag) override;
    int flagStatus(int flag) override;
    void setFlag(int flag, int value) override;
    void addFlag(int flag, int value) override;
    void removeFlag(int flag) override;
    void clearQuestTimer(int type) override;
    void addRegionBlock(int blockId, int regionId, int turn) override;
    void addZoneBlock(int mapZoneId, int blockId, int turn) override;
    void addPlanetBlock(int mapPlanetId, int blockId, int turn) override;
    void removeBlock(int blockId) override;
    void delayZoneBlock(int blockId, int turns) override;
    void dropMission(int missionType) override;
    bool storyContactExists(int storyId) override;
    int storyContactZone(int storyId) override;
    int storyContactRep(int storyId) override;
    void deleteStoryContactRow(int storyId) override;
    int zonePlanet(int mapZoneId) override;
    void routeToZone(int mapZoneId) override;
    void runEvent(int code, int argument) override;

private:
    // The story contact's row as the save reads it by its story id.
    KVEGameContactModel* storyContact(int storyId);

    KVRegionMap& map;
    KWGGameDb& db;
};
