// The system menu of the combat screens: Continue and Quit to Menu over the
// same status block as the map's menu, in a scene of its own that the
// combat screens switch to on their back key. Continue pops back to the
// fight; quitting saves and returns to the main menu.
#pragma once

#include "app/KVSystemMenuLayer.h"

namespace engine {
class CCObject;
}

class KVEMenuBoxDelegate;
class KVRegionMap;

class KVEMenuBoxCombat : public KVSystemMenuLayer {
public:
    // Creation: null when init fails.
    static KVEMenuBoxCombat* create(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);
    virtual bool init(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);
    ~KVEMenuBoxCombat() override;

    // Button actions.
    void resume(engine::CCObject* sender) override;
    void quitToMenu(engine::CCObject* sender);

protected:
    KVEMenuBoxCombat();
};
