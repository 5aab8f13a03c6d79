/*
 * Lets the player look through the beaten ship's hold and their own, sorted and filtered, and pick
 * a batch for the pane beside the list. init builds the widgets, and later changes of hold, sort
 * or filter go through reloadCargo, which reads the ship's batches again, stores price and demand
 * zones in their screen values, sorts them and reloads the table. The table callbacks then draw
 * from listedBatches and listedCount, which must change together. The selection is a row position,
 * not a batch. Ship ids are asked of the map and the victory screen each time.
 */
#include "game/outcomes/KVCombatResolutionVictoryCargo.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCombatResolutionVictoryCargoCell.h"
#include "game/roller/KVLandingSheet.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

// Lower numbers get a touch first, so the table and menus here stand ahead of layers at the usual
// priorities. The filter's choices go one lower still, to win over the table beneath their box.
constexpr int kLootControlPriority = -1024;
constexpr int kLootDamageLimit = 60;
// Cells are reused, and fillCell finds a cell's parts again by these tags, so each must differ
// from the others within a cell.
constexpr int kCellIconTag = 124;
constexpr int kCellBannerTag = 125;
constexpr int kCellNameTag = 201;
constexpr int kCellUnitsTag = 203;
constexpr int kCellMaxPriceTag = 204;
constexpr int kCellDemandTag = 205;
constexpr int kCellAveragePriceTag = 206;
constexpr int kCellSecondDemandTag = 405;
constexpr int kCellLegalityTag = 300;
// Looked up within the filter button's normal image, not within a cell or the screen, so this
// small number does not meet the tags above.
constexpr int kLootFilterMarkerTag = 1;
// The plate under the empty hold's line: it hides the column dividers the
// line would otherwise run across.
constexpr int kLootEmptyPlateTag = 14391;

// The frame is anchored at its lower left corner, so the given point is that corner; the layout
// sums below count on it.
CCScale9Sprite* lootFrame(const char* name, const CCSize& size, const CCPoint& at) {
    CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName(name);
    frame->setContentSize(size);
    frame->setAnchorPoint(CCPoint(0, 0));
    frame->setPosition(at);
    return frame;
}

// Buttons carry their code as a boxed integer in the user object. A sender that is no node, or
// that carries no integer, gives -1.
int lootUserCode(engine::CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    auto* boxed = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    return boxed != nullptr ? boxed->getValue() : -1;
}

// Byte by byte (as signed characters) over the shorter length: below 0 when
// a comes first, 0 when equal over that length.
int compareNames(const std::string& a, const std::string& b) {
    const size_t length = std::min(a.size(), b.size());
    for (size_t i = 0; i < length; ++i) {
        // A byte above 127 counts as negative here, so it comes ahead of the plain letters: 0xE9
        // becomes -23 and stands before "A" at 65.
        const signed char x = static_cast<signed char>(a[i]);
        const signed char y = static_cast<signed char>(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

// The economy value of a zone type in a resource's row; types without one
// (9, and any outside 1 to 10) answer 0.
int zoneEconomy(const KVEResourcesByResourceModel& row, int zoneType) {
    switch (zoneType) {
    case 1:
        return row.getPopEcon();
    case 2:
        return row.getFarmEcon();
    case 3:
        return row.getMineEcon();
    case 4:
        return row.getRefineEcon();
    case 5:
        return row.getIndustEcon();
    case 6:
    // Both types read one value. When it alone is the lowest and below 0, lowestDemandZone finds 6
    // first and, with 6 skipped, 10 second.
    case 10:
        return row.getOrbitalEcon();
    case 7:
        return row.getLuxEcon();
    case 8:
        return row.getSmuggEcon();
    default:
        return 0;
    }
}

// The zone type whose value is lowest and below 0 (the earlier type on a
// tie), skipping one type number; 0 when none is below 0.
int lowestDemandZone(const KVEResourcesByResourceModel& row, int skippedType) {
    // With -3 for type 2, -8 for type 3, -3 for type 7 and nothing else below 0, the answer is 3.
    // With 3 skipped it is 2, because the equal value of type 7 is not lower.
    int best = 0;
    int lowest = 0;
    for (int zoneType = 1; zoneType <= 10; ++zoneType) {
        const int value = zoneEconomy(row, zoneType);
        if (zoneType != skippedType && value < lowest) {
            lowest = value;
            best = zoneType;
        }
    }
    return best;
}

// The tests run from strongest to weakest. A negative cargo type gets the waypoint picture
// whatever its other values; a legal value of 4 gives the illegal icon even with a permit of 1; a
// value of 6 gives the permit icon with a permit of 1 and the legal icon with 0.
const char* legalityFrame(const KVEShipCargoModel& batch) {
    if (batch.getCargoTypeId() < 0) {
        return "btn_waypoint_normal.png";
    }
    if (batch.getLegal() < 5) {
        return "icon_exchange_illegal.png";
    }
    return batch.getPermit() >= 1 ? "icon_exchange_permitrestricted.png" : "icon_exchange_legal.png";
}

}  // namespace

// Gives null when init refuses its arguments, so the caller must test the result before showing
// it.
KVCombatResolutionVictoryCargo* KVCombatResolutionVictoryCargo::create(KVRegionMap* map, KVCombatResoVicDel* victory) {
    auto* screen = new KVCombatResolutionVictoryCargo();
    if (!screen->init(map, victory)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Only the three retained objects are let go. The map and the victory screen are held by plain
// pointers without a retain, so both must outlive this screen.
KVCombatResolutionVictoryCargo::~KVCombatResolutionVictoryCargo() {
    CC_SAFE_RELEASE(resourceRows);
    CC_SAFE_RELEASE(listedBatches);
    CC_SAFE_RELEASE(enemySummary);
}

bool KVCombatResolutionVictoryCargo::init(KVRegionMap* map, KVCombatResoVicDel* victory) {
    setTakesKeysWhileShown(true);
    // The tests run left to right, so map and victory are known to be set before they are used.
    // Without a pending row or a ship of our own, one of the two holds would have no ship id to
    // read by.
    if (!KVLayer::init() || map == nullptr || victory == nullptr || victory->victoryRules().pending == nullptr ||
        map->getShipSprite() == nullptr) {
        return false;
    }
    adoptGameState(map);
    regionMap = map;
    victoryDelegate = victory;
    // enemyShipId goes through victoryDelegate, so this must follow the assignment above. The
    // summary is kept because enemyCapacity reads the enemy's hold size from it.
    enemySummary = getGameDb()->readShipComponentSummary(enemyShipId(), kLootDamageLimit);
    CC_SAFE_RETAIN(enemySummary);
    holdTab = kEnemyHold;
    const CCSize size = getContentSize();
    setMapTile(CCPoint(static_cast<int>(size.width), static_cast<int>(size.height)));
    // An empty list and a count of 0 must stand before layOut, whose first table reload asks for
    // the number of cells at once.
    listedBatches = engine::CCArray::create();
    listedBatches->retain();
    listedCount = 0;
    // The column heads share the landing zone's sheet with the cargo hold
    // screens; a captain may loot before ever opening one of them.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFileOnFirstUse(kKVLandingSheet);
    layOut();
    filterMode = 1;
    // Needs the table, the filter marker and the empty hold's line, all made in layOut, and the
    // filter mode set just above.
    reloadCargo();
    showCargoPane(-1);
    return true;
}

// ---- Building

void KVCombatResolutionVictoryCargo::layOut() {
    // A screen narrower than 870 or lower than 680 is laid out as if it had that size. On 1024 by
    // 768, F is 681 and G is 292, so the list is 663 by 524 and the pane 244 by 584. buildFrames
    // works out W, H, F and G by the same sums, so a change here must be made there too.
    const CCSize size = getContentSize();
    const float W = std::max(static_cast<float>(static_cast<int>(size.width)), 870.0f);
    const float H = std::max(static_cast<float>(static_cast<int>(size.height)), 680.0f);
    const float F = static_cast<float>(static_cast<int>(0.7 * (W - 50)));
    const float G = static_cast<float>(static_cast<int>(0.3 * (W - 50)));
    tablePosition = CCPoint(32, 103);
    tableSize = CCSize(F - 18, H - 244);
    panePosition = CCPoint(F + 48, 103);
    paneSize = CCSize(G - 48, H - 184);
    rowWidth = static_cast<int>(tableSize.width);
    // The order matters. buildFrames sets the title box width from which buildCounters spaces its
    // headers, and buildColumns sets the column centres that fillCell needs. buildTable may come
    // before buildColumns only because the list is still empty and no cell is filled yet.
    buildFrames();
    std::map<int, std::string> keys;
    addFloatingNav(keys, false, true, regionMap->isOrbitOpen(),
                   menu_selector(KVCombatResolutionVictoryCargo::openShipStatus),
                   menu_selector(KVLayer::navigateBackWithTap), menu_selector(KVLayer::returnToOrbitScene));
    updateTray();
    buildTabs();
    buildCounters();
    buildTable();
    buildColumns();
    buildEmptyLabel();
}

void KVCombatResolutionVictoryCargo::buildFrames() {
    const CCSize size = getContentSize();
    const float W = std::max(static_cast<float>(static_cast<int>(size.width)), 870.0f);
    const float H = std::max(static_cast<float>(static_cast<int>(size.height)), 680.0f);
    const float F = static_cast<float>(static_cast<int>(0.7 * (W - 50)));
    const float G = static_cast<float>(static_cast<int>(0.3 * (W - 50)));
    addChildWithZ(lootFrame("ui_table4_body.png", CCSize(W - 10, H - 54), CCPoint(5, 50)), 0);
    // The list's frame runs from 24 to F + 24, so the pane's frame leaves a gap of 10 after it. As
    // F and G together are at most W - 50, its right edge stays within W - 16.
    addChildWithZ(lootFrame("ui_table4_inner.png", CCSize(G, H - 176), CCPoint(F + 34, 96)), 1);
    addChildWithZ(lootFrame("ui_table4_inner.png", CCSize(F, H - 176), CCPoint(24, 96)), 1);
    addChildWithZ(lootFrame("ui_table5_inner.png", CCSize(F - 12, H - 188), CCPoint(30, 102)), 2);
    // The panel's title box at the top centre; the title keeps "CARGO HOLD"
    // until the first tab tap.
    panelTitle = label("ENEMY CARGO HOLD", kKWGTagPanelTitle, kKWGFontTitle, 0);
    // Measured while the longest of the three titles is set, so the box need not grow when
    // showHold changes the text. It is at least 255 wide.
    titleBoxWidth = std::max(255.0f, panelTitle->getContentSize().width + 135);
    CCScale9Sprite* titleBox = CCScale9Sprite::createWithSpriteFrameName("ui_table6_titlebox.png");
    titleBox->setContentSize(CCSize(titleBoxWidth, titleBox->getOriginalSize().height));
    titleBox->setAnchorPoint(CCPoint(0.5f, 1));
    titleBox->setPosition(CCPoint(static_cast<int>(size.width) / 2, size.height));
    addChild(titleBox, 90, kKWGTagPanelTitleBox);
    panelTitle->setString("CARGO HOLD");
    panelTitle->setAnchorPoint(CCPoint(0.5f, 0.5f));
    panelTitle->setPosition(CCPoint(titleBoxWidth / 2, titleBox->getContentSize().height / 2 + 4));
    titleBox->addChildWithZ(panelTitle, 1);
}

void KVCombatResolutionVictoryCargo::buildTabs() {
    const CCSize size = getContentSize();
    enemyTab = menuButtonWithHover("ui_table6_tab_loot_enemy", this,
                                   menu_selector(KVCombatResolutionVictoryCargo::onHoldTabTapped), "Enemy Cargo Hold",
                                   "Browse the enemy's hold to decide if we want to loot any cargo", "", this);
    enemyTab->setUserObject(engine::CCInteger::create(kEnemyHold));
    ourTab = menuButtonWithHover(
        "ui_table6_tab_loot_our", this, menu_selector(KVCombatResolutionVictoryCargo::onHoldTabTapped),
        "Our Cargo Hold", "Browse our cargo hold to decide if we want to shift any cargo to the enemy ship", "", this);
    ourTab->setUserObject(engine::CCInteger::create(kOurHold));
    // Starts lit because init opens on the enemy's hold; showHold swaps the pictures afterwards.
    enemyTab->setNormalImage(CCSprite::createWithSpriteFrameName("ui_table6_tab_loot_enemy_highlight.png"));
    engine::CCMenu* tabs = engine::CCMenu::create(enemyTab, ourTab, nullptr);
    tabs->alignItemsHorizontally();
    tabs->setTouchPriority(kLootControlPriority);
    tabs->setAnchorPoint(CCPoint(0, 0.5f));
    // The menu centres its items on its own position, so half their joint width is added to bring
    // the left edge just right of the screen's middle.
    const float tabsWidth = enemyTab->getContentSize().width + ourTab->getContentSize().width;
    tabs->setPosition(CCPoint(static_cast<int>(size.width) / 2 + 8 + tabsWidth / 2, 35));
    // Over the credit tray's footer strip.
    addChildWithZ(tabs, 102);
}

void KVCombatResolutionVictoryCargo::buildCounters() {
    const CCSize size = getContentSize();
    const float centre = static_cast<float>(static_cast<int>(size.width) / 2);
    // Taken from the title box, so the headers move outwards as it widens: a box 255 wide puts
    // their centres 185.5 to either side of the middle.
    const float offset = titleBoxWidth / 2 + 58;
    // Each counter stands under the header of its own hold.
    const struct {
        const char* header;
        float x;
        // Points at the field that the loop fills with the new label, so updateCounters can run
        // only after both turns.
        CCLabelBMFont** counter;
    } holds[] = {{"ui_table6_header_ourcargo.png", centre - offset, &ourHoldCounter},
                 {"ui_table6_header_enemycargo.png", centre + offset, &enemyHoldCounter}};
    for (const auto& hold : holds) {
        CCSprite* header = CCSprite::createWithSpriteFrameName(hold.header);
        header->setAnchorPoint(CCPoint(0.5f, 1));
        header->setPosition(CCPoint(hold.x, size.height + 2));
        addChildWithZ(header, 100);
        *hold.counter = label("0/0", -1, kKVFontBodyYellow, 0);
        (*hold.counter)->setAnchorPoint(CCPoint(0.5f, 1));
        (*hold.counter)->setPosition(CCPoint(hold.x, size.height - header->getContentSize().height + 2));
        addChildWithZ(*hold.counter, 100);
    }
    updateCounters();
}

void KVCombatResolutionVictoryCargo::buildTable() {
    tableView = makeTableView(this, tableSize, this);
    tableView->setTouchPriority(kLootControlPriority);
    tableView->setPosition(tablePosition);
    addChildWithZ(tableView, 3);
    tableView->reloadData();
    // The offset straight after a reload is kept as the list's resting position, from which
    // scrollByKey works.
    tableTopOffset = static_cast<int>(tableView->getContentOffset().y);
}

void KVCombatResolutionVictoryCargo::buildColumns() {
    const char* frames[] = {"ui_exchange_header_resource.png", "ui_exchange_header_global.png",
                            "ui_exchange_header_highdemand.png", "ui_exchange_header_legal.png"};
    CCSprite* heads[4];
    float widths = 0;
    for (int i = 0; i < 4; ++i) {
        heads[i] = CCSprite::createWithSpriteFrameName(frames[i]);
        heads[i]->setAnchorPoint(CCPoint(0, 0.5f));
        widths += heads[i]->getContentSize().width;
    }
    // The name column takes what the other heads leave, but no more than 200; the rest is split
    // into three gaps. With a row of 663 and heads 300 wide together, 281 is left, so the name
    // gets 200 and each gap 27. On a narrow row the gaps are 0 and the name shrinks.
    int nameWidth = static_cast<int>((static_cast<float>(rowWidth) - 82) - widths);
    int padding = 0;
    if (nameWidth > 200) {
        padding = (nameWidth - 200) / 3;
        nameWidth = 200;
    }
    nameColumnWidth = nameWidth;
    const float x = tablePosition.x;
    const float top = tablePosition.y + tableSize.height;
    CCNode* strip = tableHeader(static_cast<float>(rowWidth), static_cast<float>(rowHeight));
    strip->setAnchorPoint(CCPoint(0, 0));
    strip->setPosition(CCPoint(x, top));
    addChildWithZ(strip, 4);
    const float priceWidth = heads[1]->getContentSize().width;
    const float demandWidth = heads[2]->getContentSize().width;
    // Each left edge adds up the widths and gaps before it, so a change of one column moves those
    // to its right. The last head is drawn in by 10.
    const float left[] = {x + 70, x + 82 + padding + nameWidth, x + 82 + 2 * padding + nameWidth + priceWidth,
                          x + 82 + 3 * padding + nameWidth + priceWidth + demandWidth - 10};
    for (int i = 0; i < 4; ++i) {
        heads[i]->setPosition(CCPoint(left[i], top + 23));
        addChildWithZ(heads[i], 6);
    }
    // Measured from the table's left edge and not the screen's, because fillCell places its texts
    // in the cell's own coordinates.
    auto centreOf = [&](int i) { return static_cast<int>(left[i] + heads[i]->getContentSize().width / 2 - x); };
    priceCentre = centreOf(1);
    demandCentre = centreOf(2);
    legalityCentre = centreOf(3);
    const float separatorHeight = tableSize.height + 47;
    std::vector<float> separators = {x + 1};
    for (int i = 1; i < 4; ++i) {
        // Puts the divider in the middle of the gap before the head: with gaps of 27 it stands
        // 13.5 left of the head's edge.
        separators.push_back(x + centreOf(i) - heads[i]->getContentSize().width / 2 - padding / 2.0f);
    }
    separators.push_back(x + tableSize.width - 2);
    for (float at : separators) {
        CCScale9Sprite* separator =
            lootFrame("ui_table5_column.png", CCSize(4, separatorHeight), CCPoint(at, tablePosition.y + 1));
        addChildWithZ(separator, 5);
    }
    const CCSize nameHead = heads[0]->getContentSize();
    const CCSize legalHead = heads[3]->getContentSize();
    nameSortButton =
        menuItem("btn_table5_sort_highlight", this, menu_selector(KVCombatResolutionVictoryCargo::onSortTapped));
    nameSortButton->setUserObject(engine::CCInteger::create(1));
    nameSortButton->setPosition(CCPoint(left[0] + nameHead.width + 16, top + 23));
    priceSortButton =
        menuItem("btn_table5_sort_normal", this, menu_selector(KVCombatResolutionVictoryCargo::onSortTapped));
    priceSortButton->setUserObject(engine::CCInteger::create(3));
    priceSortButton->setPosition(CCPoint(left[1] + priceWidth + 16, top + 23));
    engine::CCMenu* sorts = engine::CCMenu::create(nameSortButton, priceSortButton, nullptr);
    sorts->setPosition(CCPoint(0, 0));
    sorts->setTouchPriority(kLootControlPriority);
    addChildWithZ(sorts, 110);
    buildControls(left[3] + legalHead.width + 24, top + 23);
}

void KVCombatResolutionVictoryCargo::buildControls(float filterX, float headerY) {
    filterButton =
        menuItem("btn_table5_filter", this, menu_selector(KVCombatResolutionVictoryCargo::showFilterDropdown));
    filterButton->setPosition(CCPoint(filterX, headerY));
    CCSprite* marker = CCSprite::createWithSpriteFrameName("btn_table5_filter_on_normal.png");
    marker->setPosition(CCPoint(16, 12));
    marker->setVisible(false);
    // The marker hangs on the button's normal image, so giving the button another normal image
    // would lose it. reloadCargo shows and hides it.
    filterButton->getNormalImage()->addChild(marker, 1, kLootFilterMarkerTag);
    filterMarker = marker;
    engine::CCMenu* filterMenu = engine::CCMenu::create(filterButton, nullptr);
    filterMenu->setPosition(CCPoint(0, 0));
    filterMenu->setTouchPriority(kLootControlPriority);
    addChildWithZ(filterMenu, 110);

    engine::CCArray* choices = engine::CCArray::create();
    const char* prefixes[] = {"btn_table5_filter_all", "btn_table5_filter_permit", "btn_table5_filter_illegal"};
    // The codes become the filter modes that chooseFilter stores, so the prefixes must stay in
    // this order: 1 all, 2 permit, 3 illegal.
    for (int code = 1; code <= 3; ++code) {
        engine::CCMenuItemSprite* item =
            menuItem(prefixes[code - 1], this, menu_selector(KVCombatResolutionVictoryCargo::onFilterChosen));
        item->setUserObject(engine::CCInteger::create(code));
        choices->addObject(item);
    }
    engine::CCMenu* choiceMenu = engine::CCMenu::createWithArray(choices);
    choiceMenu->alignItemsHorizontallyWithPadding(14);
    choiceMenu->setTouchPriority(kLootControlPriority - 1);
    CCNode* content = CCNode::create();
    content->setContentSize(CCSize(240, 60));
    content->setAnchorPoint(CCPoint(0.5f, 0.5f));
    choiceMenu->setPosition(CCPoint(120, 30));
    content->addChildWithZ(choiceMenu, 1);
    filterDropdown = KWGDropdownWidget::create(getContentSize(), KWGDropdownWidget::kArrowTopCentre);
    filterDropdown->setTitle("Filter by:");
    filterDropdown->setContent(content);
    filterDropdown->setBoxSize(420, 108);
    filterDropdown->setAnchorPosition(static_cast<int>(filterX - 360), static_cast<int>(headerY - 138));
    addChildWithZ(filterDropdown, 110);
    filterDropdown->hide();
}

void KVCombatResolutionVictoryCargo::buildEmptyLabel() {
    emptyLabel = label("Captain, the cargo hold is empty again.", -1, kKVFontBodyItalics, tableSize.width - 40);
    emptyLabel->setScale(1.2f);
    fitLabelToWidth(emptyLabel, tableSize.width - 40);
    emptyLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    emptyLabel->setPosition(CCPoint(tablePosition.x + tableSize.width / 2, tablePosition.y + tableSize.height / 2));
    emptyLabel->setVisible(false);
    addChildWithZ(emptyLabel, 7);
    CCScale9Sprite* plate = CCScale9Sprite::createWithSpriteFrameName("textarea_bg1.png");
    plate->setPosition(emptyLabel->getPosition());
    plate->setVisible(false);
    // Layer 6 lies over the column dividers at 5 and under the line of text at 7.
    addChild(plate, 6, kLootEmptyPlateTag);
}

// ---- The list

void KVCombatResolutionVictoryCargo::reloadCargo() {
    clearCargoPane();
    // -1 stands for no order chosen. Mode 3 is cheapest first, which agrees with the pictures
    // buildColumns first gives the two sort buttons.
    if (sortMode == -1) {
        sortMode = 3;
    }
    filterMarker->setVisible(filterMode != 1);
    engine::CCArray* resources = getGameDb()->readResourcesByResources(0);
    // The new array is retained before the old one is released, and it is in place before the
    // loop, since pickDemandZones looks its rows up there.
    resources->retain();
    CC_SAFE_RELEASE(resourceRows);
    resourceRows = resources;
    engine::CCArray* batches = getGameDb()->readShipCargos(shownShipId());
    engine::CCArray* listed = engine::CCArray::create();
    for (unsigned int i = 0; i < batches->count(); ++i) {
        auto* batch = static_cast<KVEShipCargoModel*>(batches->objectAtIndex(i));
        // A batch with a negative type is listed under every filter and skips the price and zone
        // lookups. Its price of -1 puts it ahead of goods priced at 0 or more when the cheapest
        // come first.
        if (batch->getCargoTypeId() < 0) {
            batch->setScreenValue1(-1);
            listed->addObject(batch);
            continue;
        }
        if ((filterMode == 3 && batch->getLegal() > 5) || (filterMode == 2 && batch->getPermit() == 0)) {
            continue;
        }
        // Stored on the batch so that sortListed can compare prices without working them out at
        // each comparison.
        batch->setScreenValue1(resourceBasePrice(batch->getCargoTypeId()));
        pickDemandZones(batch);
        listed->addObject(batch);
    }
    listed->retain();
    CC_SAFE_RELEASE(listedBatches);
    listedBatches = listed;
    sortListed();
    listedCount = static_cast<int>(listedBatches->count());
    // A remembered position the filter has emptied selects nothing.
    if (selectedRow >= listedCount) {
        selectedRow = -1;
    }
    tableView->reloadData();
    tableTopOffset = static_cast<int>(tableView->getContentOffset().y);
    // Gets the count before filtering, because a hold that is empty and one whose cargo is all
    // filtered out need different words.
    showEmptyText(static_cast<int>(batches->count()));
}

void KVCombatResolutionVictoryCargo::pickDemandZones(KVEShipCargoModel* batch) {
    KVEResourcesByResourceModel* row = resourceRow(batch->getCargoTypeId());
    // A 0 means no zone, and fillCell then leaves that line blank. The second search skips the
    // first answer, and without a first there can be no second.
    const int first = row != nullptr ? lowestDemandZone(*row, 0) : 0;
    const int second = row != nullptr && first != 0 ? lowestDemandZone(*row, first) : 0;
    batch->setScreenValue2(first);
    batch->setScreenValue3(second);
}

void KVCombatResolutionVictoryCargo::sortListed() {
    // Emptying listedBatches below releases its rows while this vector holds only plain pointers.
    // They survive because the array read in reloadCargo still holds them; a call from elsewhere
    // would need another such owner.
    std::vector<KVEShipCargoModel*> rows;
    for (unsigned int i = 0; i < listedBatches->count(); ++i) {
        rows.push_back(static_cast<KVEShipCargoModel*>(listedBatches->objectAtIndex(i)));
    }
    auto name = [](KVEShipCargoModel* batch) { return std::string(resourceName(batch->getCargoTypeId())); };
    switch (sortMode) {
    case 1:
        std::stable_sort(rows.begin(), rows.end(), [&](KVEShipCargoModel* a, KVEShipCargoModel* b) {
            return compareNames(name(a), name(b)) < 0;
        });
        break;
    case 2:
        std::stable_sort(rows.begin(), rows.end(), [&](KVEShipCargoModel* a, KVEShipCargoModel* b) {
            return compareNames(name(a), name(b)) > 0;
        });
        break;
    case 3:
        // The sort is stable, so batches at the same price keep the order in which they were read.
        std::stable_sort(rows.begin(), rows.end(), [](KVEShipCargoModel* a, KVEShipCargoModel* b) {
            return a->getScreenValue1() < b->getScreenValue1();
        });
        break;
    case 4:
        std::stable_sort(rows.begin(), rows.end(), [](KVEShipCargoModel* a, KVEShipCargoModel* b) {
            return a->getScreenValue1() > b->getScreenValue1();
        });
        break;
    // Any other mode leaves the rows in the order they were read.
    default:
        return;
    }
    listedBatches->removeAllObjects();
    for (KVEShipCargoModel* row : rows) {
        listedBatches->addObject(row);
    }
}

// A hold is empty "again" only when this screen saw cargo in it before.
void KVCombatResolutionVictoryCargo::showEmptyText(int readCount) {
    // One flag per hold, slot 0 for the enemy's and 1 for ours. It is set before the text is
    // chosen and never cleared here: a hold read with 3 batches and later with none is empty
    // "again", while one that had none from the start is just empty.
    bool& held = heldCargo[holdTab == kEnemyHold ? 0 : 1];
    held = held || readCount > 0;
    emptyLabel->setVisible(listedCount == 0);
    if (listedCount == 0) {
        const char* empty = held ? "Captain, the cargo hold is empty again." : "Captain, the cargo hold is empty.";
        emptyLabel->setString(readCount > 0 ? "There are no resources under this filter setting." : empty);
        fitLabelToWidth(emptyLabel, tableSize.width - 40);
    }
    CCNode* plate = getChildByTag(kLootEmptyPlateTag);
    plate->setVisible(listedCount == 0);
    // The bounding box counts the label's scale, so it is taken after the new text has been
    // fitted; the plate then reaches 20 past it at each side and 10 above and below.
    const CCSize line = emptyLabel->boundingBox().size;
    plate->setContentSize(CCSize(line.width + 40, line.height + 20));
}

void KVCombatResolutionVictoryCargo::touchRow(int row) {
    if (row < 0 || row >= listedCount) {
        return;
    }
    // A tap on the selected row lets it go, so tapping row 3 twice ends with no selection and an
    // empty choice in the pane.
    if (row == selectedRow) {
        selectedRow = -1;
        showCargoPane(-1);
        playSfx1();
    } else {
        playSfx20();
        selectedRow = row;
        showCargoPane(row);
    }
    // The reload redraws the highlight but moves the list, so the player's place is saved first
    // and put back last. tableTopOffset is read in between, while the list still stands where the
    // reload left it.
    const CCPoint offset = tableView->getContentOffset();
    tableView->reloadData();
    tableTopOffset = static_cast<int>(tableView->getContentOffset().y);
    tableView->setContentOffset(offset, false);
}

void KVCombatResolutionVictoryCargo::showHold(int tab) {
    if (tab != kOurHold && tab != kEnemyHold) {
        return;
    }
    holdTab = tab;
    const bool ours = tab == kOurHold;
    ourTab->setNormalImage(CCSprite::createWithSpriteFrameName(ours ? "ui_table6_tab_loot_our_highlight.png"
                                                                    : "ui_table6_tab_loot_our_normal.png"));
    enemyTab->setNormalImage(CCSprite::createWithSpriteFrameName(ours ? "ui_table6_tab_loot_enemy_normal.png"
                                                                      : "ui_table6_tab_loot_enemy_highlight.png"));
    panelTitle->setString(ours ? "OUR CARGO HOLD" : "ENEMY CARGO HOLD");
    // Cleared before the reload, because a row position in one hold means nothing in the other.
    selectedRow = -1;
    reloadCargo();
    showCargoPane(-1);
}

void KVCombatResolutionVictoryCargo::setSortMode(int mode, bool fromButton) {
    const char* nameFrame = nullptr;
    const char* priceFrame = nullptr;
    // A button sends 1 for name or 3 for price. The first tap sorts upwards, and a tap on the
    // order already in use takes the next number, its reverse: from 3, price gives 4, price again
    // gives 3, and name gives 1.
    if (fromButton && (mode == 1 || mode == 3)) {
        sortMode = sortMode == mode ? mode + 1 : mode;
    } else if (!fromButton && mode >= 1 && mode <= 4) {
        sortMode = mode;
    } else {
        // An unknown mode keeps the order and the button pictures; the list is still read again
        // below.
        mode = 0;
    }
    if (mode != 0) {
        const bool byName = sortMode <= 2;
        // Even modes run downwards and get the flipped arrow. The column in use shows its arrow,
        // and the other one gets the highlight picture.
        const char* own =
            sortMode % 2 == 0 ? "btn_table5_sort_flipped_normal.png" : "btn_table5_sort_normal_normal.png";
        nameFrame = byName ? own : "btn_table5_sort_highlight_normal.png";
        priceFrame = byName ? "btn_table5_sort_highlight_normal.png" : own;
        for (auto [button, frame] :
             {std::make_pair(nameSortButton, nameFrame), std::make_pair(priceSortButton, priceFrame)}) {
            button->setNormalImage(CCSprite::createWithSpriteFrameName(frame));
            // A second sprite is needed because a node can have only one parent, and this one is
            // dimmed to about half for the pressed state.
            CCSprite* selected = CCSprite::createWithSpriteFrameName(frame);
            selected->setOpacity(128);
            button->setSelectedImage(selected);
        }
    }
    reloadCargo();
    // The selection is a position, so the pane is filled anew with whichever batch now stands
    // there. reloadCargo has already turned a position past the end into -1.
    showCargoPane(selectedRow);
}

void KVCombatResolutionVictoryCargo::chooseFilter(int mode) {
    filterMode = mode;
    reloadCargo();
    showCargoPane(selectedRow);
}

// ---- Table

CCSize KVCombatResolutionVictoryCargo::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(rowWidth), static_cast<float>(rowHeight));
}

unsigned int KVCombatResolutionVictoryCargo::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(std::max(listedCount, 0));
}

void KVCombatResolutionVictoryCargo::tableCellTouched(engine::extension::CCTableView*,
                                                      engine::extension::CCTableViewCell* cell) {
    touchRow(static_cast<int>(cell->getIdx()));
}

engine::extension::CCTableViewCell* KVCombatResolutionVictoryCargo::tableCellAtIndex(
    engine::extension::CCTableView* table, unsigned int index) {
    // A cell that scrolled out of view is used again. Its background and highlight are added only
    // when it is new, or they would pile up, while fillCell sets the rest for each row.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVCombatResolutionVictoryCargoCell::create();
        cell->addChildWithZ(rowBackground(static_cast<float>(rowWidth), static_cast<float>(rowHeight)), 0);
        cell->addChildWithZ(rowHighlight(static_cast<float>(rowWidth), static_cast<float>(rowHeight), false), 1);
    }
    if (KVEShipCargoModel* batch = batchAt(static_cast<int>(index))) {
        fillCell(cell, batch, static_cast<int>(index) == selectedRow);
    }
    return cell;
}

namespace {

CCLabelBMFont* lootCellLabel(KVCombatResolutionVictoryCargo* screen, CCNode* cell, int tag, const char* font) {
    auto* made = dynamic_cast<CCLabelBMFont*>(cell->getChildByTag(tag));
    // A reused cell already has its label, so callers must set the text, position and scale each
    // time and not count on fresh values.
    if (made == nullptr) {
        made = screen->label("", tag, font, 0);
        cell->addChildWithZ(made, 3);
    }
    return made;
}

void lootCellSprite(CCNode* cell, int tag, const char* frame, const CCPoint& at, const CCPoint& anchor, float scale) {
    // The old picture goes first, even when the new frame turns out to be missing, so a reused
    // cell does not show another row's picture.
    cell->removeChildByTag(tag, true);
    CCSprite* picture = CCSprite::createWithSpriteFrameName(frame);
    if (picture == nullptr) {
        return;
    }
    picture->setAnchorPoint(anchor);
    picture->setPosition(at);
    picture->setScale(scale);
    cell->addChild(picture, 2, tag);
}

}  // namespace

void KVCombatResolutionVictoryCargo::fillCell(CCNode* cell, KVEShipCargoModel* batch, bool selected) {
    if (CCNode* highlight = cell->getChildByTag(kKWGTagRowHighlight)) {
        highlight->setVisible(selected);
    }
    const int id = batch->getCargoTypeId();
    const bool known = id >= 0;
    const float middle = static_cast<float>(rowHeight) / 2;
    lootCellSprite(cell, kCellIconTag, known ? resourceIcon(id) : "btn_waypoint_normal.png", CCPoint(2, middle),
                   CCPoint(0, 0.5f), 0.9f);
    // Only types from 18 up draw a banner, so it is removed here for the others too; a reused cell
    // would otherwise keep the one from its earlier row.
    cell->removeChildByTag(kCellBannerTag, true);
    if (id >= 18) {
        lootCellSprite(cell, kCellBannerTag, factionBannerImage(batch->getCargoFactionId()),
                       CCPoint(static_cast<float>(rowWidth - 28), middle), CCPoint(0, 0.5f), 0.23f);
    }
    CCLabelBMFont* name = lootCellLabel(this, cell, kCellNameTag, kKVFontModalTitle);
    name->setString(known ? resourceName(id) : "");
    name->setPosition(CCPoint(62, 26));
    // Fitted after the text is set, as the width depends on it. nameColumnWidth comes from
    // buildColumns.
    fitLabelToWidth(name, static_cast<float>(nameColumnWidth));
    CCLabelBMFont* units = lootCellLabel(this, cell, kCellUnitsTag, kKVFontYellow);
    // Only counts above 1 take the plural.
    units->setString(rowFormat(batch->getCargoCount() > 1 ? "%d units" : "%d unit", batch->getCargoCount()).c_str());
    units->setScale(0.7f);
    units->setPosition(CCPoint(72, 4));
    const int price = known ? resourceBasePrice(id) : 0;
    const struct {
        int tag;
        const char* font;
        std::string text;
        int centre;
        float y;
    } columns[] = {
        {kCellAveragePriceTag, kKVFontBodySmallWhite, rowFormat("%s avg", formatMoney(price)), priceCentre, 32},
        {kCellMaxPriceTag, kKVFontBodySmallBlue, rowFormat("%s max", formatMoney(static_cast<int>(price * 1.8))),
         priceCentre, 6},
        {kCellDemandTag, kKVFontBodySmallBlue,
         batch->getScreenValue2() > 0 ? zoneTypeName(batch->getScreenValue2()) : "", demandCentre, 32},
        {kCellSecondDemandTag, kKVFontBodySmallBlue,
         batch->getScreenValue3() > 0 ? zoneTypeName(batch->getScreenValue3()) : "", demandCentre, 6},
    };
    for (const auto& column : columns) {
        CCLabelBMFont* text = lootCellLabel(this, cell, column.tag, column.font);
        text->setString(column.text.c_str());
        text->setAnchorPoint(CCPoint(0.5f, 0));
        text->setPosition(CCPoint(static_cast<float>(column.centre), column.y));
        // Both lines of a column are centred on its head, so a long zone name is shrunk to 150 and
        // not left to run into the next column.
        fitLabelToWidth(text, 150);
    }
    lootCellSprite(cell, kCellLegalityTag, legalityFrame(*batch),
                   CCPoint(static_cast<float>(legalityCentre - 9), middle), CCPoint(0.5f, 0.5f), 0.8f);
}

// ---- Selectors and input

void KVCombatResolutionVictoryCargo::onHoldTabTapped(engine::CCObject* sender) {
    playSfx1();
    showHold(lootUserCode(sender));
}

void KVCombatResolutionVictoryCargo::onSortTapped(engine::CCObject* sender) {
    playSfx78();
    setSortMode(lootUserCode(sender), true);
}

void KVCombatResolutionVictoryCargo::showFilterDropdown(engine::CCObject*) {
    playSfx78();
    filterDropdown->show();
}

void KVCombatResolutionVictoryCargo::onFilterChosen(engine::CCObject* sender) {
    playSfx78();
    // The box closes before the list is rebuilt under it.
    filterDropdown->hide();
    chooseFilter(lootUserCode(sender));
}

void KVCombatResolutionVictoryCargo::openShipStatus(engine::CCObject*) {
    regionMap->openStatusScreen();
}

void KVCombatResolutionVictoryCargo::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Keys are taken only once the screen has fully come in, and given up as soon as it starts to
    // leave, so they do not act during a transition.
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
}

void KVCombatResolutionVictoryCargo::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}

void KVCombatResolutionVictoryCargo::keyBackClicked() {
    // The first press closes an open filter box, and the next one leaves the screen.
    if (filterDropdown != nullptr && filterDropdown->isVisible()) {
        filterDropdown->hide();
        return;
    }
    navigateBack(false);
}

void KVCombatResolutionVictoryCargo::keyReleased(int keyCode) {
    scrollByKey(keyCode, tableView, static_cast<float>(tableTopOffset), -1);
}

// ---- Holds and rows

int KVCombatResolutionVictoryCargo::ourShipId() {
    return regionMap->getShipSprite()->getShip()->getId();
}

int KVCombatResolutionVictoryCargo::enemyShipId() {
    // Asked of the victory screen at each call and not kept, so it follows a change of the pending
    // row's ship id.
    return victoryDelegate->victoryRules().pending->getCombatShipId();
}

int KVCombatResolutionVictoryCargo::ourCapacity() {
    // Without a component summary the capacity counts as 0; enemyCapacity does the same.
    KVEShipComponentModel* totals = regionMap->getShipSprite()->getComponentSummary();
    return totals != nullptr ? totals->getHoldsCargo() : 0;
}

int KVCombatResolutionVictoryCargo::enemyCapacity() {
    return enemySummary != nullptr ? enemySummary->getHoldsCargo() : 0;
}

int KVCombatResolutionVictoryCargo::shownShipId() {
    return holdTab == kOurHold ? ourShipId() : enemyShipId();
}

KVEShipCargoModel* KVCombatResolutionVictoryCargo::batchAt(int row) {
    // Null for a position outside the list, including the -1 that stands for no selection.
    if (listedBatches == nullptr || row < 0 || row >= static_cast<int>(listedBatches->count())) {
        return nullptr;
    }
    return static_cast<KVEShipCargoModel*>(listedBatches->objectAtIndex(static_cast<unsigned int>(row)));
}

// The rows come in id order from 1, so resource n stands at n - 1; a table
// with gaps is searched instead of read past its end.
KVEResourcesByResourceModel* KVCombatResolutionVictoryCargo::resourceRow(int resourceId) {
    if (resourceRows == nullptr || resourceId < 1) {
        return nullptr;
    }
    const unsigned int index = static_cast<unsigned int>(resourceId - 1);
    if (index < resourceRows->count()) {
        auto* row = static_cast<KVEResourcesByResourceModel*>(resourceRows->objectAtIndex(index));
        // The id is checked because a missing row shifts those after it. With ids 1, 2, 4, 5 and
        // 6, resource 5 is looked for at index 4, where 6 stands, and the search below then finds
        // it at index 3.
        if (row->getId() == resourceId) {
            return row;
        }
    }
    for (unsigned int i = 0; i < resourceRows->count(); ++i) {
        auto* row = static_cast<KVEResourcesByResourceModel*>(resourceRows->objectAtIndex(i));
        if (row->getId() == resourceId) {
            return row;
        }
    }
    return nullptr;
}
