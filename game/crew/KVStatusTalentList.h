// A crew member's talents panel, laid over the crew detail: the talents it
// has learned, then those its jobs offer (only the trainable ones unless
// "Show All Talents" is on, a choice kept in the save), a detail pane for the
// selected talent or an overview, training a talent for a talent point and
// retraining all of them for money. Every training and retraining is
// committed at once; the crew detail hears of it through its delegate.
#pragma once

#include <string>
#include <vector>

#include "game/crew/KVCrewSplitPanel.h"
#include "game/crew/KVStatusTalentListDelegate.h"
#include "models/KVRecordStates.h"

namespace engine {
class CCArray;
class CCGLProgram;
class CCLayer;
}  // namespace engine

class KVEEffectModel;
class KVEGameCharacterModel;
class KVETalentModel;
class KVRegionMap;

// The game state that stores "trainable talents only" (status 1).
constexpr int kKVTalentListTrainableOnlyState = KVRecordStates::kTalentListTrainableOnly;
// Dialog id of the retrain question.
constexpr int kKVTalentListRetrainDialog = 10;
// Tags of a talent row's job icon and description.
constexpr int kKVTalentListJobIconTag = 125;
constexpr int kKVTalentListDescriptionTag = 203;

class KVStatusTalentList : public KVCrewSplitPanel, public KVStatusTalentListDelegate {
public:
    // Null when init fails.
    static KVStatusTalentList* create(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    virtual bool init(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    ~KVStatusTalentList() override;

    void reloadTalents() override;
    // The detail of a row, or the overview for -1.
    void buildDetailPane(int row);

    // Buttons and dialogs.
    void onTrainTapped(engine::CCObject* sender);
    void onRetrainTapped(engine::CCObject* sender);
    void onShowAllTapped(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;

    // State.
    int getSelectedRow() const { return m_selectedRow; }
    bool isShowAll() const { return m_showAll; }
    KVEGameCharacterModel* getCrewMember() { return m_member; }
    engine::extension::CCTableView* getTableView() { return m_table; }
    engine::CCLayer* getFrameLayer() { return m_frame; }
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
    void fillCell(engine::extension::CCTableViewCell* cell, int index) override;
    void showDetail(int row) override { buildDetailPane(row); }
    void fillRangefinder(engine::CCNode* cell, KVETalentModel* talent, int index, float lift);
    KVELinearLayer* overviewContent();
    KVELinearLayer* rowContent(int row);
    void addCrewCountNotes(KVELinearLayer* pane, KVETalentModel* talent);
    void addActionNotes(KVELinearLayer* pane, KVETalentModel* talent, int row);
    void addNote(KVELinearLayer* pane, const std::string& text, const char* font, int style, const char* icon);
    int pointsLeft() const;
    int retrainCost() const;
    KVETalentModel* rowAt(int row);
    // Job ranks or talents the member may still train (the ship counts them).
    bool hasPointsToSpend();
    void retrain();

    bool m_showAll = true;
    engine::CCArray* m_jobs = nullptr;     // retained
    engine::CCArray* m_effects = nullptr;  // retained, per row
    engine::CCArray* m_targetEffects = nullptr;
    engine::CCArray* m_shipEffects = nullptr;
    engine::CCArray* m_shipTargetEffects = nullptr;
    engine::CCArray* m_weapons = nullptr;        // retained, per row; CCObject placeholder for none
    std::vector<bool> m_craftMet;                // per row
    KVEEffectModel* m_weaponEffect = nullptr;    // retained
    engine::CCGLProgram* m_grayscale = nullptr;  // retained; null = icons keep colour
};
