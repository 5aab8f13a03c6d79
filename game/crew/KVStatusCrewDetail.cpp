/*
 * Shows one crew member on a full screen: two framed tables, the figure between them, and a button
 * bar that opens equipment, studio, jobs or talents over them. The member's data is read in
 * numbered parts by reloadPart, and the header and stats are drawn from it while m_needsRebuild is
 * set. A single child panel is open at a time, with m_currentPanel telling which and m_openPanel
 * holding its node. Paging closes that panel, swaps the member, reloads the parts and opens the
 * same kind of panel again. Child panels report changed records through crewRecordsChanged, and
 * the redraw follows at the next panel change.
 */
#include "game/crew/KVStatusCrewDetail.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCAnimation.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInterval.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCAnimate.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crew/KVCrewPanelFrame.h"
#include "game/crew/KVStatusCrewEquip.h"
#include "game/crew/KVStatusCrewListDelegate.h"
#include "game/crew/KVStatusCrewStudio.h"
#include "game/crew/KVStatusJobList.h"
#include "game/crew/KVStatusTalentList.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/story/KVSpineManager.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/GameLabels.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;

namespace {

constexpr int kDetailStarTag = 1;
constexpr int kDetailShaftActionTag = 14010;
constexpr int kDetailLockerComponent = 10;
constexpr int kDetailShortcutBack = 6008;
constexpr int kDetailShortcutStar = 6010;
constexpr int kDetailShortcutMap = 6044;
constexpr int kDetailKeyLeft = 37;
constexpr int kDetailKeyRight = 39;
constexpr int kDetailMaxLevelConfig = 1;

// A frame's height as its picture has it: the title box and the top bar keep
// theirs, only their width follows the panel.
float ownHeight(const char* frameName) {
    engine::CCSpriteFrame* frame = engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    return frame != nullptr ? frame->getOriginalSize().height : 0;
}

// The name, banner, level and experience bar stand this much higher than
// their places from the bottom edge, so the experience bar clears the credit
// tray's footer across the bottom of the screen.
float headerLift() {
    // With a footer 60 high the lift is 60 + 4 - 20 = 44. A footer of 16 or less gives 0, so the
    // header never sinks below its usual places.
    constexpr float kBarBottom = 20;
    constexpr float kBarClearance = 4;
    return std::max(ownHeight("main_hud_footer.png") + kBarClearance - kBarBottom, 0.0f);
}

// The button bar's popups open this far beside the bar, keep this far from
// the window's side and hang this far under the buttons' tops, which touch
// the window's top edge.
constexpr float kBarHoverGap = 8;
constexpr float kBarHoverMargin = 6;
constexpr float kBarHoverDrop = 4;

// Each button's popup opens beside the bar at its top, the left half's to
// its left and the right half's to its right, in the band over the panels:
// there it covers neither the other buttons nor the title of the panel a
// button opened. A popup wider than the room there is shrunk to it.
void pinBarHovers(engine::CCMenu* bar, engine::CCArray* items, float screenWidth) {
    if (items->count() == 0) return;
    const engine::CCRect first = static_cast<CCNode*>(items->objectAtIndex(0))->boundingBox();
    const engine::CCRect last = static_cast<CCNode*>(items->objectAtIndex(items->count() - 1))->boundingBox();
    const float top = std::max(first.getMaxY(), last.getMaxY()) - kBarHoverDrop;
    const float left = first.getMinX() - kBarHoverGap;
    const float right = last.getMaxX() + kBarHoverGap;
    const float leftRoom = bar->getPositionX() + left - kBarHoverMargin;
    const float rightRoom = screenWidth - (bar->getPositionX() + right) - kBarHoverMargin;
    for (unsigned int i = 0; i < items->count(); ++i) {
        auto* item = static_cast<engine::CCMenuItem*>(items->objectAtIndex(i));
        // Of eight buttons, 0 to 3 open to the left and 4 to 7 to the right. With an odd count the
        // middle button belongs to the left.
        if (2 * i < items->count()) {
            item->pinHover(CCPoint(1, 1), CCPoint(left, top), leftRoom);
        } else {
            item->pinHover(CCPoint(0, 1), CCPoint(right, top), rightRoom);
        }
    }
}

// Always passes three numbers; a format that uses fewer ignores the rest, as the maximum level
// text does. Text beyond 159 characters is cut off.
std::string detailText(const char* format, int a, int b, int c) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

const char* rankTitle(int crewTypeId) {
    if (crewTypeId == 1) return "Ship's Captain";
    if (crewTypeId == 2) return "Officer";
    return "Crew Member";
}

std::string starPicture(int starred) {
    return std::string(zoreMarkImage(starred)) + ".png";
}

// Takes the pointer by reference and clears it, so a second call with the same variable does
// nothing.
void releaseHeld(engine::CCObject*& held) {
    if (held != nullptr) {
        held->release();
        held = nullptr;
    }
}

// Retains the new object before releasing the old one. When both are the same object, as when
// paging leads back to the member already shown, releasing first could destroy it before it is
// retained. Null is accepted on either side and simply empties the field.
template <class T>
void holdNew(T*& field, T* value) {
    if (value != nullptr) {
        value->retain();
    }
    if (field != nullptr) {
        field->release();
    }
    field = value;
}

}  // namespace

KVStatusCrewDetail* KVStatusCrewDetail::create(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    auto* detail = new KVStatusCrewDetail();
    if (detail->init(member, regionMap)) {
        detail->autorelease();
        return detail;
    }
    delete detail;
    return nullptr;
}

// Gives back the references this screen took, skipping those that are null. An object newly kept
// through holdNew or retain has to be added to this list or it leaks. The two character textures
// are also dropped from the shared cache, so the next use has to load them again.
KVStatusCrewDetail::~KVStatusCrewDetail() {
    for (engine::CCObject* held :
         {static_cast<engine::CCObject*>(m_spineManager), static_cast<engine::CCObject*>(m_statsContent),
          static_cast<engine::CCObject*>(m_member), static_cast<engine::CCObject*>(m_pilotedCraft),
          static_cast<engine::CCObject*>(m_jobs), static_cast<engine::CCObject*>(m_traits),
          static_cast<engine::CCObject*>(m_talents), static_cast<engine::CCObject*>(m_homePlanet)}) {
        releaseHeld(held);
    }
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    textures->removeTextureForKey("charactersprites/kvx_char_male_1.png");
    textures->removeTextureForKey("charactersprites/kvx_char_female_1.png");
}

// The order matters: the hover layer exists before buildTables hands it to the star button, and
// the frame layer and the sizes exist before the tables are placed with them. Neither the member's
// parts nor the header are loaded here; onEnter does that. The region map is kept without a
// retain, so it must outlive this screen.
bool KVStatusCrewDetail::init(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || member == nullptr || regionMap == nullptr) {
        return false;
    }
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    m_spineManager = KVSpineManager::create();
    m_spineManager->retain();
    holdNew(m_member, member);
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, 1000);
    const CCSize size = getContentSize();
    addCoverBackground(size, this, "tiles/Blue-planet-and-interior.jpg", -1);
    std::map<int, std::string> keys;
    for (int option : {6002, 6003, 6004, 6008, 6011, 6044}) {
        keys[option] = regionMap->shortcutName(option);
    }
    addFloatingNav(keys, !regionMap->hasPendingCombat(), true, regionMap->isOrbitOpen(),
                   menu_selector(KVStatusCrewDetail::openShipStatus), menu_selector(KVLayer::navigateBackWithTap),
                   menu_selector(KVLayer::returnToOrbitScene));
    refreshCreditTray();
    m_centreLayer = engine::CCLayer::create();
    addChildWithZ(m_centreLayer, 0);
    m_frameLayer = engine::CCLayer::create();
    computeSizes();
    buildTables();
    m_frameLayer->setPosition(
        CCPoint((size.width - m_panelSize.width) / 2, (size.height - m_panelSize.height) / 2 - 10));
    addChildWithZ(m_frameLayer, 0);
    buildButtonBar();
    buildShaftOfLight();
    // Pending combat is counted once, when the screen is made. The equipment and studio buttons go
    // by this stored value, not by a fresh count.
    m_combatLock = getGameDb()->countGameCombatPending() > 0 ? 1 : 0;
    return true;
}

CCNode* KVStatusCrewDetail::getStatsNode() {
    return m_frameLayer;
}

// Works in whole numbers, from a width of at least 940 and a height of at least 640. For a 1024 by
// 768 window the panel is 984 by 688, each column 328 wide, and the inner area 272 by 538. The
// left inner area then starts at x 62 and y 92, the right one at x 718.
void KVStatusCrewDetail::computeSizes() {
    const CCSize size = getContentSize();
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    const int g = std::max(w, 940) - 40;
    const int c = g / 3;
    const int l = std::max(h, 640);
    const int m = l - 80;
    m_panelSize = CCSize(static_cast<float>(g), static_cast<float>(m));
    m_innerSize = CCSize(static_cast<float>(c - 56), static_cast<float>(l - 230));
    m_leftInnerOrigin = CCPoint(static_cast<float>((w - g) / 2 + 42), static_cast<float>((h - m) / 2 + 52));
    m_rightInnerOrigin = CCPoint(static_cast<float>(2 * c + 62), static_cast<float>((h - m) / 2 + 52));
}

// Draws one framed column at x in the frame layer: body, top bar, title, title box and inner area.
// The width comes from m_panelSize, so computeSizes must have run. The title is added above its
// box, at 5 over 1, or the box would cover it.
void KVStatusCrewDetail::buildTable(float x, const std::string& title, int titleTag) {
    const int c = static_cast<int>(m_panelSize.width) / 3;
    const float l = static_cast<float>(std::max(static_cast<int>(getContentSize().height), 640));
    CCNode* table = CCNode::create();
    table->setPosition(CCPoint(x, 0));
    table->addChildWithZ(KVCrewPanelFrame::framePiece("ui_table4_body.png", CCRect(145, 110, 10, 10),
                                                      CCSize(static_cast<float>(c), l - 124), CCPoint(0, 0)),
                         0);
    CCNode* top = KVCrewPanelFrame::framePiece("ui_table4_top.png", CCRect(193, 30, 5, 10),
                                               CCSize(static_cast<float>(c + 6), ownHeight("ui_table4_top.png")),
                                               CCPoint(3, l - 154));
    table->addChildWithZ(top, 0);
    engine::CCLabelBMFont* titleLabel = label(title.c_str(), titleTag, kKVFontTableTitle, 0);
    // Only the rank title is remembered, since it changes with the member; the other title stays
    // as it is.
    if (titleTag == kKVCrewDetailRankTag) {
        m_rankLabel = titleLabel;
    }
    // On the middle of its title box, inside the bar along the table's top.
    const float boxHeight = ownHeight("ui_table4_titlebox.png");
    titleLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    titleLabel->setPosition(
        CCPoint(static_cast<float>(static_cast<int>(m_panelSize.width) / 6), l - 144 + boxHeight / 2));
    table->addChildWithZ(titleLabel, 5);
    // The box leaves 50 on each side of the title but is never narrower than 273: a title 200 wide
    // gets 300, one 100 wide gets 273.
    CCNode* box = KVCrewPanelFrame::framePiece(
        "ui_table4_titlebox.png", CCRect(100, 30, 50, 10),
        CCSize(std::max(titleLabel->getContentSize().width + 100, 273.0f), boxHeight), CCPoint(0, 0));
    box->setAnchorPoint(CCPoint(0.5f, 0));
    box->setPosition(CCPoint(static_cast<float>(static_cast<int>(m_panelSize.width) / 6), l - 144));
    table->addChildWithZ(box, 1);
    table->addChildWithZ(KVCrewPanelFrame::framePiece("ui_table4_inner.png", CCRect(125, 110, 40, 10),
                                                      CCSize(static_cast<float>(c - 38), l - 220), CCPoint(24, 56)),
                         0);
    m_frameLayer->addChildWithZ(table, 0);
}

void KVStatusCrewDetail::buildTables() {
    const int c = static_cast<int>(m_panelSize.width) / 3;
    const float l = static_cast<float>(std::max(static_cast<int>(getContentSize().height), 640));
    buildTable(5, "Stats", kKVCrewDetailStatsTitleTag);
    buildTable(static_cast<float>(5 + 2 * c), rankTitle(m_member->getCrewTypeId()), kKVCrewDetailRankTag);
    engine::CCMenuItemSprite* star = spriteButtonWithHover(
        zoreMarkImage(m_member->getIsStarred()), this, menu_selector(KVStatusCrewDetail::toggleZore), "Bookmark Crew",
        "Zore this character to locate them faster in the Crew list.", m_regionMap->shortcutName(kDetailShortcutStar),
        m_hoverLayer);
    // setStarPicture finds the button again by this tag inside m_starMenu.
    star->setTag(kDetailStarTag);
    m_starMenu = engine::CCMenu::create(star, nullptr);
    m_starMenu->setPosition(CCPoint(m_innerSize.width + 2 * c + 32, l - 122));
    m_frameLayer->addChildWithZ(m_starMenu, 10);
}

void KVStatusCrewDetail::buildButtonBar() {
    struct BarButton {
        const char* picture;
        const char* title;
        const char* text;
        const char* corner;
        engine::SEL_MenuHandler selector;
    };
    const BarButton buttons[] = {
        {"btn_filter_prev_normal", "Previous", "View previous Crew member", "<-",
         menu_selector(KVStatusCrewDetail::showPreviousMember)},
        {"btn_filter_stats_normal", "Crew Statistics", "View the Crew's personal file and stats", "",
         menu_selector(KVStatusCrewDetail::showStatsPanel)},
        {"btn_filter_equip_normal", "Equipment", "View and adjust the Crew's personal gear", "",
         menu_selector(KVStatusCrewDetail::toggleEquipmentPanel)},
        {"btn_filter_visual_normal", "Visual Studio", "Adjust the Crew's individual appearance and accessories", "",
         menu_selector(KVStatusCrewDetail::toggleStudioPanel)},
        {"btn_filter_jobs_normal", "Crew Jobs", "Review this Crew's training records", "",
         menu_selector(KVStatusCrewDetail::toggleJobsPanel)},
        {"btn_filter_talents_normal", "Crew Talents", "Review this Crew's special abilities and event", "",
         menu_selector(KVStatusCrewDetail::toggleTalentsPanel)},
        {"btn_filter_dismiss_normal", "Dismiss", "Permanently remove this Crew from duty", "",
         menu_selector(KVStatusCrewDetail::askDismiss)},
        {"btn_filter_next_normal", "Next", "View next Crew member", "->",
         menu_selector(KVStatusCrewDetail::showNextMember)},
    };
    const CCSize size = getContentSize();
    const bool compact = isCompactLayout(-1);
    engine::CCArray* items = engine::CCArray::create();
    for (const BarButton& button : buttons) {
        // The popups of the bar get this screen as their layer, not m_hoverLayer, which showPanel
        // hides while a child panel is open.
        engine::CCMenuItemSprite* item = spriteButtonWithHover(button.picture, this, button.selector, button.title,
                                                               button.text, button.corner, this);
        if (compact) {
            item->setScale(1.15f);
        }
        // These two buttons are remembered because reloadPart changes their pictures when a job or
        // talent is due. They are recognized by selector, so the order of the table can change
        // without breaking this.
        if (button.selector == menu_selector(KVStatusCrewDetail::toggleJobsPanel)) m_jobsButton = item;
        if (button.selector == menu_selector(KVStatusCrewDetail::toggleTalentsPanel)) m_talentsButton = item;
        items->addObject(item);
    }
    engine::CCMenu* bar = engine::CCMenu::createWithArray(items);
    bar->alignItemsHorizontallyWithPadding(14);
    bar->setAnchorPoint(CCPoint(0, 0.5f));
    // The buttons' tops stay on the screen, just below its edge.
    const float buttonHalf =
        items->count() > 0 ? static_cast<CCNode*>(items->objectAtIndex(0))->boundingBox().size.height / 2 : 0.0f;
    bar->setPosition(CCPoint(size.width / 2, size.height - std::max(compact ? 35.0f : 30.0f, buttonHalf + 1)));
    pinBarHovers(bar, items, size.width);
    addChildWithZ(bar, 11);
    const float backHeight = ownHeight("textarea_bg5.png") * (compact ? 1.25f : 1.0f);
    CCNode* back = KVCrewPanelFrame::framePiece("textarea_bg5.png", CCRect(72, 25, 10, 5),
                                                CCSize(compact ? 582.0f : 510.0f, backHeight), CCPoint(0, 0));
    back->setAnchorPoint(CCPoint(0.5f, 1));
    back->setPosition(CCPoint(size.width / 2, size.height));
    addChildWithZ(back, 10);
}

// Without its first picture there is no light at all: m_shaft stays null and startShaftOfLight
// returns at once.
void KVStatusCrewDetail::buildShaftOfLight() {
    m_shaft = engine::CCSprite::createWithSpriteFrameName("anim_shaftoflight0020.png");
    if (m_shaft == nullptr) {
        return;
    }
    m_shaft->setScaleX(2.75f);
    m_shaft->setScaleY(1.5f);
    m_shaft->setAnchorPoint(CCPoint(0.5f, 0));
    m_shaft->setPosition(CCPoint(getContentSize().width / 2, 74));
    addChildWithZ(m_shaft, 1);
}

// The light moves only while the screen is shown, so a screen never shown
// leaves no action behind.
void KVStatusCrewDetail::startShaftOfLight() {
    if (m_shaft == nullptr) {
        return;
    }
    // onEnter can run more than once for the same screen, so a light already running is stopped
    // before a new one starts.
    m_shaft->stopActionByTag(kDetailShaftActionTag);
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    engine::CCAnimation* animation = engine::CCAnimation::create();
    animation->setDelayPerUnit(0.25f);
    char name[64];
    for (int step = 0; step < 40; ++step) {
        // 21 up to 40, then back down to 21.
        const int frame = step < 20 ? 21 + step : 60 - step;
        std::snprintf(name, sizeof name, "anim_shaftoflight00%02d.png", frame);
        if (engine::CCSpriteFrame* found = frames->spriteFrameByName(name)) {
            animation->addSpriteFrame(found);
        }
    }
    engine::CCAction* shine = engine::CCRepeatForever::create(engine::CCAnimate::create(animation));
    shine->setTag(kDetailShaftActionTag);
    m_shaft->runAction(shine);
}

void KVStatusCrewDetail::refreshCreditTray() {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    updateCreditTray(this, getContentSize().width, getGameData()->getMoney(),
                     getGameDb()->sumShipCargo(ship->getShip()->getId()), ship->getComponentSummary()->getHoldsCargo());
}

// The header ------------------------------------------------------------------------

void KVStatusCrewDetail::setStarPicture() {
    auto* star = static_cast<engine::CCMenuItemSprite*>(m_starMenu->getChildByTag(kDetailStarTag));
    if (star == nullptr) {
        return;
    }
    const std::string picture = starPicture(m_member->getIsStarred());
    star->setNormalImage(engine::CCSprite::createWithSpriteFrameName(picture.c_str()));
    star->setSelectedImage(engine::CCSprite::createWithSpriteFrameName(picture.c_str()));
}

// Does nothing unless m_needsRebuild is set, and does not clear it: the caller clears it once the
// stats have been drawn as well. The old nodes are removed by tag first, or each redraw would lay
// a second name, banner and bar over the first. Name, rename button and figure belong to the
// screen itself, while banner, level and bar belong to the center layer, so that showPanel can
// hide those three together.
void KVStatusCrewDetail::refreshHeader() {
    if (!m_needsRebuild) {
        return;
    }
    const CCSize size = getContentSize();
    const float w = size.width;
    if (m_rankLabel != nullptr) {
        m_rankLabel->setString(rankTitle(m_member->getCrewTypeId()));
    }
    setStarPicture();
    for (int tag : {kKVCrewDetailNameTag, kKVCrewDetailRenameTag, kKVCrewDetailFigureTag}) {
        removeChildByTag(tag, true);
    }
    for (int tag : {kKVCrewDetailBannerTag, kKVCrewDetailLevelTag, kKVCrewDetailXpBarTag}) {
        m_centreLayer->removeChildByTag(tag, true);
    }
    const float inner = m_innerSize.width;
    engine::CCLabelBMFont* name =
        label(m_member->getDisplayName().c_str(), kKVCrewDetailNameTag, kKVFontModalTitle, static_cast<int>(inner));
    name->setAnchorPoint(CCPoint(0.5f, 0));
    name->setScale(1.25f);
    const float lift = headerLift();
    name->setPosition(CCPoint(w / 2, 86 + lift));
    addChildWithZ(name, 0);
    engine::CCMenu* rename = engine::CCMenu::create(
        spriteButtonWithHover("btn_rename_normal", this, menu_selector(KVStatusCrewDetail::startRename),
                              "Rename Character", "Change the name and design of this character.", "", m_hoverLayer),
        nullptr);
    rename->setTag(kKVCrewDetailRenameTag);
    // Beside the name rather than over it.
    const float nameHalf = name->getContentSize().width * 1.25f / 2;
    rename->setPosition(CCPoint(w / 2 + nameHalf + 36, 94 + lift + name->getContentSize().height * 1.25f / 2));
    addChildWithZ(rename, 0);
    const std::string bannerName = std::string("small_") + factionBannerImage(m_member->getFactionId());
    if (engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(bannerName.c_str())) {
        banner->setTag(kKVCrewDetailBannerTag);
        banner->setAnchorPoint(CCPoint(1, 0.5f));
        const int offset =
            std::max(static_cast<int>(inner * 0.25f + 50), static_cast<int>(name->getContentSize().width * 0.5f + 10));
        banner->setPosition(CCPoint(w / 2 - static_cast<float>(offset), 80 + lift));
        m_centreLayer->addChildWithZ(banner, 0);
    }
    KVECharacterLevelModel* current = m_member->getCurrentLevel();
    KVECharacterLevelModel* next = m_member->getNextLevel();
    const int maxLevel = getDataDb()->readConfig(kDetailMaxLevelConfig);
    const int level = m_member->getLevel();
    const int xp = m_member->getExperience();
    // The target is shown only below the configured highest level and when a next level exists.
    // Otherwise the text names the maximum level and the experience alone.
    const std::string levelText = level < maxLevel && next != nullptr
                                      ? detailText("Level %d (%d / %d XP)", level, xp, next->getXp())
                                      : detailText("Level %d (Max Level, %d XP)", level, xp, 0);
    engine::CCLabelBMFont* levelLabel = label(levelText.c_str(), kKVCrewDetailLevelTag, kKWGFontSmallBlue, 0);
    levelLabel->setAnchorPoint(CCPoint(0.5f, 0));
    levelLabel->setPosition(CCPoint(w / 2, 50 + lift));
    m_centreLayer->addChildWithZ(levelLabel, 0);
    // The bar counts within the current level only. With levels at 1000 and 1500 and 1200
    // experience it shows 200 of 500. Without a next level both limits are equal, and the length
    // is raised to 1 so that it is never zero.
    const float floor = current != nullptr ? static_cast<float>(current->getXp()) : 0.0f;
    const float ceiling = next != nullptr ? static_cast<float>(next->getXp()) : floor;
    CCNode* bar = slimProgressBar(0, static_cast<int>(inner / 2), false, static_cast<float>(xp) - floor,
                                  std::max(ceiling - floor, 1.0f));
    bar->setTag(kKVCrewDetailXpBarTag);
    bar->setPosition(CCPoint(w / 2 - inner / 4, 20 + lift));
    m_centreLayer->addChildWithZ(bar, 0);
    addFigure(false);
}

// Replaces the figure already standing, if there is one, so it can be called on its own after a
// change of looks. When no sprite can be made the place stays empty.
void KVStatusCrewDetail::addFigure(bool fadeIn) {
    removeChildByTag(kKVCrewDetailFigureTag, true);
    CCNode* figure = createCharacterSprite(m_member, m_spineManager);
    if (figure == nullptr) {
        return;
    }
    const float h = getContentSize().height;
    // The size follows the window's height: 670 gives 0.75 and 768 about 0.86. The oversized skin
    // is tested first, so it gets only its own reduction. For the others the last three digits of
    // the skin decide: 1100 is reduced to 0.92 of the size, 1099 is not.
    float scale = h * 0.75f / 670;
    const int skin = m_member->getCrewSkinId();
    if (skin == KVSpineManager::kOversizedSkin) {
        scale *= 0.46f;
    } else if (skin % 1000 >= 100) {
        scale *= 0.92f;
    }
    // The negative x scale mirrors the figure.
    figure->setScaleX(-scale);
    figure->setScaleY(scale);
    figure->setAnchorPoint(CCPoint(0.5f, 0));
    figure->setPosition(CCPoint(getContentSize().width / 2, 150));
    figure->setTag(kKVCrewDetailFigureTag);
    addChildWithZ(figure, 2);
    if (auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(figure)) {
        // The stand starts 0 to 2 seconds late so members do not move in
        // step; the member's row id picks it, looking draws no number.
        const int delay = m_member->getId() % 3;
        skeleton->addAnimation(0, m_member->standAnimationName().c_str(), true, static_cast<float>(delay));
        // Posed now, to be measured.
        skeleton->update(0);
    }
    // Comes after scale, position and pose, because the measured box depends on all three.
    fitFigureBetweenTables(figure);
    if (auto* tinted = dynamic_cast<engine::CCRGBAProtocol*>(figure); tinted != nullptr && fadeIn) {
        tinted->setOpacity(0);
        figure->runAction(engine::CCFadeIn::create(0.1f));
    }
}

// In a 1024 wide window with a 984 panel the limits are 365 and 669, with the feet at 512. A
// figure reaching left to 300 gets the factor 147 / 212, about 0.69; one reaching right to 700
// gets 157 / 188, about 0.84. The smaller factor is used for both axes, which keeps the
// proportions.
void KVStatusCrewDetail::fitFigureBetweenTables(CCNode* figure) {
    // A weapon held out reaches past the middle column's side, over a
    // table's frame (a tablet draws the figure taller for its height): the
    // figure is drawn smaller, its feet where they stand, until each side
    // keeps within the column, with room for the stand's sway.
    constexpr float kFigureMargin = 12;
    const float column = static_cast<float>(static_cast<int>(m_panelSize.width) / 3);
    const float left = (getContentSize().width - m_panelSize.width) / 2 + 5 + column + kFigureMargin;
    const float right = left + column - 2 * kFigureMargin;
    const float feet = figure->getPositionX();
    const engine::CCRect box = figure->boundingBox();
    // With the feet on or outside a limit the factor would be zero or negative, and an empty box
    // has nothing to fit, so the figure keeps its size.
    if (box.size.width <= 0 || feet <= left || feet >= right) {
        return;
    }
    float factor = 1.0f;
    if (box.getMinX() < left) {
        factor = std::min(factor, (feet - left) / (feet - box.getMinX()));
    }
    if (box.getMaxX() > right) {
        factor = std::min(factor, (right - feet) / (box.getMaxX() - feet));
    }
    // Multiplying the present scale keeps its sign, so the figure stays mirrored.
    figure->setScaleX(figure->getScaleX() * factor);
    figure->setScaleY(figure->getScaleY() * factor);
}

// Panels -------------------------------------------------------------------------

void KVStatusCrewDetail::setTouches(bool on) {
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(on);
}

// Sets what is visible for a panel and does any redraw that was put off, but neither makes nor
// removes the child. For the stats page it merely forgets m_openPanel, so closeChildPanel must be
// called first or the child would stay on the screen with nothing pointing to it.
void KVStatusCrewDetail::showPanel(int panel) {
    m_currentPanel = panel;
    if (panel < kKVCrewDetailStats || panel > kKVCrewDetailJobs) {
        return;
    }
    const bool stats = panel == kKVCrewDetailStats;
    // The name and its rename button stand on the stats page only: every
    // other panel covers them.
    const bool named = stats;
    m_frameLayer->setVisible(stats);
    if (getScrollView() != nullptr) {
        getScrollView()->setVisible(stats);
    }
    m_hoverLayer->setVisible(stats);
    if (CCNode* rename = getChildByTag(kKVCrewDetailRenameTag)) rename->setVisible(named);
    if (CCNode* name = getChildByTag(kKVCrewDetailNameTag)) name->setVisible(named);
    // Relies on the order of the panel codes: the center layer is hidden for panels numbered after
    // the studio.
    m_centreLayer->setVisible(panel <= kKVCrewDetailStudio);
    if (stats) {
        m_openPanel = nullptr;
        setKeypadEnabled(true);
    }
    // Records changed while a child panel lay open were only marked, and they are drawn here when
    // the panel changes.
    if (m_needsRebuild) {
        refreshHeader();
        buildStatsPanel();
        m_needsRebuild = false;
    }
}

// The pointer is cleared because removal may destroy the child. Calling this with no panel open is
// harmless.
void KVStatusCrewDetail::closeChildPanel() {
    if (m_openPanel != nullptr) {
        m_openPanel->removeFromParentAndCleanup(true);
        m_openPanel = nullptr;
    }
}

void KVStatusCrewDetail::showStatsPanel(engine::CCObject*) {
    playSfx1();
    closeChildPanel();
    showPanel(kKVCrewDetailStats);
}

// Makes the child but does not add it to the screen. A panel that cannot be created, or a code
// with no case here, gives null, and togglePanel then falls back to the stats page.
CCNode* KVStatusCrewDetail::makePanel(int panel) {
    switch (panel) {
    case kKVCrewDetailEquipment:
        if (KVStatusCrewEquip* equip = KVStatusCrewEquip::create(m_member, m_regionMap)) {
            equip->setDelegate(this);
            return equip;
        }
        break;
    case kKVCrewDetailStudio:
        return makeStudio();
    case kKVCrewDetailTalents:
        if (KVStatusTalentList* talents = KVStatusTalentList::create(m_member, m_regionMap)) {
            talents->setOwner(this);
            return talents;
        }
        break;
    case kKVCrewDetailJobs:
        if (KVStatusJobList* jobs = KVStatusJobList::create(m_member, m_regionMap)) {
            jobs->setOwner(this);
            return jobs;
        }
        break;
    default:
        break;
    }
    return nullptr;
}

// The studio is made by the screen registry, with this screen passed as the caller, instead of
// being created directly like the other panels.
CCNode* KVStatusCrewDetail::makeStudio() {
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    args.caller = this;
    return KVScreens::make(KVScreenId::CrewStudio, args);
}

// Pressing the button of the open panel closes it, and pressing another one replaces the panel. So
// Jobs, Jobs ends on the stats page, while Jobs, Talents ends on the talents. m_reopen lifts the
// first rule for one call, which lets switchMember build the same panel again for the new member.
void KVStatusCrewDetail::togglePanel(int panel) {
    playSfx1();
    if (!m_reopen && m_currentPanel == panel) {
        closeChildPanel();
        showPanel(kKVCrewDetailStats);
        return;
    }
    m_reopen = false;
    closeChildPanel();
    // Touches stay off while the child is being made, so a second tap cannot start another panel.
    // The failure path below has to turn them on again too.
    setTouches(false);
    CCNode* child = makePanel(panel);
    if (child == nullptr) {
        if (panel != kKVCrewDetailStudio) {
            // The registry has said why the studio did not open.
            showToast("This panel cannot be shown right now.");
        }
        showPanel(kKVCrewDetailStats);
        setTouches(true);
        return;
    }
    showPanel(panel);
    m_openPanel = child;
    // Indexed by panel code, so there is room for codes 0 to 5 only; a further panel needs its own
    // entry.
    static const int kPanelZ[] = {0, 0, 9, 100, 19, 19};
    addChildWithZ(child, kPanelZ[panel]);
    // The open panel answers the back key itself.
    setKeypadEnabled(false);
    setTouches(true);
}

void KVStatusCrewDetail::toggleEquipmentPanel(engine::CCObject*) {
    if (m_combatLock != 0) {
        showToast("Equipment is locked during combat");
        return;
    }
    togglePanel(kKVCrewDetailEquipment);
}

// The studio is closed to story characters as well as during combat. switchMember makes the same
// story test itself, so that paging from the studio to such a member ends on the stats page.
void KVStatusCrewDetail::toggleStudioPanel(engine::CCObject*) {
    if (m_combatLock != 0) {
        showToast("Customization is locked during combat");
        return;
    }
    if (m_member->getStoryCharacterId() >= kKVCrewDetailFirstStoryCharacter) {
        showToast("Cannot change name or appearance for story characters.");
        return;
    }
    togglePanel(kKVCrewDetailStudio);
}

void KVStatusCrewDetail::toggleJobsPanel(engine::CCObject*) {
    togglePanel(kKVCrewDetailJobs);
}

void KVStatusCrewDetail::toggleTalentsPanel(engine::CCObject*) {
    togglePanel(kKVCrewDetailTalents);
}

// Paging ------------------------------------------------------------------------

void KVStatusCrewDetail::showPreviousMember(engine::CCObject*) {
    if (m_listDelegate != nullptr) {
        switchMember(m_listDelegate->crewMemberBefore(m_member->getId()));
    }
}

void KVStatusCrewDetail::showNextMember(engine::CCObject*) {
    if (m_listDelegate != nullptr) {
        switchMember(m_listDelegate->crewMemberAfter(m_member->getId()));
    }
}

// The child panel is removed before the member changes, since it was made for the old one. All
// five parts are then read again, in the same order as in onEnter, and m_needsRebuild is set so
// that refreshHeader does not return at once.
void KVStatusCrewDetail::switchMember(KVEGameCharacterModel* member) {
    // An empty list (every member filtered out) keeps the member shown.
    if (member == nullptr) {
        return;
    }
    setTouches(false);
    closeChildPanel();
    holdNew(m_member, member);
    for (int part : {3, 5, 4, 2, 1}) {
        reloadPart(part);
    }
    m_needsRebuild = true;
    switch (m_currentPanel) {
    case kKVCrewDetailEquipment:
        refreshHeader();
        // The current panel is still the one to open, so without this flag the toggle would close
        // it instead.
        m_reopen = true;
        toggleEquipmentPanel(nullptr);
        break;
    case kKVCrewDetailStudio:
        if (m_member->getStoryCharacterId() < kKVCrewDetailFirstStoryCharacter) {
            refreshHeader();
            m_reopen = true;
            toggleStudioPanel(nullptr);
        } else {
            showToast("Cannot change name or appearance for story characters.");
            closeChildPanel();
            showPanel(kKVCrewDetailStats);
        }
        break;
    case kKVCrewDetailTalents:
    case kKVCrewDetailJobs:
        refreshHeader();
        buildStatsPanel();
        // Header and stats are already drawn at this point, so the flag is cleared and showPanel
        // does not draw them a second time.
        m_needsRebuild = false;
        m_reopen = true;
        togglePanel(m_currentPanel);
        break;
    default:
        refreshHeader();
        buildStatsPanel();
        m_needsRebuild = false;
        break;
    }
    setTouches(true);
}

// The member's data -----------------------------------------------------------------

void KVStatusCrewDetail::reloadPart(int part) {
    KWGGameDb* game = getGameDb();
    KWGDataDb* data = getDataDb();
    const int id = m_member->getId();
    switch (part) {
    case 1: {
        m_member->setJobBonus(game->readGameJobSkillBonus(id));
        holdNew(m_jobs, game->readJobsActive(id));
        KVECharacterLevelModel* level = m_member->getCurrentLevel();
        // A job is due when the member has fewer job levels than the current level grants: 2 of 3
        // shows the plus picture, 3 of 3 the plain one. Without a current level nothing is due.
        const bool due = level != nullptr && m_member->getJobLevelTotal() < level->getJob();
        if (m_jobsButton != nullptr) {
            m_jobsButton->setNormalImage(engine::CCSprite::createWithSpriteFrameName(
                due ? "btn_filter_jobsplus_normal.png" : "btn_filter_jobs_normal.png"));
        }
        break;
    }
    case 2: {
        KVMapShipSprite* ship = m_regionMap->getShipSprite();
        engine::CCArray* lockers = game->readShipCompartmentsByType(ship->getShip()->getId(), kDetailLockerComponent);
        // The highest number among the lockers counts, and 0 stands for no locker: lockers with 2
        // and 5 give 5.
        int locker = 0;
        for (unsigned int i = 0; lockers != nullptr && i < lockers->count(); ++i) {
            locker = std::max(locker,
                              static_cast<KVEShipDeckCompartmentModel*>(lockers->objectAtIndex(i))->getShipWeaponId());
        }
        engine::CCArray* held = m_member->getTalents();
        // During pending combat the talents the member already holds are kept, so their state in
        // the fight is not replaced by a fresh read. An empty or missing list is read from the
        // database even then.
        engine::CCArray* talents = m_regionMap->hasPendingCombat() && held != nullptr && held->count() > 0
                                       ? held
                                       : game->readTalentsCombat(id);
        m_member->setTalents(talents);
        if (m_member->getWeapon1Id() == 0) {
            m_member->setWeapon1(data->readWeapon(-1));
        }
        m_member->computeOptimalSlot();
        m_member->equipDefaultGear(*data, talents, locker);
        // Type 1 is the captain, as in rankTitle; the weapon ids are written out only for that
        // member, after the default gear has been settled.
        if (m_member->getCrewTypeId() == 1) {
            writeAppearance(m_member->getWeapon1Id(), m_member->getWeapon2Id());
        }
        break;
    }
    case 3: {
        refreshCreditTray();
        holdNew(m_pilotedCraft, game->readGameSmallCraftByPilot(m_regionMap->getShipSprite()->getShip()->getId(), id));
        holdNew(m_talents, game->readGameTalents(id));
        KVECharacterLevelModel* level = m_member->getCurrentLevel();
        const bool due = level != nullptr && m_member->getTalentCount() < level->getTalent();
        if (m_talentsButton != nullptr) {
            m_talentsButton->setNormalImage(engine::CCSprite::createWithSpriteFrameName(
                due ? "btn_filter_talentsplus_normal.png" : "btn_filter_talents_normal.png"));
        }
        break;
    }
    case 4: {
        m_member->loadDataModels(*data);
        m_member->rebuildEffects(*data);
        // Trait effects are added after rebuildEffects, on top of the effects it has built.
        engine::CCArray* effects = game->readTraitEffects(id);
        for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
            m_member->addEffect(static_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
        }
        break;
    }
    case 5: {
        KVEMapZoneModel* zone = game->readMapZone(m_member->getHomeMapZoneId());
        KVEMapPlanetModel* planet = nullptr;
        // A missing home is stood in for by a planet with id -1, so the field still holds an
        // object in that case.
        if (zone == nullptr || zone->getId() == -1) {
            planet = KVEMapPlanetModel::create();
            planet->setId(-1);
        } else {
            planet = game->readMapPlanetById(zone->getPlanetId());
        }
        holdNew(m_homePlanet, planet);
        holdNew(m_traits, m_member->getTraits());
        break;
    }
    default:
        break;
    }
}

// Delegate ------------------------------------------------------------------------

void KVStatusCrewDetail::crewRecordsChanged(int kind) {
    if (kind != 1 && kind != 3) {
        return;
    }
    reloadPart(kind);
    reloadPart(2);
    m_needsRebuild = true;
}

// Changes just the label on the screen. The member's own name is not touched, and the next
// refreshHeader draws that one again.
void KVStatusCrewDetail::setDisplayedName(const std::string& name) {
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(kKVCrewDetailNameTag))) {
        label->setString(name.c_str());
    }
}

// Entering, leaving and keys --------------------------------------------------------

void KVStatusCrewDetail::onEnter() {
    KVLayer::onEnter();
    startShaftOfLight();
    // The parts are read on entering only while the stats have not been built. Coming back later
    // keeps the loaded data and redraws only if m_needsRebuild was set.
    if (!m_statsBuilt) {
        for (int part : {3, 5, 4, 2, 1}) {
            reloadPart(part);
        }
    }
    if (m_needsRebuild) {
        refreshHeader();
        buildStatsPanel();
        m_needsRebuild = false;
    }
}

// Keys are accepted only once the transition has ended, and are given up as soon as the next one
// begins, so a key pressed in between cannot navigate twice.
void KVStatusCrewDetail::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
}

void KVStatusCrewDetail::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}

// On the stats page the back key leaves the screen, and from the other panels it returns to the
// stats. With the equipment panel open nothing happens here.
void KVStatusCrewDetail::keyBackClicked() {
    if (m_currentPanel == kKVCrewDetailStats) {
        navigateBack(false);
    } else if (m_currentPanel != kKVCrewDetailEquipment) {
        closeChildPanel();
        showPanel(kKVCrewDetailStats);
    }
}

// The arrow keys page in each panel, the studio included. The base class sees other keys only on
// the stats page, and the shortcuts below are skipped while the studio is open.
void KVStatusCrewDetail::keyReleased(int keyCode) {
    if (keyCode == kDetailKeyRight) {
        showNextMember(nullptr);
    } else if (keyCode == kDetailKeyLeft) {
        showPreviousMember(nullptr);
    } else if (m_currentPanel == kKVCrewDetailStats) {
        KVELayer::keyReleased(keyCode);
    }
    if (m_currentPanel == kKVCrewDetailStudio) {
        return;
    }
    switch (m_regionMap->shortcutOption(keyCode)) {
    case kDetailShortcutBack:
        navigateBack(false);
        break;
    case kDetailShortcutStar:
        toggleZore(nullptr);
        break;
    case kDetailShortcutMap:
        // The map shortcut is ignored while a fight is pending, so it cannot be used to leave it.
        if (!m_regionMap->hasPendingCombat()) {
            returnToRootScene(nullptr);
        }
        break;
    default:
        break;
    }
}

void KVStatusCrewDetail::openShipStatus(engine::CCObject*) {
    setTouches(false);
    playSfx1();
    // Asked before leaving, so that without a status screen this one stays open and takes touches
    // again.
    if (!KVScreens::isInstalled(KVScreenId::ShipStatusTab)) {
        setTouches(true);
        return;
    }
    // The status screen takes the place of the list this detail lies over.
    navigateBack(true);
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    args.mode = 0;
    KVScreens::open(KVScreenId::ShipStatusTab, args);
    setTouches(true);
}
