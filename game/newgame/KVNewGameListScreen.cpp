/*
 * Gives the wizard's list screens their common frame: a table of rows on one side and a scrolling
 * detail pane with a Save bar on the other. initList() must run before buildTable(), because
 * loading the table asks for the cell size it stores. A touched row goes to onCellTouched(), and
 * selectRow() then records the choice, refreshes the rows and has the pane built again. What the
 * rows and the pane contain is left to the concrete screen.
 */
#include "game/newgame/KVNewGameListScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/newgame/KVNewGameKit.h"
#include "game/newgame/KVNewGamePriorityList.h"
#include "platform/GameAudio.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The table and the pane's scroll view share this value, so neither is put ahead of the other for
// touches.
constexpr int kListTouchPriority = -1024;

}  // namespace

KVNewGameListScreen::~KVNewGameListScreen() = default;

bool KVNewGameListScreen::initList(KVNewGameDelegate* delegate, int cellWidth, int cellHeight) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    m_delegate = delegate;
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);
    setScreenSize(win);
    openDataDb();
    openCoreDb();
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    return true;
}

void KVNewGameListScreen::buildTable(const char* frameName, const engine::CCRect& insets, const CCSize& frameSize,
                                     float tableLeft) {
    const CCSize win = getContentSize();
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(frameName, insets);
    frame->setContentSize(frameSize);
    frame->setPosition(CCPoint(win.width / 2, win.height / 2));
    addChildWithZ(frame, 0);
    // The table is centred with 90 points free above and below: a window 768 high gives a table
    // 588 high whose foot is at 90.
    const float tableHeight = win.height - 180;
    m_tableView = makeTableView(this, CCSize(static_cast<float>(m_cellWidth), tableHeight), this);
    m_tableView->setTouchPriority(kListTouchPriority);
    m_tableView->setPosition(CCPoint(tableLeft, (win.height - tableHeight) / 2));
    addChildWithZ(m_tableView, 1);
    m_tableView->reloadData();
    // Read only after the load, since the offset depends on how high the loaded rows are.
    // keyReleased() uses it as the bound for scrolling.
    m_topOffset = static_cast<int>(m_tableView->getContentOffset().y);
}

CCSize KVNewGameListScreen::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

void KVNewGameListScreen::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    onCellTouched(static_cast<int>(cell->getIdx()));
}

// Meant for a newly made cell only; calling it on a recycled one would stack a second pair. The
// highlight starts hidden and is switched later by showHighlight().
void KVNewGameListScreen::addRowBackground(engine::extension::CCTableViewCell* cell) {
    const float width = static_cast<float>(m_cellWidth);
    const float height = static_cast<float>(m_cellHeight);
    cell->addChildWithZ(rowBackground(width, height), 0);
    cell->addChildWithZ(rowHighlight(width, height, false), 1);
}

// Makes the header just high enough for its tallest child. Tops at 31.2 and 48.5 give 49 after
// rounding up, plus 4, so 53. A header without children has a null or empty array and ends up 4
// high.
void KVNewGameListScreen::fitPaneHeader(engine::CCNode* header, float width) {
    constexpr float kRoomAbove = 4;
    float reach = 0;
    engine::CCArray* children = header->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        reach = std::max(reach, static_cast<engine::CCNode*>(children->objectAtIndex(i))->boundingBox().getMaxY());
    }
    header->setContentSize(CCSize(width, std::ceil(reach) + kRoomAbove));
}

void KVNewGameListScreen::showHighlight(engine::extension::CCTableViewCell* cell, bool visible) {
    if (engine::CCNode* highlight = cell->getChildByTag(kKWGTagRowHighlight)) {
        highlight->setVisible(visible);
    }
}

// The index is stored first, because the reload refills the rows and they have to see the new
// selection.
void KVNewGameListScreen::selectRow(int index) {
    m_selectedIndex = index;
    playSfx20();
    reloadKeepingOffset();
    buildDetailPane();
}

void KVNewGameListScreen::reloadKeepingOffset() {
    KVNewGameKit::reloadKeepingOffset(m_tableView, m_topOffset);
}

void KVNewGameListScreen::showPane(KVELinearLayer* layout, float width, float left, const CCSize& barSize,
                                   const CCPoint& barCentre) {
    const CCSize win = getContentSize();
    const CCSize viewSize(width, win.height - 220);
    // At least as high as the view, so a short column still starts at the top. In a window 768
    // high the view is 548: a column of 300 gives 548, one of 700 gives 710.
    const float contentHeight = std::max(static_cast<float>(layout->getTotalHeight() + 10), viewSize.height);
    // The content layer is made and attached once. Later calls swap the column inside it and refit
    // the existing scroll view, so no second view is added.
    const bool first = m_paneContent == nullptr;
    if (first) {
        m_paneContent = engine::CCLayer::create();
    }
    m_paneContent->removeAllChildren();
    // The column is placed at the content's upper edge and extends downwards from there.
    layout->setPosition(CCPoint(0, contentHeight));
    m_paneContent->addChildKeepZ(layout);
    if (first) {
        attachScrollView(m_paneContent, viewSize, CCSize(width, contentHeight), CCPoint(left, 140), nullptr);
        getScrollView()->setTouchPriority(kListTouchPriority);
        addChildWithZ(getScrollView(), 10);
    } else {
        resetScrollView(m_paneContent, viewSize, CCSize(width, contentHeight), CCPoint(left, 140));
    }
    KVNewGameKit::addBottomBar(*this, this, this, nullptr, menu_selector(KVNewGameListScreen::onSave), barSize,
                               barCentre);
}

// The screen does not remove itself; it only tells its owner, and without an owner nothing
// happens.
void KVNewGameListScreen::closeThroughOwner() {
    if (m_owner != nullptr) {
        m_owner->subScreenClosed(1, 0);
    }
}

// The back key does nothing at this level; a screen that should close on it has to provide its own
// handling.
void KVNewGameListScreen::keyBackClicked() {}

void KVNewGameListScreen::keyReleased(int keyCode) {
    // A key can arrive before buildTable() has made the table.
    if (m_tableView != nullptr) {
        scrollByKey(keyCode, m_tableView, static_cast<float>(m_topOffset), -1);
    }
}
