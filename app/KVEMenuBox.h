// The system menu over a running game's region map: Continue, Game Options,
// Save Slots, Quit to Menu, the game's status (quadrant, date, turn,
// difficulty, map seed), the version, and links to the lore book and the
// wiki. The region map adds it to its HUD and is told through
// KVEMenuBoxDelegate when it closes or hands over to the options or the
// save slots. Save Slots is refused past the permadeath cut-off.
#pragma once

#include "app/KVSystemMenuLayer.h"

namespace engine {
class CCObject;
}

class KVEMenuBoxDelegate;
class KVRegionMap;

class KVEMenuBox : public KVSystemMenuLayer {
public:
    // Creation: null when init fails.
    static KVEMenuBox* create(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);
    virtual bool init(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);
    ~KVEMenuBox() override;

    // Whether the game's row forbids save slots (permadeath past the cut-off).
    bool areSaveSlotsRefused();

    // Button actions.
    void resume(engine::CCObject* sender) override;
    void openOptions(engine::CCObject* sender);
    void openSaveSlots(engine::CCObject* sender);
    void quitToMenu(engine::CCObject* sender);
    void onLink(engine::CCObject* sender);

    // Links come back as dialog results by id.
    void onDialogResult(int dialogId, int result) override;

protected:
    KVEMenuBox();

private:
    // Tells the delegate, then leaves the HUD.
    void closeMenu();
};
