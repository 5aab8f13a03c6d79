// The launch of a new captain: turns the finished new-captain record and the
// captain profile's choices (galaxy, faction, difficulty, look, check boxes)
// into a new game. It writes the Games and CoreData rows of the core
// database, creates the captain's save file and seeds it in one transaction
// (start location, ship, crew, story and contacts). The captain profile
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
    KVEGameNewCharacterModel* captain = nullptr;  // the record; required
    KVEMapModel* map = nullptr;                   // the chosen galaxy's Map row; null = none chosen
    int factionId = 0;                            // 0 = none chosen
    KVNewGameDifficultyModel* difficulty = nullptr;  // required
    int faceId = 0;
    int uniformId = 0;
    int accessoryId = 0;
    std::string appearance;   // the eight-field look text for game_setup1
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
    };

    KVNewGameLaunch(KVXCoreDb& core, KWGDataDb& data);

    Result launch(const KVNewGameLaunchChoices& choices);

    static int startingMoney(int unspentShipBudget, int bonus, int preset);

protected:
    // Runs once the save's transaction is open, between seeding steps; a
    // throw here is a failure part-way like any other.
    virtual void stepDone(const char* step);

private:
    void storeOptions(const KVNewGameLaunchChoices& choices);
    int insertCoreRows(const KVNewGameLaunchChoices& choices, int professionConfigId);
    std::string moveOldSaveAside(int gameId);
    void seedSave(const KVNewGameLaunchChoices& choices, KVNewGameSeed& seed, int bonus);
    void findStartLocation(KVNewGameSeed& seed);
    void writeGameRows(const KVNewGameLaunchChoices& choices, KVNewGameSeed& seed, int bonus);
    Result failed(KWGGameDb& save, int gameId, bool pathFree, int previousActive, const std::string& backup,
                  const std::string& why);
    // Removes the new Games row with its CoreData row (the captain list pairs
    // them by id), the new save (only when the old one was moved aside), and
    // puts the old save and the active captain back.
    void undo(int gameId, bool pathFree, int previousActive, const std::string& backup);

    KVXCoreDb& m_core;
    KWGDataDb& m_data;
};
