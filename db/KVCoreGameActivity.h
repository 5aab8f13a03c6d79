// Mixed into the main menu, the options, save-slot, unlocks and
// captain-management menus and the new-game wizard: owns the core database
// for the screen's lifetime and keeps the screen size the screens lay their
// widgets out from.
#pragma once

namespace engine {
class CCSize;
}
class KVXCoreDb;

class KVCoreGameActivity {
public:
    KVCoreGameActivity();
    KVCoreGameActivity(const KVCoreGameActivity&) = delete;
    KVCoreGameActivity& operator=(const KVCoreGameActivity&) = delete;
    virtual ~KVCoreGameActivity();

    // The database, owned by this object for its whole life: it has no
    // setter, since a pointer stored from outside would be deleted here
    // while its giver still held it, and the one it replaced would leak.
    virtual KVXCoreDb* getCoreDb();

    void openCoreDb();
    void closeCoreDb();

    // Keeps the size in whole points, each truncated toward zero.
    void setScreenSize(const engine::CCSize& size);
    int getScreenWidth() const { return m_screenWidth; }
    int getScreenHeight() const { return m_screenHeight; }

private:
    KVXCoreDb* m_coreDb;     // owned; made in the constructor
    int m_screenHeight = 0;  // points; 0 until set
    int m_screenWidth = 0;   // points; 0 until set
};
