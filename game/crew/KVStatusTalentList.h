// A crew member's talents panel, laid over the crew detail: the talents it
// has learned, then those its jobs offer (only the trainable ones unless
// "Show All Talents" is on, a choice kept in the save), a detail pane for the
// selected talent or an overview, training a talent for a talent point and
// retraining all of them for money. Every training and retraining is
// committed at once; the crew detail hears of it through its delegate.
#pragma once

#include <string>
#include <vector>

#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/crew/KVCrewPanelFrame.h"
#include "game/crew/KVStatusTalentListDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCGLProgram;
class CCLayer;
}  // namespace engine

class KVEEffectModel;
class KVEGameCharacterModel;
class KVETalentModel;
class KVRegionMap;
class KVStatusCrewDetailDelegate;

// The game state that stores "trainable talents only" (status 1).
constexpr int kKVTalentListTrainableOnlyState = 140;
// Dialog id of the retrain question.
constexpr int kKVTalentListRetrainDialog = 10;

class KVStatusTalentList : public KVLayer,
                           public engine::extension::CCTableViewDataSource,
                           public engine::extension::CCTableViewDelegate,
                           public KVMapGameActivity,
                           public KVStatusTalentListDelegate {
public:
    // Null when init fails.
    static KVStatusTalentList* create(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    virtual bool init(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    ~KVStatusTalentList() override;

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

    void reloadTalents() override;
    // The detail of a row, or the overview for -1.
    void buildDetailPane(int row);
    // Selecting (or, for the selected row, deselecting) a row.
    void selectRow(int row);

    // Buttons and dialogs.
    void onCloseTapped(engine::CCObject* sender);
    void onTrainTapped(engine::CCObject* sender);
    void onRetrainTapped(engine::CCObject* sender);
    void onShowAllTapped(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // State.
    engine::CCArray* getRows() { return m_rows; }
    int getRowCount() const { return m_rowCount; }
    int getSelectedRow() const { return m_selectedRow; }
    bool isShowAll() const { return m_showAll; }
    KVEGameCharacterModel* getCrewMember() { return m_member; }
    engine::extension::CCTableView* getTableView() { return m_table; }
    engine::CCLayer* getFrameLayer() { return m_frame; }
    // The detail pane's content (the overview or the selected talent).
    engine::CCNode* getPaneContent() { return m_paneContent; }
    std::string titleText() const;
    // The second line of a row: initiative, On Init, craft or cooldown.
    std::string secondLineText(int row);
    // The row's description as the row and the pane show it.
    std::string descriptionText(int row);
    // Whether the member may train the row now (an offered talent whose job
    // rank it holds, with a talent point left).
    bool isTrainable(int row);

protected:
    KVStatusTalentList() = default;

private:
    void readRows(bool withWeaponEffect);
    void appendEffects(KVETalentModel* talent);
    void buildFrame();
    void fillCell(engine::extension::CCTableViewCell* cell, int index);
    void fillRangefinder(engine::CCNode* cell, KVETalentModel* talent, int index, float lift);
    KVELinearLayer* overviewContent();
    KVELinearLayer* rowContent(int row);
    void addCrewCountNotes(KVELinearLayer* pane, KVETalentModel* talent);
    void addActionNotes(KVELinearLayer* pane, KVETalentModel* talent, int row);
    void addNote(KVELinearLayer* pane, const std::string& text, const char* font, int style, const char* icon);
    void keepScroll();
    int pointsLeft() const;
    int retrainCost() const;
    KVETalentModel* rowAt(int row);
    void retrain();

    KVRegionMap* m_regionMap = nullptr;             // not retained
    KVStatusCrewDetailDelegate* m_owner = nullptr;  // not retained
    engine::CCLayer* m_frame = nullptr;             // child
    engine::CCLayer* m_paneLayer = nullptr;         // child of the frame
    engine::CCNode* m_paneContainer = nullptr;      // the compact scroll view's content
    engine::CCNode* m_paneContent = nullptr;        // the pane's current content
    KVCrewSplitGeometry m_geometry;
    int m_cellWidth = 0;
    int m_cellHeight = 116;
    bool m_showAll = true;
    bool m_compact = false;
    engine::extension::CCTableView* m_table = nullptr;  // child
    float m_topOffset = 0;
    KVEGameCharacterModel* m_member = nullptr;  // retained
    engine::CCArray* m_rows = nullptr;          // retained
    engine::CCArray* m_jobs = nullptr;          // retained
    engine::CCArray* m_effects = nullptr;       // retained, per row
    engine::CCArray* m_targetEffects = nullptr;
    engine::CCArray* m_shipEffects = nullptr;
    engine::CCArray* m_shipTargetEffects = nullptr;
    engine::CCArray* m_weapons = nullptr;        // retained, per row; CCObject placeholder for none
    std::vector<bool> m_craftMet;                // per row
    KVEEffectModel* m_weaponEffect = nullptr;    // retained
    engine::CCGLProgram* m_grayscale = nullptr;  // retained; null = icons keep colour
    int m_rowCount = 0;
    int m_selectedRow = -1;
};
