// Mixed into the screens that read the game's catalogues (the new-game
// wizard, the captain, save-slot, options and credits menus, a crew hover,
// the region map controller): owns one game-data database for the screen's
// lifetime, made closed with the screen and closed and deleted with it.
#pragma once

class KWGDataDb;

class KVDataActivity {
public:
    KVDataActivity();
    KVDataActivity(const KVDataActivity&) = delete;
    KVDataActivity& operator=(const KVDataActivity&) = delete;
    virtual ~KVDataActivity();

    // The database.
    virtual KWGDataDb* getDataDb();

    // Opens the working copy, replacing it only when its version is wrong.
    void openDataDb();

private:
    KWGDataDb* m_dataDb;  // owned; made in the constructor
};
