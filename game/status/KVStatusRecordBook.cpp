/*
 * Builds the parts that the record book's screens share and moves the player from one to another.
 * A screen calls initBook first, because the navigation and credit tray steps use the region map
 * it stores without testing it. The list has to be in place before addBookTabs, which shortens it
 * to end above the tabs. A tab tap goes through switchTo to KVScreens::open, with the tab's number
 * as the mode; createTab turns a Tab into its screen.
 */
#include "game/status/KVStatusRecordBook.h"

#include <map>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/status/KVStatusAwardList.h"
#include "game/status/KVStatusCaptainsLog.h"
#include "game/status/KVStatusScoreList.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"

using engine::CCPoint;

namespace {

// Over the foot bar of the credit tray.
constexpr int kBookTabsZ = 30;
// Between the list's foot and the tabs' tops.
constexpr float kBookListGap = 2;
// Both ids serve twice: as the argument of shortcutName() and as the key the name is filed under
// in the map for addFloatingNav().
constexpr int kBookShortcutStatus = 6011;
constexpr int kBookShortcutMap = 6044;

}  // namespace

KVStatusRecordBook* KVStatusRecordBook::createTab(Tab tab, KVRegionMap* regionMap,
                                                  KVStatusMainDelegate* statusDelegate) {
    KVStatusRecordBook* screen = nullptr;
    switch (tab) {
    case Tab::Log:
        screen = KVStatusCaptainsLog::create(nullptr, regionMap);
        break;
    case Tab::Scores:
        screen = KVStatusScoreList::create(nullptr, regionMap);
        break;
    case Tab::Awards:
        screen = KVStatusAwardList::create(nullptr, regionMap);
        break;
    }
    // The delegate is set once create() has returned, so code that runs inside create() cannot
    // count on it yet.
    if (screen != nullptr) {
        screen->setStatusDelegate(statusDelegate);
    }
    return screen;
}

bool KVStatusRecordBook::initBook(KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    // The map is tested before its ship sprite is asked for, so the order of the conditions
    // matters. On false, m_regionMap stays null.
    if (!KVLayer::init() || regionMap == nullptr || regionMap->getShipSprite() == nullptr) {
        return false;
    }
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    return true;
}

void KVStatusRecordBook::addBookTabs() {
    const engine::CCSize size = getContentSize();
    const Tab own = ownTab();
    // The shown screen's own tab gets neither target nor selector, so a tap on it calls nothing
    // here.
    auto tabItem = [this, own](const char* frame, Tab tab, engine::SEL_MenuHandler selector) {
        return menuItemFromFrame(frame, own == tab ? nullptr : this, own == tab ? nullptr : selector, -1, true);
    };
    m_tabs = engine::CCMenu::create(
        tabItem("ui_table6_tab_clog_normal", Tab::Log, menu_selector(KVStatusRecordBook::onLogTab)),
        tabItem("ui_table6_tab_scores_normal", Tab::Scores, menu_selector(KVStatusRecordBook::onScoresTab)),
        tabItem("ui_table6_tab_awards_normal", Tab::Awards, menu_selector(KVStatusRecordBook::onAwardsTab)), nullptr);
    m_tabs->alignItemsHorizontallyWithPadding(5);
    m_tabs->setAnchorPoint(CCPoint(0, 0.5f));
    // The width is cut to an int and halved as one, so x is a whole number: a width of 1025 gives
    // 512 + 8 = 520.
    m_tabs->setPosition(CCPoint(static_cast<int>(size.width) / 2 + 8, 35));
    addChildWithZ(m_tabs, kBookTabsZ);
    keepListAboveTabs();
}

// The list's view ends above the tabs, so no row runs on under them; its
// first row shows at the top as before.
void KVStatusRecordBook::keepListAboveTabs() {
    // A null pagedView() or one that is no table ends up null here, and the list is left as it is.
    auto* list = dynamic_cast<engine::extension::CCTableView*>(pagedView());
    engine::CCArray* tabs = m_tabs->getChildren();
    if (list == nullptr || tabs == nullptr || tabs->count() == 0) {
        return;
    }
    const float tabsTop =
        m_tabs->getPositionY() + static_cast<engine::CCNode*>(tabs->objectAtIndex(0))->getContentSize().height / 2;
    // How far the list's foot must rise. With tabs 40 high at y 35 their top is 55; a list at y 20
    // then rises 55 + 2 - 20 = 37. A view 400 high shrinks to 363 at y 57, so its top edge stays
    // at 420.
    const float lift = tabsTop + kBookListGap - list->getPositionY();
    const engine::CCSize view = list->getViewSize();
    // At zero or less the list already clears the tabs; at the full height or more nothing of it
    // would be left to show.
    if (lift <= 0 || lift >= view.height) {
        return;
    }
    list->setViewSize(engine::CCSize(view.width, view.height - lift));
    list->setPositionY(list->getPositionY() + lift);
    list->reloadData();
    // Read after the resize and reload, because keyReleased() hands this offset to scrollByKey()
    // and it has to fit the new view.
    setInitialOffsetY(list->getContentOffset().y);
}

void KVStatusRecordBook::addBookNavigation(bool mapEnabled, engine::SEL_MenuHandler statusSelector) {
    std::map<int, std::string> keys;
    for (int option : {kBookShortcutStatus, kBookShortcutMap}) {
        keys[option] = m_regionMap->shortcutName(option);
    }
    addFloatingNav(keys, mapEnabled, true, m_regionMap->isOrbitOpen(), statusSelector,
                   menu_selector(KVLayer::navigateBackWithTap), menu_selector(KVLayer::returnToOrbitScene));
}

void KVStatusRecordBook::addBookCreditTray() {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    updateCreditTray(this, getContentSize().width, getGameData()->getMoney(),
                     getGameDb()->sumShipCargo(ship->getShip()->getId()), ship->getComponentSummary()->getHoldsCargo());
}

void KVStatusRecordBook::onLogTab(engine::CCObject*) {
    switchTo(Tab::Log);
}

void KVStatusRecordBook::onScoresTab(engine::CCObject*) {
    switchTo(Tab::Scores);
}

void KVStatusRecordBook::onAwardsTab(engine::CCObject*) {
    switchTo(Tab::Awards);
}

bool KVStatusRecordBook::switchTo(Tab tab) {
    // Returns false for the own tab too, so false does not always mean that a screen failed to
    // build.
    if (tab == ownTab()) {
        return false;
    }
    // Only the log's tabs tap; the scores and awards switch silently.
    if (ownTab() == Tab::Log) {
        playSfx1();
    }
    setInputEnabled(false);
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    // The enum's order gives the number: Log 0, Scores 1, Awards 2.
    args.mode = static_cast<int>(tab);
    args.caller = this;
    return KVScreens::open(KVScreenId::RecordBookTab, args);
}

void KVStatusRecordBook::keyBackClicked() {
    navigateBack(false);
}

void KVStatusRecordBook::keyReleased(int keyCode) {
    if (engine::extension::CCScrollView* view = pagedView()) {
        scrollByKey(keyCode, view, m_initialOffsetY, -1);
    }
}
