// The "SAVE SLOTS" screen of a running game: the four slots of the captain
// as summary cards, each with a button that writes the game into it (Save
// for an empty slot, Overwrite for a used one). The region map lays it over
// its HUD when the system menu asks for it and is told through its overlay
// delegate when the screen closes. Writing goes through KVSaveSlots, which
// refuses slots past the permadeath cut-off.
#pragma once

#include "app/KVSaveSlots.h"
#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "engine/CCLayer.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace engine {
class CCObject;
}

class KVELinearLayerColumns;
class KVMapOverlayDelegate;
class KVRegionMap;

// The content layer's child holding the Back button.
constexpr int kSaveSlotBackMenuTag = 5611;

class KVGameSaveSlotMenu : public engine::CCLayer,
                           public KWGInterfaceBuilder,
                           public KVCoreGameActivity,
                           public KVDataActivity {
public:
    // Creation: null when init fails.
    static KVGameSaveSlotMenu* create(KVMapOverlayDelegate* overlayDelegate, KVRegionMap* regionMap);
    virtual bool init(KVMapOverlayDelegate* overlayDelegate, KVRegionMap* regionMap);
    ~KVGameSaveSlotMenu() override;

    // Parts of the screen; none is retained beyond the node tree.
    virtual engine::CCLayer* getContentLayer();
    virtual void setContentLayer(engine::CCLayer* layer);
    virtual KVMapOverlayDelegate* getOverlayDelegate();
    virtual void setOverlayDelegate(KVMapOverlayDelegate* delegate);
    virtual KVELinearLayerColumns* getSlotGrid();
    virtual void setSlotGrid(KVELinearLayerColumns* grid);
    virtual KVRegionMap* getRegionMap();
    virtual void setRegionMap(KVRegionMap* regionMap);

    // Actions: Back, and a slot card's button.
    void close(engine::CCObject* sender);
    void writeSlot(engine::CCObject* sender);

    // Engine hooks: the back key closes without the tap sound.
    void keyBackClicked() override;

protected:
    KVGameSaveSlotMenu();

private:
    // The explanation lines and the four cards, placed into contentLayer.
    void buildGrid();
    // The notices under the Back button: "Slot Saved" and the refusal fade;
    // a failed write stays, with its cause.
    void showNotice(const char* text);
    void showFailure(const KVSaveSlots::Failure& failure);
    void removeFromScreen();

    engine::CCLayer* m_contentLayer = nullptr;          // child; null before init
    KVMapOverlayDelegate* m_overlayDelegate = nullptr;  // not retained; null = none
    KVELinearLayerColumns* m_slotGrid = nullptr;        // content child; null before the grid
    KVRegionMap* m_regionMap = nullptr;                 // not retained; null = none
    engine::CCPoint m_noticeCentre;                     // where the notices show, in the content layer
};
