// The captain profile screen's galaxy chooser: the stored galaxies of the
// core Map table after a "Create New Map" row, with the chosen one's name,
// seed, captains and faction starts beside the list and buttons to copy the
// seed, delete the map and preview it. The profile screen adds it at z 100
// and hears back only through KVNewGameProfileDelegate.
#pragma once

#include <string>

#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
class CCObject;
}  // namespace engine
class KVEMapModel;
class KVELinearLayer;
class KVNewGameProfileDelegate;

// The tag of the list's Back menu.
constexpr int kKVMapListBackMenuTag = 1003;

class KVNewGameMapList : public KVLayer,
                         public engine::extension::CCTableViewDataSource,
                         public engine::extension::CCTableViewDelegate,
                         public KVCoreGameActivity,
                         public KVDataActivity {
public:
    // Creation: autoreleased, or null when init fails.
    static KVNewGameMapList* create();
    bool init() override;
    ~KVNewGameMapList() override;

    // Set-up by the opener right after create (not retained).
    KVNewGameProfileDelegate* getDelegate() { return m_delegate; }
    void setDelegate(KVNewGameProfileDelegate* delegate) { m_delegate = delegate; }

    // Queries.
    int getRowCount() const { return m_rowCount; }
    int getSelectedRow() const { return m_selectedRow; }
    KVEMapModel* rowAt(int index);
    engine::extension::CCTableView* getTable() { return m_table; }
    engine::CCLayer* getDetails() { return m_details; }

    // The detail pane: a map id while no row is selected yet (an id that no
    // row has selects the Create New Map row), a row index afterwards.
    void showMapDetails(int mapIdOrRow);
    void scrollToSelected();

    // The table.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

    // Buttons. Back (closeMapList) leaves as the back key does.
    void closeMapList(engine::CCObject* sender);
    void selectChosenMap(engine::CCObject* sender);
    void copyMapSeed(engine::CCObject* sender);
    // Delete asks first; the dialog's Yes deletes the chosen map.
    void confirmDeleteChosenMap(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;
    void deleteChosenMap(engine::CCObject* sender);
    void previewChosenMap(engine::CCObject* sender);
    void openNewMapScreen(engine::CCObject* sender);

    // Keys: the scroll keys page the table; back belongs to the profile.
    void keyReleased(int keyCode) override;
    void keyBackClicked() override {}

    // The pseudo-row's text after a deletion.
    static const char* kLongNewMapText;

private:
    // A row's name shrunk to stay inside its row.
    void fitMapName(engine::CCLabelBMFont* name);
    KVNewGameMapList() = default;

    void loadRows(const char* newMapText);
    void selectRow(int index);
    void reloadKeepingOffset();
    // Whether the row is a stored, generated galaxy no captain plays on.
    bool isDeletable(KVEMapModel* row, int index);
    void addFactionLines(KVELinearLayer* stack, KVEMapModel* row);
    engine::CCNode* mapHeader(KVEMapModel* row, int index);
    // An icon and its text wrapped to end at right.
    engine::CCNode* wrappedIconLine(const std::string& text, const char* icon, float right);
    void addButtonLine(KVELinearLayer* stack, const std::string& text, const char* icon, const char* button,
                       engine::SEL_MenuHandler selector, const std::string& hoverTitle, const std::string& hoverText,
                       int buttonTag);
    void addSpacer(KVELinearLayer* stack);
    // Back on the Select bar (made again with Select, as its hover goes
    // with the pane's).
    void addBackButton();
    // The list's height: the screen's less 280.
    float listHeight();

    int m_cellWidth = 293;                              // row and table width
    int m_cellHeight = 80;                              // row height
    engine::extension::CCTableView* m_table = nullptr;  // child; null before init
    int m_scrollOffsetY = 0;                            // table offset after the first load
    KVNewGameProfileDelegate* m_delegate = nullptr;     // not retained; null = none
    engine::CCArray* m_rows = nullptr;                  // retained KVEMapModels
    int m_rowCount = 0;                                 // rows shown
    int m_selectedRow = -1;                             // -1 = none yet
    engine::CCLayer* m_details = nullptr;               // retained pane; null before the first
    bool m_detailsAttached = false;                     // the pane's scroll view exists
};
