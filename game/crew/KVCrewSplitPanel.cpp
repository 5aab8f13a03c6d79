/*
 * Runs the list and detail cycle that a concrete panel fills in through fillCell and showDetail.
 * initPanel comes first, then buildPanel, which loads the table at once, so the rows and whatever
 * fillCell reads should be ready by then. A tap goes from tableCellTouched to selectRow, which
 * changes the selection, has the detail shown and reloads the table in place. m_selectedRow and
 * m_rowCount are the state these steps share.
 */
#include "game/crew/KVCrewSplitPanel.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCLayer.h"
#include "game/crew/KVCrewPanelCell.h"
#include "game/crew/KVStatusCrewDetailDelegate.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "platform/GameAudio.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

// Creation ----------------------------------------------------------------------

KVCrewSplitPanel::~KVCrewSplitPanel() {
    // Only the two retained members are released; either is null if it was never set.
    for (engine::CCObject* owned : {static_cast<engine::CCObject*>(m_member), static_cast<engine::CCObject*>(m_rows)}) {
        if (owned != nullptr) {
            owned->release();
        }
    }
}

bool KVCrewSplitPanel::initPanel(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    // The checks come before the retain, so after a failure m_member is still null and the
    // destructor has nothing to release for it.
    if (!KVLayer::init() || member == nullptr || regionMap == nullptr || member->getCurrentLevel() == nullptr) {
        return false;
    }
    m_member = member;
    m_member->retain();
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    return true;
}

void KVCrewSplitPanel::buildPanel(const std::string& title, int cellHeight, int compactCellHeight) {
    m_compact = isCompactLayout(-1);
    m_geometry = KVCrewPanelFrame::splitGeometry(getContentSize());
    m_frame =
        KVCrewPanelFrame::buildSplitFrame(this, m_geometry, title, menu_selector(KVCrewSplitPanel::onCloseTapped));
    m_paneLayer = engine::CCLayer::create();
    m_paneLayer->setContentSize(m_geometry.paneSize);
    m_paneLayer->setPosition(m_geometry.panePosition);
    m_frame->addChildWithZ(m_paneLayer, 4);
    m_cellWidth = static_cast<int>(m_geometry.tableSize.width);
    m_cellHeight = m_compact ? compactCellHeight : cellHeight;
    m_table = makeTableView(this, m_geometry.tableSize, this);
    m_table->setPosition(m_geometry.tablePosition);
    addChildWithZ(m_table, 2);
    m_table->reloadData();
    // Taken right after the first load, before the player can scroll, as the top position
    // scrollByKey is given.
    m_topOffset = m_table->getContentOffset().y;
}

// Rows --------------------------------------------------------------------------

void KVCrewSplitPanel::replaceRows(engine::CCArray* rows) {
    // Retaining before releasing keeps the array alive when the same one is passed in again.
    rows->retain();
    if (m_rows != nullptr) {
        m_rows->release();
    }
    m_rows = rows;
    m_rowCount = static_cast<int>(m_rows->count());
}

engine::CCObject* KVCrewSplitPanel::rowObject(int row) {
    if (m_rows == nullptr || row < 0 || row >= static_cast<int>(m_rows->count())) {
        return nullptr;
    }
    return m_rows->objectAtIndex(static_cast<unsigned int>(row));
}

// Table -------------------------------------------------------------------------

CCSize KVCrewSplitPanel::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVCrewSplitPanel::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(std::max(m_rowCount, 0));
}

engine::extension::CCTableViewCell* KVCrewSplitPanel::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                       unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVCrewPanelCell::create();
    }
    // A recycled cell still has the children and look of its former row, so fillCell must set
    // everything that differs between rows.
    fillCell(cell, static_cast<int>(index));
    return cell;
}

void KVCrewSplitPanel::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    selectRow(static_cast<int>(cell->getIdx()));
}

// With row 2 selected, tapping 2 gives -1 and tapping 3 gives 3. The selection is set before the
// reload in keepScroll, so fillCell already sees the new value when the cells are filled again.
void KVCrewSplitPanel::selectRow(int row) {
    if (row == m_selectedRow) {
        m_selectedRow = -1;
        showDetail(-1);
        playSfx1();
    } else {
        m_selectedRow = row;
        playSfx20();
        showDetail(row);
    }
    keepScroll();
}

void KVCrewSplitPanel::scrollViewDidScroll(engine::extension::CCScrollView*) {}

void KVCrewSplitPanel::scrollViewDidZoom(engine::extension::CCScrollView*) {}

void KVCrewSplitPanel::keepScroll() {
    m_topOffset = KVCrewPanelFrame::reloadKeepingOffset(m_table);
}

// Detail pane -------------------------------------------------------------------

void KVCrewSplitPanel::showPaneContent(KVELinearLayer* content) {
    m_paneContent = content;
    // The 30 taken off here is added back by KVCrewPanelFrame::showPaneContent, so the compact
    // scroll view starts at the pane's own x.
    const CCPoint paneOnScreen(m_frame->getPositionX() + m_geometry.panePosition.x - 30,
                               m_frame->getPositionY() + m_geometry.panePosition.y);
    KVCrewPanelFrame::showPaneContent(this, m_paneContainer, m_paneLayer, content, m_geometry.paneSize, paneOnScreen,
                                      m_compact);
}

// Leaving and keys --------------------------------------------------------------

void KVCrewSplitPanel::onCloseTapped(engine::CCObject*) {
    playSfx1();
    keyBackClicked();
}

void KVCrewSplitPanel::keyBackClicked() {
    if (m_owner != nullptr) {
        m_owner->showPanel(1);
    }
    // Comes last because leaving the parent can free this panel; no member may be used after it,
    // nor in onCloseTapped after its call here.
    removeFromParent();
}

void KVCrewSplitPanel::keyReleased(int keyCode) {
    scrollByKey(keyCode, m_table, m_topOffset, -1);
}
