// What the captain's acts (KVStoryActs) do to the story and read to decide:
// the story flags and quest timers, the blocks they plant, drop and put off,
// the missions they withdraw, a story contact's row, the route to it and
// the era event they raise. The region map does it in the captain's save
// (KVMapStoryActs); the story check answers every way the game can and
// records what each way starts.
#pragma once

class KVStoryActPort {
public:
    virtual ~KVStoryActPort() = default;

    // ---- Story flags and quest timers
    virtual bool flagSet(int flag) = 0;
    // The flag's status; -1 when absent.
    virtual int flagStatus(int flag) = 0;
    // Replaces any row of the flag.
    virtual void setFlag(int flag, int value) = 0;
    // Inserts (flag, value) beside any row of the flag.
    virtual void addFlag(int flag, int value) = 0;
    virtual void removeFlag(int flag) = 0;
    virtual void clearQuestTimer(int type) = 0;

    // ---- Pending story blocks (a place of -1 is any; a turn of -1 or 0
    // makes one due at once)
    virtual void addRegionBlock(int blockId, int regionId, int turn) = 0;
    virtual void addZoneBlock(int mapZoneId, int blockId, int turn) = 0;
    virtual void addPlanetBlock(int mapPlanetId, int blockId, int turn) = 0;
    // Every place's pending rows of the block.
    virtual void removeBlock(int blockId) = 0;
    // The zones' pending rows of the block come due the turns later.
    virtual void delayZoneBlock(int blockId, int turns) = 0;

    // ---- Missions, story contacts, the route and the era events
    // The first mission of the type, offered or accepted.
    virtual void dropMission(int missionType) = 0;
    virtual bool storyContactExists(int storyId) = 0;
    // The zone and standing of the story contact, which exists.
    virtual int storyContactZone(int storyId) = 0;
    virtual int storyContactRep(int storyId) = 0;
    // The story contact's row and its links go; the missions it gave stay.
    virtual void deleteStoryContactRow(int storyId) = 0;
    // The world of the zone; 0 when the zone is missing.
    virtual int zonePlanet(int mapZoneId) = 0;
    // Sets the ship off for the zone.
    virtual void routeToZone(int mapZoneId) = 0;
    // Runs the event of the code at once, as a block's code does.
    virtual void runEvent(int code, int argument) = 0;
};
