// The part of the region map controller (KVRegionMap) that the rules kit and
// the UI kit reach, below the region map's own layer: the open databases
// (through its bases), the player's ship, the region on screen, and the
// shared operations that change crew, scores and the map. Screens of those
// layers keep a plain pointer to it; KVRegionMap derives from it and the
// region map scene implements it. The route planner is implemented here because
// it only needs the save database and the ship row.
#pragma once

#include <string>

#include "db/KVBaseGameActivity.h"
#include "db/KVDataActivity.h"
#include "db/KVGameContext.h"

class KVEGameCharacterModel;
class KVEGameScoreModel;
class KVEMapPlanetModel;
class KVEMapQuadrantModel;
class KVEMapZoneModel;
class KVERegionModel;
class KVEShipsLogModel;
class KVMapShipSpriteBase;

class KVRegionMapBase : public KVBaseGameActivity, public KVDataActivity {
public:
    ~KVRegionMapBase() override = default;

    // The running game as a screen is handed it: the databases and rows the
    // getters give now.
    KVGameContext gameContext();

    // Where the game stands
    // The player's ship with its rows and crew.
    virtual KVMapShipSpriteBase* getShipSprite() = 0;
    // The Region row on screen (its _id goes into captain's log rows).
    virtual KVERegionModel* getCurrentRegion() = 0;
    // The MapQuadrant row on screen; the route planner's default start.
    virtual KVEMapQuadrantModel* getCurrentQuadrant() = 0;
    // The zone the ship stands on; 0 while travelling.
    virtual int getLandedZoneId() = 0;

    // Crew changes (ids are character ids of members aboard)
    // shared: the raise is one of several at once (no separate log line).
    virtual void raiseCrewSpirit(int characterId, int amount, bool shared) = 0;
    virtual void loseCrewSpirit(int characterId, int amount) = 0;
    virtual void damageCrewHealth(int characterId, int amount) = 0;
    // Returns the amount as passed.
    virtual int giveCrewXp(int characterId, int amount) = 0;
    // True when the member's contagion trait ends (code 99).
    virtual bool checkCrewTraits(KVEGameCharacterModel* member, int code, int favourable) = 0;
    // Reassigns the ship's jobs after a crew change.
    virtual void rebuildShipJobs() = 0;

    // Scores, events and the map
    // Grants any award the new score reaches.
    virtual void checkAwards(KVEGameScoreModel* score) = 0;
    // Adds the entry to the HUD event list.
    virtual void postLogEvent(KVEShipsLogModel* entry, bool now) = 0;
    // Redraws the per-world marks of the map.
    virtual void refreshMapMarks() = 0;

    // Navigation
    // Plans the route to the zone's world; -1 when the zone, its world or
    // the world's quadrant is missing.
    virtual int planRouteToZone(int zoneId) = 0;
    // Reports "Navigation aborted." while moving, else flies to the waypoint.
    virtual void navigateToWaypoint(bool go) = 0;
    // Writes the fewest-jumps gate route as GamePathStep rows and returns the
    // number of quadrants on it counting both ends (1 within the quadrant),
    // or -1. A start below 1 means the current quadrant; a world of 0 or
    // less adds no world step.
    virtual int planRoute(int targetQuadrantId, int worldId, int startQuadrantId);

    // Recruits that the story brings aboard (neither checks the ship's room)
    // A member built from a template group of MissionConfig rows, joining in
    // the zone; answers its character id.
    virtual int recruitFromTemplate(int groupId, int mapZoneId);
    // One of the story characters 102, 202, 5000 and 6201 (the planet is the
    // zone's); answers its character id, or -1 for any other id.
    int recruitStoryCharacter(int storyCharacterId, int level, int factionId, bool isOfficer, KVEMapPlanetModel* planet,
                              KVEMapZoneModel* zone);

private:
    // Stores, completes and takes aboard a member whose rows are written,
    // and logs its recruiting.
    int welcomeRecruit(int characterId, int jobType, int job2Type, const char* logFormat, const std::string& zoneName);
};
