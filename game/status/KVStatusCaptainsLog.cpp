/*
 * Builds the record book page that lists the captain's log in a table. init reads the entries once
 * and keeps them, so the row count and the cells come from that snapshot for as long as the screen
 * lives. The table asks numberOfCellsInTableView and tableCellAtIndex, which reuses a cell or
 * builds one and passes it to fillCell to write the entry's date, text and icon into children
 * found by tag. Entries and row width have to be set before the table is made, as these callbacks
 * read them.
 */
#include "game/status/KVStatusCaptainsLog.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusRecordTexts.h"
#include "models/KVECaptainsLogModel.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The entry's icon stands left of its text, which starts at kTextLeft.
constexpr float kIconLeft = 10;
constexpr float kTextLeft = 66;
constexpr float kIconGap = 6;

// Scales the icon down to the room left of the text (never up).
void fitLogIcon(engine::CCSprite* icon) {
    const float width = icon->getContentSize().width;
    // 66 - 10 - 6 leaves 50 points: an icon 100 wide is halved, one 40 wide stays at full size.
    const float room = kTextLeft - kIconLeft - kIconGap;
    icon->setScale(width > room ? room / width : 1.0f);
}

}  // namespace

KVStatusCaptainsLog* KVStatusCaptainsLog::create(engine::CCObject* unused, KVRegionMap* regionMap) {
    auto* screen = new KVStatusCaptainsLog();
    if (screen->init(unused, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

KVStatusCaptainsLog::~KVStatusCaptainsLog() {
    if (m_entries != nullptr) {
        m_entries->release();
    }
}

bool KVStatusCaptainsLog::init(engine::CCObject*, KVRegionMap* regionMap) {
    if (!initBook(regionMap)) {
        return false;
    }
    m_entries = getGameDb()->readCaptainsLogs();
    // The array outlives this call only through the retain; the destructor gives it back.
    m_entries->retain();
    m_entryCount = static_cast<int>(m_entries->count());
    const CCSize size = getContentSize();
    // 30 points stay free on each side, matching the table's x of 30 below.
    m_rowWidth = static_cast<int>(size.width - 60);
    CCSize viewSize(0, 0);
    m_tableView = makeTablePanel(size, this, this, this, "CAPTAIN'S LOG", CCSize(m_rowWidth, m_rowHeight),
                                 CCSize(150, 57), CCSize(150, 57), CCSize(423, 57), viewSize);
    m_tableView->setPositionX(30);
    m_tableView->reloadData();
    // Taken after reloadData, so it is the offset of the filled table.
    setInitialOffsetY(m_tableView->getContentOffset().y);
    if (m_entryCount == 0) {
        engine::CCLabelBMFont* empty = bodyLabel("No log entries yet, Captain. Get busy!", kKVCaptainsLogEmptyTag);
        empty->setAnchorPoint(CCPoint(0.5f, 0.5f));
        empty->setPosition(CCPoint(static_cast<int>(size.width) / 2, static_cast<int>(size.height) / 2));
        addChildWithZ(empty, 5);
    }
    addBookTabs();
    addBookNavigation(true, menu_selector(KVLayer::navigateBackWithTap));
    addBookCreditTray();
    return true;
}

engine::extension::CCScrollView* KVStatusCaptainsLog::pagedView() {
    return m_tableView;
}

CCSize KVStatusCaptainsLog::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(m_rowWidth, m_rowHeight);
}

unsigned int KVStatusCaptainsLog::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_entryCount);
}

engine::extension::CCTableViewCell* KVStatusCaptainsLog::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                          unsigned int index) {
    // A cell the table no longer shows is reused if there is one; the layout is built only for a
    // new cell, and the contents are written for both.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::extension::CCTableViewCell::create();
        cell->addChildKeepZ(rowBackground(m_rowWidth, m_rowHeight));
        cell->addChildKeepZ(rowHighlight(m_rowWidth, m_rowHeight, false));
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName("icon_prop_checkmark.png");
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        icon->setPosition(CCPoint(kIconLeft, m_rowHeight / 2));
        cell->addChild(icon, 1, kKVCaptainsLogIconTag);
        engine::CCLabelBMFont* date = label("", kKVCaptainsLogDateTag, kKVFontBodyYellow, 0);
        date->setAnchorPoint(CCPoint(1, 0.5f));
        date->setPosition(CCPoint(m_rowWidth - 10, m_rowHeight / 2));
        cell->addChildWithZ(date, 1);
        // The text may wrap at the row width - 165. From x 66 it ends 99 short of the right edge,
        // which leaves 89 for the date before its own margin of 10.
        engine::CCLabelBMFont* text = bodyLabel("", kKVCaptainsLogTextTag, static_cast<float>(m_rowWidth - 165));
        text->setAnchorPoint(CCPoint(0, 0.5f));
        text->setPosition(CCPoint(kTextLeft, m_rowHeight / 2));
        cell->addChildWithZ(text, 1);
    }
    fillCell(cell, index);
    return cell;
}

void KVStatusCaptainsLog::fillCell(engine::extension::CCTableViewCell* cell, unsigned int index) {
    // An index past the rows leaves the cell as it is.
    if (index >= m_entries->count()) {
        return;
    }
    auto* entry = static_cast<KVECaptainsLogModel*>(m_entries->objectAtIndex(index));
    static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kKVCaptainsLogDateTag))
        ->setString(formatGameDate(entry->getGameTurn()));
    static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kKVCaptainsLogTextTag))
        ->setString(entry->getLogEntry().c_str());
    engine::CCSpriteFrame* frame = engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
        KVStatusRecordTexts::captainsLogIcon(entry->getEntryTypeId()));
    auto* icon = static_cast<engine::CCSprite*>(cell->getChildByTag(kKVCaptainsLogIconTag));
    // An icon name with no frame in the cache keeps the picture the cell already has.
    if (frame != nullptr) {
        icon->setDisplayFrame(frame);
    }
    // Has to follow the frame change, since the scale is worked out from the new picture's width.
    fitLogIcon(icon);
}
