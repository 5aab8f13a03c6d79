/*
 * Builds the frame that the cargo pages share and moves the player between them. A page's init
 * calls initBook and then addTableFrames; the heads, title, empty label and pane read the sizes
 * worked out there, so it has to come before them. addBookControls adds the tabs, the navigation
 * and the credit display. Tab taps end in switchTo, which hands the region map and the tab's
 * number to KVScreens. The detail pane is one retained layer whose content showPane swaps and
 * closePaneContent empties.
 */
#include "game/status/KVStatusCargoBook.h"

#include <algorithm>
#include <map>

#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/roller/KVLandingSheet.h"
#include "game/status/KVStatusCargoList.h"
#include "game/status/KVStatusDataList.h"
#include "game/status/KVStatusMissionItemList.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

constexpr int kHoldMinWidth = 870;
constexpr int kHoldMinHeight = 680;
// Layers within the page: the table is at 1, its heads at 2 and 3, the pane at 10, then the credit
// HUD and on top the tabs.
constexpr int kHoldTabsZ = 30;
constexpr int kHoldHudZ = 23;
constexpr int kHoldPaneZ = 10;
constexpr int kHoldShortcutCargo = 6009;
constexpr int kHoldShortcutStatus = 6011;
constexpr int kHoldShortcutMap = 6044;
// The ship status screen's context when a hold page opens it.
constexpr int kStatusFromHold = 1;

void addSlice(engine::CCNode* parent, const char* frame, const engine::CCRect& insets, const CCSize& size,
              const CCPoint& at) {
    CCScale9Sprite* slice = KVEInterfaceBuilder::frameWithInsets(frame, insets);
    if (slice == nullptr) return;
    slice->setAnchorPoint(CCPoint(0, 0));
    slice->setContentSize(size);
    slice->setPosition(at);
    parent->addChildWithZ(slice, 0);
}

float holdFrameWidth(const char* frame) {
    engine::CCSpriteFrame* found = engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    return found != nullptr ? found->getOriginalSize().width : 0;
}

}  // namespace

KVStatusCargoBook* KVStatusCargoBook::createTab(Tab tab, KVRegionMap* regionMap) {
    switch (tab) {
    case Tab::Hold:
        return KVStatusCargoList::create(nullptr, regionMap);
    case Tab::Intel:
        return KVStatusDataList::create(nullptr, regionMap);
    case Tab::MissionCargo:
        return KVStatusMissionItemList::create(nullptr, regionMap);
    case Tab::Caches: {
        KVStatusCargoList* list = KVStatusCargoList::create(nullptr, regionMap);
        // The list's init has already filled the table from the hold; this reads the rows again
        // from the stashes and changes the title.
        if (list != nullptr) list->showCaches();
        return list;
    }
    }
    return nullptr;
}

// The layer is made once initBook has passed its checks. The macro skips a null pointer, so a page
// whose init failed can be destroyed too.
KVStatusCargoBook::~KVStatusCargoBook() {
    CC_SAFE_RELEASE(m_paneLayer);
}

// Comes first in a page's init: addTableFrames reads the content size set here, and
// addBookControls the region map. On false the page must be thrown away, as
// KVStatusCargoList::create does.
bool KVStatusCargoBook::initBook(KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || regionMap == nullptr || regionMap->getShipSprite() == nullptr) {
        return false;
    }
    setContentSize(engine::CCDirector::sharedDirector()->getWinSize());
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    // The demand head and the vent holder are drawn on the landing zone's sheet.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFileOnFirstUse(kKVLandingSheet);
    // The new layer is autoreleased and has no parent until the first showPane attaches it, so the
    // retain keeps it alive until then.
    m_paneLayer = engine::CCLayer::create();
    m_paneLayer->retain();
    return true;
}

// Splits the width between the table and the detail pane. For a window of 1024 x 768 and a share
// of 0.7, room is 974, t 681 and d 292: the table's frame spans x 24 to 705 and the pane's 715 to
// 1007, inside the body's 5 to 1019. The table view becomes 663 x 524 at (32, 103), and the pane
// area 244 x 614 at (729, 103).
void KVStatusCargoBook::addTableFrames(float tableShare, engine::extension::CCTableViewDataSource* source,
                                       engine::extension::CCTableViewDelegate* delegate) {
    const CCSize win = getContentSize();
    const int w = std::max(static_cast<int>(win.width), kHoldMinWidth);
    const int h = std::max(static_cast<int>(win.height), kHoldMinHeight);
    const float room = static_cast<float>(w - 50);
    const int t = static_cast<int>(tableShare * room);
    const int d = static_cast<int>((1.0f - tableShare) * room);
    addSlice(this, "ui_table4_body.png", engine::CCRect(145, 110, 10, 10), CCSize(w - 10, h - 54), CCPoint(5, 50));
    addSlice(this, "ui_table4_inner.png", engine::CCRect(125, 110, 40, 10), CCSize(d, h - 176), CCPoint(t + 34, 96));
    addSlice(this, "ui_table4_inner.png", engine::CCRect(125, 110, 40, 10), CCSize(t, h - 176), CCPoint(24, 96));
    addSlice(this, "ui_table5_inner.png", engine::CCRect(20, 20, 20, 20), CCSize(t - 12, h - 188), CCPoint(30, 102));
    m_panelSize = CCSize(w - 10, h - 120);
    m_tablePosition = CCPoint(32, 103);
    m_tableSize = CCSize(t - 18, h - 244);
    m_detailSize = CCSize(d - 48, h - 154);
    m_detailPosition = CCPoint(t + 48, 103);
    m_tableView = makeTableView(source, m_tableSize, delegate);
    m_tableView->setPosition(m_tablePosition);
    addChildWithZ(m_tableView, 1);
}

void KVStatusCargoBook::addTableTitle(const std::string& title) {
    engine::CCLabelBMFont* label = this->label(title.c_str(), kKVCargoBookTitleTag, kKVFontModalTitle, 0);
    label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    label->setPosition(
        CCPoint(m_tablePosition.x + m_tableSize.width / 2, m_tablePosition.y + m_tableSize.height + 100));
    addChildWithZ(label, 2);
}

// Needs the layout of addTableFrames. What the heads leave of the table's width becomes the first
// column, up to 200, and the excess is split into three equal gaps. With a table 663 wide and
// heads adding up to 300, 281 is left: the first column gets 200, s is 27, and the second head
// starts 309 from the table's left edge.
std::vector<float> KVStatusCargoBook::addColumnHeads(const char* const heads[4], bool skipThird) {
    engine::CCNode* strip = tableHeader(m_tableSize.width, 60);
    strip->setPosition(CCPoint(m_tablePosition.x, m_tablePosition.y + m_tableSize.height));
    addChildWithZ(strip, 2);
    float widths[4];
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
        widths[i] = holdFrameWidth(heads[i]);
        sum += widths[i];
    }
    int w = static_cast<int>(m_tableSize.width - 82 - sum);
    int s = 0;
    if (w > 200) {
        s = (w - 200) / 3;
        w = 200;
    }
    m_firstColumnWidth = w;
    const float x = m_tablePosition.x;
    const float y = strip->getPositionY() + 23;
    const float lefts[4] = {x + 70, x + 82 + w + s, x + 82 + w + 2 * s + widths[1],
                            x + 82 + w + 3 * s + widths[1] + widths[2] - 10};
    std::vector<float> centres(4);
    for (int i = 0; i < 4; ++i) {
        // Stored before the skip, so the answer has four entries and callers can index it by
        // column even when the third head is not drawn.
        centres[i] = lefts[i] + widths[i] / 2 - x;
        if (i == 2 && skipThird) continue;
        engine::CCSprite* head = engine::CCSprite::createWithSpriteFrameName(heads[i]);
        head->setAnchorPoint(CCPoint(0, 0.5f));
        head->setPosition(CCPoint(lefts[i], y));
        addChildWithZ(head, 3);
    }
    const float height = m_tableSize.height + 47;
    auto separator = [this, height](float at) {
        addSlice(this, "ui_table5_column.png", engine::CCRect(1, 10, 2, 28), CCSize(4, height),
                 CCPoint(at, m_tablePosition.y + 1));
    };
    separator(x + 1);
    // A separator stands half a gap to the left of the head that opens its column.
    separator(lefts[1] - s / 2);
    separator(lefts[3] - s / 2);
    if (!skipThird) separator(lefts[2] - s / 2);
    separator(x + m_tableSize.width - 2);
    return centres;
}

engine::CCLabelBMFont* KVStatusCargoBook::addEmptyLabel(const std::string& text) {
    // The text is laid out 200 narrower than the table to leave room for the 1.2 scale: in a table
    // 663 wide, 463 grows to about 556.
    engine::CCLabelBMFont* empty = label(text.c_str(), -1, kKVFontBodyItalics, m_tableSize.width - 200);
    empty->setAnchorPoint(CCPoint(0.5f, 0.5f));
    empty->setScale(1.2f);
    empty->setPosition(CCPoint(m_tablePosition.x + m_tableSize.width / 2, m_tablePosition.y + m_tableSize.height / 2));
    empty->setVisible(false);
    addChildWithZ(empty, 4);
    return empty;
}

void KVStatusCargoBook::addBookControls() {
    const Tab own = ownTab();
    // The own tab gets neither target nor selector, so a tap on it does nothing; switchTo repeats
    // the test for direct calls. Frame names go to menuItemFromFrame without the .png ending that
    // the sprite and slice calls use.
    auto tabItem = [this, own](const char* frame, Tab tab, engine::SEL_MenuHandler selector) {
        return menuItemFromFrame(frame, own == tab ? nullptr : this, own == tab ? nullptr : selector, -1, true);
    };
    m_tabs = engine::CCMenu::create(
        tabItem("ui_table6_tab_cargo_normal", Tab::Hold, menu_selector(KVStatusCargoBook::onHoldTab)),
        tabItem("ui_table6_tab_records_normal", Tab::Intel, menu_selector(KVStatusCargoBook::onIntelTab)),
        tabItem("ui_table6_tab_mission_normal", Tab::MissionCargo, menu_selector(KVStatusCargoBook::onMissionCargoTab)),
        tabItem("ui_table6_tab_cache_normal", Tab::Caches, menu_selector(KVStatusCargoBook::onCachesTab)), nullptr);
    m_tabs->alignItemsHorizontallyWithPadding(5);
    m_tabs->setAnchorPoint(CCPoint(0, 0.5f));
    m_tabs->setPosition(CCPoint(static_cast<int>(getContentSize().width) / 2 + 8, 35));
    addChildWithZ(m_tabs, kHoldTabsZ);

    std::map<int, std::string> keys;
    for (int option : {kHoldShortcutStatus, kHoldShortcutMap}) {
        keys[option] = m_regionMap->shortcutName(option);
    }
    // Pending combat clears both flags below, and the orbit one also needs the orbit to be open.
    // keyReleased applies the same combat rule to the map shortcut.
    const bool fighting = m_regionMap->hasPendingCombat();
    addFloatingNav(keys, true, !fighting, !fighting && m_regionMap->isOrbitOpen(),
                   menu_selector(KVStatusCargoBook::openShipStatus), menu_selector(KVLayer::navigateBackWithTap),
                   menu_selector(KVLayer::returnToOrbitScene));
    m_hud = KVRegionMapHudEverywhere::create();
    if (m_hud != nullptr) {
        m_hud->setRegionMap(m_regionMap);
        m_hud->buildCreditTray(2, getGameData()->getMoney());
        addChildWithZ(m_hud, kHoldHudZ);
    }
}

void KVStatusCargoBook::refreshCreditTray() {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    updateCreditTray(this, getContentSize().width, getGameData()->getMoney(),
                     getGameDb()->sumShipCargo(ship->getShip()->getId()), ship->getComponentSummary()->getHoldsCargo());
}

// Expects a newly built pane, since the one shown before is removed first and the layer's
// reference goes with it. The content is as high as the pane, whose origin is put at the top of
// it.
void KVStatusCargoBook::showPane(KVELinearLayer* pane) {
    m_paneLayer->removeAllChildren();
    const float height = static_cast<float>(pane->getTotalHeight());
    pane->setPosition(0, height);
    m_paneLayer->addChildKeepZ(pane);
    const CCSize contentSize(m_detailSize.width, height);
    m_paneLayer->setContentSize(contentSize);
    const CCSize view(m_detailSize.width + 50, m_detailSize.height - 30);
    // The scroll view is attached once; later panes reuse it with new sizes. m_paneAttached
    // therefore stays true when a pane is closed.
    if (!m_paneAttached) {
        attachScrollView(m_paneLayer, view, contentSize, m_detailPosition, this);
        m_paneAttached = true;
    } else {
        resetScrollView(m_paneLayer, view, contentSize, m_detailPosition);
    }
    if (getScrollView() != nullptr) {
        getScrollView()->setZOrder(kHoldPaneZ);
        getScrollView()->setVisible(true);
    }
    m_paneShown = true;
}

// Hides the scroll view instead of removing it, so that the next showPane can use it again. With
// no pane shown nothing changes.
void KVStatusCargoBook::closePaneContent() {
    if (m_paneShown) {
        m_paneLayer->removeAllChildren();
        if (getScrollView() != nullptr) getScrollView()->setVisible(false);
    }
    m_paneShown = false;
}

// ---- Tabs

void KVStatusCargoBook::onHoldTab(engine::CCObject*) {
    switchTo(Tab::Hold);
}

void KVStatusCargoBook::onIntelTab(engine::CCObject*) {
    switchTo(Tab::Intel);
}

void KVStatusCargoBook::onMissionCargoTab(engine::CCObject*) {
    switchTo(Tab::MissionCargo);
}

void KVStatusCargoBook::onCachesTab(engine::CCObject*) {
    switchTo(Tab::Caches);
}

// The own tab returns before input is turned off, so the page stays usable. The tab travels as its
// number, Hold 0 to Caches 3, so reordering the enum changes what the receiver gets.
bool KVStatusCargoBook::switchTo(Tab tab) {
    if (tab == ownTab()) {
        return false;
    }
    setInputEnabled(false);
    return KVScreens::open(KVScreenId::CargoBookTab, pageArgs(static_cast<int>(tab)));
}

void KVStatusCargoBook::openShipStatus(engine::CCObject*) {
    setInputEnabled(false);
    KVScreens::open(KVScreenId::ShipStatusTab, pageArgs(kStatusFromHold));
}

// The registry's arguments of a screen in this page's place.
KVScreenArgs KVStatusCargoBook::pageArgs(int mode) {
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    // The meaning depends on the screen being opened: 1 is the intel tab when it comes from
    // switchTo, and kStatusFromHold when it comes from openShipStatus.
    args.mode = mode;
    args.caller = this;
    return args;
}

// ---- Keys

void KVStatusCargoBook::keyBackClicked() {
    navigateBack(false);
}

void KVStatusCargoBook::keyReleased(int keyCode) {
    // Paging comes before the shortcut tests, so the early return below does not take the scroll
    // keys away from the intel and mission cargo pages.
    if (engine::extension::CCScrollView* view = pagedView()) {
        scrollByKey(keyCode, view, pagedTopOffset(), -1);
    }
    const int option = m_regionMap->shortcutOption(keyCode);
    // The intel records know only the cargo key; the mission cargo leaves
    // Return to Quadrant to the floating navigation.
    if ((ownTab() == Tab::Intel && option != kHoldShortcutCargo) ||
        (ownTab() == Tab::MissionCargo && option == kHoldShortcutMap)) {
        return;
    }
    switch (option) {
    case kHoldShortcutCargo:
        navigateBack(false);
        break;
    case kHoldShortcutStatus:
        openShipStatus(nullptr);
        break;
    case kHoldShortcutMap:
        if (!m_regionMap->hasPendingCombat()) returnToRootScene(nullptr);
        break;
    default:
        break;
    }
}
