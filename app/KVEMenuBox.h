// The system menu over a running game's region map: Continue, Game Options,
// Save Slots, Quit to Menu, the game's status (quadrant, date, turn,
// difficulty, map seed), the version, and links to the lore book and the
// wiki. The region map adds it to its HUD and is told through
// KVEMenuBoxDelegate when it closes or hands over to the options or the
// save slots. Save Slots is refused past the permadeath cut-off.
#pragma once

#include "ui/base/KVLayer.h"

namespace engine {
class CCObject;
}

class KVEMenuBoxDelegate;
class KVRegionMap;

class KVEMenuBox : public KVLayer {
public:
    // Creation: null when init fails.
    static KVEMenuBox* create(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);
    virtual bool init(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);
    ~KVEMenuBox() override;

    // Whom the menu reports to and the game it shows; neither retained.
    virtual KVEMenuBoxDelegate* getDelegate();
    virtual void setDelegate(KVEMenuBoxDelegate* delegate);
    virtual KVRegionMap* getRegionMap();
    virtual void setRegionMap(KVRegionMap* regionMap);

    // Whether the game's row forbids save slots (permadeath past the cut-off).
    bool areSaveSlotsRefused();

    // Button actions.
    void resume(engine::CCObject* sender);
    void openOptions(engine::CCObject* sender);
    void openSaveSlots(engine::CCObject* sender);
    void quitToMenu(engine::CCObject* sender);
    void onLink(engine::CCObject* sender);

    // Links come back as dialog results by id; Esc and back continue.
    void onDialogResult(int dialogId, int result) override;
    void keyReleased(int keyCode) override;
    void keyBackClicked() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    KVEMenuBox();

private:
    // Tells the delegate, then leaves the HUD.
    void closeMenu();

    KVEMenuBoxDelegate* m_delegate = nullptr;   // not retained; null = none
    KVRegionMap* m_regionMap = nullptr;         // not retained; null = none
};
