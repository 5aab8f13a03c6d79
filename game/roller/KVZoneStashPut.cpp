/*
 * Shows a modal screen that moves cargo between the player's ship and a hidden stash at the
 * current zone, one batch or everything at once. Whichever tab is open, readBatches delivers
 * ship-cargo models, KVStashList filters and sorts them into m_rows, and the table draws its cells
 * from there. Tapping a row swaps the detail pane from the move-all summary to that batch's slider
 * and move button, with m_quantity carrying the slider's value to the transfer. KVStashCargoMoves
 * does the moving, after which finishTransfer commits the game and rereads the list. m_selectedRow
 * is an index into m_rows, so each change of tab, order, filter or content resets it to -1 before
 * refreshList runs.
 */
#include "game/roller/KVZoneStashPut.h"

#include <algorithm>
#include <cstdio>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/roller/KVLandingSheet.h"
#include "game/roller/KVStashCargoMoves.h"
#include "game/roller/KVStashList.h"
#include "game/roller/KVZoneStashPutCell.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/StandingTexts.h"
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

// Lower values are offered a touch first, so the controls are layered around this number: backdrop
// at +1, list, header buttons and pane scrolling at 0, tabs and close button at -1, controls
// inside the detail pane at -2, filter choices at -3. A new control needs a value ahead of
// whatever it overlaps, or its taps go to the control behind it.
constexpr int kStashListPriority = -1024;
// Height of the claim (or stash) box in the detail pane.
constexpr float kHolderHeight = 70;
// The tags from here down to the slider's let fillCell find the parts of a cell again when the
// table reuses it. They have to stay distinct within a cell, because a lookup by tag returns the
// first match. This one has to equal the tag that rowHighlight puts on its node, or the selected
// row stays unmarked.
constexpr int kStashHighlightTag = 9987;
constexpr int kStashIconTag = 124;
constexpr int kStashBannerTag = 125;
constexpr int kStashNameTag = 201;
constexpr int kStashCountTag = 203;
constexpr int kStashMaxTag = 204;
constexpr int kStashDemandTag = 205;
constexpr int kStashAverageTag = 206;
constexpr int kStashLegalTag = 300;
constexpr int kStashSecondNameTag = 401;
constexpr int kStashSecondDemandTag = 405;
constexpr int kStashSliderTag = 1000;
constexpr const char* kStashYellowFont = kKVFontYellow;
constexpr const char* kStashTitleFont = kKVFontTableTitle;

// The stash keeps the exchange's look: the same frames, sort images with
// their pressed and dimmed states.
const char* const kStashSortPlain = "btn_table5_sort_normal_normal.png";
const char* const kStashSortFlipped = "btn_table5_sort_flipped_normal.png";
// Plain marks the sorted column in rising order, flipped the sorted column in falling order, and
// this one the column that the list is not sorted by.
const char* const kStashSortOther = "btn_table5_sort_highlight_normal.png";

// Anchoring at the bottom left lets callers give a corner in panel coordinates. Callers that want
// the frame centred, such as the title box and the tab holder, set anchor and position again
// afterwards.
CCScale9Sprite* stashFrame(const char* name, const CCSize& size, const CCPoint& at) {
    CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName(name);
    frame->setContentSize(size);
    frame->setAnchorPoint(CCPoint(0, 0));
    frame->setPosition(at);
    return frame;
}

// Tabs, sort buttons and filter choices carry their code as a CCInteger user object, so one
// handler can serve several buttons. A null sender, or one without such an object, yields 0.
int stashSenderCode(engine::CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    auto* value = node != nullptr ? dynamic_cast<engine::CCInteger*>(node->getUserObject()) : nullptr;
    return value != nullptr ? value->getValue() : 0;
}

// Two sprites are made from the same frame because a node can have only one parent; the pressed
// one is drawn at about half opacity (128 of 255). The old normal picture is dropped together with
// its children, so this must not be used on the filter button, whose marker hangs on that picture.
void stashSetButtonImage(CCMenuItemSprite* item, const char* frame) {
    item->setNormalImage(CCSprite::createWithSpriteFrameName(frame));
    CCSprite* pressed = CCSprite::createWithSpriteFrameName(frame);
    pressed->setOpacity(128);
    item->setSelectedImage(pressed);
}

// Both formats must take exactly one int. The buffer just holds the longest text passed in, the
// plural deposit toast: 52 characters, up to 11 for the number and the terminator make 64. Longer
// wording would be cut off without an error.
std::string stashUnits(const char* singular, const char* plural, int count) {
    char text[64];
    std::snprintf(text, sizeof text, count == 1 ? singular : plural, count);
    return text;
}

// "In demand on Pop, Mining Zones." from the row's columns below 0.
std::string stashDemandLine(const KVEResourcesByResourceModel* row) {
    // Each word ends in a comma and a space, so the words can simply be appended; the last pair is
    // cut off at the end. The orbital column stands for two zone names at once.
    const struct {
        int value;
        const char* word;
    } columns[] = {{row->getPopEcon(), "Pop, "},           {row->getFarmEcon(), "Farming, "},
                   {row->getMineEcon(), "Mining, "},       {row->getRefineEcon(), "Refinery, "},
                   {row->getIndustEcon(), "Industrial, "}, {row->getOrbitalEcon(), "Orbital, High Tech, "},
                   {row->getLuxEcon(), "Lux Pop, "},       {row->getSmuggEcon(), "Tradeway, "}};
    std::string text;
    for (const auto& column : columns) {
        if (column.value < 0) text += column.word;
    }
    // Goods that no zone wants say so rather than read as a broken line.
    if (text.empty()) return "Not in high demand on any kind of Zone.";
    // With only the mining and lux columns below 0, text is "Mining, Lux Pop, " and the result
    // reads "In demand on Mining, Lux Pop Zones."
    return "In demand on " + text.substr(0, text.size() - 2) + " Zones.";
}

}  // namespace

// ---- Creation

KVZoneStashPut::KVZoneStashPut() = default;

// Gives up the reference taken in setRows. m_rows is still null when init failed before its first
// setRows call.
KVZoneStashPut::~KVZoneStashPut() {
    if (m_rows != nullptr) m_rows->release();
}

// A screen whose init fails has not been autoreleased yet, so it is deleted directly. A successful
// one is returned autoreleased: the caller has to add it to a parent or retain it to keep it
// alive.
KVZoneStashPut* KVZoneStashPut::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int view) {
    auto* screen = new KVZoneStashPut();
    if (!screen->init(zoneDelegate, regionMap, view)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Fails on a null delegate or map, before either is used. The order of the later steps matters:
// the panel's table asks this object for its row count, and refreshList touches the filter button,
// the table and the empty label that buildPanel creates.
bool KVZoneStashPut::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int view) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || zoneDelegate == nullptr || regionMap == nullptr) {
        return false;
    }
    m_zoneDelegate = zoneDelegate;
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    // Any value other than kStashView opens the hold, so m_view holds one of just two values from
    // here on.
    m_view = view == kStashView ? kStashView : kHoldView;
    const CCSize size = getContentSize();
    setMapTile(CCPoint(size.width, size.height));
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFileOnFirstUse(kKVLandingSheet);
    // An empty array goes in first, so that a table asking for its rows during buildPanel is told
    // 0.
    setRows(engine::CCArray::create());
    buildPanel();
    m_filter = KVStashList::kFilterAll;
    refreshList();
    return true;
}

// The new array is retained before the old one is released, so passing the array already held does
// not free it. m_rowCount is a copy of the array's size; replace m_rows only through here, or the
// bounds checks in selectRow and selectedBatch go stale.
void KVZoneStashPut::setRows(engine::CCArray* rows) {
    if (rows != nullptr) rows->retain();
    if (m_rows != nullptr) m_rows->release();
    m_rows = rows;
    m_rowCount = rows != nullptr ? static_cast<int>(rows->count()) : 0;
}

// ---- Building

void KVZoneStashPut::buildPanel() {
    const CCSize screen = getContentSize();
    // Positions are worked out for a window of at least 1020 by 700, and the panel node then
    // scales them as one. A 480 by 320 window gives a 900 by 560 panel; 480 / 920 is about 0.52
    // and 320 / 600 about 0.53, so the scale is 0.52. Children of m_panelLayer therefore use
    // unscaled units.
    const float w0 = std::max(screen.width, 1020.0f);
    const float h0 = std::max(screen.height, 700.0f);
    m_panelSize = CCSize(w0 - 120, h0 - 140);
    // A window smaller than the panel's least size sees the whole panel
    // shrunk to fit rather than cut off.
    const float scale =
        std::min({1.0f, screen.width / (m_panelSize.width + 20), screen.height / (m_panelSize.height + 40)});
    m_panelLayer = CCNode::create();
    m_panelLayer->setContentSize(m_panelSize);
    m_panelLayer->setAnchorPoint(CCPoint(0, 0));
    m_panelLayer->setScale(scale);
    m_panelLayer->setPosition(CCPoint((screen.width - m_panelSize.width * scale) / 2,
                                      (screen.height - m_panelSize.height * scale) / 2 + 14 * scale));
    addChildWithZ(m_panelLayer, 1);

    // A dimmed backdrop that keeps taps from the hub below.
    CCMenuItemSprite* blocker = menuItemFromFrame("block2", this, menu_selector(KVZoneStashPut::swallowTap), -1, true);
    // The blocker hangs on the screen and not on the scaled panel, so it is stretched by the
    // window's own size. The lower bound of 1 avoids a division by zero if the picture has no
    // size.
    blocker->setScaleX(screen.width / std::max(blocker->getContentSize().width, 1.0f));
    blocker->setScaleY(screen.height / std::max(blocker->getContentSize().height, 1.0f));
    blocker->setOpacity(178);
    engine::CCMenu* backdrop = engine::CCMenu::create(blocker, nullptr);
    backdrop->setPosition(CCPoint(screen.width / 2, screen.height / 2));
    backdrop->setTouchPriority(kStashListPriority + 1);
    addChildWithZ(backdrop, 0);

    m_panelLayer->addChildWithZ(stashFrame("ui_table4_body.png", CCSize(w0 - 120, h0 - 214), CCPoint(5, 0)), 0);
    m_panelLayer->addChildWithZ(stashFrame("ui_table4_top.png", CCSize(w0 - 114, 64), CCPoint(3, h0 - 244)), 1);
    // showTabImages finds this label by its tag among the direct children of m_panelLayer, so it
    // has to be added there before buildTabs runs.
    CCLabelBMFont* title = label(m_view == kStashView ? "HIDDEN SURFACE CACHE" : "CURRENT CARGO HOLD", kKVStashTitleTag,
                                 kStashTitleFont, 0);
    // The box leaves 100 around the title but is at least 273 wide: a title 150 wide would ask for
    // 250 and gets 273.
    const float titleWidth = std::max(title->getContentSize().width + 100, 273.0f);
    CCScale9Sprite* titleBox = stashFrame("ui_table4_titlebox.png", CCSize(titleWidth, 56), CCPoint(0, 0));
    titleBox->setAnchorPoint(CCPoint(0.5f, 0));
    titleBox->setPosition(CCPoint(225, h0 - 234));
    m_panelLayer->addChildWithZ(titleBox, 3);
    title->setAnchorPoint(CCPoint(0.5f, 0.5f));
    title->setPosition(CCPoint(225, h0 - 206));
    m_panelLayer->addChildWithZ(title, 5);

    // The list takes 70 percent of the width inside the margins and the detail pane 30. With w0 at
    // 1020, b is 860, the list frame 602 and the detail frame 258; rows are then 584 wide and pane
    // texts 210.
    const float b = w0 - 160;
    const int listWidth = static_cast<int>(b * 0.7f);
    const int detailWidth = static_cast<int>(b * 0.3f);
    m_panelLayer->addChildWithZ(stashFrame("ui_table4_inner.png", CCSize(listWidth, h0 - 336), CCPoint(24, 46)), 1);
    m_panelLayer->addChildWithZ(
        stashFrame("ui_table4_inner.png", CCSize(detailWidth, h0 - 336), CCPoint(listWidth + 34, 46)), 1);
    m_panelLayer->addChildWithZ(stashFrame("ui_table5_inner.png", CCSize(listWidth - 12, h0 - 348), CCPoint(30, 52)),
                                2);
    m_rowWidth = listWidth - 18;
    m_listSize = CCSize(listWidth - 18, h0 - 404);
    m_listOrigin = CCPoint(33, 52);
    m_detailSize = CCSize(detailWidth - 48, h0 - 314);
    m_detailOrigin = CCPoint(listWidth + 48, 52);

    m_tableView = makeTableView(this, m_listSize, this);
    m_tableView->setTouchPriority(kStashListPriority);
    m_tableView->setPosition(m_listOrigin);
    m_panelLayer->addChildWithZ(m_tableView, 3);

    // The header is placed from m_rowWidth, m_listOrigin and m_listSize, so it can be built only
    // after those are set.
    buildTabs(m_panelSize.width, h0);
    buildHeader();
    // The wrap width is divided by 1.2 because the label is enlarged by that factor below. A list
    // 584 wide wraps at about 447, which is drawn about 536 wide and leaves some 24 free on either
    // side.
    m_emptyLabel = label("", -1, kKVFontBodyItalics, m_listSize.width / 1.2f - 40);
    m_emptyLabel->setScale(1.2f);
    m_emptyLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_emptyLabel->setPosition(CCPoint(m_listOrigin.x + m_listSize.width / 2, m_listOrigin.y + m_listSize.height / 2));
    m_emptyLabel->setVisible(false);
    m_panelLayer->addChildWithZ(m_emptyLabel, 4);
}

// Makes the two view tabs and the close button. Both tabs share onTabTapped and differ only in the
// view code they carry, so a tab without its user object could not be told apart.
void KVZoneStashPut::buildTabs(float panelWidth, float h0) {
    m_claimTab = menuButtonWithHover(
        "btn_getcargo", this, menu_selector(KVZoneStashPut::onTabTapped), "Claim Cargo",
        "Browse the cargo you have hidden in this local stash and decide what to return to your ship's cargo hold", "",
        this);
    m_claimTab->setUserObject(engine::CCInteger::create(kStashView));
    m_depositTab = menuButtonWithHover(
        "btn_putcargo", this, menu_selector(KVZoneStashPut::onTabTapped), "Deposit Cargo",
        "Browse your cargo hold and decide what to leave hidden in a local stash for another day", "", this);
    m_depositTab->setUserObject(engine::CCInteger::create(kHoldView));
    engine::CCMenu* tabs = engine::CCMenu::create(m_claimTab, m_depositTab, nullptr);
    tabs->alignItemsHorizontallyWithPadding(0);
    tabs->setTouchPriority(kStashListPriority - 1);
    const CCPoint centre(panelWidth / 2, h0 - 212);
    CCScale9Sprite* holder = stashFrame("ui_exchange_tabholder.png", CCSize(432, 64), CCPoint(0, 0));
    holder->setAnchorPoint(CCPoint(0.5f, 0.5f));
    holder->setPosition(centre);
    m_panelLayer->addChildWithZ(holder, 2);
    tabs->setPosition(centre);
    m_panelLayer->addChildWithZ(tabs, 3);
    // Corrects the pictures for the view the screen was opened with; it dereferences both tab
    // pointers, so both must exist by now.
    showTabImages();

    CCMenuItemSprite* close =
        menuItem("btn_closemodal_large", this, menu_selector(KVZoneStashPut::closeStash), -1, true);
    engine::CCMenu* closeMenu = engine::CCMenu::create(close, nullptr);
    closeMenu->setTouchPriority(kStashListPriority - 1);
    closeMenu->setPosition(CCPoint(panelWidth - 24, h0 - 212));
    m_panelLayer->addChildWithZ(closeMenu, 4);
}

// Brings the tab pictures and the title into line with m_view, so it has to follow any change of
// that field. Only the normal images change, and the title box keeps the width it was built with.
void KVZoneStashPut::showTabImages() {
    const bool stash = m_view == kStashView;
    m_depositTab->setNormalImage(
        CCSprite::createWithSpriteFrameName(stash ? "btn_putcargo_normal.png" : "btn_putcargo_highlight.png"));
    m_claimTab->setNormalImage(
        CCSprite::createWithSpriteFrameName(stash ? "btn_getcargo_highlight.png" : "btn_getcargo_normal.png"));
    if (auto* title = dynamic_cast<CCLabelBMFont*>(m_panelLayer->getChildByTag(kKVStashTitleTag))) {
        title->setString(stash ? "HIDDEN SURFACE CACHE" : "CURRENT CARGO HOLD");
    }
}

// Besides drawing the header, this fixes m_priceColumn, m_demandColumn and m_legalColumn, which
// fillCell uses to line up its texts. It therefore has to run before the first row is filled.
void KVZoneStashPut::buildHeader() {
    const float headerHeight = 60;
    CCNode* header = tableHeader(m_rowWidth, headerHeight);
    header->setAnchorPoint(CCPoint(0, 0));
    header->setPosition(CCPoint(m_listOrigin.x, m_listOrigin.y + m_listSize.height + 4));
    m_panelLayer->addChildWithZ(header, 3);
    const char* frames[] = {"ui_exchange_header_resource.png", "ui_exchange_header_global.png",
                            "ui_exchange_header_highdemand.png", "ui_exchange_header_legal.png"};
    CCSprite* icons[4];
    float widths = 0;
    for (int i = 0; i < 4; ++i) {
        icons[i] = CCSprite::createWithSpriteFrameName(frames[i]);
        icons[i]->setAnchorPoint(CCPoint(0, 0.5f));
        widths += icons[i]->getContentSize().width;
        header->addChildWithZ(icons[i], 1);
    }
    // Spreads the spare width over the columns: up to 200 goes to the gap after the resource
    // column, and a third of the rest is added before each later column. With rows 584 wide and
    // icons 250 in total, s is 252, g is 200 and e is 17. With 200 or less to spare, e is 0 and
    // the later columns close up.
    const int s = m_rowWidth - 82 - static_cast<int>(widths);
    const int g = std::min(s, 200);
    const int e = s > 200 ? (s - 200) / 3 : 0;
    const float globalWidth = icons[1]->getContentSize().width;
    const float demandWidth = icons[2]->getContentSize().width;
    // The first icon's width counts in widths but is not added to the later positions, which
    // leaves roughly that much room, plus 10, right of the last icon for the filter button.
    const float xs[] = {70, static_cast<float>(82 + g + e), 82 + g + 2 * e + globalWidth,
                        82 + g + 3 * e + globalWidth + demandWidth - 10};
    for (int i = 0; i < 4; ++i) {
        icons[i]->setPosition(CCPoint(xs[i], 23));
    }
    // The icons are anchored at their left edge, so half the width is added to reach the middle.
    // The cells centre their texts on these values.
    auto centre = [&](int i) { return static_cast<int>(xs[i] + icons[i]->getContentSize().width / 2); };
    m_priceColumn = centre(1);
    m_demandColumn = centre(2);
    m_legalColumn = centre(3);
    // The column lines span the header's band, which is lower than the room it is given.
    const float band = header->getContentSize().height;
    for (float x : {2.0f, xs[1] - 12, xs[2] - 12, xs[3] - 12, static_cast<float>(m_rowWidth - 4)}) {
        CCSprite* separator = CCSprite::createWithSpriteFrameName("ui_table5_column.png");
        separator->setScaleY(band / std::max(separator->getContentSize().height, 1.0f));
        separator->setPosition(CCPoint(x, band / 2));
        header->addChildWithZ(separator, 1);
    }

    // The starting pictures show price as the sorted column in rising order, which matches the
    // order refreshList falls back to when none has been chosen.
    m_nameSortButton = menuItemFromFrame(kStashSortOther, this, menu_selector(KVZoneStashPut::onSortTapped), -1, false);
    m_nameSortButton->setUserObject(engine::CCInteger::create(KVStashList::kSortNameUp));
    m_nameSortButton->setPosition(CCPoint(xs[0] + icons[0]->getContentSize().width + 16 + 18, 23));
    m_priceSortButton =
        menuItemFromFrame(kStashSortPlain, this, menu_selector(KVZoneStashPut::onSortTapped), -1, false);
    m_priceSortButton->setUserObject(engine::CCInteger::create(KVStashList::kSortPriceUp));
    m_priceSortButton->setPosition(CCPoint(xs[1] + globalWidth + 16 + 18, 23));
    m_filterButton = menuItemFromFrame("btn_table5_filter_normal.png", this,
                                       menu_selector(KVZoneStashPut::onFilterButtonTapped), -1, false);
    m_filterButton->setTag(kKVStashFilterButtonTag);
    m_filterButton->setPosition(CCPoint(xs[3] + icons[3]->getContentSize().width + 24 + 18, 23));
    CCSprite* marker = CCSprite::createWithSpriteFrameName("btn_table5_filter_on_normal.png");
    marker->setPosition(CCPoint(16, 12));
    marker->setVisible(false);
    // On the button's picture: the item keeps its pictures under tags of
    // their own, and its normal picture has tag 1.
    m_filterButton->getNormalImage()->addChild(marker, 5, 1);
    // Each button gets a menu of its own at the header's origin, so the positions set above count
    // from the header's bottom-left corner.
    for (CCMenuItemSprite* item : {m_nameSortButton, m_priceSortButton, m_filterButton}) {
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        menu->setPosition(CCPoint(0, 0));
        menu->setTouchPriority(kStashListPriority);
        header->addChildWithZ(menu, 2);
    }
    // The dropdown hangs on the screen, outside the scaled panel, so its anchor has to be in
    // window coordinates. convertToWorldSpace covers the header's corner; the offset of the
    // legality column is still in panel units and is multiplied by the scale by hand.
    const CCPoint headerOrigin = m_panelLayer->convertToWorldSpace(header->getPosition());
    buildFilterDropdown(CCPoint(headerOrigin.x + (xs[3] + 40) * m_panelLayer->getScale(), headerOrigin.y));
}

// Builds the filter choices once and leaves the dropdown attached; onFilterButtonTapped and
// onFilterChosen only show and hide it. Its z order of 110 puts it above the panel, which has 1.
void KVZoneStashPut::buildFilterDropdown(const CCPoint& anchor) {
    m_filterDropdown = KWGDropdownWidget::create(getContentSize(), KWGDropdownWidget::kArrowTopCentre);
    m_filterDropdown->setTitle("Filter by:");
    const char* prefixes[] = {"btn_table5_filter_all_normal", "btn_table5_filter_permit_normal",
                              "btn_table5_filter_illegal_normal"};
    engine::CCArray* items = engine::CCArray::create();
    // The codes start at 1 and the array at 0, hence the offset below. onFilterChosen accepts just
    // this range, so a fourth choice means changing both places.
    for (int code = 1; code <= 3; ++code) {
        CCMenuItemSprite* item =
            menuItemFromFrame(prefixes[code - 1], this, menu_selector(KVZoneStashPut::onFilterChosen), -1, true);
        item->setUserObject(engine::CCInteger::create(code));
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(14);
    menu->setTouchPriority(kStashListPriority - 3);
    CCNode* content = CCNode::create();
    // Room for three buttons of 120, two gaps of 14 and a margin of 20, 408 in all. The gap must
    // match the menu's padding above.
    content->setContentSize(CCSize(3 * 120 + 2 * 14 + 20, 70));
    menu->setPosition(CCPoint(content->getContentSize().width / 2, 35));
    content->addChildWithZ(menu, 1);
    m_filterDropdown->setContent(content);
    m_filterDropdown->setAnchorPosition(static_cast<int>(anchor.x), static_cast<int>(anchor.y));
    addChildWithZ(m_filterDropdown, 110);
}

// ---- The list

KVMapShipSprite* KVZoneStashPut::ship() {
    return m_regionMap->getShipSprite();
}

// Without a zone the id is -1, and the stash queries and moves then run with that value.
int KVZoneStashPut::zoneId() {
    return m_zoneDelegate->getZone() != nullptr ? m_zoneDelegate->getZone()->getId() : -1;
}

// Counts in the database and so ignores the filter, unlike m_rowCount.
int KVZoneStashPut::stashRowsAtZone() {
    return getGameDb()->countStashCargo(zoneId());
}

// Returns the batches of the open view before filtering and sorting. The hold's array comes
// straight from the database and may be null, which refreshList allows for; the stash branch
// returns an array even when nothing was read.
engine::CCArray* KVZoneStashPut::readBatches() {
    if (m_view == kHoldView) {
        return getGameDb()->readShipCargos(ship()->getShip()->getId());
    }
    engine::CCArray* batches = engine::CCArray::create();
    engine::CCArray* stash = getGameDb()->readStashCargos(zoneId());
    for (unsigned int i = 0; stash != nullptr && i < stash->count(); ++i) {
        auto* row = static_cast<KVEStashCargoModel*>(stash->objectAtIndex(i));
        // Stash rows are copied into the ship-cargo type so that the list, the cells and the
        // detail pane deal with one class. The id remains that of the stash row, and the ship id
        // of -1 says that the batch is aboard no ship. A field added to both models has to be
        // copied here too.
        KVEShipCargoModel* batch = KVEShipCargoModel::create();
        batch->setId(row->getId());
        batch->setGameShipId(-1);
        batch->setCargoTypeId(row->getCargoTypeId());
        batch->setCargoFactionId(row->getCargoFactionId());
        batch->setCargoCount(row->getCargoCount());
        batch->setCargoCost(row->getCargoCost());
        batch->setLegal(row->getLegal());
        batch->setPermit(row->getPermit());
        batches->addObject(batch);
    }
    return batches;
}

// Rereads the open view and redraws the pane, filter marker, list and empty message. It leaves
// m_selectedRow alone, so callers clear it first; otherwise the highlight would land on whichever
// batch now has that index.
void KVZoneStashPut::refreshList() {
    // The summary is worked out from the database and the ship, not from m_rows, so it can be
    // rebuilt before the rows are replaced.
    showSummaryPane();
    if (m_sortOrder == -1) m_sortOrder = KVStashList::kSortPriceUp;
    if (CCNode* marker = m_filterButton->getNormalImage()->getChildByTag(1)) {
        marker->setVisible(m_filter != KVStashList::kFilterAll);
    }
    engine::CCArray* resources = getGameDb()->readResourcesByResources(-1);
    engine::CCArray* read = readBatches();
    // Counted before the filter is applied, to choose the right message below: three batches that
    // are all filtered out give 3 here and 0 in m_rowCount, and the text blames the filter instead
    // of calling the hold empty.
    const int unfiltered = read != nullptr ? static_cast<int>(read->count()) : 0;
    setRows(KVStashList::listBatches(read, resources, m_filter, m_sortOrder));
    m_tableView->reloadData();
    // Remembers where the freshly loaded list rests, which keyReleased hands on for scrolling by
    // key.
    m_listTopOffset = static_cast<int>(m_tableView->getContentOffset().y);
    if (m_rowCount > 0) {
        m_emptyLabel->setVisible(false);
        return;
    }
    const char* text = unfiltered > 0         ? "There are no resources under this filter setting."
                       : m_view == kStashView ? "Captain, there is nothing hidden here."
                                              : "Captain, the cargo hold is empty.";
    m_emptyLabel->setString(text);
    m_emptyLabel->setVisible(true);
}

CCSize KVZoneStashPut::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_rowWidth), static_cast<float>(m_rowHeight));
}

unsigned int KVZoneStashPut::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(std::max(m_rowCount, 0));
}

// Background and highlight are added once, when a cell is made. A reused cell still shows its
// former row, so fillCell has to set or clear everything that differs between rows.
engine::extension::CCTableViewCell* KVZoneStashPut::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                     unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVZoneStashPutCell::create();
        cell->addChildWithZ(rowBackground(m_rowWidth, m_rowHeight), 0);
        cell->addChildWithZ(rowHighlight(m_rowWidth, m_rowHeight, false), 1);
    }
    // An index past the rows gets a cell that is left unfilled, which keeps objectAtIndex within
    // the array.
    if (index < static_cast<unsigned int>(m_rowCount)) {
        fillCell(cell, static_cast<KVEShipCargoModel*>(m_rows->objectAtIndex(index)), static_cast<int>(index));
    }
    return cell;
}

// Draws one batch into a new or reused cell. Pictures are removed and made again, while labels are
// kept and given new text, so both are looked up by tag.
void KVZoneStashPut::fillCell(CCNode* cell, KVEShipCargoModel* batch, int index) {
    if (CCNode* highlight = cell->getChildByTag(kStashHighlightTag)) highlight->setVisible(index == m_selectedRow);
    const int type = batch->getCargoTypeId();
    const int price = resourceBasePrice(type);
    // The upper price is 1.8 times the base price with the fraction dropped: 100 gives 180, and 27
    // gives 48 from 48.6.
    const int maximum = static_cast<int>(static_cast<float>(price) * 1.8f);
    // The old picture goes before the new one is made, so a frame that cannot be created leaves a
    // gap and not the picture of an earlier row.
    auto placeSprite = [cell](int tag, const char* frame, const CCPoint& anchor, const CCPoint& at, float scale) {
        cell->removeChildByTag(tag, true);
        CCSprite* picture = CCSprite::createWithSpriteFrameName(frame);
        if (picture == nullptr) return;
        picture->setAnchorPoint(anchor);
        picture->setPosition(at);
        picture->setScale(scale);
        cell->addChild(picture, 2, tag);
    };
    placeSprite(kStashIconTag, resourceIcon(type), CCPoint(0, 0.5f), CCPoint(2, 30), 1.0f);
    // Types below 18 show no banner, so the removal stands outside the condition; a reused cell
    // would otherwise keep the banner of its former row.
    cell->removeChildByTag(kStashBannerTag, true);
    if (type >= 18) {
        placeSprite(kStashBannerTag, factionBannerImage(batch->getCargoFactionId()), CCPoint(0, 0.5f),
                    CCPoint(m_rowWidth - 28, 30), 0.23f);
    }
    // Finds the label under its tag or makes it on first use. The font counts only at that first
    // call, so one tag has to go with one font.
    auto text = [this, cell](int tag, const std::string& value, const char* font, const CCPoint& anchor,
                             const CCPoint& at) {
        auto* made = dynamic_cast<CCLabelBMFont*>(cell->getChildByTag(tag));
        if (made == nullptr) {
            made = label("", tag, font, 0);
            cell->addChildWithZ(made, 3);
        }
        made->setString(value.c_str());
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        made->setVisible(true);
        return made;
    };
    // The name over the count, both shrunk to share the row's 60 points.
    CCLabelBMFont* name = text(kStashNameTag, resourceName(type), kKWGFontTitle, CCPoint(0, 0), CCPoint(62, 30));
    // The name must end before the price column, and it is shrunk by 0.8 right after the fit, so
    // the limit is divided by 0.8 in advance. With the price column at 342 there are 200 points to
    // fill: the label is fitted to 250 and then drawn at 200 or less.
    fitLabelToWidth(name, static_cast<float>(m_priceColumn - 80 - 62) / 0.8f);
    name->setScale(name->getScale() * 0.8f);
    CCLabelBMFont* count = text(kStashCountTag, stashUnits("%d unit", "%d units", batch->getCargoCount()),
                                kStashYellowFont, CCPoint(0, 0), CCPoint(72, 2));
    count->setScale(0.75f);
    const float priceX = static_cast<float>(m_priceColumn);
    const float demandX = static_cast<float>(m_demandColumn);
    text(kStashAverageTag, std::string(formatMoney(price)) + " avg", kKWGFontSmallWhite, CCPoint(0.5f, 0),
         CCPoint(priceX, 32));
    text(kStashMaxTag, std::string(formatMoney(maximum)) + " max", kKWGFontSmallBlue, CCPoint(0.5f, 0),
         CCPoint(priceX, 6));
    // A demand of 0 means there is none to show. The label is still set, to an empty text, so that
    // a reused cell loses the old zone name.
    const int first = KVStashList::firstDemand(batch);
    const int second = KVStashList::secondDemand(batch);
    text(kStashDemandTag, first != 0 ? zoneTypeName(first) : "", kKWGFontSmallBlue, CCPoint(0.5f, 0),
         CCPoint(demandX, 32));
    text(kStashSecondDemandTag, second != 0 ? zoneTypeName(second) : "", kKWGFontSmallBlue, CCPoint(0.5f, 0),
         CCPoint(demandX, 6));
    if (CCNode* spare = cell->getChildByTag(kStashSecondNameTag)) spare->setVisible(false);
    // The first match wins, so a low legality outranks a permit: legality 3 with permit 2 shows
    // the illegal icon, and legality 7 with permit 2 shows the permit icon.
    const char* legality = type < 0                  ? "btn_waypoint_normal.png"
                           : batch->getLegal() < 5   ? "icon_exchange_illegal.png"
                           : batch->getPermit() >= 1 ? "icon_exchange_permitrestricted.png"
                                                     : "icon_exchange_legal.png";
    placeSprite(kStashLegalTag, legality, CCPoint(0.5f, 0.5f), CCPoint(m_legalColumn - 9, 30), 1.0f);
}

void KVZoneStashPut::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    selectRow(static_cast<int>(cell->getIdx()));
}

// Selects a row and shows its details, or goes back to the summary when the selected row is tapped
// again. Rows out of range are ignored.
void KVZoneStashPut::selectRow(int row) {
    if (row < 0 || row >= m_rowCount) return;
    if (row == m_selectedRow) {
        showSummaryPane();
        m_selectedRow = -1;
        playSfx1();
    } else {
        // This has to be set before the details are built: selectedBatch and, later on,
        // showQuantityTexts both read it.
        m_selectedRow = row;
        playSfx20();
        showCargoDetail(selectedBatch());
    }
    // The reload redraws the highlight but may move the list, so the offset is saved first and put
    // back without animation. The resting offset is read in between, before the player's own
    // scroll position is restored.
    const CCPoint offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_listTopOffset = static_cast<int>(m_tableView->getContentOffset().y);
    m_tableView->setContentOffset(offset, false);
}

void KVZoneStashPut::scrollViewDidScroll(engine::extension::CCScrollView*) {}

void KVZoneStashPut::scrollViewDidZoom(engine::extension::CCScrollView*) {}

// Returns null when nothing is selected or the index no longer fits the rows. The batch belongs to
// m_rows, so the pointer should not be used after refreshList has replaced that array.
KVEShipCargoModel* KVZoneStashPut::selectedBatch() {
    if (m_selectedRow < 0 || m_selectedRow >= m_rowCount) return nullptr;
    return static_cast<KVEShipCargoModel*>(m_rows->objectAtIndex(static_cast<unsigned int>(m_selectedRow)));
}

// ---- The detail side

KVELinearLayer* KVZoneStashPut::newPaneLayout() {
    KVELinearLayer* layout = KVELinearLayer::create();
    layout->setWidth(static_cast<int>(m_detailSize.width));
    return layout;
}

// Puts a finished layout into the pane in place of the old one. The content layer is made once and
// reused; its old children are removed here, so pointers to labels of the former pane must be
// cleared or replaced by the caller.
void KVZoneStashPut::showPane(KVELinearLayer* layout) {
    const CCSize view(m_detailSize.width + 50, m_detailSize.height - 30);
    // The content is at least as high as the view, so short layouts still start at the top. In a
    // view 356 high, a layout of 200 gives 356 and is placed at 346; one of 400 gives 420 and is
    // placed at 410, and the pane scrolls.
    const float contentHeight = std::max(static_cast<float>(layout->getTotalHeight() + 20), view.height);
    const bool first = m_paneContent == nullptr;
    if (first) m_paneContent = engine::CCLayer::create();
    m_paneContent->removeAllChildren();
    layout->setPosition(CCPoint(0, contentHeight - 10));
    m_paneContent->addChildKeepZ(layout);
    // The scroll view is attached only for the first pane. Later panes reset the same view with
    // their new height, which avoids adding it to the panel twice.
    if (!m_paneBuilt) {
        attachScrollView(m_paneContent, view, CCSize(view.width, contentHeight), m_detailOrigin, nullptr);
        getScrollView()->setTouchPriority(kStashListPriority);
        m_panelLayer->addChildWithZ(getScrollView(), 10);
        setScrollViewAttached(true);
        m_paneBuilt = true;
    } else {
        resetScrollView(m_paneContent, view, CCSize(view.width, contentHeight), m_detailOrigin);
    }
}

void KVZoneStashPut::addPaneText(KVELinearLayer* layout, const std::string& text, const char* font) {
    layout->addNode(label(text.c_str(), -1, font, m_detailSize.width));
}

// Adds a row with an icon at the left and wrapped text beside it. The icon is only ever scaled
// down, to at most 36 wide.
void KVZoneStashPut::addPaneIconText(KVELinearLayer* layout, const std::string& text, const char* icon) {
    CCNode* row = CCNode::create();
    CCSprite* picture = CCSprite::createWithSpriteFrameName(icon);
    const float iconWidth = 36;
    picture->setScale(std::min(1.0f, iconWidth / std::max(picture->getContentSize().width, 1.0f)));
    CCLabelBMFont* words = label(text.c_str(), -1, kKWGFontSmallWhite, m_detailSize.width - iconWidth - 10);
    const float height = std::max(words->getContentSize().height, iconWidth);
    // Icon and text are both aligned to the top of the row. With text 60 high, the row is 60 high,
    // the icon's centre is at 42 and the text hangs from 60.
    picture->setPosition(CCPoint(iconWidth / 2, height - iconWidth / 2));
    words->setAnchorPoint(CCPoint(0, 1));
    words->setPosition(CCPoint(iconWidth + 8, height));
    row->addChildWithZ(picture, 0);
    row->addChildWithZ(words, 1);
    row->setContentSize(CCSize(m_detailSize.width, height));
    layout->addNode(row);
}

// Builds the pane for when no batch is selected. If there is nothing to move, it is left empty.
void KVZoneStashPut::showSummaryPane() {
    // Both labels belong to the pane that showPane is about to empty. Cleared here, they keep
    // showQuantityTexts from writing to nodes that are gone.
    m_unitsLabel = nullptr;
    m_totalLabel = nullptr;
    m_quantity = 0;
    KVELinearLayer* layout = newPaneLayout();
    const bool stash = m_view == kStashView;
    // The offer depends on the whole stash or hold, not on the rows left by the filter.
    const bool offer = stash ? stashRowsAtZone() > 0 : ship()->getCargoTotal() != 0;
    if (offer) {
        addPaneText(layout, stash ? "Claim All" : "Deposit All", kKWGFontTitle);
        addPaneText(layout,
                    stash ? "Load all cargo groups that we can fit into the hold?"
                          : "Unload all cargo from your hold into this hidden stash?",
                    kKWGFontSmallBlue);
        CCNode* bar = minigameButtonBar(
            stash ? "btn_text_claimall" : "btn_text_stashall", "Stash All Cargo",
            stash ? "Transfer all cargo from stash to the ship's cargo hold."
                  : "Transfer all cargo from ship to this stash.",
            "", m_detailSize.width, this,
            stash ? menu_selector(KVZoneStashPut::claimAllCargo) : menu_selector(KVZoneStashPut::depositAllCargo), -1,
            1);
        // The button bar makes its own menu, so its priority is raised afterwards. At the pane's
        // own priority, the scroll view could take the tap instead of the button.
        if (auto* menu = dynamic_cast<engine::CCMenu*>(bar->getChildByTag(kKWGTagButtonBarMenu))) {
            menu->setTouchPriority(kStashListPriority - 2);
        }
        layout->addNode(bar);
    }
    showPane(layout);
}

// Builds the pane for one batch. m_quantity has to be set before addTransferBlock, which starts
// the slider from it, and showQuantityTexts comes last because it fills labels made on the way.
void KVZoneStashPut::showCargoDetail(KVEShipCargoModel* batch) {
    if (batch == nullptr) return;
    const int type = batch->getCargoTypeId();
    KVELinearLayer* layout = newPaneLayout();
    addPaneText(layout, resourceName(type), kKWGFontTitle);
    // One buffer serves several lines: addPaneText takes a std::string, so each text is copied
    // before the next snprintf overwrites it.
    char line[160];
    std::snprintf(line, sizeof line, "Legality: %d", batch->getLegal());
    addPaneText(layout, line, kKWGFontSmallWhite);
    if (batch->getPermit() >= 1) {
        std::snprintf(line, sizeof line, "Permit: %s's (Rank %d)", permitName(batch->getPermit()), batch->getPermit());
        addPaneText(layout, line, kKWGFontSmallWhite);
        addPaneText(layout, "If we lack the required permit, we will need to seek out a Black Market or Indie world.",
                    kKWGFontSmallBlue);
    }
    if (batch->getLegal() <= 5) {
        std::snprintf(line, sizeof line,
                      "Unless we can find a world with Trade Law %d or lower, we will need to seek out a Black Market.",
                      batch->getLegal());
        addPaneText(layout, line, kKWGFontSmallBlue);
    }
    engine::CCArray* resources = getGameDb()->readResourcesByResources(-1);
    // Types count from 1 and the array from 0, so type 18 reads index 17. Types below 1 or past
    // the end get no demand line.
    if (type >= 1 && resources != nullptr && static_cast<unsigned int>(type) <= resources->count()) {
        auto* row = static_cast<KVEResourcesByResourceModel*>(resources->objectAtIndex(type - 1));
        addPaneIconText(layout, stashDemandLine(row), "icon_prop_trade.png");
    }
    // Claiming is limited by free space in the hold: 40 units stashed with 25 free gives 25, and a
    // hold without space gives 0. Hiding has no such limit here, so the whole batch is proposed.
    const int room = std::max(0, std::min(moves().freeHold(), batch->getCargoCount()));
    m_quantity = m_view == kStashView ? room : batch->getCargoCount();
    addTransferBlock(layout, batch);
    // The spacer measures the layout as it stands, so it has to come after the slider block and
    // directly before the box it makes room for.
    addSpacerAboveHolder(layout);
    addHolder(layout);
    addPaneText(layout, resourceDescription(type), kKWGFontSmallWhite);
    if (type >= 51) {
        addPaneIconText(layout,
                        "When selling Rare Trade Goods, you will gain Rep with the local Faction and increase the "
                        "Influence of Contacts in their quadrant of origin.",
                        "icon_prop_trade.png");
    }
    showPane(layout);
    showQuantityTexts();
}

// Adds the caption, the slider and the unit count beneath it, and points m_unitsLabel at the new
// label, which lives only as long as this pane.
void KVZoneStashPut::addTransferBlock(KVELinearLayer* layout, KVEShipCargoModel* batch) {
    const float width = m_detailSize.width;
    CCNode* block = CCNode::create();
    block->setContentSize(CCSize(width, 96));
    // The slider gets both the batch size and the amount that may be moved. For 40 units with room
    // for 25, these are 40 and 25, and the slider starts at 25.
    const int allowed = m_quantity;
    engine::extension::CCControlSlider* slider =
        makeSlider(m_quantity, 0, 0, batch->getCargoCount(), allowed, kStashSliderTag);
    slider->addTargetWithActionForControlEvents(this, cccontrol_selector(KVZoneStashPut::onQuantityChanged),
                                                engine::extension::CCControlEventValueChanged);
    slider->setTouchPriority(kStashListPriority - 2);
    // A slider wider than the pane less 20 is shrunk to fit: in a pane of 210, one that is 380
    // wide is drawn at half size.
    slider->setScale(std::min(1.0f, (width - 20) / std::max(slider->getContentSize().width, 1.0f)));
    slider->setPosition(CCPoint(width / 2, 40));
    block->addChildWithZ(slider, 1);
    m_unitsLabel = label("", -1, kStashYellowFont, 0);
    m_unitsLabel->setAnchorPoint(CCPoint(0.5f, 0));
    m_unitsLabel->setPosition(CCPoint(width / 2, 0));
    block->addChildWithZ(m_unitsLabel, 1);
    CCLabelBMFont* caption =
        label(m_view == kStashView ? "LOAD INTO CARGO HOLD" : "HIDE IN STASH", -1, kKWGFontTitle, 0);
    fitLabelToWidth(caption, width - 20);
    caption->setAnchorPoint(CCPoint(0.5f, 0.5f));
    caption->setPosition(CCPoint(width / 2, 81));
    block->addChildWithZ(caption, 1);
    layout->addNode(block);
}

// The gap between the slider and the claim box, as high as a clear button
// but no higher than leaves the box whole in the pane's view (on a phone the
// full gap pushed it past the pane's foot).
void KVZoneStashPut::addSpacerAboveHolder(KVELinearLayer* layout) {
    const CCSprite* clear = CCSprite::createWithSpriteFrameName("small_clear_button2.png");
    const float full = clear != nullptr ? clear->getContentSize().height : 0;
    const float viewHeight = m_detailSize.height - 30;
    const float spacing = static_cast<float>(layout->getSpacing());
    // What is left of the view after the 10 that showPane keeps at the top, the layout so far, one
    // gap each for spacer and box, and the box itself. With a view of 356, a layout of 200 and a
    // spacing of 5, that is 356 - 10 - 200 - 10 - 70 = 66. A negative result becomes 0 below.
    // viewHeight has to follow the view size used in showPane.
    const float room = viewHeight - 10 - static_cast<float>(layout->getTotalHeight()) - 2 * spacing - kHolderHeight;
    CCNode* spacer = CCNode::create();
    spacer->setContentSize(CCSize(m_detailSize.width, std::max(0.0f, std::min(full, room))));
    layout->addNode(spacer);
}

// The claim box starts at the pane's left, as the victory's loot box does:
// the pane's view begins there and would cut a box hanging further left.
void KVZoneStashPut::addHolder(KVELinearLayer* layout) {
    const float width = m_detailSize.width;
    CCNode* row = CCNode::create();
    row->setContentSize(CCSize(width + 20, kHolderHeight));
    CCScale9Sprite* holder = stashFrame("ui_stash_putget_holder.png", CCSize(width + 20, kHolderHeight), CCPoint(0, 0));
    row->addChildWithZ(holder, 0);
    CCMenuItemSprite* button = menuItem(m_view == kStashView ? "btn_claim" : "btn_stash", this,
                                        menu_selector(KVZoneStashPut::moveSelectedCargo), -1, true);
    button->setTag(kKVStashMoveButtonTag);
    const float buttonWidth = button->getContentSize().width;
    // The button ends at the pane's text width and the total is right-aligned 12 to its left. With
    // a width of 210 and a button of 80, the button's centre is at 170 and the total ends at 118,
    // growing leftwards.
    button->setPosition(CCPoint(width - buttonWidth / 2, kHolderHeight / 2));
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    menu->setPosition(CCPoint(0, 0));
    menu->setTouchPriority(kStashListPriority - 2);
    row->addChildWithZ(menu, 2);
    m_totalLabel = label("", -1, kStashYellowFont, 0);
    m_totalLabel->setAnchorPoint(CCPoint(1, 0.5f));
    m_totalLabel->setPosition(CCPoint(width - buttonWidth - 12, kHolderHeight / 2));
    row->addChildWithZ(m_totalLabel, 1);
    layout->addNode(row);
}

// Writes the chosen amount and its worth into the pane. It does nothing without a selected batch,
// and each label is checked because the summary pane has neither.
void KVZoneStashPut::showQuantityTexts() {
    KVEShipCargoModel* batch = selectedBatch();
    if (batch == nullptr) return;
    if (m_unitsLabel != nullptr) {
        m_unitsLabel->setString(stashUnits("%d Unit", "%d Units", m_quantity).c_str());
    }
    if (m_totalLabel != nullptr) {
        // The total is the batch's unit price times the chosen units, so 30 units at 12 come to
        // 360. It is fitted again on each change, as a larger sum makes a wider text.
        m_totalLabel->setString(formatMoney(KVStashList::price(batch) * m_quantity));
        fitLabelToWidth(m_totalLabel, m_detailSize.width / 2);
    }
}

void KVZoneStashPut::onQuantityChanged(engine::CCObject* sender, engine::extension::CCControlEvent) {
    auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(sender);
    // The slider's value is a float and is cut to whole units, so 12.9 counts as 12.
    if (slider != nullptr) chooseQuantity(static_cast<int>(slider->getValue()));
}

// Ignores changes while no row is selected, which keeps the quantity at the 0 set by the summary
// pane.
void KVZoneStashPut::chooseQuantity(int quantity) {
    if (m_selectedRow == -1) return;
    m_quantity = quantity;
    showQuantityTexts();
}

// ---- Moving cargo

KVStashCargoMoves KVZoneStashPut::moves() {
    // Made afresh for each use, so that it works with the ship, zone and turn of that moment. The
    // ship and the database are dereferenced here and must exist.
    return KVStashCargoMoves(*getGameDb(), *ship(), zoneId(), getGameData()->getTurn());
}

// Moves the chosen part of the selected batch. A quantity of 0, as when the hold has no room, ends
// in a toast without touching the game.
void KVZoneStashPut::moveSelectedCargo(engine::CCObject*) {
    KVEShipCargoModel* batch = selectedBatch();
    if (batch == nullptr) return;
    if (m_quantity <= 0) {
        showToast("No orders were given to move cargo.");
        return;
    }
    playSfx77();
    // The amount is capped at what the batch holds, whatever value m_quantity was given.
    const int n = std::min(m_quantity, batch->getCargoCount());
    if (m_view == kStashView) {
        moves().claim(batch, n);
    } else {
        moves().hide(batch, n);
    }
    finishTransfer();
}

void KVZoneStashPut::depositAllCargo(engine::CCObject*) {
    playSfx77();
    // Works on the rows shown, so batches hidden by the filter stay aboard.
    const int moved = moves().hideAll(m_rows);
    // The toast says what moved: under a filter part of the hold stays.
    if (moved == 0) {
        showToast("No orders were given to move cargo.");
        return;
    }
    // Checked after the move, so it tells whether the hold is now empty. With 50 units aboard and
    // 30 of them shown, 20 remain and the toast names the 30.
    if (ship()->getCargoTotal() <= 0) {
        showToast("All cargo has been moved to the hidden Stash.");
    } else {
        showToast(stashUnits("%d unit of cargo has been moved to the hidden Stash.",
                             "%d units of cargo have been moved to the hidden Stash.", moved));
    }
    finishTransfer();
}

// Claims as much of the shown rows as fits. Three outcomes are told apart: nothing moved,
// everything moved, or the hold filled up on the way; only the last two go on to commit.
void KVZoneStashPut::claimAllCargo(engine::CCObject*) {
    playSfx77();
    const KVStashCargoMoves::ClaimAllResult result = moves().claimAll(m_rows);
    if (result.unitsMoved == 0) {
        showToast("No more cargo can fit in the hold, captain.");
        return;
    }
    showToast(result.allFit ? "All cargo has been transfered into the hold."
                            : "As much cargo as possible has been transfered into the hold.");
    finishTransfer();
}

// Common end of the three transfer handlers. Clearing the selection before the refresh matters
// because the moved batch may be gone and the remaining rows may have shifted.
void KVZoneStashPut::finishTransfer() {
    m_zoneDelegate->refreshZoneHeader();
    m_regionMap->commitGame();
    m_selectedRow = -1;
    refreshList();
}

// ---- Tabs, sorting, filtering, leaving

void KVZoneStashPut::onTabTapped(engine::CCObject* sender) {
    // Only the view changes here; filter and sort order carry over to the other tab.
    m_view = stashSenderCode(sender) == kStashView ? kStashView : kHoldView;
    showTabImages();
    m_selectedRow = -1;
    refreshList();
}

void KVZoneStashPut::onSortTapped(engine::CCObject* sender) {
    setSortOrder(stashSenderCode(sender));
}

// The code only tells which column was tapped; the direction follows from the current order.
// Starting from price rising, tapping name gives name rising, name again gives name falling, and
// price then gives price rising. Any code other than kSortNameUp counts as the price column.
void KVZoneStashPut::setSortOrder(int code) {
    if (code == KVStashList::kSortNameUp) {
        m_sortOrder = m_sortOrder == KVStashList::kSortNameUp ? KVStashList::kSortNameDown : KVStashList::kSortNameUp;
        stashSetButtonImage(m_nameSortButton,
                            m_sortOrder == KVStashList::kSortNameDown ? kStashSortFlipped : kStashSortPlain);
        stashSetButtonImage(m_priceSortButton, kStashSortOther);
    } else {
        m_sortOrder =
            m_sortOrder == KVStashList::kSortPriceUp ? KVStashList::kSortPriceDown : KVStashList::kSortPriceUp;
        stashSetButtonImage(m_priceSortButton,
                            m_sortOrder == KVStashList::kSortPriceDown ? kStashSortFlipped : kStashSortPlain);
        stashSetButtonImage(m_nameSortButton, kStashSortOther);
    }
    m_selectedRow = -1;
    refreshList();
}

void KVZoneStashPut::onFilterButtonTapped(engine::CCObject*) {
    m_filterDropdown->show();
}

void KVZoneStashPut::onFilterChosen(engine::CCObject* sender) {
    m_filterDropdown->hide();
    const int code = stashSenderCode(sender);
    // A code outside the three choices, including the 0 of a sender without a code, falls back to
    // showing everything.
    m_filter = code >= 1 && code <= 3 ? code : KVStashList::kFilterAll;
    m_selectedRow = -1;
    refreshList();
}

// Leaves the screen by telling the zone delegate, which is left to take it down. The sender is not
// used, so the back key can pass null.
void KVZoneStashPut::closeStash(engine::CCObject*) {
    playSfx1();
    if (m_zoneDelegate != nullptr) m_zoneDelegate->onSubScreenClosed();
}

// Rereads the cargo when the screen is entered again, since it may have changed in the meantime.
void KVZoneStashPut::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // The first entry is skipped because init has just filled the list; a refresh here would only
    // repeat that work.
    if (!m_enteredOnce) {
        m_enteredOnce = true;
        return;
    }
    m_selectedRow = -1;
    refreshList();
}

void KVZoneStashPut::keyBackClicked() {
    closeStash(nullptr);
}

// Scrolls the cargo list, not the detail pane, and passes the resting offset recorded at the last
// reload.
void KVZoneStashPut::keyReleased(int keyCode) {
    scrollByKey(keyCode, m_tableView, static_cast<float>(m_listTopOffset), -1);
}
