// The ship status screen's stats panel and the renaming of the ship (the
// name stands on the panel).
#include <algorithm>

#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/combat/KVCombatShipLoader.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/starport/KVStarportShipPanel.h"
#include "game/status/KVStatusMain.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KWGKeyboardInput.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kStatsHoverGroup = 0;
constexpr int kStatsScrollZ = 10;
constexpr int kStatsKeyboardZ = 99;
// The panel is laid out in a box of this size.
constexpr float kStatsPanelWidth = 930;
constexpr float kStatsNameRoom = 510;   // the ship's name, short of the meters beside it
constexpr float kStatsNameMargin = 10;  // and off the panel's left edge
constexpr float kStatsPanelHeight = 800;
// The column the ship's band takes beside the figures in a short view, at
// most this wide, and the room kept at the window's sides.
constexpr float kStatsBesideColumnWidth = 440;
constexpr float kStatsBesideMargin = 20;
// The game's calendar starts at turn 35.
constexpr int kFirstCaptainTurn = 35;
// The deck grid's width beside the panel in the full layout.
constexpr float kStatsDeckWidth = 800;
// The craft tab's badge: its size on the tab and how far it hops up.
constexpr float kStatsCraftBadgeScale = 0.6f;
constexpr float kStatsCraftBadgeHop = 6;

}  // namespace

void KVStatusMain::buildStatsPanel() {
    if (!m_statsDirty) {
        return;
    }
    m_hoverLayer->removeHoverGroup(kStatsHoverGroup);
    if (m_hudBar != nullptr) {
        m_hudBar->refresh();
    }
    m_statsDirty = false;
    fillStatsPanel();
    markUncrewedCraft();
}

void KVStatusMain::fillStatsPanel() {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    // The range chart counts the weapons of the ship's compartments.
    KVCombatShipLoader::attachWeapons(ship, getDataDb());
    ship->setPassengerCount(getGameDb()->countGameMissionItemsByType(2));
    ship->setPrisonerCount(getGameDb()->countGameMissionItemsByType(3));
    if (m_scrollContent == nullptr) {
        m_scrollContent = engine::CCLayer::create();
        m_scrollContent->retain();
    }
    m_scrollContent->removeAllChildren(true);
    m_statsPanel = engine::CCLayer::create();
    KVStarportShipPanel::Sources sources = {getGameDb(), getDataDb(), getGameData(), ship, ship, m_hoverLayer};
    sources.combatNotes = true;
    m_shipBandHeight = KVStarportShipPanel::build(*this, sources, m_statsPanel);
    const CCSize size = getContentSize();
    if (m_compact) {
        layStatsPanelInRoom(ship);
    }
    addRenameButton(false);
    addServiceTime();

    const CCSize panel = m_statsPanel->getContentSize();
    CCSize content(std::max(size.width, panel.width), panel.height);
    if (m_compact) {
        m_statsPanel->setPosition(CCPoint(static_cast<int>(content.width - panel.width) / 2, 0));
    } else {
        // The deck grid at the left of the centre, the panel at its right.
        m_deckGridLayer = engine::CCLayer::create();
        const int deckHeight = shipDeckPanel(CCSize(kStatsDeckWidth, kStatsPanelHeight), getDataDb(), m_deckGridLayer,
                                             ship, m_hoverLayer, kStatsHoverGroup);
        content.height = std::max(kStatsPanelHeight, static_cast<float>(deckHeight));
        m_deckGridLayer->setContentSize(CCSize(kStatsDeckWidth, static_cast<float>(deckHeight)));
        m_deckGridLayer->setPosition(CCPoint(static_cast<int>(size.width) / 2 - kStatsDeckWidth - 70,
                                             content.height - static_cast<float>(deckHeight)));
        m_scrollContent->addChildKeepZ(m_deckGridLayer);
        m_statsPanel->setPosition(CCPoint(static_cast<int>(size.width) / 2 - 40, content.height - kStatsPanelHeight));
    }
    m_scrollContent->addChildKeepZ(m_statsPanel);
    showPanelInScrollView(m_scrollContent, content);
}

// A view too short for the panel's texts, the ship's band over the
// figures (a phone's, a tablet's), takes the band into a column beside
// them, where the width allows, so the figures show whole as the screen
// opens.
void KVStatusMain::layStatsPanelInRoom(KVMapShipSprite* ship) {
    const CCSize size = getContentSize();
    const float room = size.height - kKVStatusContentTop - m_contentFoot;
    const float column =
        std::min(kStatsBesideColumnWidth, size.width - KVStarportShipPanel::kFiguresWidth - 2 * kStatsBesideMargin);
    if (KVStarportShipPanel::depthToLastText(m_statsPanel) > room &&
        column >= KVStarportShipPanel::kBesideColumnMinWidth) {
        KVStarportShipPanel::layBandBeside(m_statsPanel, column, ship->getShip()->getDisplayName());
    }
}

void KVStatusMain::showPanelInScrollView(CCNode* content, const CCSize& contentSize) {
    const CCSize size = getContentSize();
    content->setContentSize(contentSize);
    content->setAnchorPoint(CCPoint(0, 0));
    const CCSize view(size.width, size.height - kKVStatusContentTop - m_contentFoot);
    if (!isScrollViewAttached()) {
        attachScrollView(content, view, contentSize, CCPoint(0, m_contentFoot), this);
        setScrollViewAttached(true);
        if (getScrollView() != nullptr) {
            getScrollView()->setZOrder(kStatsScrollZ);
        }
    } else {
        resetScrollView(content, view, contentSize, CCPoint(0, m_contentFoot));
    }
}

void KVStatusMain::addRenameButton(bool nineSlice) {
    if (CCNode* old = m_statsPanel->getChildByTag(kKVStatusRenameMenuTag)) {
        old->removeFromParent();
    }
    CCNode* name = m_statsPanel->getChildByTag(kKVStatusShipNameTag);
    if (name == nullptr) {
        return;
    }
    engine::CCMenuItemSprite* rename = nullptr;
    if (nineSlice) {
        const engine::CCRect insets(12, 1, 1, 1);
        engine::extension::CCScale9Sprite* normal = frameWithInsets("btn_rename_normal.png", insets);
        engine::extension::CCScale9Sprite* pressed = frameWithInsets("btn_rename_normal.png", insets);
        pressed->setOpacity(128);
        rename = engine::CCMenuItemSprite::createWithTwoImages(normal, pressed, this,
                                                               menu_selector(KVStatusMain::startRename));
    } else {
        engine::CCSprite* normal = engine::CCSprite::createWithSpriteFrameName("btn_rename_normal.png");
        engine::CCSprite* pressed = engine::CCSprite::createWithSpriteFrameName("btn_rename_normal.png");
        pressed->setOpacity(128);
        rename = engine::CCMenuItemSprite::createWithTwoImages(normal, pressed, this,
                                                               menu_selector(KVStatusMain::startRename));
    }
    m_hoverLayer->addHover(rename, KVHover::create("Rename Ship", "Change the name of the ship.", "", 1, ""));
    engine::CCMenu* menu = engine::CCMenu::create(rename, nullptr);
    menu->setTag(kKVStatusRenameMenuTag);
    // Just right of the name, on its middle line.
    const CCSize nameSize = name->boundingBox().size;
    const CCSize buttonSize = rename->getContentSize();
    menu->setPosition(CCPoint(name->getPositionX() + nameSize.width / 2 + buttonSize.width / 2 + 12,
                              name->getPositionY() + nameSize.height / 2));
    m_statsPanel->addChildWithZ(menu, 1);
}

void KVStatusMain::addServiceTime() {
    if (CCNode* old = m_tabLayer->getChildByTag(kKVStatusServiceTag)) {
        old->removeFromParent();
    }
    const int served = getGameData()->getTurn() - kFirstCaptainTurn;
    engine::CCLabelBMFont* service =
        bodyLabel(engine::CCString::createWithFormat("Captain for %s", formatDuration(served, false))->getCString(),
                  kKVStatusServiceTag);
    service->setAnchorPoint(CCPoint(0, 0.5f));
    // 6 points under the plain place, the line's top clear of the map HUD's
    // captain line, which stays over this screen.
    service->setPosition(CCPoint(12, getContentSize().height - 86));
    m_tabLayer->addChildWithZ(service, 1);
    m_hoverLayer->addHover(
        service, KVHover::create("Life among the Stars",
                                 "With a life extended by the power of the Void Engine's deep space travel, a Kelvari "
                                 "can live for centuries.",
                                 "", kStatsHoverGroup, ""));
}

void KVStatusMain::markUncrewedCraft() {
    if (m_craftTabItem == nullptr) {
        return;
    }
    engine::CCArray* crafts = m_regionMap->getShipSprite()->getSmallCraft();
    bool uncrewed = false;
    for (unsigned int i = 0; crafts != nullptr && i < crafts->count(); ++i) {
        if (static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i))->getGameCharacterId() == 0) {
            uncrewed = true;
        }
    }
    CCNode* tab = m_craftTabItem->getNormalImage();
    // A rebuild replaces the badge of the last.
    while (tab->getChildByTag(kKWGTagHexHighlight) != nullptr) {
        tab->removeChildByTag(kKWGTagHexHighlight, true);
    }
    addHexHighlight(tab, uncrewed);
    // The badge stands small in the tab's top left corner, left of its
    // caption and inside the tab at the top of its hop, off the tab beside.
    if (CCNode* badge = tab->getChildByTag(kKWGTagHexHighlight)) {
        badge->setScale(kStatsCraftBadgeScale);
        const float half = badge->getContentSize().width * kStatsCraftBadgeScale / 2;
        badge->setPosition(CCPoint(half, tab->getContentSize().height - half - kStatsCraftBadgeHop));
    }
}

// Renaming -----------------------------------------------------------------------------

void KVStatusMain::startRename(engine::CCObject*) {
    engine::CCTouchDispatcher* touches = engine::CCDirector::sharedDirector()->getTouchDispatcher();
    m_renaming = true;
    touches->setDispatchEvents(false);
    if (KWGKeyboardInput* keyboard = KWGKeyboardInput::create()) {
        keyboard->setDelegate(this);
        keyboard->setText(getCurrentText());
        addChildWithZ(keyboard, kStatsKeyboardZ);
    } else {
        m_renaming = false;
    }
    touches->setDispatchEvents(true);
}

void KVStatusMain::renameShip(const std::string& text) {
    m_renaming = false;
    KVEGameShipModel* ship = m_regionMap->getShipSprite()->getShip();
    if (text == ship->getDisplayName()) {
        return;
    }
    m_regionMap->nameShip(text);
    if (m_hudBar != nullptr) {
        m_hudBar->setCornerDirty(true);
        m_hudBar->refresh();
    }
    getGameDb()->updateGameShipName(ship->getId(), text.c_str());
    if (KVECoreDataModel* core = getCoreData()) {
        core->setShipName(text);
        getCoreDb()->updateCoreData(core);
    }
    if (auto* name = dynamic_cast<engine::CCLabelBMFont*>(m_statsPanel->getChildByTag(kKVStatusShipNameTag))) {
        fitNameToWidth(name, text, kStatsNameRoom);
        // Centred where it stood, a longer name keeps off the panel's left edge.
        const float shown = name->getContentSize().width * name->getScale();
        name->setPositionX(std::max(name->getPositionX(), shown / 2 + kStatsNameMargin));
    }
    addRenameButton(true);
}

void KVStatusMain::onTextEntered(const std::string& text) {
    renameShip(text);
}

std::string KVStatusMain::getCurrentText() {
    return m_regionMap->getShipSprite()->getShip()->getDisplayName();
}

void KVStatusMain::onKeyboardClosed() {
    m_renaming = false;
}
