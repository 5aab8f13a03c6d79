// The "OPTIONS" panel, laid over the main menu and over the region map: the
// sound switches and volumes, the animation speeds, the map's tap mode and
// the desktop window (full screen, window size, UI scale) as rows of buttons. Every change is written at once (Option rows of the core
// database, or the settings store for the window and the UI scale) and the
// owner is told through its KVEOptionsDelegate so it can apply the values.
#pragma once

#include <map>
#include <string>

#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "engine/CCLayer.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace engine {
class CCDictionary;
class CCObject;
}  // namespace engine

class KVELinearLayerColumns;
class KVEOptionsDelegate;

// Tags of the panel's own nodes.
constexpr int kOptionsMenuSaveTag = 5611;
constexpr int kOptionsMenuRowLabelTag = 1000;
constexpr int kOptionsMenuWindowSizeRowTag = 11000;
constexpr int kOptionsMenuMessageTag = 9999;

// Settings-store keys of the options that live outside the core database.
constexpr const char* kOptionsKeyUiScale = "option_uiscale";
constexpr const char* kOptionsKeyUiScaleAtLaunch = "option_uiscale_atlaunch";
constexpr const char* kOptionsKeyFullScreen = "option_fullscreen";
constexpr const char* kOptionsKeyWindowSize = "option_windowsize";

class KWGOptionsMenu : public engine::CCLayer,
                       public KWGInterfaceBuilder,
                       public KVCoreGameActivity,
                       public KVDataActivity {
public:
    // Creation; the owner sets the delegate afterwards.
    static KWGOptionsMenu* create();
    bool init() override;
    ~KWGOptionsMenu() override;

    // The panel's own copy of the group-0 options (retained).
    virtual engine::CCDictionary* getOptions();
    virtual void setOptions(engine::CCDictionary* options);
    // Whether the back key also tells the owner (the region map sets it).
    virtual bool isNotifyOnBack();
    virtual void setNotifyOnBack(bool notify);
    // The owner, not retained.
    virtual KVEOptionsDelegate* getOptionsDelegate();
    virtual void setOptionsDelegate(KVEOptionsDelegate* delegate);
    // Everything but the shade; scaled to preview a new UI scale.
    virtual engine::CCLayer* getContentLayer();
    virtual void setContentLayer(engine::CCLayer* layer);
    // The map-tap row, relabelled when the touch-screen switch flips it.
    virtual engine::CCNode* getMapTapRow();
    virtual void setMapTapRow(engine::CCNode* row);
    virtual KVELinearLayerColumns* getRowLayout();
    virtual void setRowLayout(KVELinearLayerColumns* layout);

    // The value of an option as the panel holds it (0 when unknown).
    int optionValue(int optionId);

    // Button handlers: every row button (the tag names the option, negative
    // for a minus button) and Save.
    void onOptionButton(engine::CCObject* sender);
    void onSave(engine::CCObject* sender);
    // Applies one tap as the button tagged tag would.
    void handleOption(int tag);

    // Engine hooks.
    void keyBackClicked() override;

protected:
    KWGOptionsMenu();

private:
    void loadPanelOptions();
    void buildPanel();
    void addShade();
    // One section: its title across the layout, then its rows in columns.
    void addSection(const char* title, const int* optionIds, int count, int columns);
    // A row of one switch button, or of a minus and a plus button.
    engine::CCNode* makeRow(int optionId);
    void addPanelFrame(float layoutHeight);
    // The label shown for an option's current value.
    std::string rowText(int optionId);
    void relabelRow(engine::CCNode* row, int optionId);
    engine::CCNode* rowOfOption(int optionId);
    // Changes of one kind of option; stepUiScale answers false when the
    // screen cannot take the new scale and nothing changed.
    void flipSwitch(int optionId);
    void stepVolume(int optionId, bool up);
    void flipFullScreen();
    void stepWindowSize(bool up);
    bool stepUiScale(bool up);
    // Writes one option row at once, updating or inserting it.
    void storeOption(int optionId, int value);
    void showMessage(const std::string& text);
    // Closes the panel, telling the owner when asked.
    void close(bool notifyOwner);

    engine::CCDictionary* m_options = nullptr;     // retained; null before init
    bool m_notifyOnBack = false;                   // back key tells the owner
    KVEOptionsDelegate* m_delegate = nullptr;      // not retained; null = no owner
    engine::CCLayer* m_contentLayer = nullptr;     // child of this layer; null before init
    engine::CCNode* m_mapTapRow = nullptr;         // inside the layout; null before init
    KVELinearLayerColumns* m_rowLayout = nullptr;  // child of the content; null before init
    std::map<int, engine::CCNode*> m_rows;         // option id -> its row, inside the layout
};
