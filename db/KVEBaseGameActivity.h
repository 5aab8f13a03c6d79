// Mixed into the loading scene before the region map: owns a plain core
// database (the captains' index without the menus' tables) for the scene's
// lifetime.
#pragma once

class KVECoreDb;

class KVEBaseGameActivity {
public:
    KVEBaseGameActivity();
    KVEBaseGameActivity(const KVEBaseGameActivity&) = delete;
    KVEBaseGameActivity& operator=(const KVEBaseGameActivity&) = delete;
    virtual ~KVEBaseGameActivity();

    // The database, owned by this object for its whole life: it has no
    // setter, since a pointer stored from outside would be deleted here
    // while its giver still held it, and the one it replaced would leak.
    virtual KVECoreDb* getCoreDb();

    void openCoreDb();
    void closeCoreDb();

private:
    KVECoreDb* m_coreDb;  // owned; made in the constructor
};
