// The main menu: the first screen of the game and the one that quitting a
// game or a game over returns to. Creating it readies the whole application
// (the shared random generator, the core database, the sound options and
// title music, the game-data database and the configuration cached from
// it), then it shows New Game, Load Game, Unlocks, Options and Credits, the
// link buttons and the achievements button, and opens the screens behind
// them: the options and credits panels over itself, the unlocks screen as a
// scene of its own.
#pragma once

#include <string>

#include "db/KVCoreGameActivity.h"
#include "db/KVEOptionsDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLayer;
class CCObject;
class CCScene;
}  // namespace engine

// Tags of the menu's own nodes.
constexpr int kMainMenuTag = 2;
constexpr int kMainMenuBackgroundTag = 1000;
constexpr int kMainMenuAchievementsTag = 7733;
// Depth at which child screens lie over the menu.
constexpr int kMainMenuChildScreenZ = 99;

class KWGMainMenu : public KVLayer, public KVCoreGameActivity, public KVEOptionsDelegate {
public:
    // Creation: a scene holding a new menu (the first scene, and where
    // quitting a game returns), or the menu alone.
    static engine::CCScene* scene();
    // A sentence the next main menu shows first (why the game came back to
    // it), under its title ("Saved Games" when none is given).
    static void noteForNextMenu(const std::string& sentence, const std::string& title = "");
    static KWGMainMenu* create();
    ~KWGMainMenu() override;
    bool init() override;

    // Loads the sound options and applies them: volumes, mutes and the
    // title music.
    virtual void applyOptions();

    // State of the menu.
    virtual const std::string& getVersionText();
    virtual void setVersionText(const std::string& text);
    // Holds everything the menu builds; replaced on every rebuild.
    virtual engine::CCLayer* getContentLayer();
    virtual void setContentLayer(engine::CCLayer* layer);
    virtual bool isAchievementButtonDirty();
    virtual void setAchievementButtonDirty(bool dirty);
    // False while the player's files cannot be opened or written: the menu
    // then offers only what needs none of them.
    bool isStorageUsable() const { return m_storageUsable; }
    virtual bool isChildScreenOpen();
    virtual void setChildScreenOpen(bool open);
    // A child screen closed: the menu is built afresh.
    virtual void childScreenClosed();

    // Engine and screen-base hooks.
    void update(float delta) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    // Answer 1 to a link id opens that link.
    void onDialogResult(int dialogId, int result) override;

    // The options and credits screens report through these.
    void optionsChanged() override;
    void optionsClosed() override;

    // Button handlers.
    void onNewGame(engine::CCObject* sender);
    void onLoadGame(engine::CCObject* sender);
    void onUnlocks(engine::CCObject* sender);
    void onOptions(engine::CCObject* sender);
    void onCredits(engine::CCObject* sender);
    void onAchievements(engine::CCObject* sender);
    void onLink(engine::CCObject* sender);

protected:
    KWGMainMenu();

private:
    void showAchievementButton(bool shown);
    void prepareGameData();
    void buildMenu();
    void addBackground(engine::CCLayer* content, const engine::CCSize& size);
    engine::CCNode* mainButtons(bool compact);
    void addTitle(engine::CCLayer* content, const engine::CCSize& size, bool compact, int buttonCount);
    void addCornerPanel(engine::CCLayer* content, const engine::CCSize& size, bool compact);
    // Answers where the row ends below.
    float addSocialRow(engine::CCLayer* content, float centreX, float top);
    void addLinkColumn(engine::CCLayer* content, float centreX, float top, bool compact);
    void rebuildAchievementButton();
    // Start-up: the saves check, then the databases the menu needs; a
    // failure leaves the menu with the screens that need no files.
    void checkStorage();
    void openStorage();
    void showStartupNotice();
    void keepNoticeClearOfButtons();
    void setDamagedCoreAside();
    void addStartupNotice(const std::string& text);
    // A child screen over the menu, which hides its own content meanwhile;
    // null only turns input back on.
    void openChildScreen(engine::CCLayer* screen);
    // The start-up notice, when it shows, goes as the player moves on.
    void closeStartupNotice();

    std::string m_versionText;                  // "v" + version; empty until init
    engine::CCLayer* m_contentLayer = nullptr;  // owned by this layer; null before the first build
    bool m_achievementButtonDirty = false;      // rebuild the button at the next frame
    bool m_childScreenOpen = false;             // a screen lies over the menu
    bool m_storageUsable = true;                // false: no file of the player can be written
    bool m_askAboutDamagedCore = false;         // ask once whether to set a damaged core.db aside
    std::string m_startupNotice;                // sentences still to show; empty = none
    std::string m_startupNoticeTitle;           // their dialog's title; empty = "Saved Games"
};
