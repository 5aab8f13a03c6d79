// The system menu of the combat screens: Continue and Quit to Menu over the
// same status block as the map's menu, in a scene of its own that the
// combat screens switch to on their back key. Continue pops back to the
// fight; quitting saves and returns to the main menu.
#pragma once

#include "ui/base/KVLayer.h"

namespace engine {
class CCObject;
}

class KVEMenuBoxDelegate;
class KVRegionMap;

class KVEMenuBoxCombat : public KVLayer {
public:
    // Creation: null when init fails.
    static KVEMenuBoxCombat* create(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);
    virtual bool init(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap);
    ~KVEMenuBoxCombat() override;

    // Kept but never called; the game shown; neither retained.
    virtual KVEMenuBoxDelegate* getDelegate();
    virtual void setDelegate(KVEMenuBoxDelegate* delegate);
    virtual KVRegionMap* getRegionMap();
    virtual void setRegionMap(KVRegionMap* regionMap);

    // Button actions.
    void resume(engine::CCObject* sender);
    void quitToMenu(engine::CCObject* sender);

    void keyReleased(int keyCode) override;
    void keyBackClicked() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    KVEMenuBoxCombat();

private:
    KVEMenuBoxDelegate* m_delegate = nullptr;   // not retained; null = none
    KVRegionMap* m_regionMap = nullptr;         // not retained; null = none
};
