/*
 * Builds a read-only table of counters grouped under headers. Initialization reads the scores into
 * a map and flattens the categories into one array of row items, each header followed by its
 * counters; the table then asks for the row count, the row size and a cell for an index. Cells are
 * recycled, so a cell carries the nodes of both row kinds, and the filling step shows one set and
 * hides the other. The rows must be built before the table is reloaded, because the callbacks read
 * the array and its cached count.
 */
#include "game/status/KVStatusScoreList.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusRecordTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Doubles as the row kind: a counter whose score type was -1 would be drawn as a header.
constexpr int kScoreHeaderId = -1;
constexpr const char* kScoreRowHiddenIcon = "icon_prop_danger.png";

}  // namespace

// The result is autoreleased, so the caller must retain it or add it to a parent to keep it. A
// failed init deletes the object directly, since it has not been handed to the autorelease pool
// yet.
KVStatusScoreList* KVStatusScoreList::create(engine::CCObject* unused, KVRegionMap* regionMap) {
    auto* screen = new KVStatusScoreList();
    if (screen->init(unused, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

KVStatusScoreList::~KVStatusScoreList() {
    // Still null when init fails before the rows are built.
    if (m_rows != nullptr) {
        m_rows->release();
    }
}

bool KVStatusScoreList::init(engine::CCObject*, KVRegionMap* regionMap) {
    if (!initBook(regionMap)) {
        return false;
    }
    // A snapshot: a counter raised while the screen is open does not show, as the map is not read
    // again.
    m_scores = getGameDb()->readGameScoresMap();
    buildRows();
    const CCSize size = getContentSize();
    // Takes 30 off each side, matching the table's x position below: a content width of 960 gives
    // rows 900 wide. Set before the table is made, since cellSizeForTable reads it.
    m_rowWidth = static_cast<int>(size.width - 60);
    CCSize viewSize(0, 0);
    m_tableView = makeTablePanel(size, this, this, this, "SCORES AND STATS", CCSize(m_rowWidth, m_rowHeight),
                                 CCSize(150, 57), CCSize(150, 57), CCSize(423, 57), viewSize);
    m_tableView->setPositionX(30);
    m_tableView->reloadData();
    // Read after the reload, so that it is the offset of the filled table.
    setInitialOffsetY(m_tableView->getContentOffset().y);
    addBookTabs();
    addBookNavigation(!regionMap->hasPendingCombat(), menu_selector(KVLayer::navigateBackWithTap));
    addBookCreditTray();
    return true;
}

void KVStatusScoreList::buildRows() {
    m_rows = engine::CCArray::create();
    // create() returns an autoreleased array; this retain keeps it for the table's later callbacks
    // and is paired with the release in the destructor.
    m_rows->retain();
    // The position in this array is the table index, so a category with three score types takes
    // four consecutive rows.
    for (const KVStatusRecordTexts::ScoreCategory& category : KVStatusRecordTexts::scoreCategories()) {
        KVEGenericTableItem* header = KVEGenericTableItem::create();
        header->setItemId(kScoreHeaderId);
        header->setTitle(category.title);
        header->setImageName(category.icon);
        m_rows->addObject(header);
        // Counter rows carry only their score type; the value and the sentence are looked up when
        // a cell is filled.
        for (int scoreType : category.scoreTypes) {
            KVEGenericTableItem* row = KVEGenericTableItem::create();
            row->setItemId(scoreType);
            m_rows->addObject(row);
        }
    }
    m_rowCount = static_cast<int>(m_rows->count());
}

int KVStatusScoreList::scoreValue(int scoreType) const {
    const auto found = m_scores.find(scoreType);
    return found != m_scores.end() ? found->second : 0;
}

engine::extension::CCScrollView* KVStatusScoreList::pagedView() {
    return m_tableView;
}

CCSize KVStatusScoreList::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(m_rowWidth, m_rowHeight);
}

unsigned int KVStatusScoreList::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_rowCount);
}

engine::extension::CCTableViewCell* KVStatusScoreList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                        unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = newCell();
    }
    fillCell(cell, index);
    return cell;
}

// Makes the nodes for both row kinds and tags those that fillCell must find again. Texts,
// visibility and the icon's position depend on the row and are left to fillCell.
engine::extension::CCTableViewCell* KVStatusScoreList::newCell() {
    engine::extension::CCTableViewCell* cell = engine::extension::CCTableViewCell::create();
    const CCPoint centre(m_rowWidth / 2, m_rowHeight / 2);
    // The panel is 10 lower than the cell, 70 against 80.
    cell->addChildKeepZ(simpleRow(m_rowWidth, m_rowHeight - 10, true));
    engine::CCSprite* strip = engine::CCSprite::createWithSpriteFrameName("ui_table7_headerrow.png");
    strip->setPosition(centre);
    cell->addChild(strip, 0, kKVScoreRowHeaderTag);
    engine::CCLabelBMFont* title = label("", kKVScoreRowTitleTag, kKVFontBodyYellow, m_rowWidth);
    title->setAnchorPoint(CCPoint(0.5f, 0.5f));
    title->setPosition(centre);
    cell->addChildWithZ(title, 1);
    engine::CCLabelBMFont* sentence = label("", kKVScoreRowSentenceTag, kKVFontBody, 560);
    sentence->setAnchorPoint(CCPoint(0.5f, 0.5f));
    sentence->setPosition(centre);
    cell->addChildWithZ(sentence, 1);
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(kScoreRowHiddenIcon);
    // Anchored at the middle of its right edge, so the position set in fillCell is where the icon
    // ends, whatever its width.
    icon->setAnchorPoint(CCPoint(1, 0.5f));
    cell->addChild(icon, 1, kKVScoreRowIconTag);
    return cell;
}

void KVStatusScoreList::fillCell(engine::extension::CCTableViewCell* cell, unsigned int index) {
    // An index past the end leaves the cell as it was, so a recycled one keeps its former
    // contents.
    if (index >= m_rows->count()) {
        return;
    }
    auto* row = static_cast<KVEGenericTableItem*>(m_rows->objectAtIndex(index));
    const bool header = row->getItemId() == kScoreHeaderId;
    auto* title = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kKVScoreRowTitleTag));
    auto* sentence = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kKVScoreRowSentenceTag));
    auto* icon = static_cast<engine::CCSprite*>(cell->getChildByTag(kKVScoreRowIconTag));
    // The title is set for both kinds, and before the icon is placed, because the icon's position
    // uses the title's width: with rows 900 wide and a title of 200, the icon ends at 450 - 100 -
    // 10 = 340.
    title->setString(row->getTitle().c_str());
    sentence->setString(
        header ? "" : KVStatusRecordTexts::scoreSentence(row->getItemId(), scoreValue(row->getItemId())).c_str());
    title->setVisible(header);
    sentence->setVisible(!header);
    cell->getChildByTag(kKVScoreRowHeaderTag)->setVisible(header);
    const std::string iconName = header ? row->getImageName() : kScoreRowHiddenIcon;
    // An unknown frame name leaves the sprite with the frame it had.
    if (engine::CCSpriteFrame* frame =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(iconName.c_str())) {
        icon->setDisplayFrame(frame);
    }
    icon->setVisible(header);
    // The header's icon stands just left of its title.
    icon->setPosition(CCPoint(m_rowWidth / 2 - title->getContentSize().width / 2 - 10, m_rowHeight / 2));
}
