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

    // The database; the setter stores the pointer as given, owning nothing.
    virtual KVECoreDb* getCoreDb();
    virtual void setCoreDb(KVECoreDb* coreDb);

    void openCoreDb();
    void closeCoreDb();

private:
    KVECoreDb* m_coreDb;  // owned; made in the constructor
};
