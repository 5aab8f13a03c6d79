// One crew member's full screen, pushed by a tap on a member of the crew
// manifest or the trait list: a header with the member's name, rank, star,
// level, banner and figure, a bar of eight buttons, and one of five panels:
// the personal file (stats), the equipment panel, the appearance studio, the
// talent list and the job list. The last four are child screens that call
// back through KVStatusCrewDetailDelegate. From here the player pages through
// the list that opened the screen (KVStatusCrewListDelegate), stars, renames,
// restyles, promotes and dismisses the member and hands its uniform on.
// Looking at a member changes nothing in the game.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/extensions/CCScrollViewDelegate.h"
#include "game/crew/KVStatusCrewDetailDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
class CCMenu;
class CCMenuItemSprite;
class CCSprite;
class CCNode;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameSmallCraftModel;
class KVEMapPlanetModel;
class KVELinearLayer;
class KVELinearLayerColumns;
class KVRegionMap;
class KVSpineManager;
class KVStatusCrewListDelegate;
class KVXHoverLayer;

// KVCrewDetailPanel: 1 stats, 2 equipment, 3 studio, 4 talents, 5 jobs.
constexpr int kKVCrewDetailStats = 1;
constexpr int kKVCrewDetailEquipment = 2;
constexpr int kKVCrewDetailStudio = 3;
constexpr int kKVCrewDetailTalents = 4;
constexpr int kKVCrewDetailJobs = 5;
// Story characters (this id and above) keep their name and looks.
constexpr int kKVCrewDetailFirstStoryCharacter = 101;
// Tags other code relies on.
constexpr int kKVCrewDetailStatsTitleTag = 100;
constexpr int kKVCrewDetailRankTag = 12001;
constexpr int kKVCrewDetailNameTag = 14000;
constexpr int kKVCrewDetailBannerTag = 14001;
constexpr int kKVCrewDetailLevelTag = 14002;
constexpr int kKVCrewDetailXpBarTag = 14003;
constexpr int kKVCrewDetailFigureTag = 14004;
constexpr int kKVCrewDetailRenameTag = 14005;
constexpr int kKVCrewDetailRightColumnTag = 13000;
constexpr int kKVCrewDetailLeftColumnTag = 13001;
constexpr int kKVCrewDetailMoreBelowTag = 13010;
// Dialog ids.
constexpr int kKVCrewDetailDismissDialog = 9;
constexpr int kKVCrewDetailPromoteDialog = 10;
constexpr int kKVCrewDetailUniformsDialog = 11;

class KVStatusCrewDetail : public KVLayer,
                           public KVMapGameActivity,
                           public KVStatusCrewDetailDelegate,
                           public engine::extension::CCScrollViewDelegate {
public:
    // ---- Creation
    static KVStatusCrewDetail* create(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    virtual bool init(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    ~KVStatusCrewDetail() override;
    // The opener sets it before pushing the screen.
    void setCrewListDelegate(KVStatusCrewListDelegate* delegate) { m_listDelegate = delegate; }

    // ---- Queries
    KVEGameCharacterModel* getCrewMember() { return m_member; }
    int getOpenPanel() const { return m_currentPanel; }
    engine::CCNode* getSubPanel() { return m_openPanel; }
    // The frame of the two stats tables, shown with panel 1 only.
    engine::CCNode* getStatsNode();
    engine::CCNode* getStatsContent() { return m_statsContent; }
    KVXHoverLayer* getHoverLayer() { return m_hoverLayer; }
    bool isCombatLocked() const { return m_combatLock != 0; }

    // ---- The header, the panels and the member's data
    void refreshHeader();
    void buildStatsPanel();
    // 1 jobs, 2 combat setup, 3 talents and craft, 4 equipment and effects, 5 home and traits.
    void reloadPart(int part);
    void closeChildPanel();

    // ---- Buttons and commands
    void showPreviousMember(engine::CCObject* sender);
    void showNextMember(engine::CCObject* sender);
    void showStatsPanel(engine::CCObject* sender);
    void toggleEquipmentPanel(engine::CCObject* sender);
    void toggleStudioPanel(engine::CCObject* sender);
    void toggleJobsPanel(engine::CCObject* sender);
    void toggleTalentsPanel(engine::CCObject* sender);
    void toggleZore(engine::CCObject* sender);
    void startRename(engine::CCObject* sender);
    void askDismiss(engine::CCObject* sender);
    void askPromote(engine::CCObject* sender);
    void openShipStatus(engine::CCObject* sender);

    // ---- KVStatusCrewDetailDelegate
    void crewRecordsChanged(int kind) override;
    void equipmentChanged() override;
    void appearanceChanged() override;
    void askAssignUniforms() override;
    void showPanel(int panel) override;
    void setDisplayedName(const std::string& name) override;

    // ---- Engine hooks
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onDialogResult(int dialogId, int result) override;
    // The signs under the panes show while more of the stats lies below.
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;

protected:
    KVStatusCrewDetail() = default;

private:
    // Building (KVStatusCrewDetail.cpp).
    void computeSizes();
    void buildTables();
    void buildTable(float x, const std::string& title, int titleTag);
    void buildButtonBar();
    void buildShaftOfLight();
    void startShaftOfLight();
    void addFigure(bool fadeIn);
    void fitFigureBetweenTables(engine::CCNode* figure);
    void refreshCreditTray();
    void switchMember(KVEGameCharacterModel* member);
    // Creates and shows a child panel (2 to 5) unless it is the open one.
    void togglePanel(int panel);
    engine::CCNode* makePanel(int panel);
    // The member's studio from the screen registry; null (after its toast)
    // when it cannot be made.
    engine::CCNode* makeStudio();
    void setTouches(bool on);
    void setStarPicture();

    // The personal file (KVStatusCrewDetailStats.cpp).
    void buildLeftColumn(KVELinearLayerColumns* column);
    void buildRightColumn(KVELinearLayer* column);
    void addSkillRows(KVELinearLayerColumns* column);
    void addTraitRows(KVELinearLayerColumns* column);
    void addTrainingRows(KVELinearLayer* column);
    void addPilotingRows(KVELinearLayer* column);
    void addJobRows(KVELinearLayer* column);
    void addSalaryRows(KVELinearLayer* column);
    void addPromotionRows(KVELinearLayer* column);
    void addCombatRows(KVELinearLayer* column);
    void addEffectsRows(KVELinearLayer* column);
    engine::CCNode* head(const std::string& text, const std::string& hoverTitle, const std::string& hoverText);
    engine::CCNode* line(const std::string& text, const char* font, float width);
    void hover(engine::CCNode* target, const std::string& title, const std::string& text);
    void placeStats(KVELinearLayerColumns* left, KVELinearLayer* right);
    // A "More below" sign under each pane when the stats run past them.
    void placeMoreBelowSigns(bool more);

    // The member actions (KVStatusCrewDetailActions.cpp).
    void writeAppearance(int weapon1Id, int weapon2Id);
    void writeLoadedAppearance();
    void dismiss();
    void promote();
    void assignUniforms(bool sameJobOnly);
    void logCrewChange(const char* format);
    void refuse(int dialogId, const std::string& title, const std::string& message);
    void confirm(int dialogId, const std::string& title, const std::string& message);

    KVSpineManager* m_spineManager = nullptr;      // retained
    engine::CCLayer* m_frameLayer = nullptr;       // child: frames and titles of both tables
    engine::CCLayer* m_centreLayer = nullptr;      // child: banner, level and experience bar
    engine::CCLayer* m_statsContent = nullptr;     // retained; content of the stats scroll view
    KVXHoverLayer* m_hoverLayer = nullptr;         // child
    engine::CCLabelBMFont* m_rankLabel = nullptr;  // in the frame layer: the right table's title
    engine::CCMenu* m_starMenu = nullptr;
    engine::CCSprite* m_shaft =
        nullptr;  // child; the light behind the figure                // in the frame layer; holds the star (tag 1)
    engine::CCMenuItemSprite* m_jobsButton = nullptr;     // in the button bar
    engine::CCMenuItemSprite* m_talentsButton = nullptr;  // in the button bar
    engine::CCSize m_panelSize;
    engine::CCSize m_innerSize;
    engine::CCPoint m_leftInnerOrigin;
    engine::CCPoint m_rightInnerOrigin;
    int m_currentPanel = kKVCrewDetailStats;  // KVCrewDetailPanel
    bool m_statsBuilt = false;
    bool m_needsRebuild = true;
    bool m_reopen = false;                               // the next panel command makes the panel anew
    int m_combatLock = 0;                                // 1: opened while a combat was pending
    KVStatusCrewListDelegate* m_listDelegate = nullptr;  // not retained
    engine::CCNode* m_openPanel = nullptr;               // child; null = none
    KVEGameCharacterModel* m_member = nullptr;           // retained
    KVEGameSmallCraftModel* m_pilotedCraft = nullptr;    // retained; id below 1 = none
    engine::CCArray* m_jobs = nullptr;                   // retained; KVEJobModel
    engine::CCArray* m_traits = nullptr;                 // retained; KVEGameCharacterTraitModel
    engine::CCArray* m_talents = nullptr;                // retained; KVETalentModel
    KVEMapPlanetModel* m_homePlanet = nullptr;           // retained; id -1 = none
    KVRegionMap* m_regionMap = nullptr;                  // not retained
};
