// "Prepare Your Captain", the last screen of the new-game wizard: the
// captain's name, face, uniform and gender on a live preview, the galaxy
// map, starting faction and difficulty (each picked on a sub-screen laid
// over this one), five new-game option boxes, and Launch Captain, which
// turns it all into a new game. The start screen's Launch makes it through
// the factory registered at start-up (createScreen); the map list, new-galaxy
// screen, faction list and difficulty picker report back through its
// KVNewGameProfileDelegate side.
#pragma once

#include <string>
#include <vector>

#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "db/KVEOptionsDelegate.h"
#include "game/map/KVScreenId.h"
#include "game/newgame/KVNewGameLooks.h"
#include "game/newgame/KVNewGameProfileDelegate.h"
#include "ui/base/KVLayer.h"
#include "ui/widgets/KVETextInputDelegate.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCMenu;
class CCSprite;
}  // namespace engine

class KVECheckbox;
class KVEGameNewCharacterModel;
class KVEJobConfigModel;
class KVEMapModel;
class KVEMapZoneModel;
class CppSQLite3Exception;
class KVSpineManager;
class KVXHoverLayer;
class KWGGameDb;

// Tags of the screen's nodes.
constexpr int kKVProfileBannerTag = 125;
constexpr int kKVProfileNameTag = 202;
constexpr int kKVProfileMapLabelTag = 203;
constexpr int kKVProfileDifficultyLabelTag = 204;
constexpr int kKVProfileFactionLabelTag = 205;
constexpr int kKVProfileRenameMenuTag = 502;
constexpr int kKVProfileRandomizeMenuTag = 503;
constexpr int kKVProfilePickerMenuTag = 9971;
constexpr int kKVProfileCaptainTag = 14004;

// What Launch Captain says when the captain's name is empty or blank.
constexpr const char* kKVProfileNameMissing = "Your captain needs a name before launching.";

class KVNewGameProfile : public KVLayer,
                         public KVDataActivity,
                         public KVCoreGameActivity,
                         public KVNewGameProfileDelegate,
                         public KVETextInputDelegate,
                         public KVEOptionsDelegate {
public:
    // Creation: the screen for the record (retained), or null.
    static KVNewGameProfile* create(KVEGameNewCharacterModel* captain);
    // The start screen's factory (KVNewGame::ProfileScreenFactory).
    static engine::CCNode* createScreen(KVEGameNewCharacterModel* captain);
    virtual bool init(KVEGameNewCharacterModel* captain);
    ~KVNewGameProfile() override;

    // Queries of the choices the launch reads.
    KVEGameNewCharacterModel* getCaptain() { return m_captain; }
    KVEJobConfigModel* getProfessionConfig() { return m_professionConfig; }
    int getFactionId() const { return m_factionId; }
    int getMapId() const { return m_mapId; }
    KVEMapModel* getMapRow() { return m_mapRow; }
    bool isSubScreenOpen() const { return m_subScreenOpen; }
    engine::CCLayer* getSubScreen() { return m_subScreen; }
    // The factions (with their holdings) of the galaxy chosen, while the
    // faction list is being made for them; null otherwise.
    engine::CCArray* getFactionChoices() { return m_factionChoices; }
    bool isKeyboardOpen() const { return m_keyboardOpen != 0; }
    KVNewGameLooks& getLooks() { return m_looks; }
    const std::string& getAppearance() const { return m_appearance; }
    KVECheckbox* getStarterPackBox() { return m_starterPackBox; }
    KVECheckbox* getHyperwarpBox() { return m_hyperwarpBox; }
    KVECheckbox* getLuckBox() { return m_luckBox; }
    KVECheckbox* getManualTalentsBox() { return m_manualTalentsBox; }
    KVECheckbox* getSkipIntroBox() { return m_skipIntroBox; }
    engine::CCMenuItemSprite* getMaleButton() { return m_maleButton; }
    engine::CCMenuItemSprite* getFemaleButton() { return m_femaleButton; }
    KVXHoverLayer* getHoverLayer() { return m_hoverLayer; }
    // The save the launch writes through; null outside a launch.
    KWGGameDb* getSaveDb() { return m_saveDb; }
    void setSaveDb(KWGGameDb* saveDb) { m_saveDb = saveDb; }

    // What the sub-screens report (KVNewGameProfileDelegate).
    void setFaction(int factionId) override;
    void selectMap(int mapId) override;
    void applyDifficulty(KVNewGameDifficultyModel* difficulty) override;
    void closeSubScreen() override;
    void reopenMapList() override;

    // The name: the on-screen keyboard's callbacks and the screen's own.
    void endNameEditing();
    void onNameEntered(const std::string& text);
    std::string currentName();
    void keyboardClosed();
    void onTextEntered(const std::string& text) override { onNameEntered(text); }
    std::string getCurrentText() override { return currentName(); }
    void onKeyboardClosed() override { keyboardClosed(); }
    void onTextEdited() override;

    // Writes the three starting traits of a character the launch made.
    void assignStartingTraits(int characterId, KVEMapZoneModel* homeZone);

    // The look and its preview.
    void buildLookLists();
    void switchGender(engine::CCObject* sender);
    void refreshCaptainPreview();

    // Button handlers.
    void renameCaptain(engine::CCObject* sender);
    void randomizeName(engine::CCObject* sender);
    void randomizeOutfit(engine::CCObject* sender);
    void previousFace(engine::CCObject* sender);
    void nextFace(engine::CCObject* sender);
    void previousUniform(engine::CCObject* sender);
    void nextUniform(engine::CCObject* sender);
    void openMapList(engine::CCObject* sender);
    void openFactionList(engine::CCObject* sender);
    void openDifficulty(engine::CCObject* sender);
    void cancel(engine::CCObject* sender);
    void launchCaptain(engine::CCObject* sender);
    // A galaxy file that would not open, told by its cause in a dialog.
    void showGalaxyFailure(const CppSQLite3Exception& error);

    // Keys and the stage.
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // The option store's hooks; nothing here changes options live.
    void optionsChanged() override {}
    void optionsClosed() override {}

protected:
    KVNewGameProfile() = default;

private:
    // A sub-screen of the registry (id) made over this profile, with the
    // choice it opens on (args.id); null (after the registry's toast) when
    // it cannot be made.
    engine::CCLayer* makeSubScreen(KVScreenId id, int chosen);
    // A sub-screen covers the screen: its menus neither take taps nor show
    // their hovers until it closes.
    void coverOwnMenus(engine::CCNode* node);
    void uncoverOwnMenus();
    void placeRenameButton();
    void buildTitleAndName(const engine::CCSize& win);
    void buildLookColumn(const engine::CCSize& win);
    void buildPickerColumn(const engine::CCSize& win);
    void buildCheckboxes(const engine::CCSize& win);
    // The width of an option box that shows caption whole at its font's size.
    static float captionBoxWidth(const char* caption);
    void buildBottomBar(const engine::CCSize& win);
    engine::CCLabelBMFont* addPanel(const std::string& text, int tag, float width, const engine::CCPoint& centre,
                                    float labelShift);
    KVECheckbox* addCheckbox(const std::string& title, const std::string& description, bool checked,
                             engine::CCNode* column, float depth, int width);
    // Fades the label in and lets it hop a few times.
    static void bounce(engine::CCNode* label);
    void setPanelText(int tag, const std::string& text);
    void setName(const std::string& name);
    void showGenderButton();
    // The look changed: new lists and a new preview.
    void lookChanged();
    // Puts a sub-screen over the screen with touches held back meanwhile.
    void showSubScreen(engine::CCLayer* screen);
    // Takes the open sub-screen away and falls back to map 1 when the chosen
    // map was deleted under it.
    void removeSubScreen();
    // Shrinks the captain's preview until it ends below the title.
    void fitPreviewUnderTitle(engine::CCNode* captain);

    engine::CCLayer* m_subScreen = nullptr;  // child at z 100; null = none open
    bool m_subScreenOpen = false;
    // The screen's own menus that an open sub-screen turned off (not
    // retained: they are children of the screen).
    std::vector<engine::CCMenu*> m_coveredMenus;
    KWGGameDb* m_saveDb = nullptr;                    // not owned; null outside a launch
    KVEGameNewCharacterModel* m_captain = nullptr;    // retained
    KVEJobConfigModel* m_professionConfig = nullptr;  // retained; null when init failed early
    engine::CCArray* m_factionChoices = nullptr;      // not retained; set only while the faction list is made
    int m_factionId = 0;                              // 0 = none chosen
    int m_mapId = -1;                                 // below 1 = none chosen
    KVEMapModel* m_mapRow = nullptr;                  // retained; null = none chosen
    KVECheckbox* m_starterPackBox = nullptr;          // children; null before init
    KVECheckbox* m_hyperwarpBox = nullptr;
    KVECheckbox* m_luckBox = nullptr;
    KVECheckbox* m_manualTalentsBox = nullptr;
    KVECheckbox* m_skipIntroBox = nullptr;
    int m_keyboardOpen = 0;                            // 1 while the keyboard edits the name
    KVNewGameLooks m_looks;                            // gender, face, uniform and their lists
    std::string m_appearance;                          // rebuilt by every preview
    engine::CCMenuItemSprite* m_maleButton = nullptr;  // in the gender menu; null before init
    engine::CCMenuItemSprite* m_femaleButton = nullptr;
    engine::CCMenu* m_faceArrows = nullptr;  // children; null before init
    engine::CCMenu* m_uniformArrows = nullptr;
    KVSpineManager* m_skeletons = nullptr;  // retained; null before init
    KVXHoverLayer* m_hoverLayer = nullptr;  // child at z 1000; null before init
};
