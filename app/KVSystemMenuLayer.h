// What the two in-game system menus (the map's KVEMenuBox and the combat
// screens' KVEMenuBoxCombat) have in common: whom they report to and the
// game they show, Esc and the back key continuing the game, keys taken only
// while the menu is up, and saving before a quit without losing the turn.
#pragma once

#include "ui/base/KVLayer.h"

namespace engine {
class CCObject;
}

class KVEMenuBoxDelegate;
class KVRegionMap;

class KVSystemMenuLayer : public KVLayer {
public:
    KVSystemMenuLayer() { setTakesKeysWhileShown(true); }

    // Whom the menu reports to and the game it shows; neither retained.
    virtual KVEMenuBoxDelegate* getDelegate();
    virtual void setDelegate(KVEMenuBoxDelegate* delegate);
    virtual KVRegionMap* getRegionMap();
    virtual void setRegionMap(KVRegionMap* regionMap);

    // Continue: back to the game.
    virtual void resume(engine::CCObject* sender) = 0;

    // Esc and back continue; keys are on while the menu is up.
    void keyReleased(int keyCode) override;
    void keyBackClicked() override;

protected:
    // Saves the running game before leaving it. On a database error the
    // menu stays, says so and answers false: leaving would lose the turn.
    bool saveBeforeQuitting(KVRegionMap* regionMap);
    // Quit to Menu, the same from every menu: the game saved and synced
    // (saveBeforeQuitting), then ended for the main menu (KVGameExit), which
    // closes its databases. Stays, as saveBeforeQuitting does, when the save
    // fails.
    void quitGame(KVRegionMap* regionMap);
    // A save that failed with the SQLite code, told by its cause.
    void tellSaveFailed(int sqliteCode, int systemErrno);

    KVEMenuBoxDelegate* m_delegate = nullptr;  // not retained; null = none
    KVRegionMap* m_regionMap = nullptr;        // not retained; null = none
};
