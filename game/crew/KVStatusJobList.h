// A crew member's jobs panel, laid over the crew detail: the jobs it holds
// and those it may still take up, what the selected job teaches and what
// its next rank adds, and training it for a job point. Job ranks raise the
// member's skills and open talents; the crew detail and the ship's job
// bonuses follow each training.
#pragma once

#include <string>

#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/crew/KVCrewPanelFrame.h"
#include "game/crew/KVStatusJobListDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLayer;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameJobModel;
class KVEJobModel;
class KVRegionMap;
class KVStatusCrewDetailDelegate;

// The job-skill texts of a job row and its next rank (see showJobDetail).
struct KVJobSkillTexts {
    std::string skills;     // "Jobs Skills (Primary, Secondary): Pilot, Repair"
    std::string totals;     // "+2 Pilot, +1 Repair"
    std::string increases;  // "+1 Pilot"
};

class KVStatusJobList : public KVLayer,
                        public engine::extension::CCTableViewDataSource,
                        public engine::extension::CCTableViewDelegate,
                        public KVMapGameActivity,
                        public KVStatusJobListDelegate {
public:
    static KVStatusJobList* create(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    virtual bool init(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    ~KVStatusJobList() override;

    KVStatusCrewDetailDelegate* getOwner() { return m_owner; }
    void setOwner(KVStatusCrewDetailDelegate* owner) { m_owner = owner; }

    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;

    void reloadJobs() override;
    void showJobDetail(int row);
    void selectRow(int row);
    void trainJob(engine::CCObject* sender);
    void onCloseTapped(engine::CCObject* sender);
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // The four signature skills of a job (from its rank-36 row) and the
    // texts built over them for a row and its comparison row.
    static KVJobSkillTexts skillTexts(KVEJobModel* signature, KVEJobModel* row, KVEJobModel* next);

    engine::CCArray* getRows() { return m_rows; }
    engine::CCArray* getGameJobs() { return m_gameJobs; }
    int getRowCount() const { return m_rowCount; }
    int getSelectedIndex() const { return m_selectedIndex; }
    engine::CCNode* getPaneContent() { return m_paneContent; }
    engine::CCLayer* getPanelLayer() { return m_panel; }
    std::string titleText() const;
    int pointsLeft() const;
    // Whether the detail of the row offers the Train button.
    bool offersTraining(int row);

protected:
    KVStatusJobList() = default;

private:
    KVEJobModel* rowAt(int row);
    bool isHeld(KVEJobModel* row) const;
    void fillCell(engine::extension::CCTableViewCell* cell, int index);
    KVELinearLayer* detailContent(int row);
    void addTrainingItems(KVELinearLayer* pane, KVEJobModel* row);
    void addNote(KVELinearLayer* pane, const std::string& text, const char* icon);
    // The held job's GameJob row, found by its job type.
    KVEGameJobModel* gameJobOfType(int jobType);

    KVRegionMap* m_regionMap = nullptr;             // not retained
    KVStatusCrewDetailDelegate* m_owner = nullptr;  // not retained
    engine::CCLayer* m_panel = nullptr;             // child
    engine::CCLayer* m_pane = nullptr;              // child of the panel
    engine::CCNode* m_paneContainer = nullptr;      // the compact scroll view's content
    engine::CCNode* m_paneContent = nullptr;
    KVCrewSplitGeometry m_geometry;
    bool m_compact = false;
    int m_cellWidth = 0;
    int m_cellHeight = 80;
    engine::extension::CCTableView* m_table = nullptr;  // child
    float m_scrollOffsetY = 0;
    engine::CCArray* m_rows = nullptr;      // retained: held jobs, then open ones
    engine::CCArray* m_gameJobs = nullptr;  // retained
    int m_rowCount = 0;
    int m_selectedIndex = -1;
    KVEGameCharacterModel* m_member = nullptr;  // retained
    int m_maxRank = 0;
    int m_maxJobs = 0;
};
