// One crew member's detail screen, pushed by a tap on a card of the crew
// manifest or the trait list: the member's figure, name, role, level and
// unspent points, and the buttons that lay its child panels over it (the
// equipment panel, the job list, the talent list and the appearance
// studio). It is the panels' KVStatusCrewDetailDelegate: it saves the looks
// they change, re-reads the member after an equipment change and redraws.
#pragma once

#include <string>

#include "game/crew/KVStatusCrewDetailDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLabelBMFont;
class CCNode;
}  // namespace engine

class KVEGameCharacterModel;
class KVRegionMap;
class KVSpineManager;
class KVStatusCrewListDelegate;

// Panel numbers of the detail: 1 stats, 2 equipment, 3 studio, 4 talents, 5 jobs.
constexpr int kKVCrewDetailStats = 1;
constexpr int kKVCrewDetailEquipment = 2;
constexpr int kKVCrewDetailStudio = 3;
constexpr int kKVCrewDetailTalents = 4;
constexpr int kKVCrewDetailJobs = 5;
// Story characters (this id and above) keep their name and looks.
constexpr int kKVCrewDetailFirstStoryCharacter = 101;

class KVStatusCrewDetail : public KVLayer, public KVMapGameActivity, public KVStatusCrewDetailDelegate {
public:
    static KVStatusCrewDetail* create(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    virtual bool init(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    ~KVStatusCrewDetail() override;

    void setCrewListDelegate(KVStatusCrewListDelegate* delegate) { m_listDelegate = delegate; }
    KVEGameCharacterModel* getCrewMember() { return m_member; }
    int getOpenPanel() const { return m_openPanel; }
    engine::CCNode* getSubPanel() { return m_subPanel; }
    engine::CCNode* getStatsNode() { return m_stats; }
    engine::CCNode* getFigure() { return m_figure; }

    // The buttons.
    void onTalentsTapped(engine::CCObject* sender);
    void onJobsTapped(engine::CCObject* sender);
    void onEquipmentTapped(engine::CCObject* sender);
    void onStudioTapped(engine::CCObject* sender);
    void onBackTapped(engine::CCObject* sender);

    // KVStatusCrewDetailDelegate.
    void crewRecordsChanged(int part) override;
    void equipmentChanged() override;
    void appearanceChanged() override;
    void askAssignUniforms() override;
    void showPanel(int panel) override;
    void setDisplayedName(const std::string& name) override;

    void keyBackClicked() override;
    void onDialogResult(int dialogId, int result) override;

protected:
    KVStatusCrewDetail() = default;

private:
    void buildStats();
    void rebuildFigure();
    void closeSubPanel();
    void openSubPanel(engine::CCNode* panel, int number, int z);
    void writeCaptainAppearance();
    // Gives the member's outfit and accessory to the other plain crew of the
    // member's sex (sameJobOnly: of the member's job too), saved and committed.
    void assignUniforms(bool sameJobOnly);

    KVEGameCharacterModel* m_member = nullptr;           // retained
    KVRegionMap* m_regionMap = nullptr;                  // not retained
    KVStatusCrewListDelegate* m_listDelegate = nullptr;  // not retained
    KVSpineManager* m_skeletons = nullptr;               // retained; keeps the figure's data
    engine::CCNode* m_stats = nullptr;                   // child: frame, texts and buttons
    engine::CCNode* m_figure = nullptr;                  // child; null when not drawn
    engine::CCNode* m_subPanel = nullptr;                // child; the open panel
    int m_openPanel = kKVCrewDetailStats;
};
