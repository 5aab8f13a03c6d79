// The launch of a new captain: turns the finished new-captain record and the
// captain profile's choices (galaxy, faction, difficulty, look, check boxes)
// into a new game. It writes the Games and CoreData rows of the core
// database in a transaction that commits only after the captain's save file
// is created and seeded in one transaction of its own (start location, ship,
// crew, story and contacts), under a captain id no file on disk bears. The captain profile
// screen calls it from its "Launch Captain" button and, on success, opens
// the region map's loading scene for the new active captain.
#pragma once

#include <string>

#include "game/newgame/KVNewGameSeed.h"

class KVEMapModel;
class KVEOptionsDelegate;
class KVNewGameDifficultyModel;
class KVXCoreDb;
class KWGGameDb;

// Everything the profile screen hands to the launch.
struct KVNewGameLaunchChoices {
    KVEGameNewCharacterModel* captain = nullptr;     // the record; required
    KVEMapModel* map = nullptr;                      // the chosen galaxy's Map row; null = none chosen
    int factionId = 0;                               // 0 = none chosen
    KVNewGameDifficultyModel* difficulty = nullptr;  // required
    int faceId = 0;
    int uniformId = 0;
    int accessoryId = 0;
    std::string appearance;  // the eight-field look text for game_setup1
    std::string captainName;
    KVNewGameLaunchBoxes boxes;
    KVEOptionsDelegate* options = nullptr;  // the screen's option store; null = options not stored
};

class KVNewGameLaunch {
public:
    // What came of a launch. On success the caller opens the region map's
    // loading scene (mode 0) through a 0.5 s fade: the new captain is then
    // the only active one. Otherwise message is the toast to show, and
    // nothing of the new game is left behind.
    struct Result {
        bool readyForLoadingScene = false;
        int gameId = -1;      // the new Games row; -1 when none was kept
        std::string message;  // empty on success
        std::string title;    // a storage failure's title (its cause), for a dialog; empty otherwise
    };

    KVNewGameLaunch(KVXCoreDb& core, KWGDataDb& data);

    Result launch(const KVNewGameLaunchChoices& choices);

    static int startingMoney(int unspentShipBudget, int bonus, int preset);

protected:
    // Runs between the launch's steps ("core rows", "save created", the
    // seeding steps, "save seeded" just before the core rows commit); a
    // throw here is a failure part-way like any other.
    virtual void stepDone(const char* step);

private:
    void storeOptions(const KVNewGameLaunchChoices& choices);
    int insertCoreRows(const KVNewGameLaunchChoices& choices, int professionConfigId);
    void checkPathFree(int gameId);
    void seedSave(const KVNewGameLaunchChoices& choices, KVNewGameSeed& seed, int bonus);
    void findStartLocation(KVNewGameSeed& seed);
    void writeGameRows(const KVNewGameLaunchChoices& choices, KVNewGameSeed& seed, int bonus);
    // Rolls the core rows back (the active captain with them) and removes
    // the files of the launch's own fresh id (none when markedGameId is -1).
    Result failed(KWGGameDb& save, int markedGameId, const std::string& why);

    KVXCoreDb& m_core;
    KWGDataDb& m_data;
};
