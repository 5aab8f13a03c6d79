/*
 * Shows the intel records the player holds as a table beside a pane for the selected record's
 * offer. init loads the contact, then lays out the panels, places the column headers and fills the
 * table, in that order, because cells take their column positions from the headers. Records,
 * conflicts and planets sit in three arrays that share one row index. The table asks for cells
 * through its callbacks, and cells are built once and refilled for whichever row they show.
 * Touching a row changes the selection and the offer, then reloads the table without losing the
 * scroll position.
 */
#include "game/contacts/KVZoneContactDataList.h"

#include <algorithm>
#include <map>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreenArgs.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/CombatWords.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

// Smallest size the layout is worked out for. A smaller window gets panels sized as if it were 870
// by 680, which then reach past its edges.
constexpr int kListMinWidth = 870;
constexpr int kListMinHeight = 680;
constexpr int kListCellHeight = 100;
// Tags of a record cell's parts.
enum ListCellTag : int {
    // newCellParts gives these tags and fillCell finds the parts by them, so each must be unique
    // within a cell and differ from 9987, the tag used for the row highlight.
    kListBanner = 124,
    kListConflictIcon = 125,
    kListName = 201,
    kListPlace = 202,
    kListCreated = 204,
    kListUnits = 205,
    kListAverage = 300,
    kListMax = 301,
    kListVersus = 310,
    kListNoConflict = 400,
};

// Anchored at its lower left corner, so at is that corner and size the stretched size. Returns
// null when the builder has no such frame.
CCScale9Sprite* listSlice(const char* frame, const engine::CCRect& insets, const CCSize& size, const CCPoint& at) {
    CCScale9Sprite* slice = KVEInterfaceBuilder::frameWithInsets(frame, insets);
    if (slice == nullptr) return nullptr;
    slice->setAnchorPoint(CCPoint(0, 0));
    slice->setContentSize(size);
    slice->setPosition(at);
    return slice;
}

float listFrameWidth(const char* frame) {
    engine::CCSpriteFrame* found = engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    // The original size counts the transparent border that packing trims off. An unknown frame
    // counts as width 0.
    return found != nullptr ? found->getOriginalSize().width : 0;
}

// Does nothing if the node is null or no sprite, or if the frame is not in the cache.
void listSetFrame(engine::CCNode* node, const std::string& name) {
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    engine::CCSpriteFrame* frame =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
    if (sprite != nullptr && frame != nullptr) sprite->setDisplayFrame(frame);
}

}  // namespace

KVZoneContactDataList* KVZoneContactDataList::create(int contactId, KVRegionMap* regionMap, int intelKind) {
    auto* screen = new KVZoneContactDataList();
    if (screen->init(contactId, regionMap, intelKind)) {
        screen->autorelease();
        return screen;
    }
    // A failed init may already hold retained objects; deleting the screen runs the destructor,
    // which gives them back.
    delete screen;
    return nullptr;
}

engine::CCNode* KVZoneContactDataList::make(const KVScreenArgs& args) {
    auto* details = dynamic_cast<KVZoneContactDetails*>(args.caller);
    KVZoneContactDataList* sale = details != nullptr ? create(args.id, args.regionMap, args.mode) : nullptr;
    if (sale != nullptr) {
        sale->setParentScreen(details);
    }
    return sale;
}

// Gives back the references this screen holds. The safe form skips null, so it also works after
// init stopped early.
KVZoneContactDataList::~KVZoneContactDataList() {
    CC_SAFE_RELEASE(m_offerTalent);
    CC_SAFE_RELEASE(m_records);
    CC_SAFE_RELEASE(m_recordConflicts);
    CC_SAFE_RELEASE(m_recordPlanets);
    CC_SAFE_RELEASE(m_factionRank);
    CC_SAFE_RELEASE(m_contact);
    CC_SAFE_RELEASE(m_paneContent);
}

bool KVZoneContactDataList::init(int contactId, KVRegionMap* regionMap, int intelKind) {
    setTakesKeysWhileShown(true);
    // The map is tested before anything reads from it; a null map makes create answer null.
    if (!KVLayer::init() || regionMap == nullptr) return false;
    setContentSize(engine::CCDirector::sharedDirector()->getWinSize());
    adoptGameState(regionMap);
    m_map = regionMap;
    m_intelKind = intelKind;
    m_hoverLayer = KVXHoverLayer::create();
    // Z 1000 keeps the hovers above the table, the headers and the HUD, which is added at 23.
    addChildWithZ(m_hoverLayer, 1000);
    m_records = engine::CCArray::create();
    // create returns an autoreleased array, so without the retain it would be gone after the
    // current frame.
    m_records->retain();
    m_recordConflicts = engine::CCArray::create();
    m_recordConflicts->retain();
    m_recordPlanets = engine::CCArray::create();
    m_recordPlanets->retain();
    m_paneContent = engine::CCLayer::create();
    m_paneContent->retain();

    m_contact = getGameDb()->readGameContact(contactId);
    CC_SAFE_RETAIN(m_contact);
    // An id of -1 means that no such contact was found. The contact is already retained here, and
    // the destructor releases it.
    if (m_contact == nullptr || m_contact->getId() == -1) return false;
    m_contact->buildProfile(getGameDb()->readGameContactTraits(m_contact->getId(), 0));
    m_factionRank = regionMap->getCharacterRank(m_contact->getFactionId());
    CC_SAFE_RETAIN(m_factionRank);
    // The contact model keeps one price factor for every kind of trade.
    m_priceFactor = 1.0f;
    m_compact = isCompactLayout(-1);
    // layOut must come first: it sets the table's size and origin and the cell width that
    // addColumnHeaders measures from, and creates the table that reloadRecords fills.
    layOut();
    std::map<int, std::string> hotkeys;
    // A pending combat turns off the last two flags; the last one also needs the orbit to be open.
    const bool fighting = regionMap->hasPendingCombat();
    addFloatingNav(hotkeys, true, !fighting, !fighting && regionMap->isOrbitOpen(),
                   menu_selector(KVZoneContactDataList::openShipStatus), menu_selector(KVLayer::navigateBackWithTap),
                   menu_selector(KVLayer::returnToOrbitScene));
    m_hud = KVRegionMapHudEverywhere::create();
    if (m_hud != nullptr) {
        m_hud->setRegionMap(regionMap);
        m_hud->buildCreditTray(0, getGameData()->getMoney());
        addChildWithZ(m_hud, 23);
    }
    // Has to run before reloadRecords, because newCellParts places its labels by the column
    // positions worked out here.
    addColumnHeaders();
    reloadRecords();
    return true;
}

// Splits the width, less 50 for margins, 60 to 40 between table and pane. A 1024 by 768 window
// gives l = 974, m = 584 and r = 389, so the table is 566 by 524 and the pane 341 by 614.
void KVZoneContactDataList::layOut() {
    const CCSize win = getContentSize();
    const int w = std::max(static_cast<int>(win.width), kListMinWidth);
    const int h = std::max(static_cast<int>(win.height), kListMinHeight);
    const int l = w - 50;
    const int m = static_cast<int>(0.6 * l);
    const int r = static_cast<int>(0.4 * l);
    auto add = [this](CCScale9Sprite* slice, int z) {
        if (slice != nullptr) addChildWithZ(slice, z);
    };
    add(listSlice("ui_table4_body.png", engine::CCRect(145, 110, 10, 10), CCSize(w - 10, h - 54), CCPoint(5, 50)), 0);
    add(listSlice("ui_table4_inner.png", engine::CCRect(125, 110, 40, 10), CCSize(r, h - 176), CCPoint(m + 34, 96)), 0);
    add(listSlice("ui_table4_inner.png", engine::CCRect(125, 110, 40, 10), CCSize(m, h - 176), CCPoint(24, 96)), 0);
    add(listSlice("ui_table5_inner.png", engine::CCRect(20, 20, 20, 20), CCSize(m - 12, h - 188), CCPoint(30, 102)), 0);
    m_tableSize = CCSize(m - 18, h - 244);
    m_tableOrigin = CCPoint(32, 103);
    m_paneSize = CCSize(r - 48, h - 154);
    m_paneOrigin = CCPoint(m + 48, 103);
    engine::CCLabelBMFont* title = label(m_intelKind == 1 ? "INTEL" : "SCIENTIFIC INTEL", -1, kKVFontModalTitle, 0);
    // Centred over the left panel, which starts at x 24 and is m wide.
    title->setPosition(CCPoint(24 + m / 2.0f, h - 58));
    addChildWithZ(title, 2);
    m_tableView = makeTableView(this, m_tableSize, this);
    m_tableView->setPosition(m_tableOrigin);
    addChildWithZ(m_tableView, 1);
    // The width follows the table, so a cell always spans it; the header strip uses the same value
    // and lines up with the cells.
    m_cellWidth = static_cast<int>(m_tableSize.width);
    m_cellHeight = kListCellHeight;
}

// Shares the table's width among the columns, places the headers and separators, and stores the
// column centres for the cells.
void KVZoneContactDataList::addColumnHeaders() {
    engine::CCNode* strip = tableHeader(static_cast<float>(m_cellWidth), 60);
    strip->setPosition(CCPoint(m_tableOrigin.x, m_tableOrigin.y + m_tableSize.height));
    addChildWithZ(strip, 2);
    const char* pictures[] = {"ui_exchange_header_resource.png", "ui_exchange_header_price.png",
                              "ui_datalist_header_origin.png", "ui_datalist_header_conflict.png"};
    float widths[4];
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
        widths[i] = listFrameWidth(pictures[i]);
        sum += widths[i];
    }
    // Width left for the name column and the gaps once the fixed 82 and the four header pictures
    // are taken off.
    const int spare = static_cast<int>((m_tableSize.width - 82) - sum);
    int gap = 0;
    // With room to spare the name column stops at 200 and the rest goes into three equal gaps:
    // spare 260 gives gaps of 20. With 150 the name column takes all of it and the gaps are 0.
    if (spare >= 201) {
        m_nameColumnWidth = 200;
        gap = (spare - 200) / 3;
    } else {
        m_nameColumnWidth = spare;
    }
    const float x = strip->getPositionX();
    const float y = strip->getPositionY() + 23;
    // The first three are left edges of the header pictures; the fourth is used as a centre, as
    // the anchor below shows.
    const float xs[4] = {x + 70, x + 82 + gap + m_nameColumnWidth, x + 82 + 2 * gap + m_nameColumnWidth + widths[1],
                         x + 82 + 3 * gap + m_nameColumnWidth + widths[1] + widths[2] - 10};
    float centres[4];
    for (int i = 0; i < 4; ++i) {
        const bool centred = i == 3;
        centres[i] = centred ? xs[i] : xs[i] + widths[i] / 2;
        // The compact layout has no origin header, but its centre is stored before this skip
        // because a separator further down still depends on it.
        if (i == 2 && m_compact) continue;
        engine::CCSprite* header = engine::CCSprite::createWithSpriteFrameName(pictures[i]);
        header->setAnchorPoint(centred ? CCPoint(0.5f, 0.5f) : CCPoint(0, 0.5f));
        header->setPosition(CCPoint(xs[i], y));
        addChildWithZ(header, 3);
    }
    // Cells have their own origin at the table's left edge, so the table's x is taken off the
    // screen positions.
    m_priceColumnX = static_cast<int>(centres[1] - m_tableOrigin.x);
    m_originColumnX = static_cast<int>(centres[2] - m_tableOrigin.x);
    m_conflictColumnX = static_cast<int>(centres[3] - m_tableOrigin.x);
    // The lines run 47 beyond the table's height so that they also divide the header strip above
    // it.
    const float height = m_tableSize.height + 47;
    auto separator = [this, height](float at) {
        addChildWithZ(listSlice("ui_table5_column.png", engine::CCRect(1, 10, 2, 28), CCSize(4, height),
                                CCPoint(at, m_tableOrigin.y + 1)),
                      5);
    };
    separator(m_tableOrigin.x + 1);
    // Each inner separator stands half a header and half a gap to the left of its column's centre;
    // adding the table's x turns the cell position back into a screen position.
    separator(m_tableOrigin.x + m_priceColumnX - widths[1] / 2 - gap / 2);
    if (!m_compact) separator(m_tableOrigin.x + m_conflictColumnX - widths[3] / 2 - gap / 2);
    separator(m_tableOrigin.x + m_originColumnX - widths[2] / 2 - gap / 2);
    separator(m_tableOrigin.x + m_tableSize.width - 2);
}

// ---- Records

void KVZoneContactDataList::reloadRecords() {
    KWGGameDb* db = getGameDb();
    engine::CCArray* records = db->readGameRecordsByType(m_intelKind == 2);
    // The new list is retained before the old one is released, so m_records never points at a
    // freed array.
    records->retain();
    CC_SAFE_RELEASE(m_records);
    m_records = records;
    // Both side arrays are rebuilt with the records, one entry per record in the same order,
    // because fillCell reads all three with one row number.
    m_recordConflicts->removeAllObjects();
    m_recordPlanets->removeAllObjects();
    m_rowCount = static_cast<int>(m_records->count());
    for (unsigned int i = 0; i < m_records->count(); ++i) {
        auto* record = static_cast<KVEGameRecordModel*>(m_records->objectAtIndex(i));
        m_recordPlanets->addObject(db->readMapPlanetById(record->getPlanetId()));
        KVEGameConflictModel* conflict = nullptr;
        // A record without a conflict gets an empty model with id -1. It keeps the rows in step
        // and lets fillCell test getId instead of a missing entry.
        if (record->getConflictId() < 1) {
            conflict = KVEGameConflictModel::create();
            conflict->setId(-1);
        } else {
            conflict = db->readGameConflict(record->getConflictId());
        }
        m_recordConflicts->addObject(conflict);
    }
    // Comes after the arrays and m_rowCount are filled, since the table asks for its row count and
    // cells from them.
    m_tableView->reloadData();
    m_tableTopOffset = static_cast<int>(m_tableView->getContentOffset().y);
}

CCSize KVZoneContactDataList::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVZoneContactDataList::numberOfCellsInTableView(engine::extension::CCTableView*) {
    // A negative count cast to unsigned would become a huge number of rows, so it is answered as
    // 0.
    return m_rowCount > 0 ? static_cast<unsigned int>(m_rowCount) : 0;
}

engine::extension::CCTableViewCell* KVZoneContactDataList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                            unsigned int index) {
    // A reused cell still shows its former row, so fillCell must set every part that depends on
    // the row. Parts are created only for a new cell.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::extension::CCTableViewCell::create();
        newCellParts(cell);
    }
    fillCell(cell, static_cast<int>(index));
    return cell;
}

// Creates and places the parts that are the same for every row; texts and pictures are left empty
// or provisional until fillCell runs.
void KVZoneContactDataList::newCellParts(engine::extension::CCTableViewCell* cell) {
    const float w = static_cast<float>(m_cellWidth);
    const float h = static_cast<float>(m_cellHeight);
    cell->addChildKeepZ(rowBackground(w, h));
    cell->addChildKeepZ(rowHighlight(w, h, false));
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName("small_banner_0.png");
    banner->setAnchorPoint(CCPoint(0, 0.5f));
    banner->setPosition(CCPoint(15, h / 2));
    cell->addChild(banner, 1, kListBanner);
    auto text = [this, cell](int tag, const char* font, const CCPoint& anchor, const CCPoint& at, float width) {
        engine::CCLabelBMFont* made = label("", tag, font, width);
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        cell->addChildWithZ(made, 1);
        return made;
    };
    // On a narrow table the name column can shrink to almost nothing or below zero; 60 keeps the
    // label's wrap width usable.
    const float nameWidth = static_cast<float>(std::max(m_nameColumnWidth, 60));
    text(kListName, kKVFontModalTitle, CCPoint(0, 0), CCPoint(62, h / 2 + 5), nameWidth + 10);
    text(kListUnits, kKVFontYellow, CCPoint(0, 1), CCPoint(72, h / 2 - 5), 0);
    // The compact layout makes no created and place labels, and fillCell applies the same test
    // before setting them.
    if (!m_compact) {
        text(kListCreated, kKVFontBodySmallBlue, CCPoint(0.5f, 0), CCPoint(m_originColumnX, h / 2 + 10), 150);
        text(kListPlace, kKVFontBodySmallBlue, CCPoint(0.5f, 1), CCPoint(m_originColumnX, h / 2 - 5), 150);
    }
    engine::CCLabelBMFont* none =
        text(kListNoConflict, kKVFontBodySmallWhite, CCPoint(0.5f, 0), CCPoint(m_conflictColumnX - 26, 36), 0);
    none->setOpacity(192);
    // An empty holder, scaled as a whole; fillCell puts the two factions' banners into it.
    engine::CCNode* versus = engine::CCNode::create();
    versus->setScale(0.75f);
    versus->setPosition(CCPoint(m_conflictColumnX - 46, 10));
    cell->addChild(versus, 1, kListVersus);
    // Type 1 is just a first picture. fillCell swaps it for the row's own type and hides the icon
    // when there is no conflict to show.
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(conflictTypeIcon(1));
    icon->setScale(0.6f);
    icon->setAnchorPoint(CCPoint(1, 0.5f));
    icon->setPosition(CCPoint(m_conflictColumnX - 66, h / 2));
    cell->addChild(icon, 1, kListConflictIcon);
    text(kListAverage, kKVFontBodySmallWhite, CCPoint(0.5f, 0), CCPoint(m_priceColumnX, h / 2 + 10), 0);
    text(kListMax, kKVFontBodySmallBlue, CCPoint(0.5f, 1), CCPoint(m_priceColumnX, h / 2 - 5), 0);
}

void KVZoneContactDataList::fillCell(engine::extension::CCTableViewCell* cell, int row) {
    // A row outside the list leaves the cell as it was rather than reading past the arrays.
    if (row < 0 || row >= m_rowCount) return;
    auto* record = static_cast<KVEGameRecordModel*>(m_records->objectAtIndex(static_cast<unsigned int>(row)));
    auto* conflict =
        static_cast<KVEGameConflictModel*>(m_recordConflicts->objectAtIndex(static_cast<unsigned int>(row)));
    auto* planet = static_cast<KVEMapPlanetModel*>(m_recordPlanets->objectAtIndex(static_cast<unsigned int>(row)));
    const bool xeno = isXenoFaction(record->getFactionId());
    const int average = static_cast<int>(m_priceFactor * static_cast<float>(intelAveragePrice(xeno)));
    // The maximum is picked by the record's conflict id alone, while the average depends only on
    // whether the faction is a xeno one. Both are multiplied by the price factor and cut to whole
    // money.
    const int top = record->getConflictId() != 0
                        ? static_cast<int>(m_priceFactor * static_cast<float>(intelPriceConflict(xeno)))
                        : static_cast<int>(m_priceFactor * static_cast<float>(intelPriceNoConflict(xeno)));
    auto text = [cell](int tag, const std::string& value) {
        if (auto* made = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag))) made->setString(value.c_str());
    };
    // The highlight follows m_selectedRow, so a change of selection shows only once the cells are
    // filled again.
    if (engine::CCNode* highlight = cell->getChildByTag(9987)) highlight->setVisible(row == m_selectedRow);
    listSetFrame(cell->getChildByTag(kListBanner), rowFormat("small_banner_%d.png", record->getFactionId()));
    text(kListName, rowFormat("%s Intel", factionShortName(record->getFactionId())));
    text(kListUnits, rowFormat(record->getRecordCount() > 1 ? "%d units" : "%d unit", record->getRecordCount()));
    if (!m_compact) {
        text(kListCreated, rowFormat("Created %s", formatGameDate(record->getTurnCreated())));
        text(kListPlace, rowFormat("At %s", planet != nullptr ? planet->getName().c_str() : ""));
    }
    text(kListAverage, rowFormat("%s avg", formatMoney(average)));
    text(kListMax, rowFormat("%s max", formatMoney(top)));
    // Three cases: conflict id 0 shows n/a, an id whose conflict was not found (-1) shows Expired
    // Conflict, and a found conflict shows its icon and banners instead of the text.
    const bool present = record->getConflictId() != 0 && conflict->getId() != -1;
    engine::CCNode* none = cell->getChildByTag(kListNoConflict);
    engine::CCNode* versus = cell->getChildByTag(kListVersus);
    engine::CCNode* icon = cell->getChildByTag(kListConflictIcon);
    none->setVisible(!present);
    text(kListNoConflict, record->getConflictId() != 0 ? "Expired\nConflict" : "n/a");
    versus->setVisible(present);
    icon->setVisible(present);
    // The banners are added anew on each fill; without this a reused cell would pile them on top
    // of those of its former row.
    versus->removeAllChildren();
    if (present) {
        listSetFrame(icon, conflictTypeIcon(conflict->getConflictType()));
        // The record's own faction is drawn against whichever side opposes it in the conflict.
        const int other = conflict->opponentOf(record->getFactionId());
        versusBanners(versus, CCPoint(0, 0), record->getFactionId(), other, true, nullptr,
                      m_map->getCharacterRank(record->getFactionId()), m_map->getCharacterRank(other), m_map);
    }
}

void KVZoneContactDataList::tableCellTouched(engine::extension::CCTableView*,
                                             engine::extension::CCTableViewCell* cell) {
    onRowTouched(static_cast<int>(cell->getIdx()));
}

// Works as a toggle: touching the selected row clears the offer and the selection, touching
// another row moves both to it.
void KVZoneContactDataList::onRowTouched(int row) {
    m_hoverLayer->removeHoverGroup(0);
    if (row == m_selectedRow) {
        clearOffer();
        m_selectedRow = -1;
        playSfx1();
    } else {
        m_selectedRow = row;
        playSfx20();
        showOffer(row);
    }
    // Comes after m_selectedRow is set, since the reload is what redraws the highlight on the old
    // and new rows.
    reloadKeepingOffset();
}

void KVZoneContactDataList::reloadKeepingOffset() {
    // Read before the reload, so that the player's scroll position can be put back afterwards.
    const CCPoint offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    // Must be read between the reload and the restore; after the restore it would hold the
    // player's position instead of the one the table takes on reloading.
    m_tableTopOffset = static_cast<int>(m_tableView->getContentOffset().y);
    m_tableView->setContentOffset(offset, false);
}

// ---- Keys and navigation

void KVZoneContactDataList::keyBackClicked() {
    navigateBack(false);
}

void KVZoneContactDataList::keyReleased(int keyCode) {
    // Passes on the offset noted at the last reload, which is why both reload methods refresh it.
    scrollByKey(keyCode, m_tableView, static_cast<float>(m_tableTopOffset), -1);
}

void KVZoneContactDataList::openShipStatus(engine::CCObject*) {
    if (m_map != nullptr) m_map->openStatusScreen();
}
