// The "Create New Galaxy Or Enter Seed" screen: the galaxy map list pushes it
// over the captain profile screen. The player sets the quadrant count and
// density, picks generator 1 or 2, may rename the map or paste a seed, and
// Save Map generates the galaxy, selects it on the profile screen and pops.
#pragma once

#include <string>

#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "db/KVEOptionsDelegate.h"
#include "ui/base/KVLayer.h"
#include "ui/widgets/KVETextInputDelegate.h"

namespace engine {
class CCLabelBMFont;
class CCObject;
}  // namespace engine
class KVECheckbox;
class KVNewGameProfileDelegate;

class KVNewGameNewMap : public KVLayer,
                        public KVCoreGameActivity,
                        public KVDataActivity,
                        public KVETextInputDelegate,
                        public KVEOptionsDelegate {
public:
    // Creation: the screen, settings taken from the last generated galaxy.
    static KVNewGameNewMap* create();
    bool init() override;
    ~KVNewGameNewMap() override;

    // Queries.
    int getQuadrantCount() const { return m_quadrantCount; }
    int getDensity() const { return m_density; }
    const std::string& getSeed() const { return m_seed; }
    const std::string& getMapName() const { return m_mapName; }
    bool isVersion2() const;
    bool isKeyboardOpen() const { return m_keyboardOpen; }
    KVECheckbox* getGeneratorCheckbox() { return m_generatorCheckbox; }

    // Set-up by the opener (not retained).
    KVNewGameProfileDelegate* getDelegate() { return m_delegate; }
    void setDelegate(KVNewGameProfileDelegate* delegate) { m_delegate = delegate; }

    // Seeds: validateSeed toasts the first problem and on success takes the
    // seed's settings; generateGalaxyFromSeed makes the galaxy and leaves.
    bool validateSeed(const std::string& seed);
    void generateGalaxyFromSeed(const std::string& seed);
    // Options 25, 23 and 24 of the last generated galaxy.
    void storeSettings(int version);
    void refreshQuadrantTexts();
    void refreshDensityTexts();

    // Controls.
    void fewerQuadrants(engine::CCObject* sender);
    void moreQuadrants(engine::CCObject* sender);
    void sparser(engine::CCObject* sender);
    void denser(engine::CCObject* sender);
    void generatorToggled();
    // Sets the generator box to version 2 or 1 as a tap would.
    void switchGenerator(bool version2);
    void pasteSeed(engine::CCObject* sender);
    void renameMap(engine::CCObject* sender);
    void saveMap(engine::CCObject* sender);
    void cancel(engine::CCObject* sender);

    // The on-screen keyboard's delegate.
    void onTextEntered(const std::string& text) override;
    std::string getCurrentText() override;
    void onKeyboardClosed() override;
    void endEditing();

    // Options are only read here.
    void optionsChanged() override {}
    void optionsClosed() override {}

    // Keys follow the stage; Enter commits an in-place edit.
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onTextEdited() override;
    void onEnter() override;
    void onExit() override;

protected:
    KVNewGameNewMap() = default;

private:
    void fitArrowRowTexts(engine::CCLabelBMFont* value, engine::CCLabelBMFont* description);
    void buildPanel();
    engine::CCNode* arrowRow(engine::SEL_MenuHandler left, engine::SEL_MenuHandler right, int labelTag,
                             int descriptionTag, engine::CCLabelBMFont*& label, engine::CCLabelBMFont*& description);
    void addNote(engine::CCNode* parent, const char* text, float x, float y);
    // After an arrow: the seed is dropped, its label blanked.
    void dropSeed();
    void refuse(const char* message);
    void showSeedPlaceholder();
    void commitInlineEdit();
    // Tells the profile screen about the new map and leaves.
    void finishWithMap(int mapId);

    bool m_keyboardOpen = false;                            // the on-screen keyboard is up
    std::string m_mapName;                                  // the new Map row's name
    engine::CCLabelBMFont* m_mapNameLabel = nullptr;        // child; null before init
    engine::CCLabelBMFont* m_quadrantLabel = nullptr;       // "%d Quadrants"
    engine::CCLabelBMFont* m_sizeDescription = nullptr;     // text by count
    engine::CCLabelBMFont* m_densityLabel = nullptr;        // "%s Density"
    engine::CCLabelBMFont* m_densityDescription = nullptr;  // text by density
    engine::CCLabelBMFont* m_seedLabel = nullptr;           // the seed or the placeholder
    int m_quadrantCount = 30;                               // 12 to 40 (v1) or 70 (v2)
    int m_density = 4;                                      // 2 (densest) to 14
    std::string m_seed;                                     // a validated seed; empty = none
    KVECheckbox* m_generatorCheckbox = nullptr;             // checked = version 2
    KVNewGameProfileDelegate* m_delegate = nullptr;         // not retained; null = none
    int m_editMode = 0;                                     // 1 while renaming with the keyboard
};
