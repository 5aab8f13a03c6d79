/*
 * Builds the panel that an exchange screen stands on and runs its tabs, sort and filter controls,
 * list and detail pane, while the rows themselves come from the subclass through rebuildList.
 * initExchange has to succeed first, since the header, the list and the pane all hang on the panel
 * layer and sizes it sets. Sort and filter taps change m_sortMode or m_filter and then call
 * rebuildList. A pane starts with newPaneLayout, is filled by the addPane methods and ends in
 * showPane, with m_paneButtonDepth carrying the lowest button's depth between them. A nonzero
 * m_blackMarketLevel adds a backdrop and tray and changes how the screen closes.
 */
#include "game/market/KVZoneExchangeScreen.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/CCAffineTransform.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVExchangeOwner.h"
#include "game/market/KVTradeLegality.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCLabelBMFont;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

// Lower numbers are offered a touch earlier. The filter choices (-1027) come before the pane's
// slider and buttons (-1026), then the tabs, header and close button (-1025), the list and the
// pane's scrolling (-1024), and last the black-market backdrop (-1023). A new control must keep
// its place in this order, or the layer under it takes its taps.
constexpr int kExchangeListPriority = -1024;
constexpr float kHeaderHeight = 48;
constexpr float kTabHeight = 64;
// Points between the hub's tab box at the window's foot and the exchange's
// frame over it.
constexpr float kFootBarGap = 6;
// Between the foot of the HUD's ship plate and the close button under it.
constexpr float kPlateGap = 4;
// The pane's layout hangs this far below the top of its content; a button
// brought into sight keeps this much of the pane under it.
constexpr float kPaneTopInset = 10;
constexpr float kPaneBottomMargin = 6;
// Fixed widths of the list's columns: together with the icon and trailing columns they take 512
// points, and buildHeaderRow shares out what is left between the resource name and the gaps.
constexpr float kPriceColumn = 150;
constexpr float kThirdColumn = 170;
constexpr float kLegalColumn = 110;
constexpr float kIconColumn = 70;
constexpr float kTrailColumn = 12;

// Indexed by the black-market level less one, so level 1 takes the first title; initExchange
// checks for 1 to 4 before it indexes.
const char* const kBlackMarketTitles[] = {"BLACK MARKET (Spice Trader)", "BLACK MARKET (Free Trader)",
                                          "BLACK MARKET (Full Trader)", "BLACK MARKET (Principal Trader)"};

// How far the lowest button under row (the row included) reaches below the
// row's bottom: a bar's button may stand taller than its bar.
float buttonOverhang(CCNode* row) {
    // Starting from 0 means that buttons lying wholly inside the row give no overhang. A button 60
    // high centred on a bar 50 high reaches down to -5, and the result is 5.
    float lowest = 0;
    // A std::function, because the lambda calls itself by name to walk down the tree.
    std::function<void(CCNode*, const engine::CCAffineTransform&)> visit = [&](CCNode* node,
                                                                               const engine::CCAffineTransform& toRow) {
        if (dynamic_cast<engine::CCMenuItem*>(node) != nullptr) {
            const CCSize& size = node->getContentSize();
            // The box goes through the whole chain of transforms, so the scale and anchor of the
            // button and of the nodes between it and the row count too.
            lowest = std::min(
                lowest,
                engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height), toRow).getMinY());
        }
        // A node without children may have no array at all, which is why the loop tests for null
        // before it asks for the count.
        engine::CCArray* children = node->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
            // The child's own transform is applied first and its parent's chain after it; the
            // other order would misplace nested or scaled nodes.
            visit(child, engine::CCAffineTransformConcat(child->nodeToParentTransform(), toRow));
        }
    };
    // Identity keeps the measure in the row's own space, whatever the row's position in its
    // parent.
    visit(row, engine::CCAffineTransformMakeIdentity());
    return -lowest;
}

// Anchored at the lower left corner, so the positions given to these frames are corners, not
// centres.
CCScale9Sprite* exchangeFrame(const char* name, const CCSize& size) {
    CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName(name);
    frame->setContentSize(size);
    frame->setAnchorPoint(CCPoint(0, 0));
    return frame;
}

// Reads the number that a button carries as its user object. A null sender, one that is not a
// node, or one without an integer gives 0.
int userValue(engine::CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    auto* value = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    return value != nullptr ? value->getValue() : 0;
}

}  // namespace

KVZoneExchangeScreen::KVZoneExchangeScreen() = default;

void KVZoneExchangeScreen::setButtonFrame(CCMenuItemSprite* item, const char* frame) {
    // Each state gets a sprite of its own, since a node can have just one parent. Normal and
    // pressed look alike, and disabled is the same picture at about half opacity.
    item->setNormalImage(CCSprite::createWithSpriteFrameName(frame));
    item->setSelectedImage(CCSprite::createWithSpriteFrameName(frame));
    CCSprite* disabled = CCSprite::createWithSpriteFrameName(frame);
    disabled->setOpacity(128);
    item->setDisabledImage(disabled);
}

KVZoneExchangeScreen::~KVZoneExchangeScreen() = default;

// Made afresh from the members at each call, so an owner set after initExchange is in the next
// context. The zone, the map and the level must be set before the first call.
KVExchangeContext KVZoneExchangeScreen::tradeContext() {
    KVExchangeContext context;
    context.zone = m_zoneDelegate;
    context.regionMap = m_regionMap;
    context.activity = this;
    context.owner = m_owner;
    context.blackMarketLevel = m_blackMarketLevel;
    context.permitRank = m_permitRank;
    return context;
}

bool KVZoneExchangeScreen::initExchange(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int blackMarketLevel,
                                        float minimumWidth) {
    // A null zone or map ends here, before the members below are set and before any child is
    // added.
    if (!KVLayer::init() || zoneDelegate == nullptr || regionMap == nullptr) {
        return false;
    }
    m_zoneDelegate = zoneDelegate;
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    m_blackMarketLevel = blackMarketLevel;
    // The context reads the members assigned just above, so this cannot move up. The call is also
    // handed m_allianceFaction to write to; the test below takes -1 as no boost.
    m_permitRank = KVTradeLegality::permitRank(tradeContext(), &m_allianceFaction);
    if (m_allianceFaction != -1) {
        showToast("Permit boosted by Trade Alliance conflict");
    }
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    // The layout has a least size even when the window is smaller. In a window 640 high it is
    // reckoned for 710, so the panel is 560 high and stands 40 above the foot. The content size
    // below stays that of the real window.
    m_screenSize = CCSize(std::max(win.width, minimumWidth), std::max(win.height, 710.0f));
    setContentSize(win);
    setMapTile(CCPoint(m_screenSize.height, m_screenSize.width));
    m_panelSize = CCSize(m_screenSize.width - 140, m_screenSize.height - 150);
    // The hub's own exchange ends over the hub's tab box, which stays drawn
    // at the window's foot; a black market covers the hub whole.
    float bottom = (win.height - m_panelSize.height) / 2;
    const float floor = blackMarketLevel == 0 ? zoneDelegate->footBarTop() + kFootBarGap : 0;
    if (floor > bottom) {
        // The height loses just what the foot gains, so the top edge stays where it was: from 40
        // up to 600 becomes from 70 up to 600, with the height going from 560 to 530.
        m_panelSize.height -= floor - bottom;
        bottom = floor;
    }
    m_panelLayer = engine::CCLayer::create();
    // The layer's origin is the panel's lower left corner; the positions of everything added to it
    // are measured from there.
    m_panelLayer->setPosition(CCPoint((win.width - m_panelSize.width) / 2, bottom));
    addChildWithZ(m_panelLayer, 1);

    // The frame, its title and the two inner frames.
    m_panelLayer->addChildWithZ(exchangeFrame("ui_table4_body.png", m_panelSize), 0);
    CCScale9Sprite* top = exchangeFrame("ui_table4_top.png", CCSize(m_panelSize.width, 64));
    top->setPosition(CCPoint(0, m_panelSize.height - 64));
    m_panelLayer->addChildWithZ(top, 1);
    const char* title =
        blackMarketLevel >= 1 && blackMarketLevel <= 4 ? kBlackMarketTitles[blackMarketLevel - 1] : "EXCHANGE";
    CCLabelBMFont* titleLabel = CCLabelBMFont::create(title, kKVFontTableTitle);
    // Long titles widen the box, with 50 points kept on either side of the words; short ones get
    // the least width of 273. The tabs further down are placed by this width.
    const float titleWidth = std::max(273.0f, titleLabel->getContentSize().width + 100);
    // The title stands inside the panel's top, left of the tabs: above it,
    // the captain's name line of the HUD would cover it.
    CCScale9Sprite* titleBox = exchangeFrame("ui_table4_titlebox.png", CCSize(titleWidth, 56));
    titleBox->setAnchorPoint(CCPoint(0, 1));
    titleBox->setPosition(CCPoint(20, m_panelSize.height - 4));
    m_panelLayer->addChildWithZ(titleBox, 3);
    titleLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    titleLabel->setPosition(CCPoint(titleWidth / 2, 28));
    titleBox->addChildWithZ(titleLabel, 1);

    const float innerWidth = m_panelSize.width - 40;
    // Takes off 20 points at the head and foot of the panel and the band of the tabs.
    const float innerHeight = m_panelSize.height - 40 - kTabHeight;
    // The list takes seven tenths, cut to whole points, and the pane's frame the rest. An inner
    // width of 1001 gives a list of 700, a pane frame of 301 and 281 points for the pane's
    // content.
    const float listWidth = static_cast<float>(static_cast<int>(innerWidth * 0.7f));
    // Inside its frame the table keeps 5 points at the left, right and foot, and leaves the
    // header's height free at the top; buildHeaderRow puts the header there.
    m_tableSize = CCSize(listWidth - 10, innerHeight - kHeaderHeight - 10);
    m_tablePosition = CCPoint(25, 25);
    m_paneSize = CCSize(innerWidth - listWidth - 20, innerHeight - 20);
    m_panePosition = CCPoint(20 + listWidth + 10, 30);
    CCScale9Sprite* listFrame = exchangeFrame("ui_table4_inner.png", CCSize(listWidth, innerHeight));
    listFrame->setPosition(CCPoint(20, 20));
    m_panelLayer->addChildWithZ(listFrame, 1);
    CCScale9Sprite* listBack = exchangeFrame("ui_table5_inner.png", m_tableSize);
    listBack->setPosition(m_tablePosition);
    m_panelLayer->addChildWithZ(listBack, 2);
    CCScale9Sprite* paneFrame = exchangeFrame("ui_table4_inner.png", CCSize(innerWidth - listWidth, innerHeight));
    paneFrame->setPosition(CCPoint(20 + listWidth, 20));
    m_panelLayer->addChildWithZ(paneFrame, 1);

    // The tabs at the top centre and the close button.
    m_buyTabButton =
        menuButtonWithHover("btn_buycargo", this, menu_selector(KVZoneExchangeScreen::onPurchaseTab), "Purchase Cargo",
                            "Browse the Exchange to purchase cargo for sale on this world", "", this);
    // The tab's number rides on the button, in the same numbering as the tab setter of the buy
    // screen: 1 here and 0 on the demand tab. The sell button carries none.
    m_buyTabButton->setUserObject(engine::CCInteger::create(1));
    m_demandTabButton = menuButtonWithHover(
        "btn_demand", this, menu_selector(KVZoneExchangeScreen::onDemandTab), "Market Demand",
        "Review the offered prices and levels of demand for resources this Exchange would purchase", "", this);
    m_demandTabButton->setUserObject(engine::CCInteger::create(0));
    m_sellTabButton = menuButtonWithHover("btn_sellcargo", this, menu_selector(KVZoneExchangeScreen::onSellTab),
                                          "Sell Cargo", "Offer to sell your cargo on the Exchange", "", this);
    engine::CCArray* tabs = engine::CCArray::create();
    tabs->addObject(m_buyTabButton);
    tabs->addObject(m_demandTabButton);
    tabs->addObject(m_sellTabButton);
    engine::CCMenu* tabMenu = engine::CCMenu::createWithArray(tabs);
    tabMenu->alignItemsHorizontallyWithPadding(6);
    tabMenu->setTouchPriority(kExchangeListPriority - 1);
    // Normally the panel's middle, but pushed right when the title box would run under the tabs:
    // 20 is the box's left edge and 330 is half the holder plus a gap of 10. With the least title
    // width of 273 this gives 623, so panels narrower than 1246 are shifted.
    const float tabsCentre = std::max(m_panelSize.width / 2, titleWidth + 20 + 330);
    CCScale9Sprite* tabHolder = CCScale9Sprite::createWithSpriteFrameName("ui_exchange_tabholder.png");
    tabHolder->setContentSize(CCSize(640, kTabHeight));
    tabHolder->setPosition(CCPoint(tabsCentre, m_panelSize.height - 20 - kTabHeight / 2));
    m_panelLayer->addChildWithZ(tabHolder, 2);
    tabMenu->setPosition(CCPoint(tabsCentre, m_panelSize.height - 20 - kTabHeight / 2));
    m_panelLayer->addChildWithZ(tabMenu, 3);
    CCMenuItemSprite* closeButton =
        menuItem("btn_closemodal_large", this, menu_selector(KVZoneExchangeScreen::close), -1, true);
    engine::CCMenu* closeMenu = engine::CCMenu::create(closeButton, nullptr);
    closeMenu->setTouchPriority(kExchangeListPriority - 1);
    // Low enough on the corner to leave the HUD's range and fuel, which hang
    // under the hull bar above it, in sight: under the plate they stand on.
    const float plateFoot =
        win.height - bottom - (blackMarketLevel == 0 ? zoneDelegate->shipPlateDepth() + kPlateGap : 0);
    // The content size leaves out the button's scale, so the scale is multiplied in by hand.
    const float closeHalf = closeButton->getContentSize().height * closeButton->getScaleY() / 2;
    // The lower of two places wins: 28 below the panel's top, or hanging from the plate's foot.
    // With a panel 650 high, a plate foot at 621 and a half height of 30, the button's centre goes
    // to 591 instead of 622.
    closeMenu->setPosition(CCPoint(m_panelSize.width - 10, std::min(m_panelSize.height - 28, plateFoot - closeHalf)));
    m_panelLayer->addChildWithZ(closeMenu, 4);

    // The list.
    m_cellWidth = static_cast<int>(m_tableSize.width);
    m_tableView = makeTableView(this, m_tableSize, this);
    m_tableView->setTouchPriority(kExchangeListPriority);
    m_tableView->setPosition(m_tablePosition);
    m_panelLayer->addChildWithZ(m_tableView, 3);
    m_tableView->reloadData();
    // The offset that keyReleased scrolls from until reloadKeepingOffset stores another.
    m_scrollOffsetY = static_cast<int>(m_tableView->getContentOffset().y);

    if (m_blackMarketLevel != 0) {
        // One picture stretched over the whole window takes the taps that fall beside the panel,
        // so they do not reach what lies beneath. The widths and heights are held to at least 1 to
        // avoid dividing by zero.
        CCMenuItemSprite* blocker =
            menuItemFromFrame("block2", this, menu_selector(KVZoneExchangeScreen::swallowTap), -1, true);
        blocker->setScaleX(win.width / std::max(blocker->getContentSize().width, 1.0f));
        blocker->setScaleY(win.height / std::max(blocker->getContentSize().height, 1.0f));
        blocker->setOpacity(212);
        engine::CCMenu* backdrop = engine::CCMenu::create(blocker, nullptr);
        backdrop->setPosition(CCPoint(win.width / 2, win.height / 2));
        // One step behind the list: put ahead of it, the backdrop would swallow the taps meant for
        // the panel.
        backdrop->setTouchPriority(kExchangeListPriority + 1);
        addChildWithZ(backdrop, 0);
        std::map<int, std::string> hotkeys;
        addFloatingNav(hotkeys, false, true, false, menu_selector(KVZoneExchangeScreen::openStatus),
                       menu_selector(KVZoneExchangeScreen::close), nullptr);
        updateBlackMarketTray();
        // The tray is drawn over the backdrop, so it answers ahead of it.
        if (auto* tray = dynamic_cast<engine::CCMenu*>(getChildByTag(kKWGTagCreditTrayMenu))) {
            tray->setTouchPriority(kExchangeListPriority - 1);
        }
    }
    return true;
}

// Needs initExchange to have run. Besides drawing the header it works out the column centres and
// the name room that the rows are laid out with, so it comes before the first fill of the list. Up
// to three sort tags are read; filterTags must hold three numbers, each from 1 to 3.
void KVZoneExchangeScreen::buildHeaderRow(const KVExchangeColumns& columns, const int* sortTags, int sortCount,
                                          const int* filterTags) {
    const float listWidth = m_tableSize.width;
    const float fixed = kPriceColumn + kThirdColumn + kLegalColumn;
    // The name column takes what the fixed columns leave, up to 200 points; anything beyond that
    // is spread over the three gaps. A list 760 wide leaves 248, so the name gets 200 and each gap
    // 16.
    const float resourceWidth = std::min(listWidth - fixed - kIconColumn - kTrailColumn, 200.0f);
    const float gap = std::max((listWidth - kIconColumn - kTrailColumn - fixed - resourceWidth) / 3, 0.0f);
    m_resourceColumnWidth = static_cast<int>(resourceWidth);
    // A long name may run into the gap after its column, stopping 8 short of its end and going 40
    // at most: with a width of 200 and a gap of 16 the room is 208.
    m_nameRoom = static_cast<int>(resourceWidth + std::clamp(gap - 8, 0.0f, 40.0f));
    const float priceLeft = kIconColumn + resourceWidth + gap;
    const float thirdLeft = priceLeft + kPriceColumn + gap;
    const float legalLeft = thirdLeft + kThirdColumn + gap;
    // These are centres, not left edges. With the list 760 wide, the price column starts at 286
    // and its centre is 361; the other two follow at 537 and 693.
    m_priceColumnX = static_cast<int>(priceLeft + kPriceColumn / 2);
    m_thirdColumnX = static_cast<int>(thirdLeft + kThirdColumn / 2);
    m_legalColumnX = static_cast<int>(legalLeft + kLegalColumn / 2);

    CCNode* header = tableHeader(listWidth, kHeaderHeight);
    header->setAnchorPoint(CCPoint(0, 0));
    header->setPosition(CCPoint(m_tablePosition.x, m_tablePosition.y + m_tableSize.height + 4));
    m_panelLayer->addChildWithZ(header, 3);
    const struct {
        const char* frame;
        float left;
        float width;
    } heads[] = {{columns.resource, kIconColumn, resourceWidth},
                 {columns.price, priceLeft, kPriceColumn},
                 {columns.third, thirdLeft, kThirdColumn},
                 {columns.legal, legalLeft, kLegalColumn}};
    for (const auto& head : heads) {
        CCSprite* picture = CCSprite::createWithSpriteFrameName(head.frame);
        picture->setPosition(CCPoint(head.left + head.width / 2, kHeaderHeight / 2));
        header->addChildWithZ(picture, 1);
    }
    // The column lines span the header's band, which is lower than the room it is given.
    const float band = header->getContentSize().height;
    for (float x :
         {kIconColumn - 4, priceLeft - gap / 2, thirdLeft - gap / 2, legalLeft - gap / 2, listWidth - kTrailColumn}) {
        CCSprite* separator = CCSprite::createWithSpriteFrameName("ui_table5_column.png");
        // Stretches the line to the band whatever the picture's own height; the least height of 1
        // keeps the division defined.
        separator->setScaleY(band / std::max(separator->getContentSize().height, 1.0f));
        separator->setPosition(CCPoint(x, band / 2));
        header->addChildWithZ(separator, 1);
    }

    // Sort buttons: right of the resource header, right of the price
    // header, and a third one left of the price header.
    engine::CCArray* sortItems = engine::CCArray::create();
    // Three is the number of places laid out below. The count is kept because setSortMode checks
    // its range by it and updateSortButtons loops over it.
    m_sortButtonCount = std::min(sortCount, 3);
    for (int i = 0; i < m_sortButtonCount; ++i) {
        m_sortTags[i] = sortTags[i];
        m_sortButtons[i] = menuItem(i == 0 ? "btn_table5_sort_highlight" : "btn_table5_sort_normal", this,
                                    menu_selector(KVZoneExchangeScreen::onSortButton), -1, true);
        // onSortButton reads this number back as the mode to set.
        m_sortButtons[i]->setUserObject(engine::CCInteger::create(sortTags[i]));
        const float x = i == 0   ? kIconColumn + resourceWidth - 10
                        : i == 1 ? priceLeft + kPriceColumn - 12
                                 : priceLeft + 12;
        m_sortButtons[i]->setPosition(CCPoint(x, kHeaderHeight / 2));
        sortItems->addObject(m_sortButtons[i]);
    }
    // The filter button with its marker, at the left of the header.
    m_filterButton = menuItem("btn_table5_filter", this, menu_selector(KVZoneExchangeScreen::showFilterMenu), -1, true);
    m_filterButton->setPosition(CCPoint(kIconColumn / 2 - 4, kHeaderHeight / 2));
    m_filterMarker = CCSprite::createWithSpriteFrameName("btn_table5_filter_on_normal.png");
    m_filterMarker->setAnchorPoint(CCPoint(0, 0));
    m_filterMarker->setVisible(false);
    // As a child of the button the marker moves with it. It stays hidden until showFilterMarker
    // finds a filter other than 1.
    m_filterButton->addChildWithZ(m_filterMarker, 5);
    // Sharing the sort buttons' menu gives the filter button the same touch priority and the
    // header's own coordinates.
    sortItems->addObject(m_filterButton);
    engine::CCMenu* headerMenu = engine::CCMenu::createWithArray(sortItems);
    headerMenu->setPosition(CCPoint(0, 0));
    headerMenu->setTouchPriority(kExchangeListPriority - 1);
    header->addChildWithZ(headerMenu, 2);

    m_filterDropdown = KWGDropdownWidget::create(getContentSize(), KWGDropdownWidget::kArrowTopCentre);
    m_filterDropdown->setTitle("Filter by:");
    const char* filterNames[] = {"all", "permit", "illegal"};
    engine::CCArray* filterItems = engine::CCArray::create();
    for (int i = 0; i < 3; ++i) {
        // The order of filterTags sets the order of the buttons, while the tag itself picks the
        // picture: tag 2 takes "permit", which in a black market becomes
        // "btn_table5_filter_permit_bm". A tag outside 1 to 3 would read past the names.
        const int tag = filterTags[i];
        const std::string prefix =
            std::string("btn_table5_filter_") + filterNames[tag - 1] + (m_blackMarketLevel != 0 ? "_bm" : "");
        CCMenuItemSprite* item =
            menuItem(prefix.c_str(), this, menu_selector(KVZoneExchangeScreen::chooseFilter), -1, true);
        item->setUserObject(engine::CCInteger::create(tag));
        filterItems->addObject(item);
    }
    engine::CCMenu* filterMenu = engine::CCMenu::createWithArray(filterItems);
    filterMenu->alignItemsHorizontallyWithPadding(10);
    // The open dropdown lies over the list and the header, so its choices must be asked before the
    // controls under them.
    filterMenu->setTouchPriority(kExchangeListPriority - 3);
    CCNode* filterContent = CCNode::create();
    filterContent->setContentSize(CCSize(3 * 64 + 40, 80));
    filterMenu->setPosition(CCPoint(filterContent->getContentSize().width / 2, 40));
    filterContent->addChildWithZ(filterMenu, 1);
    m_filterDropdown->setContent(filterContent);
    // The dropdown is a child of the screen, not of the panel, so the panel's position is added to
    // bring the header's place into the screen's space.
    const CCPoint headerWorld = m_panelLayer->getPosition() + header->getPosition();
    m_filterDropdown->setAnchorPosition(static_cast<int>(headerWorld.x + kIconColumn / 2),
                                        static_cast<int>(headerWorld.y));
    addChildWithZ(m_filterDropdown, 50);

    m_emptyLabel = CCLabelBMFont::createWithWidth("Captain, the cargo hold is empty again.", kKWGFontItalics,
                                                  m_tableSize.width - 40);
    m_emptyLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_emptyLabel->setPosition(
        CCPoint(m_tablePosition.x + m_tableSize.width / 2, m_tablePosition.y + m_tableSize.height / 2));
    m_emptyLabel->setVisible(false);
    m_panelLayer->addChildWithZ(m_emptyLabel, 4);
}

int KVZoneExchangeScreen::law() {
    return tradeContext().law();
}

const char* KVZoneExchangeScreen::legalityIcon(int legal, int permit) {
    return KVTradeLegality::legalityIcon(tradeContext(), legal, permit);
}

// Puts another exchange screen in this one's place under the same parent. With a null screen, or
// when this one has no parent, nothing is swapped.
void KVZoneExchangeScreen::replaceWith(KVZoneExchangeScreen* screen) {
    engine::CCTouchDispatcher* touches = engine::CCDirector::sharedDirector()->getTouchDispatcher();
    // No touch is handed out while the two screens change places. The function has no early
    // return, so the line at its end turns dispatching on again on every path.
    touches->setDispatchEvents(false);
    // Letting go of this screen below may drop its last holder while its
    // tab's tap is still being answered: it lives until the frame ends.
    retain();
    autorelease();
    CCNode* parent = getParent();
    if (screen != nullptr && parent != nullptr) {
        if (m_blackMarketLevel != 0) {
            // The owner is handed on before this screen goes, so that closing the new screen still
            // reports to it.
            screen->setOwner(m_owner);
            // The new screen is added through the local parent pointer while this one is still in
            // the tree; once removed, this screen no longer has a parent to ask.
            parent->addChildWithZ(screen, 102);
            removeFromParentAndCleanup(true);
        } else {
            // In the hub the screen does not remove itself: as in close, it calls
            // onSubScreenClosed. The closing is reported before the opening, so the last thing the
            // hub hears of is the new screen.
            KVZoneDelegate* hub = m_zoneDelegate;
            parent->addChildWithZ(screen, 22);
            hub->onSubScreenClosed();
            hub->onSubScreenOpened(screen);
        }
    }
    touches->setDispatchEvents(true);
}

// The sender is not used, which lets keyBackClicked pass null.
void KVZoneExchangeScreen::close(engine::CCObject*) {
    playSfx1();
    if (m_blackMarketLevel != 0) {
        if (m_owner != nullptr) {
            // The owner hears of it first, since removing the screen may destroy it; after the
            // removal no member is touched and the function returns at once.
            m_owner->onChildAction(12, -1);
        }
        removeFromParentAndCleanup(true);
        return;
    }
    m_zoneDelegate->onSubScreenClosed();
}

void KVZoneExchangeScreen::openStatus(engine::CCObject*) {
    m_regionMap->openStatusScreen();
}

void KVZoneExchangeScreen::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Input is turned on when the transition in has ended, so a tap during it does not act on a
    // screen still arriving.
    setInputEnabled(true);
}

void KVZoneExchangeScreen::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    // Keys are turned off as the transition out begins; otherwise the back key could close a
    // screen that is already leaving.
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}

void KVZoneExchangeScreen::keyBackClicked() {
    close(nullptr);
}

void KVZoneExchangeScreen::keyReleased(int keyCode) {
    // The table is null until initExchange has built it.
    if (m_tableView != nullptr) {
        scrollByKey(keyCode, m_tableView, static_cast<float>(m_scrollOffsetY), -1);
    }
}

CCSize KVZoneExchangeScreen::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVZoneExchangeScreen::numberOfCellsInTableView(engine::extension::CCTableView*) {
    // A negative count is held to 0, because cast to unsigned it would become a huge number of
    // rows.
    return static_cast<unsigned int>(std::max(m_rowCount, 0));
}

void KVZoneExchangeScreen::showFilterMenu(engine::CCObject*) {
    playSfx78();
    m_filterDropdown->show();
}

void KVZoneExchangeScreen::chooseFilter(engine::CCObject* sender) {
    playSfx78();
    m_filterDropdown->hide();
    // Filter 1 is the one with the "all" picture. The number is stored before rebuildList, which
    // is where a subclass can apply it.
    m_filter = userValue(sender);
    rebuildList();
}

void KVZoneExchangeScreen::onSortButton(engine::CCObject* sender) {
    playSfx78();
    setSortMode(userValue(sender), true);
}

// Modes come in pairs, an odd one and its reverse, the next even one. A tap carries the odd one:
// tapping the button tagged 3 gives 3, a second tap 4, a third 3 again. Called from code, any mode
// up to twice the button count is taken as it is, so two buttons allow 1 to 4; others leave the
// mode alone. The list is rebuilt in either case. Build the header first, as the button count
// comes from there.
void KVZoneExchangeScreen::setSortMode(int mode, bool fromButton) {
    if (fromButton) {
        // Each button's tag is the first of its pair of modes.
        m_sortMode = m_sortMode == mode ? mode + 1 : mode;
    } else if (mode >= 1 && mode <= 2 * m_sortButtonCount) {
        m_sortMode = mode;
    }
    if (m_sortMode >= 1) {
        // Leads an even mode back to its button: 4 lights the button tagged 3 and flips it. This
        // works because the tags are the odd modes.
        const int activeTag = m_sortMode % 2 == 1 ? m_sortMode : m_sortMode - 1;
        updateSortButtons(activeTag, m_sortMode % 2 == 0);
    }
    rebuildList();
}

void KVZoneExchangeScreen::updateSortButtons(int activeTag, bool flipped) {
    for (int i = 0; i < m_sortButtonCount; ++i) {
        // The button in use gets the plain or the flipped picture and the others get the one named
        // highlight, so exactly the active one shows a direction.
        const char* frame = m_sortTags[i] != activeTag ? "btn_table5_sort_highlight_normal.png"
                            : flipped                  ? "btn_table5_sort_flipped_normal.png"
                                                       : "btn_table5_sort_normal_normal.png";
        setButtonFrame(m_sortButtons[i], frame);
    }
}

void KVZoneExchangeScreen::showFilterMarker() {
    // There is no marker before buildHeaderRow has run, so an earlier call does nothing.
    if (m_filterMarker != nullptr) {
        m_filterMarker->setVisible(m_filter != 1);
    }
}

void KVZoneExchangeScreen::reloadKeepingOffset() {
    // Read before the reload, which may move the list, and put back without animation, so the rows
    // do not appear to jump when the player taps one. The stored offset for the keys is brought up
    // to date as well.
    const CCPoint offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
    m_scrollOffsetY = static_cast<int>(offset.y);
}

KVELinearLayer* KVZoneExchangeScreen::newPaneLayout() {
    KVELinearLayer* layout = KVELinearLayer::create();
    layout->setWidth(static_cast<int>(m_paneSize.width));
    // Forgets the button of the pane before; without this, a new pane without a button would still
    // be scrolled to the old depth.
    m_paneButtonDepth = 0;
    return layout;
}

// Fills the space between the rows so far and the box that comes next, so that the box stands low
// in the pane but still in sight. The caller gives that box's height as below and must call this
// before adding it. With a pane of 500, rows of 300, a box of 80 and a spacing of 5, the room is
// 500 - 10 - 6 - 300 - 80 - 10 = 94.
void KVZoneExchangeScreen::addPaneGapOver(KVELinearLayer* layout, float below) {
    CCSprite* spacer = CCSprite::createWithSpriteFrameName("small_clear_button2.png");
    const float full = spacer->getContentSize().height;
    // What the view shows under the layout's top (it stands kPaneTopInset
    // down), less the rows so far and the holder with its spacing.
    const float room = m_paneSize.height - kPaneTopInset - kPaneBottomMargin - layout->getTotalHeight() - below -
                       2.0f * layout->getSpacing();
    // With a room of 94, a spacer 60 high goes in whole, while one 120 high gives way to a plain
    // gap of 94 points.
    if (room >= full) {
        layout->addNode(spacer);
        return;
    }
    // When the pane is already full nothing is added, as even an empty row would push the box
    // further down.
    if (room < 1) {
        return;
    }
    CCNode* gap = CCNode::create();
    // Rounded down, so the gap does not take more than the room there is.
    gap->setContentSize(CCSize(spacer->getContentSize().width, std::floor(room)));
    layout->addNode(gap);
}

// Replaces what the pane shows with the finished layout, then scrolls just far enough to bring its
// button into sight. Call it after the last row is added, because the heights are read here.
void KVZoneExchangeScreen::showPane(KVELinearLayer* layout) {
    // Room under the layout for its last row and the button's overhang.
    const float buttonBottom = kPaneTopInset + m_paneButtonDepth + kPaneBottomMargin;
    // The tallest of three: the rows with 20 points to spare, the button's foot with its margin,
    // and the pane itself, so that a short layout still starts at the pane's top.
    const float contentHeight =
        std::max({static_cast<float>(layout->getTotalHeight() + 20), buttonBottom, m_paneSize.height});
    const bool first = m_paneContent == nullptr;
    // The content layer and its scroll view are made for the first pane and used again for later
    // ones, which just get a new size.
    if (first) {
        m_paneContent = engine::CCLayer::create();
    }
    m_paneContent->removeAllChildren();
    layout->setPosition(CCPoint(0, contentHeight - kPaneTopInset));
    m_paneContent->addChildKeepZ(layout);
    if (first) {
        attachScrollView(m_paneContent, m_paneSize, CCSize(m_paneSize.width, contentHeight), m_panePosition, nullptr);
        getScrollView()->setTouchPriority(kExchangeListPriority);
        m_panelLayer->addChildWithZ(getScrollView(), 5);
        setScrollViewAttached(true);
    } else {
        resetScrollView(m_paneContent, m_paneSize, CCSize(m_paneSize.width, contentHeight), m_panePosition);
    }
    const float below = buttonBottom - m_paneSize.height;
    if (m_paneButtonDepth > 0 && below > 0) {
        // An offset of pane height less content height shows the top; adding below scrolls down by
        // the hidden part of the button. With a pane of 500, content of 600 and the button's foot
        // at 536, the offset goes from -100 to -64. The limit of 0 is the content's lower end.
        getScrollView()->setContentOffset(CCPoint(0, std::min(m_paneSize.height - contentHeight + below, 0.0f)), false);
    }
}

void KVZoneExchangeScreen::clearPane() {
    if (m_paneContent != nullptr) {
        m_paneContent->removeAllChildren();
    }
    // Both labels stood in the content just removed and may be gone with it, so the pointers are
    // dropped rather than left dangling.
    m_unitsLabel = nullptr;
    m_totalLabel = nullptr;
}

void KVZoneExchangeScreen::addPaneText(KVELinearLayer* layout, const std::string& text, const char* font) {
    layout->addNode(label(text.c_str(), -1, font, m_paneSize.width - 10));
}

void KVZoneExchangeScreen::addPaneIconText(KVELinearLayer* layout, const std::string& text, const char* font,
                                           const char* icon) {
    CCNode* row = CCNode::create();
    CCSprite* picture = CCSprite::createWithSpriteFrameName(icon);
    const float iconWidth = 40;
    // Wide icons are shrunk to 40 points and smaller ones are left at their size.
    picture->setScale(std::min(1.0f, iconWidth / std::max(picture->getContentSize().width, 1.0f)));
    CCLabelBMFont* text_ = label(text.c_str(), -1, font, m_paneSize.width - iconWidth - 16);
    // The row is at least as high as the icon's column. The icon and the text both hang from the
    // row's top, so the icon stays beside the first line when the text wraps.
    const float height = std::max(text_->getContentSize().height, iconWidth);
    picture->setPosition(CCPoint(iconWidth / 2, height - iconWidth / 2));
    text_->setAnchorPoint(CCPoint(0, 1));
    text_->setPosition(CCPoint(iconWidth + 8, height));
    row->addChildWithZ(picture, 0);
    row->addChildWithZ(text_, 1);
    row->setContentSize(CCSize(m_paneSize.width, height));
    layout->addNode(row);
}

void KVZoneExchangeScreen::addPanePair(KVELinearLayer* layout, const std::string& name, const std::string& value) {
    CCNode* row = CCNode::create();
    CCLabelBMFont* left = label(name.c_str(), -1, kKWGFontSmallWhite, 0);
    CCLabelBMFont* right = label(value.c_str(), -1, kKWGFontSmallBlue, 0);
    const float room = m_paneSize.width - 10;
    // Name and value get 40 and 58 hundredths of the room, which leaves a small gap between them
    // even when both are long: of 271 points, about 108 and 157.
    fitLabelToWidth(left, room * 0.4f);
    fitLabelToWidth(right, room * 0.58f);
    right->setAnchorPoint(CCPoint(1, 0));
    right->setPosition(CCPoint(room, 0));
    row->addChildWithZ(left, 0);
    row->addChildWithZ(right, 0);
    row->setContentSize(CCSize(room, std::max(left->getContentSize().height, right->getContentSize().height)));
    layout->addNode(row);
}

engine::extension::CCControlSlider* KVZoneExchangeScreen::addPaneSlider(
    KVELinearLayer* layout, int value, int minimum, int maximum, engine::extension::SEL_CCControlHandler handler) {
    engine::extension::CCControlSlider* slider = makeSlider(value, minimum, minimum, maximum, maximum, 1000);
    slider->addTargetWithActionForControlEvents(this, handler, engine::extension::CCControlEventValueChanged);
    // Two steps ahead of the pane's own scrolling, so dragging the knob moves the slider and not
    // the pane.
    slider->setTouchPriority(kExchangeListPriority - 2);
    CCNode* row = CCNode::create();
    // A phone's short pane keeps no margin round the slider: with it the
    // Sell box and a trade ban's Rep warning over it lacked room to show
    // together as the pane opens.
    const float margin = isCompactLayout(-1) ? 0.0f : 10.0f;
    // Uses the slider's unscaled height, so a slider shrunk to fit the width below also fits its
    // row.
    row->setContentSize(CCSize(m_paneSize.width, slider->getContentSize().height + margin));
    const float scale = std::min(1.0f, (m_paneSize.width - 40) / std::max(slider->getContentSize().width, 1.0f));
    slider->setScale(scale);
    slider->setPosition(CCPoint(m_paneSize.width / 2, row->getContentSize().height / 2));
    row->addChildWithZ(slider, 0);
    layout->addNode(row);
    return slider;
}

// Adds the box with a trade button and returns its total label, still empty, for the caller to
// fill. The label belongs to the row and goes with it.
CCLabelBMFont* KVZoneExchangeScreen::addPaneHolder(KVELinearLayer* layout, const char* buttonPrefix,
                                                   const char* caption, engine::SEL_MenuHandler selector,
                                                   bool enabled) {
    CCNode* row = CCNode::create();
    const CCSize size(m_paneSize.width, kPaneHolderHeight);
    row->setContentSize(size);
    CCScale9Sprite* holder = exchangeFrame("ui_exchange_purchase_holder.png", size);
    row->addChildWithZ(holder, 0);
    CCMenuItemSprite* button = menuItem(buttonPrefix, this, selector, -1, enabled);
    button->setCaption(caption);
    button->setAnchorPoint(CCPoint(1, 0.5f));
    button->setPosition(CCPoint(size.width - 8, size.height / 2));
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    menu->setPosition(CCPoint(0, 0));
    menu->setTouchPriority(kExchangeListPriority - 2);
    row->addChildWithZ(menu, 2);
    CCLabelBMFont* total = label("", -1, kKVFontYellow, 0);
    total->setAnchorPoint(CCPoint(0, 0.5f));
    total->setPosition(CCPoint(12, size.height / 2));
    row->addChildWithZ(total, 1);
    layout->addNode(row);
    // Measured after addNode, so that the box itself counts in the total height. With 480 points
    // of rows and an overhang of 4.2 the depth is 485. A later holder or button bar overwrites it,
    // so showPane goes by the last one added.
    m_paneButtonDepth = layout->getTotalHeight() + static_cast<int>(std::ceil(buttonOverhang(row)));
    return total;
}

void KVZoneExchangeScreen::addPaneButtonBar(KVELinearLayer* layout, const char* icon, const std::string& text,
                                            const std::string& hover, engine::SEL_MenuHandler selector) {
    CCNode* bar = minigameButtonBar(icon, text, hover, "", m_paneSize.width, this, selector, -1, 1);
    // The bar's menu is found by its tag and raised above the pane's scrolling; a bar without that
    // tag keeps its priority.
    if (CCNode* menu = bar->getChildByTag(kKWGTagButtonBarMenu)) {
        static_cast<engine::CCMenu*>(menu)->setTouchPriority(kExchangeListPriority - 2);
    }
    layout->addNode(bar);
    m_paneButtonDepth = layout->getTotalHeight() + static_cast<int>(std::ceil(buttonOverhang(bar)));
}

void KVZoneExchangeScreen::updateBlackMarketTray() {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    // Without a ship sprite or its component summary the tray is given a capacity of 0.
    const int capacity =
        ship != nullptr && ship->getComponentSummary() != nullptr ? ship->getComponentSummary()->getHoldsCargo() : 0;
    updateCreditTray(this, getContentSize().width, getGameData()->getMoney(), tradeContext().cargoAboard(), capacity);
}

// Adds a background and a highlight at every call, so it is meant for a newly made cell; on a
// reused one they would pile up.
void KVZoneExchangeScreen::addCellFrame(CCNode* cell) {
    const float width = static_cast<float>(m_cellWidth);
    const float height = static_cast<float>(m_cellHeight);
    cell->addChildWithZ(rowBackground(width, height), 0);
    cell->addChildWithZ(rowHighlight(width, height, false), 1);
}

CCLabelBMFont* KVZoneExchangeScreen::cellLabel(CCNode* cell, int tag, const char* font) {
    // Table cells are used again for other rows, so a label already there under this tag is kept
    // instead of adding a second one over it. It still holds the former row's text until the
    // caller sets a new one.
    auto* made = dynamic_cast<CCLabelBMFont*>(cell->getChildByTag(tag));
    if (made == nullptr) {
        made = label("", tag, font, 0);
        cell->addChildWithZ(made, 3);
    }
    // The cell's former row may have hidden the label.
    made->setVisible(true);
    return made;
}

void KVZoneExchangeScreen::fitCellName(CCLabelBMFont* name) {
    // The content size does not include the scale, so fitting a reused label again does not shrink
    // it further. Set the text first.
    const float width = std::max(name->getContentSize().width, 1.0f);
    // Names are drawn at 0.7 or smaller. With room for 208 points, a name 400 wide gets 0.52,
    // while one 250 wide would fit at 0.83 and is held to 0.7.
    name->setScale(std::min(0.7f, static_cast<float>(m_nameRoom) / width));
}

void KVZoneExchangeScreen::setCellSprite(CCNode* cell, int tag, const char* frame, float x, float y, float scale) {
    // The old picture goes before the new frame is looked up, so a frame that cannot be found
    // leaves the place empty instead of showing the former row's picture.
    cell->removeChildByTag(tag, true);
    CCSprite* picture = CCSprite::createWithSpriteFrameName(frame);
    if (picture == nullptr) {
        return;
    }
    picture->setTag(tag);
    picture->setScale(scale);
    picture->setPosition(CCPoint(x, y));
    cell->addChildWithZ(picture, 2);
}
