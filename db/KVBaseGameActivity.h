// The base of the screens that run a game (the region map controller, some
// new-game and game-over screens): owns the core database and the captain's
// save database, and keeps the two rows that describe the running game, the
// captain's summary and the game's main row with its configuration.
#pragma once

class KVECoreDataModel;
class KVXCoreDb;
class KVXGameDataModel;
class KWGGameDb;

class KVBaseGameActivity {
public:
    KVBaseGameActivity();
    KVBaseGameActivity(const KVBaseGameActivity&) = delete;
    KVBaseGameActivity& operator=(const KVBaseGameActivity&) = delete;
    virtual ~KVBaseGameActivity();

    // The databases and rows (the region map hands them to its screens as
    // one KVGameContext).
    virtual KWGGameDb* getGameDb();
    virtual KVXCoreDb* getCoreDb();
    virtual KVECoreDataModel* getCoreData();
    virtual KVXGameDataModel* getGameData();

    // How hostile the galaxy has grown: ceil(turn / (500 / hostileIndex)) of
    // the game-data row, at least 1.
    virtual int hostilityLevel();

    // Opens the core database, keeps the active captain's summary and opens
    // that captain's save database (its galaxy from the save itself).
    void openGame();
    // Keeps the save's GameData row 1 with its configuration.
    void loadGameData();

private:
    KWGGameDb* m_gameDb;                     // owned; made in the constructor
    KVXCoreDb* m_coreDb;                     // owned; made in the constructor
    KVECoreDataModel* m_coreData = nullptr;  // retained; null until openGame
    KVXGameDataModel* m_gameData = nullptr;  // retained; null until loaded
};
