// The framed split panel a crew member's talents and jobs share, laid over
// the crew detail: a table of rows on the left, the selected row's detail on
// the right, a title box and a close button. It keeps the member and its
// rows, answers the table, toggles the selection and goes back to the crew
// detail; a list fills its own cells and builds its own detail.
#pragma once

#include <string>

#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/crew/KVCrewPanelFrame.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLayer;
}  // namespace engine

class KVEGameCharacterModel;
class KVELinearLayer;
class KVRegionMap;
class KVStatusCrewDetailDelegate;

class KVCrewSplitPanel : public KVLayer,
                         public engine::extension::CCTableViewDataSource,
                         public engine::extension::CCTableViewDelegate,
                         public KVMapGameActivity {
public:
    ~KVCrewSplitPanel() override;

    KVStatusCrewDetailDelegate* getOwner() { return m_owner; }
    void setOwner(KVStatusCrewDetailDelegate* owner) { m_owner = owner; }

    // Table.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;
    // Selecting (or, for the selected row, deselecting) a row.
    void selectRow(int row);

    // Leaving and keys.
    void onCloseTapped(engine::CCObject* sender);
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // State.
    engine::CCArray* getRows() { return m_rows; }
    int getRowCount() const { return m_rowCount; }
    // The detail pane's current content.
    engine::CCNode* getPaneContent() { return m_paneContent; }

protected:
    KVCrewSplitPanel() = default;
    // The member kept and the databases taken from the map; false without
    // either, or for a member without a level.
    bool initPanel(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    // The frame, its detail pane and the table (cells of the given heights
    // on the full and the compact layout), the table loaded.
    void buildPanel(const std::string& title, int cellHeight, int compactCellHeight);
    // The rows (retained) in place of the ones before.
    void replaceRows(engine::CCArray* rows);
    engine::CCObject* rowObject(int row);
    // The content (null for none) put in the detail pane.
    void showPaneContent(KVELinearLayer* content);
    // Reloads the table where it stands.
    void keepScroll();

    virtual void fillCell(engine::extension::CCTableViewCell* cell, int index) = 0;
    // The detail of a row, or what the list shows for -1.
    virtual void showDetail(int row) = 0;

    KVRegionMap* m_regionMap = nullptr;             // not retained
    KVStatusCrewDetailDelegate* m_owner = nullptr;  // not retained
    KVEGameCharacterModel* m_member = nullptr;      // retained
    engine::CCLayer* m_frame = nullptr;             // child
    engine::CCLayer* m_paneLayer = nullptr;         // child of the frame
    engine::CCNode* m_paneContainer = nullptr;      // the compact scroll view's content
    engine::CCNode* m_paneContent = nullptr;        // the pane's current content; null for none
    KVCrewSplitGeometry m_geometry;
    bool m_compact = false;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    engine::extension::CCTableView* m_table = nullptr;  // child
    float m_topOffset = 0;
    engine::CCArray* m_rows = nullptr;  // retained
    int m_rowCount = 0;
    int m_selectedRow = -1;  // -1 for none
};
