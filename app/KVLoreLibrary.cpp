/*
 * Shows the game data's library pages as a table of 40-point rows, with a text pane for the chosen
 * page. init() sets the base list up and then calls reloadRows(), which reads the pages and hands
 * the array, its count and a cleared selection to the base. The table asks tableCellAtIndex() for
 * its cells; a cell is reused when one is free, and fillCell() dresses it for its page.
 * buildDetailPane() reads the same array by row number, so the array and the row count have to
 * change together.
 */
#include "app/KVLoreLibrary.h"

#include <string>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVRegionMap.h"
#include "models/KVELibraryPageModel.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVLayerHalfTableCell.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kListWidth = 320;
constexpr int kRowHeight = 40;
// Tags of a cell's own children. fillCell() gives them when it builds a cell and finds the
// children by them on each later fill, so no two children of a cell may share one.
constexpr int kIconTag = 124;
constexpr int kHeaderTitleTag = 200;
constexpr int kEntryTitleTag = 201;
constexpr int kStripTag = 300;
// Where a row's title starts, and the room it keeps free at the row's end: a
// title is one line, shrunk to the room left of it.
constexpr float kHeaderTitleX = 40;
constexpr float kEntryTitleX = 72;
constexpr float kTitleEndRoom = 8;

// A page naming a frame the sheets lack shows no icon rather than failing.
engine::CCSprite* pageIcon(const std::string& frame) {
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(frame.c_str());
    return icon != nullptr ? icon : engine::CCSprite::create();
}

// Icons taller than a row are shown at half size.
void fitIcon(engine::CCSprite* icon) {
    // An icon 64 points high is drawn at 32, while one of exactly 40 keeps its full size.
    icon->setScale(icon->getContentSize().height > kRowHeight ? 0.5f : 1.0f);
}

}  // namespace

KVLoreLibrary::KVLoreLibrary() = default;

KVLoreLibrary* KVLoreLibrary::create(int mode, KVRegionMap* regionMap) {
    // autorelease() leaves the new object to the pool, so the caller has to add it to a parent or
    // retain it before the pool is drained. A library whose init fails is deleted here, as nothing
    // else holds it.
    auto* library = new KVLoreLibrary();
    if (library->init(mode, regionMap)) {
        library->autorelease();
        return library;
    }
    delete library;
    return nullptr;
}

bool KVLoreLibrary::init(int mode, KVRegionMap* regionMap) {
    if (!engine::CCLayer::init()) {
        return false;
    }
    adoptGameState(regionMap);
    setRowWidth(kListWidth);
    setRowHeight(kRowHeight);
    initHalfTable(mode, "Lore Library", "No known Lore entries. Can anything truly be known?");
    // The dropdown gets three empty nodes and the filter button is switched off with a picture to
    // match, since this list offers nothing to filter by.
    setDropdownContents(engine::CCNode::create(), engine::CCNode::create(), engine::CCNode::create());
    if (engine::CCMenuItemSprite* filter = getFilterButton()) {
        filter->setEnabled(false);
        filter->setDisabledImage(engine::CCSprite::createWithSpriteFrameName("btn_table9_filter_disabled.png"));
    }
    reloadRows(false, true);
    return true;
}

void KVLoreLibrary::reloadRows(bool keepOffset, bool autoSelect) {
    KWGDataDb* data = getDataDb();
    // Without game data the list becomes an empty array rather than null, so the count can be
    // taken without a check.
    engine::CCArray* pages = data != nullptr ? data->readLibraryPages() : engine::CCArray::create();
    setRows(pages);
    setRowCount(static_cast<int>(pages->count()));
    // The old selection is an index into the old array. It is dropped before the base reloads,
    // which may then select a row of the new one.
    setSelectedRow(-1);
    KVLayerHalfTable::reloadRows(keepOffset, autoSelect);
}

engine::extension::CCTableViewCell* KVLoreLibrary::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                    unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    const bool fresh = cell == nullptr;
    if (fresh) {
        cell = KVLayerHalfTableCell::create();
    }
    fillCell(cell, index, fresh);
    return cell;
}

// Every cell holds the parts of both kinds of row, a header's strip and big title and an entry's
// smaller title. A reused cell can thus change from one kind to the other by visibility alone, and
// only a fresh one has to be built.
void KVLoreLibrary::fillCell(engine::extension::CCTableViewCell* cell, unsigned int index, bool fresh) {
    auto* page = static_cast<KVELibraryPageModel*>(getRows()->objectAtIndex(index));
    const bool selected = static_cast<int>(index) == getSelectedRow();
    // An indent of 0 makes the page a section header; any other indent makes it an entry.
    const bool header = page->getIndent() == 0;
    if (fresh) {
        cell->addChildKeepZ(rowBackground(kListWidth, kRowHeight));
        cell->addChildKeepZ(rowHighlight(kListWidth, kRowHeight, selected));
        engine::CCSprite* icon = pageIcon(page->getPngPath());
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        cell->addChild(icon, 3, kIconTag);
        engine::CCLabelBMFont* headerTitle = label("", kHeaderTitleTag, kKVFontModalTitle, 0);
        headerTitle->setAnchorPoint(CCPoint(0, 1));
        headerTitle->setPosition(CCPoint(kHeaderTitleX, 31));
        cell->addChild(headerTitle, 2, kHeaderTitleTag);
        engine::CCLabelBMFont* entryTitle = label("", kEntryTitleTag, kKVFontTableTitle, 0);
        entryTitle->setAnchorPoint(CCPoint(0, 1));
        entryTitle->setPosition(CCPoint(kEntryTitleX, 34));
        cell->addChild(entryTitle, 2, kEntryTitleTag);
        auto* strip = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png");
        strip->setContentSize(CCSize(kListWidth - 2, strip->getContentSize().height));
        strip->setAnchorPoint(CCPoint(0, 0.5f));
        strip->setPosition(CCPoint(10, 14));
        cell->addChild(strip, 1, kStripTag);
    } else {
        // The icon is taken out and made anew, so a page with no picture gets an empty sprite
        // instead of keeping the one of the page shown here before.
        cell->removeChildByTag(kIconTag, true);
        engine::CCSprite* icon = pageIcon(page->getPngPath());
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        cell->addChild(icon, 3, kIconTag);
        if (engine::CCNode* highlight = cell->getChildByTag(kKWGTagRowHighlight)) {
            highlight->setVisible(selected);
        }
    }
    // From here on fresh and reused cells are treated alike, because a reused cell may have held
    // the other kind of row, with its icon at another place.
    auto* icon = static_cast<engine::CCSprite*>(cell->getChildByTag(kIconTag));
    icon->setPosition(header ? CCPoint(5, 20) : CCPoint(30, 20));
    fitIcon(icon);
    cell->getChildByTag(kStripTag)->setVisible(header);
    for (int tag : {kHeaderTitleTag, kEntryTitleTag}) {
        auto* title = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag));
        title->setString(page->getName().c_str());
        // A header's title has 320 - 40 - 8 = 272 points to fit in, an entry's 320 - 72 - 8 = 240.
        fitLabelToWidth(title, kListWidth - title->getPositionX() - kTitleEndRoom);
        // Just one title shows: on a header row the header tag gives true == true, on an entry row
        // the entry tag gives false == false.
        title->setVisible((tag == kHeaderTitleTag) == header);
    }
}

KVELinearLayer* KVLoreLibrary::buildDetailPane(int row) {
    engine::CCArray* rows = getRows();
    // A row of -1, meaning no selection, and a row past the end both give no pane.
    if (rows == nullptr || row < 0 || row >= static_cast<int>(rows->count())) {
        return nullptr;
    }
    auto* page = static_cast<KVELibraryPageModel*>(rows->objectAtIndex(static_cast<unsigned int>(row)));
    const float width = getDetailContentSize().width;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(label(page->getName().c_str(), -1, kKVFontModalTitle, width));
    pane->addNode(label(page->getDescription().c_str(), -1, kKVFontBody, width));
    pane->addNode(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"));
    pane->addNode(label(page->getDescription2().c_str(), -1, kKVFontBody, width));
    return pane;
}

void KVLoreLibrary::onRowAction(int) {}

void KVLoreLibrary::onRowPinnedTap(int) {}
