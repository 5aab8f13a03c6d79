#include "app/KWGMainMenu.h"

#include <algorithm>
#include <memory>

#include "app/KVMenuBackdropDrift.h"
#include "app/KVMenuCredits.h"
#include "app/KVMenuUnlocks.h"
#include "app/KWGOptionsMenu.h"
#include "app/MainMenuLinks.h"
#include "app/KVStartupCheck.h"
#include "app/StartupConfig.h"
#include "game/map/KVScreens.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEOptionDefaults.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/CCTextureCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "platform/GameAchievements.h"
#include "platform/GameAudio.h"
#include "platform/NativeInterface.h"
#include "platform/base/CCLog.h"
#include "platform/base/PlatformPaths.h"
#include "platform/ios/AchievementsSingleton.h"
#include "rules/ContactModelWords.h"
#include "rules/ModelWords.h"
#include "models/GameRandom.h"
#include "ui/base/KVStyle.h"
#include "ui/base/SceneFade.h"

using engine::CCLayer;
using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

std::string s_noteForNextMenu;       // why the game came back to the menu; empty for none
std::string s_noteForNextMenuTitle;  // its title; empty for the notices' own

const char* const kBackgroundImage = "tiles/Spacebox_1.jpg";
const char* const kLogoImage = "tiles/ui_mainmenu_logo.png";
const char* const kPanelFrame = "ui_mainmenu_container.png";
const char* const kAnnouncementFrame = "ui_overlay_announcement.png";
const char* const kNoticeFrame = "ui_mainmenu_notice.png";
const char* const kVersionFont = kKVFontBodySmallWhite;

constexpr float kMainMenuScreenFadeSeconds = 0.18f;
constexpr int kKeySpace = 32;
// Dialog ids of the start-up check, clear of the link ids.
constexpr int kMainMenuDamagedCoreDialog = 9101;
constexpr int kMainMenuNoticeDialog = 9102;
// The row (or column) of the main buttons in the content layer.
constexpr int kMainMenuButtonsTag = 1001;
// Where the start-up notice stands on a window too short to show it under
// the buttons: its frame this far above the window's foot, the buttons at
// least this far above its frame.
constexpr float kNoticeFootMargin = 16;
constexpr float kNoticeButtonsGap = 10;

// The key the options of the whole game are stored under.
constexpr int kGameOptionsGroup = 0;

struct MainButton {
    const char* title;
    const char* text;
    const char* compactFrame;  // one frame, dimmed when pressed
    const char* tallPrefix;    // _normal / _pressed / _disabled
    engine::SEL_MenuHandler handler;
    bool needsCaptain;
    bool needsFiles;  // opens the player's files: hidden while they cannot be written
};

const MainButton kMainButtons[] = {
    {"New  Game", "Start a new Captain", "btn_mmain_new_normal", "btn_newgame", menu_selector(KWGMainMenu::onNewGame),
     false, true},
    {"Load Game", "Resume career of existing Captain", "btn_mmain_load_normal", "btn_loadgame",
     menu_selector(KWGMainMenu::onLoadGame), true, true},
    {"Unlocks", "Combined Record of Achievements", "btn_mmain_unlocks_normal", "btn_mainmenu_unlocks",
     menu_selector(KWGMainMenu::onUnlocks), false, true},
    {"Options", "User Settings and Volume", "btn_mmain_options_normal", "btn_options",
     menu_selector(KWGMainMenu::onOptions), false, true},
    {"Credits", "Our thanks to the team", "btn_mmain_credits_normal", "btn_credits",
     menu_selector(KWGMainMenu::onCredits), false, false},
};

constexpr float kMainMenuBackgroundExtraScale = 0.35f;

struct LinkButton {
    const char* prefix;
    int linkId;
};
const LinkButton kLinkColumn[] = {
    {"btn_mainmenu_library", kLinkLoreBook},
    {"btn_mainmenu_wiki", kLinkWiki},
    {"btn_mainmenu_community", kLinkCommunityChat},
};
const LinkButton kPromoLink = {"btn_mainmenu_promo", kLinkStorePage};
const LinkButton kSocialRow[] = {
    {"social_reddit", kLinkForum},
    {"social_facebook", kLinkSocialPage},
    {"social_twitter", kLinkSocialShortMessages},
    {"social_discord", kLinkCommunityChat},
};

// Depths inside the content layer.
constexpr int kBackgroundZ = 0;
constexpr int kDecorZ = 1;
constexpr int kButtonsZ = 2;

// The row models' words are installed once per run, whichever menu comes
// first.
void installModelWordsOnce() {
    static bool installed = false;
    if (!installed) {
        installContactModelWords();
        installModelWords();
        installed = true;
    }
}

CCMenuItemSprite* linkItem(KWGMainMenu* menu, const LinkButton& link, float scale) {
    CCMenuItemSprite* item = menu->menuItem(link.prefix, menu, menu_selector(KWGMainMenu::onLink));
    item->setUserObject(engine::CCInteger::create(link.linkId));
    item->setScale(scale);
    return item;
}

// The height a vertically aligned menu takes: scaled items and the gaps.
// The main buttons' height.
constexpr float kMainButtonHeight = 64;

// Room the compact row of main buttons keeps from the screen's sides.
constexpr float kMainRowMargin = 20;

float rowWidth(engine::CCArray* items, float padding) {
    float width = 0;
    for (unsigned int i = 0; i < items->count(); ++i) {
        width += static_cast<CCNode*>(items->objectAtIndex(i))->getContentSize().width + (i > 0 ? padding : 0);
    }
    return width;
}

float columnHeight(engine::CCArray* items, float padding) {
    float height = 0;
    for (unsigned int i = 0; i < items->count(); ++i) {
        auto* item = static_cast<CCNode*>(items->objectAtIndex(i));
        height += item->getContentSize().height * item->getScaleY() + (i > 0 ? padding : 0);
    }
    return height;
}

// The frame of a dialog (the framed box of its size) in window points;
// zero when it has none.
engine::CCRect noticeFrameBox(CCNode* dialog, const CCSize& frameSize) {
    engine::CCArray* parts = dialog->getChildren();
    for (unsigned int i = 0; parts != nullptr && i < parts->count(); ++i) {
        auto* frame = dynamic_cast<CCScale9Sprite*>(static_cast<CCNode*>(parts->objectAtIndex(i)));
        if (frame != nullptr && frame->getContentSize().equals(frameSize)) {
            return engine::CCRectApplyAffineTransform(frame->boundingBox(), dialog->nodeToWorldTransform());
        }
    }
    return engine::CCRect();
}

// The box of a menu's buttons in window points.
engine::CCRect itemsBox(CCNode* menu) {
    engine::CCRect box;
    engine::CCArray* items = menu->getChildren();
    for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
        const engine::CCRect item = engine::CCRectApplyAffineTransform(
            static_cast<CCNode*>(items->objectAtIndex(i))->boundingBox(), menu->nodeToWorldTransform());
        if (i == 0) {
            box = item;
            continue;
        }
        const float left = std::min(box.getMinX(), item.getMinX()), bottom = std::min(box.getMinY(), item.getMinY());
        box = engine::CCRect(left, bottom, std::max(box.getMaxX(), item.getMaxX()) - left,
                             std::max(box.getMaxY(), item.getMaxY()) - bottom);
    }
    return box;
}

}  // namespace

// Creation ---------------------------------------------------------------------

engine::CCScene* KWGMainMenu::scene() {
    engine::CCScene* scene = engine::CCScene::create();
    if (KWGMainMenu* menu = KWGMainMenu::create()) {
        scene->addChildKeepZ(menu);
    }
    return scene;
}

KWGMainMenu* KWGMainMenu::create() {
    // A database failure during init passes on to the caller without
    // leaving the half-made menu behind.
    std::unique_ptr<KWGMainMenu> menu(new KWGMainMenu());
    if (!menu->init()) {
        return nullptr;
    }
    menu->autorelease();
    return menu.release();
}

KWGMainMenu::KWGMainMenu() = default;

KWGMainMenu::~KWGMainMenu() {
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    textures->removeTextureForKey(kBackgroundImage);
    textures->removeTextureForKey(kLogoImage);
}

bool KWGMainMenu::init() {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    seedRandomFromTime();
    setTag(kMainMenuTag);
    setScreenSize(engine::CCDirector::sharedDirector()->getWinSize());
    NativeInterface().logEvent("qo_event_startgame");

    checkStorage();
    openStorage();
    setVersionText(NativeInterface().getAppVersion()->getCString());
    buildMenu();
    StartupConfig::readGraphicsConfig();
    installModelWordsOnce();
    return true;
}

// Before anything lists a captain: leftovers of a kill are settled, lost
// captains listed again, and a damaged or unwritable core database found.
void KWGMainMenu::checkStorage() {
    addStartupNotice(s_noteForNextMenu);
    m_startupNoticeTitle = s_noteForNextMenuTitle;
    s_noteForNextMenu.clear();
    s_noteForNextMenuTitle.clear();
    const KVStartupCheck::Report check = KVStartupCheck::runOncePerHome();
    m_storageUsable = check.core != KVStartupCheck::CoreState::Unwritable;
    m_askAboutDamagedCore = check.askAboutDamagedCore;
    for (const std::string& notice : check.notices) {
        addStartupNotice(notice);
    }
}

// A database that still fails here (a full disk, a caches folder that is a
// file) leaves the menu without the screens that need it, never the game.
void KWGMainMenu::openStorage() {
    if (!m_storageUsable) {
        return;
    }
    try {
        openCoreDb();
        // The bridge keeps the device id in the documents folder once made.
        NativeInterface().getDeviceId();
        getCoreDb()->upgradeSchema();
        applyOptions();
        prepareGameData();
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The main menu could not open the game's files: %s", error.errorMessage());
        m_storageUsable = false;
        addStartupNotice("The game's files could not be opened in " + platform::PlatformPaths::homeRoot() +
                         ". Check that the disk has free space and that the folder can be written, then start the "
                         "game again.");
    }
}

// The player's yes: the menu then works on the new core database.
void KWGMainMenu::setDamagedCoreAside() {
    KVStartupCheck::Report report;
    KVStartupCheck::setDamagedCoreAside(report);
    try {
        closeCoreDb();
        openCoreDb();
        applyOptions();
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The new list of captains does not open: %s", error.errorMessage());
    }
    for (const std::string& notice : report.notices) {
        addStartupNotice(notice);
    }
    buildMenu();
}

void KWGMainMenu::noteForNextMenu(const std::string& sentence, const std::string& title) {
    s_noteForNextMenu = sentence;
    s_noteForNextMenuTitle = title;
}

void KWGMainMenu::addStartupNotice(const std::string& text) {
    if (text.empty()) {
        return;
    }
    m_startupNotice += (m_startupNotice.empty() ? "" : " ") + text;
}

// Shown from the frame update, never from inside another dialog's answer
// (which closes whatever dialog is open when it returns).
void KWGMainMenu::showStartupNotice() {
    if (getDialogId() != 0) {
        return;
    }
    if (m_askAboutDamagedCore) {
        m_askAboutDamagedCore = false;
        showDialog(kMainMenuDamagedCoreDialog, "btn_yes", "btn_no", "", "Damaged List of Captains",
                   "The list of captains (core.db) cannot be read. Set the damaged file aside and make a new list "
                   "from your saves?",
                   "Until then the game lists the captains found in the saves, and settings changed now are not "
                   "kept.",
                   this);
    } else if (!m_startupNotice.empty()) {
        // A notice, not a question: the menu's buttons beside it answer
        // their taps, and the screen they open closes it.
        const std::string title = m_startupNoticeTitle.empty() ? "Saved Games" : m_startupNoticeTitle;
        showDialog(kMainMenuNoticeDialog, "btn_continue", "", "", title, m_startupNotice, "", this);
        letTapsPastDialog();
        keepNoticeClearOfButtons();
        m_startupNotice.clear();
        m_startupNoticeTitle.clear();
    }
}

// The notice lets taps past to the buttons, so it must not lie over them.
// On a short window (a phone) it would cover the middle of their row: it
// goes down to the window's foot, and the row stands above it where it
// still reaches them.
void KWGMainMenu::keepNoticeClearOfButtons() {
    CCNode* dialog = getDialogNode();
    CCNode* buttons = m_contentLayer != nullptr ? m_contentLayer->getChildByTag(kMainMenuButtonsTag) : nullptr;
    if (dialog == nullptr || buttons == nullptr) {
        return;
    }
    const engine::CCRect frame = noticeFrameBox(dialog, getDialogSize());
    const float buttonsBottom = itemsBox(buttons).getMinY();
    if (frame.size.height <= 0 || frame.getMaxY() + kNoticeButtonsGap <= buttonsBottom) {
        return;
    }
    const float drop = frame.getMinY() - kNoticeFootMargin;
    dialog->setPositionY(dialog->getPositionY() - drop);
    const float lift = frame.getMaxY() - drop + kNoticeButtonsGap - buttonsBottom;
    if (lift > 0) {
        buttons->setPositionY(buttons->getPositionY() + lift);
    }
}

// The game-data file is brought up to date with the package here, once per
// menu, and the configuration the rules need is read from it.
void KWGMainMenu::prepareGameData() {
    auto dataDb = std::make_unique<KWGDataDb>();
    dataDb->open(false);
    StartupConfig::cacheConfigRows(dataDb.get());
    dataDb->close();
}

// Options ----------------------------------------------------------------------

void KWGMainMenu::applyOptions() {
    loadOptions(getCoreDb(), kGameOptionsGroup);
    setMusicVolume(static_cast<float>(getOption(kOptionMusicVolume)) / 10.0f);
    setEffectsVolume(static_cast<float>(getOption(kOptionSfxVolume)) / 10.0f);
    setEffectsMuted(getOption(kOptionSfxMuted) == 1);
    setMusicMuted(getOption(kOptionMusicMuted) == 1);
    if (isMusicMuted()) {
        stopMusic();
    } else {
        playTitleMusic();
    }
}

void KWGMainMenu::optionsChanged() {
    applyOptions();
}

void KWGMainMenu::optionsClosed() {
    childScreenClosed();
}

// State ------------------------------------------------------------------------

const std::string& KWGMainMenu::getVersionText() {
    return m_versionText;
}
void KWGMainMenu::setVersionText(const std::string& text) {
    m_versionText = text;
}
CCLayer* KWGMainMenu::getContentLayer() {
    return m_contentLayer;
}
void KWGMainMenu::setContentLayer(CCLayer* layer) {
    m_contentLayer = layer;
}
bool KWGMainMenu::isAchievementButtonDirty() {
    return m_achievementButtonDirty;
}
void KWGMainMenu::setAchievementButtonDirty(bool dirty) {
    m_achievementButtonDirty = dirty;
}
bool KWGMainMenu::isChildScreenOpen() {
    return m_childScreenOpen;
}
void KWGMainMenu::setChildScreenOpen(bool open) {
    m_childScreenOpen = open;
}

void KWGMainMenu::childScreenClosed() {
    buildMenu();
    setChildScreenOpen(false);
    showAchievementButton(true);
}

// The trophy stands beside the menu's own buttons: a child screen (options,
// credits, the captain list) leaves it out, as it does the rest of the menu.
void KWGMainMenu::showAchievementButton(bool shown) {
    if (CCNode* button = getChildByTag(kMainMenuAchievementsTag)) {
        button->setVisible(shown);
    }
}

// Building ---------------------------------------------------------------------

void KWGMainMenu::buildMenu() {
    if (m_contentLayer != nullptr) {
        m_contentLayer->removeFromParentAndCleanup(true);
    }
    m_contentLayer = CCLayer::create();
    addChildKeepZ(m_contentLayer);

    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    const bool compact = isCompactLayout(-1);
    addBackground(m_contentLayer, size);

    CCNode* buttons = mainButtons(compact);
    buttons->setPosition(CCPoint(size.width / 2, size.height / 2 - 30));
    buttons->setTag(kMainMenuButtonsTag);
    m_contentLayer->addChildWithZ(buttons, kButtonsZ);
    addTitle(m_contentLayer, size, compact, static_cast<int>(buttons->getChildrenCount()));

    CCSprite* notice = CCSprite::createWithSpriteFrameName(kNoticeFrame);
    notice->setPosition(CCPoint(size.width / 2, 35));
    m_contentLayer->addChildWithZ(notice, kDecorZ);
    addCornerPanel(m_contentLayer, size, compact);
}

void KWGMainMenu::addBackground(CCLayer* content, const CCSize& size) {
    addCoverBackground(size, content, kBackgroundImage, kMainMenuBackgroundTag);
    if (CCNode* background = content->getChildByTag(kMainMenuBackgroundTag)) {
        background->setScale(background->getScale() + kMainMenuBackgroundExtraScale);
        content->addChildWithZ(KVMenuBackdropDrift::create(background), kBackgroundZ);
    }
    addScreenBorders(size, content);
}

CCNode* KWGMainMenu::mainButtons(bool compact) {
    const bool hasCaptain = m_storageUsable && getCoreDb()->countGames() > 0;
    engine::CCArray* items = engine::CCArray::create();
    for (const MainButton& button : kMainButtons) {
        if ((button.needsCaptain && !hasCaptain) || (!m_storageUsable && button.needsFiles)) {
            continue;
        }
        items->addObject(compact ? spriteButtonWithHover(button.compactFrame, this, button.handler, button.title,
                                                         button.text, "", m_contentLayer)
                                 : menuButtonWithHover(button.tallPrefix, this, button.handler, button.title,
                                                       button.text, "", m_contentLayer));
    }
    CCMenu* menu = CCMenu::createWithArray(items);
    if (compact) {
        // Five buttons (a captain stored) make a row wider than a phone or
        // a tablet: the row then shrinks to the screen's width.
        const float width = engine::CCDirector::sharedDirector()->getWinSize().width;
        const float scale = std::min(1.0f, (width - 2 * kMainRowMargin) / rowWidth(items, 25));
        for (unsigned int i = 0; i < items->count(); ++i) {
            static_cast<CCNode*>(items->objectAtIndex(i))->setScale(scale);
        }
        menu->alignItemsHorizontallyWithPadding(25 * scale);
    } else {
        menu->alignItemsVerticallyWithPadding(15);
    }
    return menu;
}

// The logo hangs from the top on small screens; on tall ones it sits on the
// panel that frames the button column.
void KWGMainMenu::addTitle(CCLayer* content, const CCSize& size, bool compact, int buttonCount) {
    CCSprite* logo = CCSprite::create(kLogoImage);
    if (compact) {
        logo->setAnchorPoint(CCPoint(0.5f, 1));
        logo->setPosition(CCPoint(size.width / 2, size.height - 30));
        content->addChildWithZ(logo, kDecorZ);
        return;
    }
    const engine::CCRect insets(422, 188, 10, 10);
    CCScale9Sprite* panel = CCScale9Sprite::createWithSpriteFrameNameAndInsets(kPanelFrame, insets);
    const CCSize frame = panel->getContentSize();
    const float height = std::max(frame.height, static_cast<float>(65 * buttonCount + 100));
    panel->setContentSize(CCSize(frame.width, height));
    panel->setPosition(CCPoint(size.width / 2, size.height / 2 - 40));
    content->addChildWithZ(panel, kDecorZ);
    logo->setAnchorPoint(CCPoint(0.5f, 0));
    logo->setPosition(CCPoint(size.width / 2, size.height / 2 + height / 2 - 10));
    content->addChildWithZ(logo, kDecorZ);
}

// The announcement panel in the top right corner with the version above it,
// the social row under it and the link buttons below that.
void KWGMainMenu::addCornerPanel(CCLayer* content, const CCSize& size, bool compact) {
    CCSprite* panel = CCSprite::createWithSpriteFrameName(kAnnouncementFrame);
    panel->setScale(size.width / 6 / panel->getContentSize().width);
    panel->setAnchorPoint(CCPoint(1, 1));
    panel->setPosition(CCPoint(size.width - 20, size.height - 100));
    content->addChildWithZ(panel, kDecorZ);
    const float centreX = size.width - 20 - panel->boundingBox().size.width / 2;

    engine::CCLabelBMFont* version = label(m_versionText.c_str(), -1, kVersionFont, 300);
    version->setAnchorPoint(CCPoint(0.5f, 0));
    version->setScale(compact ? 1.2f : 1.0f);
    version->setPosition(CCPoint(centreX, size.height - 96));
    content->addChildWithZ(version, kDecorZ);

    const float socialBottom = addSocialRow(content, centreX, size.height - 100 - panel->boundingBox().size.height);
    addLinkColumn(content, centreX, socialBottom, compact);
}

float KWGMainMenu::addSocialRow(CCLayer* content, float centreX, float top) {
    engine::CCArray* social = engine::CCArray::create();
    for (const LinkButton& link : kSocialRow) {
        social->addObject(linkItem(this, link, 0.7f));
    }
    CCMenu* menu = CCMenu::createWithArray(social);
    menu->alignItemsHorizontallyWithPadding(12);
    const float height = static_cast<CCNode*>(social->objectAtIndex(0))->boundingBox().size.height;
    menu->setPosition(CCPoint(centreX, top - 8 - height / 2));
    content->addChildWithZ(menu, kButtonsZ);
    return top - 8 - height - 8;
}

// The promotional banner has room only in the tall layout.
void KWGMainMenu::addLinkColumn(CCLayer* content, float centreX, float top, bool compact) {
    engine::CCArray* links = engine::CCArray::create();
    for (const LinkButton& link : kLinkColumn) {
        links->addObject(linkItem(this, link, compact ? 1.25f : 1.0f));
    }
    if (!compact) {
        links->addObject(linkItem(this, kPromoLink, 1.0f));
    }
    CCMenu* menu = CCMenu::createWithArray(links);
    // The compact row of main buttons spans the screen under the column: a
    // screen too short for the whole column to end above the row (a phone)
    // sets the links side by side instead.
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    const float rowTop = size.height / 2 - 30 + kMainButtonHeight / 2;
    const float height = columnHeight(links, 6);
    if (compact && top - height < rowTop) {
        menu->alignItemsHorizontallyWithPadding(6);
        const float rowHeight = static_cast<CCNode*>(links->objectAtIndex(0))->boundingBox().size.height;
        menu->setPosition(CCPoint(centreX, top - rowHeight / 2));
    } else {
        menu->alignItemsVerticallyWithPadding(6);
        menu->setPosition(CCPoint(centreX, top - height / 2));
    }
    content->addChildWithZ(menu, kButtonsZ);
}

void KWGMainMenu::rebuildAchievementButton() {
    setAchievementButtonDirty(false);
    removeChildByTag(kMainMenuAchievementsTag);
    CCMenu* menu = CCMenu::create(menuItem("btn_gachieve3", this, menu_selector(KWGMainMenu::onAchievements)), nullptr);
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    menu->setPosition(CCPoint(size.width - 120, 160));
    menu->setTag(kMainMenuAchievementsTag);
    menu->setVisible(!isChildScreenOpen());
    addChildKeepZ(menu);
}

// Life cycle and keys ----------------------------------------------------------

void KWGMainMenu::update(float) {
    if (isAchievementButtonDirty()) {
        rebuildAchievementButton();
    }
    showStartupNotice();
}

void KWGMainMenu::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    refreshAchievements();
    scheduleUpdate();
    setAchievementButtonDirty(true);
}

void KWGMainMenu::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    unscheduleUpdate();
}

void KWGMainMenu::keyBackClicked() {
    if (isChildScreenOpen()) {
        childScreenClosed();
    }
}

// Space opens the captain list even while Load Game is not shown (but not
// while the player's files cannot be opened).
void KWGMainMenu::keyReleased(int keyCode) {
    if (keyCode == kKeySpace && !isChildScreenOpen() && m_storageUsable) {
        onLoadGame(nullptr);
        return;
    }
    KVLayer::keyReleased(keyCode);
}

void KWGMainMenu::onDialogResult(int dialogId, int result) {
    if (dialogId == kMainMenuDamagedCoreDialog) {
        if (result == kKVEDialogYes) {
            setDamagedCoreAside();
        }
        return;
    }
    if (dialogId == kMainMenuNoticeDialog) {
        return;
    }
    const char* address = mainMenuLinkAddress(dialogId);
    if (address == nullptr || result != kKVEDialogYes) {
        return;
    }
    playSfx1();
    NativeInterface().openUrl(address);
}

// Buttons ----------------------------------------------------------------------

void KWGMainMenu::closeStartupNotice() {
    if (getDialogId() == kMainMenuNoticeDialog) {
        closeDialog();
    }
}

void KWGMainMenu::openChildScreen(CCLayer* screen) {
    if (screen != nullptr) {
        closeStartupNotice();
        setChildScreenOpen(true);
        m_contentLayer->setVisible(false);
        showAchievementButton(false);
        addChildWithZ(screen, kMainMenuChildScreenZ);
    }
    setInputEnabled(true);
}

void KWGMainMenu::onNewGame(CCObject*) {
    playSfx1();
    closeStartupNotice();
    setInputEnabled(false);
    KVScreenArgs args;
    args.caller = this;
    KVScreens::open(KVScreenId::NewGame, args);
}

void KWGMainMenu::onLoadGame(CCObject*) {
    playSfx1();
    setInputEnabled(false);
    KVScreenArgs args;
    args.caller = this;
    openChildScreen(dynamic_cast<CCLayer*>(KVScreens::make(KVScreenId::CaptainList, args)));
}

void KWGMainMenu::onUnlocks(CCObject*) {
    playSfx1();
    closeStartupNotice();
    setInputEnabled(false);
    pushSceneWithFade(KVMenuUnlocks::scene(), kMainMenuScreenFadeSeconds);
}

void KWGMainMenu::onOptions(CCObject*) {
    playSfx1();
    setInputEnabled(false);
    KWGOptionsMenu* options = KWGOptionsMenu::create();
    options->setOptionsDelegate(this);
    openChildScreen(options);
}

void KWGMainMenu::onCredits(CCObject*) {
    playSfx1();
    setInputEnabled(false);
    KVMenuCredits* credits = KVMenuCredits::create();
    credits->setCloseListener(this);
    openChildScreen(credits);
}

void KWGMainMenu::onAchievements(CCObject*) {
    AchievementsSingleton::getInstance()->showAchievements();
}

void KWGMainMenu::onLink(CCObject* sender) {
    auto* item = static_cast<CCNode*>(sender);
    if (auto* linkId = dynamic_cast<engine::CCInteger*>(item->getUserObject())) {
        onDialogResult(linkId->getValue(), kKVEDialogYes);
    }
}
