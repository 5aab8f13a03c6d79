// The frame the three list sub-screens of the template editor share (the
// professions, the starting ships and the starting contacts): a framed table
// on the left that keeps its scroll position when a touch reloads it, a
// scrolling detail pane on the right with a Save bar under it, the scroll
// keys, and the sub-screen contract (created with the wizard's record
// holder, closed through the owning priority list).
#pragma once

#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLayer;
}  // namespace engine

class KVELinearLayer;
class KVNewGameDelegate;
class KVNewGamePriorityList;

class KVNewGameListScreen : public KVLayer,
                            public engine::extension::CCTableViewDataSource,
                            public engine::extension::CCTableViewDelegate,
                            public KVDataActivity,
                            public KVCoreGameActivity {
public:
    ~KVNewGameListScreen() override;

    // The list that opened the screen and receives Save; the record holder.
    KVNewGamePriorityList* getOwner() { return m_owner; }
    void setOwner(KVNewGamePriorityList* owner) { m_owner = owner; }
    KVNewGameDelegate* getDelegate() { return m_delegate; }
    void setDelegate(KVNewGameDelegate* delegate) { m_delegate = delegate; }
    engine::extension::CCTableView* getTableView() { return m_tableView; }
    int getTopOffset() const { return m_topOffset; }
    int getSelectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index) { m_selectedIndex = index; }

    // The pane of the current choice; the owner asks for it once at opening.
    virtual void buildDetailPane() = 0;
    // Save: the screen's own effect on the record, then the owner closes it.
    virtual void onSave(engine::CCObject* sender) = 0;
    // A row was touched.
    virtual void onCellTouched(int index) = 0;

    // The table.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

    // Keys are on while shown; the back key belongs to the owner; the scroll
    // keys page the table.
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVNewGameListScreen() = default;

    // Building: the layer and both databases; then the frame and the table.
    bool initList(KVNewGameDelegate* delegate, int cellWidth, int cellHeight);
    void buildTable(const char* frameName, const engine::CCRect& insets, const engine::CCSize& frameSize,
                    float tableLeft);
    // A new cell's row background and highlight; a cell's highlight state.
    void addRowBackground(engine::extension::CCTableViewCell* cell);
    // The pane's header node sized width wide and as tall as what it holds
    // reaches (a few points over), so the pane's top shows it whole.
    static void fitPaneHeader(engine::CCNode* header, float width);
    void showHighlight(engine::extension::CCTableViewCell* cell, bool visible);
    // Selecting a row: the sound, the reload that keeps the offset, the pane.
    void selectRow(int index);
    void reloadKeepingOffset();
    // Puts the pane's layout into the scroll view (width wide, its left edge
    // at left) and the Save bar of the size at centre.
    void showPane(KVELinearLayer* layout, float width, float left, const engine::CCSize& barSize,
                  const engine::CCPoint& barCentre);
    // Tells the owner that the screen closes.
    void closeThroughOwner();

    int m_cellWidth = 0;  // cell size
    int m_cellHeight = 0;

private:
    KVNewGamePriorityList* m_owner = nullptr;               // not retained; null until opened
    KVNewGameDelegate* m_delegate = nullptr;                // not retained
    engine::extension::CCTableView* m_tableView = nullptr;  // child of the screen
    int m_topOffset = 0;                                    // offset after the last reload
    int m_selectedIndex = -1;                               // selected row; -1 = none
    engine::CCLayer* m_paneContent = nullptr;               // scroll container; null before the pane
};
