// A crew member's jobs panel, laid over the crew detail: the jobs it holds
// and those it may still take up, what the selected job teaches and what
// its next rank adds, and training it for a job point. Job ranks raise the
// member's skills and open talents; the crew detail and the ship's job
// bonuses follow each training.
#pragma once

#include <string>

#include "game/crew/KVCrewSplitPanel.h"
#include "game/crew/KVStatusJobListDelegate.h"

namespace engine {
class CCArray;
class CCLayer;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameJobModel;
class KVEJobModel;
class KVRegionMap;

// The job-skill texts of a job row and its next rank (see showJobDetail).
struct KVJobSkillTexts {
    std::string skills;     // "Jobs Skills (Primary, Secondary): Pilot, Repair"
    std::string totals;     // "+2 Pilot, +1 Repair"
    std::string increases;  // "+1 Pilot"
};

class KVStatusJobList : public KVCrewSplitPanel, public KVStatusJobListDelegate {
public:
    static KVStatusJobList* create(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    virtual bool init(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    ~KVStatusJobList() override;

    void reloadJobs() override;
    void showJobDetail(int row);
    void trainJob(engine::CCObject* sender);

    // The four signature skills of a job (from its rank-36 row) and the
    // texts built over them for a row and its comparison row.
    static KVJobSkillTexts skillTexts(KVEJobModel* signature, KVEJobModel* row, KVEJobModel* next);
    // "Rank %d grants %s (for a total of %s)", or "" when the rank raises no
    // skill (a line never ends in empty brackets).
    static std::string rankGrantText(int level, const KVJobSkillTexts& texts);

    engine::CCArray* getGameJobs() { return m_gameJobs; }
    int getSelectedIndex() const { return m_selectedRow; }
    engine::CCLayer* getPanelLayer() { return m_frame; }
    std::string titleText() const;
    int pointsLeft() const;
    // Whether the detail of the row offers the Train button.
    bool offersTraining(int row);

protected:
    KVStatusJobList() = default;

private:
    KVEJobModel* rowAt(int row);
    bool isHeld(KVEJobModel* row) const;
    void fillCell(engine::extension::CCTableViewCell* cell, int index) override;
    void showDetail(int row) override { showJobDetail(row); }
    KVELinearLayer* detailContent(int row);
    void addTrainingItems(KVELinearLayer* pane, KVEJobModel* row);
    void addNote(KVELinearLayer* pane, const std::string& text, const char* icon);
    // The held job's GameJob row, found by its job type.
    KVEGameJobModel* gameJobOfType(int jobType);

    engine::CCArray* m_gameJobs = nullptr;  // retained
    int m_maxRank = 0;
    int m_maxJobs = 0;
};
