// The core database "core.db" in the player's documents folder: the index of
// the player's captains, one Games row each, with the captain being played
// marked active. The main menu, captain management, the new-game wizard, the
// defeat and game-over screens and the region map's loading scene use it;
// KVXCoreDb adds the tables of maps, templates, options and summaries.
#pragma once

#include <cstdint>
#include <string>

#include "db/KVEBaseDb.h"

class KVECoreGameModel;

class KVECoreDb : public KVEBaseDb {
public:
    KVECoreDb();
    ~KVECoreDb() override;

    // Opens "core.db", creating its schema the first time; returns the
    // schema version (the result of stamping it when the file was new).
    int open();

    // The file open() opens. While the player's "core.db" is damaged and
    // not yet set aside, the game works on a stand-in list rebuilt from the
    // saves (setStandInPath); an empty path goes back to "core.db".
    static std::string filePath();
    static std::string playerFilePath();
    static void setStandInPath(const std::string& path);
    static bool usesStandIn();

    // Queries.
    int countGames();
    // The active captain's row; _id -1 when no captain is active.
    KVECoreGameModel* readActiveGame();

    // Changes. Inserted rows start active, with rUsed 0.
    int64_t insertGame(int difficult, const char* gameTitle, int characterId, int rHash, const char* gameSetup1,
                       const char* gameSetup2, int regionId, int turn);
    bool activateGame(int gameId);
    int deactivateGames();
    // The "true" results mean that exactly one row changed.
    bool incrementRUsed(bool lowerHash);
    bool updateTurn(int turn);
    bool updateGameSetup1(int gameId, const char* text);
    bool updateGameTitle(int gameId, const char* text);
    bool updateCharacterId(int characterId);
    // Removes the captain's row together with every row of it that a
    // subclass keeps under the same id, in one transaction.
    void deleteGame(int gameId);

protected:
    // Hook for the subclass's tables and seed rows, run once while a new file
    // is set up (inside the set-up transaction).
    virtual int createTables();
    // Hook that deletes a captain's rows in the subclass's tables.
    virtual void deleteGameRows(int gameId);

private:
    void setUpNewFile();
};
