/*
 * Builds the memorial screen once in init and afterwards swaps only the scrolling column. Init
 * opens the save and stops if there is no core data, then lays down the fixed pieces: background,
 * borders, title, panel, figure and tabs. Each tab handler empties the shared content layer, fills
 * a new linear column from the game database and hands it to showColumn, which sizes the layer and
 * attaches or resets the scroll view. The content layer must therefore exist before the first
 * handler runs, and the spine manager before the figure is built. Panel height is worked out in
 * one place because the title, the panel and the figure are all fitted to it.
 */
#include "game/status/KVStatusGameOver.h"

#include <algorithm>

#include "db/KVEBaseDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/status/KVStatusRecordTexts.h"
#include "game/story/KVSpineManager.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterAwardModel.h"
#include "models/KVECoreDataModel.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/AwardTexts.h"
#include "rules/GameFormat.h"
#include "rules/PortraitParts.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr const char* kGameOverBackground = "tiles/Blue-planet-and-interior.jpg";
// Highest award type the awards tab looks up; an earned award with a larger type would not be
// listed.
constexpr int kMemorialAwardTypes = 79;
// Margin kept both above and below the scroll view, so a 720 high screen shows 592 of the column
// at a time.
constexpr float kColumnInset = 64;
constexpr float kFigureWidthForFullScale = 1560;
constexpr float kLargestFigureScale = 1.25f;
constexpr float kFemaleFigureScale = 0.92f;
// Skin numbers from this one up get the smaller figure scale.
constexpr int kFemaleSkins = 100;
constexpr float kFigureHeadroom = 20;  // between the figure's head and the panel's top
constexpr float kTitleScale = 1.2f;
constexpr float kTitleClearance = 6;  // between the title and the border or panel
constexpr float kBoxIconHeight = 44;
constexpr float kBoxTextLeft = 72;
constexpr int kBoxIconTag = 124;
constexpr int kBoxDateTag = 202;
constexpr int kBoxTextTag = 203;
constexpr int kBoxDetailTag = 204;

// The record book's tabs, in the order they stand.
const char* const kTabFrames[] = {"ui_table6_tab_clog_normal", "ui_table6_tab_scores_normal",
                                  "ui_table6_tab_awards_normal"};

}  // namespace

// A failed init deletes the half-built screen directly, since it has not been handed to the
// autorelease pool yet; on success the caller gets an autoreleased screen and must add or retain
// it.
KVStatusGameOver* KVStatusGameOver::create(int gameId) {
    auto* screen = new KVStatusGameOver();
    if (screen->init(gameId)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

engine::CCScene* KVStatusGameOver::createScene(int gameId) {
    engine::CCScene* scene = engine::CCScene::create();
    if (KVStatusGameOver* screen = create(gameId)) {
        scene->addChildKeepZ(screen);
    }
    return scene;
}

// Both members can still be null here, because init may return before it creates them and create
// then deletes the screen.
KVStatusGameOver::~KVStatusGameOver() {
    if (m_spineManager != nullptr) {
        m_spineManager->release();
    }
    if (m_contentLayer != nullptr) {
        m_contentLayer->release();
    }
}

bool KVStatusGameOver::init(int) {
    if (!engine::CCLayer::init()) {
        return false;
    }
    setTakesKeysWhileShown(true);
    // The core data read below comes from this call, so it has to run before the null check and
    // before any database read.
    openGame();
    if (getCoreData() == nullptr) {
        return false;
    }
    getGameDb()->beginTransaction();
    loadGameData();
    m_spineManager = KVSpineManager::create();
    // Balanced by the release in the destructor. The manager is kept for the screen's whole life,
    // not just while the figure is built.
    m_spineManager->retain();
    const CCSize size = getContentSize();
    addBackground();
    addScreenBorders(size, this);
    engine::CCMenuItem* backItem = menuItem("btn_floating_back", this, menu_selector(KVStatusGameOver::backToMainMenu));
    engine::CCMenu* back = engine::CCMenu::create(backItem, nullptr);
    back->alignItemsVertically();
    // Its top stays on the screen, a little below the edge.
    const float backHalf = backItem->getContentSize().height / 2;
    // The button is placed by its centre. A half height of 40 puts the centre 44 below the top
    // edge, leaving a gap of 4; a half height of 20 falls back to the minimum of 30, leaving 10.
    back->setPosition(CCPoint(size.width - 135, size.height - std::max(30.0f, backHalf + 4)));
    addChildWithZ(back, 1);
    addFrameAndTitle();
    m_contentLayer = engine::CCLayer::create();
    // This reference keeps the layer valid while the tabs refill it, whatever the scroll view does
    // with its own; the destructor gives it back.
    m_contentLayer->retain();
    m_contentLayer->setAnchorPoint(CCPoint(0, 0));
    // The summary is the tab shown first. This call also attaches the scroll view, so later tab
    // taps find one to reset.
    showSummary();
    engine::extension::CCScale9Sprite* panel =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg7.png");
    panel->setContentSize(CCSize(size.width / 4, panelHeight()));
    panel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    panel->setPosition(CCPoint(size.width / 4, size.height / 2));
    addChildWithZ(panel, 1);
    engine::CCNode* figure = buildCaptainFigure(getCoreData()->getGame_setup1());
    if (figure != nullptr) {
        // The figure is anchored at its feet, which stand a fifth of the way up the screen. The
        // room calculation in buildCaptainFigure uses the same fifth as 0.2, so the two must
        // change together.
        figure->setPosition(CCPoint(size.width / 4, size.height / 5));
        addChild(figure, 2, kKVGameOverFigureTag);
    }
    addTabs();
    playGameOverMusic();
    return true;
}

void KVStatusGameOver::addBackground() {
    const CCSize size = getContentSize();
    engine::CCSprite* picture = engine::CCSprite::create(kGameOverBackground);
    if (picture == nullptr) {
        return;
    }
    const CCSize pictureSize = picture->getContentSize();
    float scale = size.width / pictureSize.width;
    // A picture at least as wide as the screen is scaled to cover both directions: 2048x1024 on
    // 1280x720 takes the larger of 0.625 and 0.703. A narrower one is scaled by width alone.
    if (pictureSize.width >= size.width) {
        scale = std::max(scale, size.height / pictureSize.height);
    }
    picture->setScale(scale);
    picture->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChildWithZ(picture, 0);
}

namespace {

// How far the top screen border (drawn across the width) reaches down.
float topBorderDepth(float screenWidth) {
    const engine::CCSpriteFrame* border =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("ui_mainmenu_topborder.png");
    // A missing frame or one without width counts as no border, which also keeps the division
    // below from dividing by zero.
    if (border == nullptr || border->getOriginalSize().width <= 0) {
        return 0;
    }
    const engine::CCSize& art = border->getOriginalSize();
    // The art keeps its proportions when stretched across the screen: 1000x50 art on a 1280 wide
    // screen reaches down 64.
    return art.height * screenWidth / art.width;
}

}  // namespace

// The title stands above the column's frame, inside the screen at every size.
void KVStatusGameOver::addFrameAndTitle() {
    const CCSize size = getContentSize();
    engine::extension::CCScale9Sprite* frame =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_frame_base.png");
    frame->setContentSize(CCSize(size.width / 2, size.height - 90));
    frame->setAnchorPoint(CCPoint(0, 0));
    frame->setPosition(CCPoint(size.width / 2 - 20, 40));
    addChildWithZ(frame, 1);
    // The title takes the band between the top border and the captain's
    // panel, clear of both; where that band is low (the phone) it shrinks.
    const float bandTop = size.height - topBorderDepth(size.width);
    // Top edge of the captain's panel, which is centred on the screen's height: 660 for a 720 high
    // screen with a 600 high panel.
    const float bandBottom = (size.height + panelHeight()) / 2;
    engine::CCLabelBMFont* title = label("In Memoriam", -1, kKVFontModalTitle, 400);
    const float height = title->getContentSize().height;
    const float room = bandTop - bandBottom - 2 * kTitleClearance;
    // The title never grows past its normal scale. With a band of 40 the room is 28, so a label 40
    // high is drawn at 0.7.
    title->setScale(height > 0 ? std::min(kTitleScale, room / height) : kTitleScale);
    title->setAnchorPoint(CCPoint(0.5f, 0.5f));
    title->setPosition(CCPoint(size.width / 4, (bandTop + bandBottom) / 2));
    addChildWithZ(title, 5);
}

void KVStatusGameOver::addTabs() {
    const CCSize size = getContentSize();
    // Must stay in the same order as kTabFrames, since one index picks both the picture and the
    // handler.
    const engine::SEL_MenuHandler selectors[] = {menu_selector(KVStatusGameOver::showLog),
                                                 menu_selector(KVStatusGameOver::showSummary),
                                                 menu_selector(KVStatusGameOver::showAwards)};
    engine::CCArray* items = engine::CCArray::create();
    for (int i = 0; i < 3; ++i) {
        // A tab whose item could not be made is left out, and the remaining ones close up in the
        // row.
        if (engine::CCMenuItemSprite* tab = menuItemFromFrame(kTabFrames[i], this, selectors[i], -1, true)) {
            items->addObject(tab);
        }
    }
    engine::CCMenu* tabs = engine::CCMenu::createWithArray(items);
    tabs->alignItemsHorizontallyWithPadding(5);
    tabs->setAnchorPoint(CCPoint(0, 0.5f));
    tabs->setPosition(CCPoint(size.width * 0.75f + 8, 35));
    addChildWithZ(tabs, 1);
}

// Wrap width of the column's text, also used to place the date in a record box. Fractions are cut
// off: a 1365 wide screen gives 602.
int KVStatusGameOver::columnWidth() const {
    return static_cast<int>(getContentSize().width / 2 - 80);
}

// Removes the previous column before building the next, so the content layer holds one at a time.
// The caller adds its rows and must finish with showColumn, as the new column is not attached
// here.
KVELinearLayer* KVStatusGameOver::newColumn(const char* heading) {
    m_contentLayer->removeAllChildren();
    KVELinearLayer* column = KVELinearLayer::create();
    column->setSpacing(10);
    column->addNode(textBox(heading, -1, kKVFontModalTitle, 2, "", static_cast<float>(columnWidth())));
    return column;
}

void KVStatusGameOver::showSummary(engine::CCObject*) {
    const float width = static_cast<float>(columnWidth());
    m_contentLayer->removeAllChildren();
    KVELinearLayer* column = KVELinearLayer::create();
    column->setSpacing(10);
    const std::string name = getCoreData()->getGame_title();
    column->addNode(textBox(name + " is dead!", -1, kKVFontModalTitle, 2, "", width));
    column->addNode(
        label("This character has been defeated and cannot be played. This screen is provided so you "
              "can review your accomplishments and awards.",
              -1, kKVFontBodySmallWhite, width));
    column->addNode(label("", -1, kKVFontModalTitle, getContentSize().width / 2));
    column->addNode(textBox("Career Summary", -1, kKVFontModalTitle, 2, "", width));
    // Read afresh each time the summary is shown; getScores returns this same map.
    m_scores = getGameDb()->readGameScoresMap();
    for (const KVStatusRecordTexts::MemoirLine& line : KVStatusRecordTexts::memoirLines()) {
        const auto score = m_scores.find(line.scoreType);
        // A sentence is written only for a score that is on record and reaches its line's minimum;
        // a score equal to the minimum counts.
        if (score == m_scores.end() || score->second < line.minimum) {
            continue;
        }
        column->addNode(textBox(KVStatusRecordTexts::memoirSentence(line.scoreType, score->second), -1,
                                kKVFontBodySmallWhite, 3, line.icon, width));
    }
    showColumn(column);
}

void KVStatusGameOver::showLog(engine::CCObject*) {
    KVELinearLayer* column = newColumn("Captain's Log");
    engine::CCArray* entries = getGameDb()->readCaptainsLogs();
    for (unsigned int i = 0; i < entries->count(); ++i) {
        auto* entry = static_cast<KVECaptainsLogModel*>(entries->objectAtIndex(i));
        // The empty detail makes recordBox lay the entry out as a single centred line.
        column->addNode(recordBox(KVStatusRecordTexts::captainsLogIcon(entry->getEntryTypeId()), entry->getGameTurn(),
                                  entry->getLogEntry(), ""));
    }
    showColumn(column);
}

void KVStatusGameOver::showAwards(engine::CCObject*) {
    KVELinearLayer* column = newColumn("Awards");
    engine::CCDictionary* earned = getGameDb()->readCharacterAwardsDict();
    // Walks the types in number order, so awards are listed by type and not by the turn they were
    // earned.
    for (int type = 1; type <= kMemorialAwardTypes; ++type) {
        auto* award = static_cast<KVECharacterAwardModel*>(earned->objectForIntKey(type));
        if (award == nullptr) {
            continue;
        }
        column->addNode(recordBox("icon_prop_unlock.png", award->getTurnCreated(), awardName(type),
                                  awardRequirementText(type, true)));
    }
    showColumn(column);
}

// A log entry or an award: icon, date, text and (for an award) what earned it.
engine::CCNode* KVStatusGameOver::recordBox(const char* icon, int turn, const std::string& text,
                                            const std::string& detail) {
    const float width = getContentSize().width / 2 - 60;
    const float textWidth = getContentSize().width / 2 - 260;
    // Half of the 95 high box for a single line. With a detail, the text sits at 60 and the detail
    // at 30, and icon and date line up with their midpoint, 45.
    const float middle = detail.empty() ? 48 : 45;
    engine::extension::CCScale9Sprite* box =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png");
    box->setContentSize(CCSize(width, 95));
    if (engine::CCSprite* picture = engine::CCSprite::createWithSpriteFrameName(icon)) {
        const float iconHeight = picture->getContentSize().height;
        // Icons are only ever shrunk: one 88 high is drawn at half size, one 30 high stays as it
        // is.
        if (iconHeight > kBoxIconHeight) {
            picture->setScale(kBoxIconHeight / iconHeight);
        }
        picture->setAnchorPoint(CCPoint(0, 0.5f));
        picture->setPosition(CCPoint(16, middle));
        box->addChild(picture, 1, kBoxIconTag);
    }
    engine::CCLabelBMFont* date = label(formatGameDate(turn), kBoxDateTag, kKVFontBodyYellow, 0);
    date->setAnchorPoint(CCPoint(1, 0.5f));
    // Right-aligned 30 inside the box's edge. On a 1280 wide screen the box is 580 wide, the text
    // may run from 72 to 452 and the date ends at 550.
    date->setPosition(CCPoint(static_cast<float>(columnWidth() - 10), middle));
    box->addChildWithZ(date, 1);
    engine::CCLabelBMFont* line = bodyLabel(text, kBoxTextTag, textWidth);
    line->setAnchorPoint(CCPoint(0, 0.5f));
    line->setPosition(CCPoint(kBoxTextLeft, detail.empty() ? 48 : 60));
    box->addChildWithZ(line, 1);
    if (!detail.empty()) {
        engine::CCLabelBMFont* earned = label(detail.c_str(), kBoxDetailTag, kKVFontBodySmallWhite, textWidth);
        earned->setAnchorPoint(CCPoint(0, 0.5f));
        earned->setPosition(CCPoint(kBoxTextLeft, 30));
        box->addChildWithZ(earned, 1);
    }
    return box;
}

// The total height is read here, so every row must already be in the column.
void KVStatusGameOver::showColumn(KVELinearLayer* column) {
    const CCSize size = getContentSize();
    const float height = static_cast<float>(column->getTotalHeight());
    column->setPosition(CCPoint(size.width / 2 + 10, height));
    m_contentLayer->addChildKeepZ(column);
    // The layer takes the column's height before the scroll view is given its size; otherwise the
    // scroll range would be that of the previous tab.
    m_contentLayer->setContentSize(CCSize(size.width, height));
    const CCSize view(size.width, size.height - 2 * kColumnInset);
    // The first column attaches the scroll view; later ones reuse it with the new content size.
    if (getScrollView() == nullptr) {
        attachScrollView(m_contentLayer, view, m_contentLayer->getContentSize(), CCPoint(0, kColumnInset), this);
    } else {
        resetScrollView(m_contentLayer, view, m_contentLayer->getContentSize(), CCPoint(0, kColumnInset));
    }
}

float KVStatusGameOver::panelHeight() const {
    // Follows the screen with 120 to spare until it reaches 820: 720 high gives 600, and from 940
    // up the panel stops growing.
    return std::min(820.0f, getContentSize().height - 120);
}

float KVStatusGameOver::figureScale(float screenWidth, int skin) {
    // Stays at 1 up to 1560 wide, then grows with the width until 1.25 at 1950. A 1920 wide screen
    // gives about 1.23, or about 1.13 for a skin of 100 or more.
    float scale = screenWidth > kFigureWidthForFullScale
                      ? std::min(screenWidth / kFigureWidthForFullScale, kLargestFigureScale)
                      : 1.0f;
    if (skin >= kFemaleSkins) {
        scale *= kFemaleFigureScale;
    }
    return scale;
}

const char* KVStatusGameOver::standAnimation(int weaponType) {
    switch (weaponType) {
    case 2:
        return "Stand weapon_lmg";
    case 4:
        return "Stand weapon_sniper";
    case 5:
        return "Stand weapon_snubber";
    // Any weapon type without a case of its own takes the sabre stance, so there is always an
    // animation to loop.
    default:
        return "Stand weapon_blade_sabre";
    }
}

engine::CCNode* KVStatusGameOver::buildCaptainFigure(const std::string& appearance) {
    const PortraitAppearance looks = parseAppearance(appearance);
    spine::SkeletonAnimation* figure =
        m_spineManager->createCreatureSkeleton(1, looks.skin, looks.face, looks.accessory, looks.weapon1, looks.weapon2,
                                               looks.image1, looks.image2, looks.weaponType);
    if (figure == nullptr) {
        return nullptr;
    }
    // With an empty appearance the figure is still built and added under its tag, but hidden.
    figure->setVisible(!appearance.empty());
    const float scale = figureScale(getContentSize().width, looks.skin);
    // The negative x scale mirrors the figure; the fitting step below has to keep the sign.
    figure->setScaleX(-scale);
    figure->setScaleY(scale);
    figure->setAnchorPoint(CCPoint(0.5f, 0));
    figure->setAnimation(0, standAnimation(looks.weaponType), true);
    // Posed at once, so a figure taller than its panel on a short window is
    // brought down to stand inside it.
    figure->update(0);
    // Distance from the feet to the panel's top, less the headroom: a 720 high screen gives 300 +
    // 216 - 20 = 496.
    const float room = panelHeight() / 2 + getContentSize().height * (0.5f - 0.2f) - kFigureHeadroom;
    const float height = figure->boundingBox().size.height;
    if (height > room && height > 0) {
        // The measured height already includes the first scale, so that scale is multiplied by the
        // ratio: a figure 620 high with 496 of room goes to 0.8 of its scale on both axes, keeping
        // its proportions.
        figure->setScaleX(-scale * room / height);
        figure->setScaleY(scale * room / height);
    }
    return figure;
}

void KVStatusGameOver::backToMainMenu(engine::CCObject*) {
    goToMainMenuWithTap(nullptr);
}

// Reached because init turned key handling on for this screen; it takes the same way out as the
// back button.
void KVStatusGameOver::keyBackClicked() {
    backToMainMenu(nullptr);
}
