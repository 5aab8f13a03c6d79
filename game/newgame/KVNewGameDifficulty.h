// The difficulty picker the captain profile screen lays over itself (z 100):
// the eight presets in a list, beside it a pane that describes the selected
// preset or, for Custom, steppers that edit the profile's record in place,
// and a Select button. A touched preset goes to the profile at once through
// KVNewGameProfileDelegate, which also closes the picker; the picker keeps
// only its selected row and the list's scroll offset.
#pragma once

#include "db/KVBaseGameActivity.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLayer;
class CCMenuItem;
class CCObject;
}  // namespace engine
class KVELinearLayer;
class KVNewGameDifficultyModel;
class KVNewGameProfileDelegate;

class KVNewGameDifficulty : public KVLayer,
                            public engine::extension::CCTableViewDataSource,
                            public engine::extension::CCTableViewDelegate,
                            public KVBaseGameActivity {
public:
    // The custom editor's settings, in the order its steppers stand.
    enum Setting { kDeathMode, kDeathSave, kShipBoost, kCrewBoost, kEnemyLevels, kRisks, kXpBoost, kProfitBoost };

    // Creation: autoreleased, or null when init fails.
    static KVNewGameDifficulty* create();
    bool init() override;
    ~KVNewGameDifficulty() override;

    // Set-up by the opener right after create (not retained).
    KVNewGameProfileDelegate* getOwner() { return m_owner; }
    void setOwner(KVNewGameProfileDelegate* owner) { m_owner = owner; }

    // Queries.
    int getSelectedRow() const { return m_selectedRow; }
    engine::extension::CCTableView* getTable() { return m_table; }
    // The pane's content; null before the first pane.
    engine::CCLayer* getPane() { return m_pane; }
    // The pane's buttons; null when the pane has none.
    engine::CCMenuItem* getSelectButton();
    engine::CCMenuItem* getCustomizeButton() { return m_customizeButton; }
    engine::CCMenuItem* stepperButton(Setting setting, bool increase);

    // The pane of a preset id; the first call also selects that row.
    void buildDetailPane(int presetId);

    // The table: eight rows, presets 0 to 7.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    // A touched row's preset takes effect at once; the selected row again closes.
    void onRowTouched(int row);

    // Buttons.
    void customizeDifficulty(engine::CCObject* sender);
    void selectDifficulty(engine::CCObject* sender);
    // The steppers' buttons carry their Setting as a boxed integer.
    void increaseSetting(engine::CCObject* sender);
    void decreaseSetting(engine::CCObject* sender);
    // One stepper press on the owner's record (direction +1 or -1).
    void stepSetting(Setting setting, int direction);

    // Keys: the scroll keys page the list; back belongs to the profile.
    void keyReleased(int keyCode) override;
    void keyBackClicked() override {}

private:
    KVNewGameDifficulty() = default;

    // The list's height: the screen's less 260.
    float listHeight();
    void reloadKeepingOffset();
    void closeThroughOwner();
    void addHeader(KVELinearLayer* column, int presetId);
    void addPresetTexts(KVELinearLayer* column, int presetId);
    void addCustomEditor(KVELinearLayer* column, KVNewGameDifficultyModel* record);
    void addSection(KVELinearLayer* column, const char* title, const char* text);
    void addStepper(KVELinearLayer* column, Setting setting, KVNewGameDifficultyModel* record);
    // A stepper button's press: its setting moves by direction.
    void stepSender(engine::CCObject* sender, int direction);

    KVNewGameProfileDelegate* m_owner = nullptr;        // not retained; null = none
    int m_cellWidth = 293;                              // row width
    int m_cellHeight = 80;                              // row height
    engine::extension::CCTableView* m_table = nullptr;  // child; null before init
    int m_tableOffsetY = 0;                             // list offset after the last reload
    int m_selectedRow = -1;                             // preset of the pane; -1 = no pane yet
    engine::CCLayer* m_pane = nullptr;                  // retained pane content; null before the first
    bool m_paneAttached = false;                        // the pane's scroll view exists
    engine::CCMenuItem* m_customizeButton = nullptr;    // in the pane; null for Custom
};
