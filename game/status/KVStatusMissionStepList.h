// The detail pane of one mission in the mission list: who gave it and
// against whom it works, its deadline or overdue penalty, what it requires
// and pays, what it means for a conflict or a contact, its summary, and
// every segment and step with their places, hyperwarp jumps, payments and
// the rumors known there. A pending offer carries the course to its
// contact; the step to do now carries the two course buttons. The list
// keeps it as a child (the buttons' target) and shows its content in the
// list's pane.
#pragma once

#include <string>
#include <vector>

#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameContactModel;
class KVEGameMissionModel;
class KVEGameMissionSegmentModel;
class KVEGameMissionStepModel;
class KVELinearLayer;
class KVMapOverlayDelegate;
class KVMissionAcceptDelegate;
class KVRegionMap;
class KVXHoverLayer;

// The court confirmations before an offer of the court arc is accepted:
// without (10) and with (11) a waypoint to its first step.
constexpr int kKVCourtAcceptDialog = 10;
constexpr int kKVCourtAcceptWaypointDialog = 11;

// Where a host list keeps the pane's node: over its panel and its own
// hovers, so that the pane's hovers and toasts show on top.
constexpr int kKVMissionStepListZ = 1002;

class KVStatusMissionStepList : public KVLayer, public KVMapGameActivity {
public:
    // ---- Creation: the mission's rows are read; null when the mission
    // cannot be read. A negative id previews the offer -id.
    static KVStatusMissionStepList* create(int missionId, KVRegionMap* regionMap);
    virtual bool init(int missionId, KVRegionMap* regionMap);
    ~KVStatusMissionStepList() override;

    // ---- What the host sets
    void setOverlayDelegate(KVMapOverlayDelegate* delegate) { m_overlayDelegate = delegate; }
    KVMapOverlayDelegate* getOverlayDelegate() { return m_overlayDelegate; }
    // The offer screen previewing the offer; null elsewhere.
    void setAcceptDelegate(KVMissionAcceptDelegate* delegate) { m_acceptDelegate = delegate; }
    KVMissionAcceptDelegate* getAcceptDelegate() { return m_acceptDelegate; }
    void setMode(int mode) { m_mode = mode; }
    int getMode() const { return m_mode; }

    // ---- Queries
    // The pane's own hovers: the faction banners of the header and the steps.
    KVXHoverLayer* getHoverLayer() { return m_hoverLayer; }
    KVEGameMissionModel* getMission() { return m_mission; }
    KVEGameContactModel* getContact() { return m_contact; }
    engine::CCArray* getSegments() { return m_segments; }
    engine::CCArray* getSteps() { return m_steps; }
    int getOpposingFaction() const { return m_opposingFaction; }
    bool getXenoOpponent() const { return m_xenoOpponent; }
    int getFirstCurrentStep() const { return m_firstCurrentStep; }
    int getTotalJumps() const { return m_totalJumps; }
    // The texts of the pane as built (for the log and the tests).
    const std::vector<std::string>& paneTexts() const { return m_texts; }

    // ---- The pane's content, wrapped at width.
    KVELinearLayer* buildContent(float width);
    // The jump text of a step: from the previous segment's places.
    static std::string jumpsText(int a, int b, bool alternative, const std::string& quadrantName);
    // The payment line of a step.
    std::string paymentText(const KVEGameMissionStepModel& step, const std::string& jumps);

    // ---- Commands
    // The accept bar of a previewed offer: the court arc's offers ask first.
    void onAcceptTapped(engine::CCObject* sender);
    void onAcceptAndWaypointTapped(engine::CCObject* sender);
    void onDialogYes(engine::CCObject* sender) override;
    void onDialogResult(int dialogId, int result) override;
    void onPlotToContactTapped(engine::CCObject* sender);
    void onPlotStepTapped(engine::CCObject* sender);
    void onNavigateStepTapped(engine::CCObject* sender);
    void plotRouteToStep(KVEGameMissionStepModel* step);
    void navigateToStep(KVEGameMissionStepModel* step);
    void keyBackClicked() override {}

protected:
    KVStatusMissionStepList() = default;

private:
    void chooseOpposingFaction();
    void addHeader(KVELinearLayer* pane, float e);
    void addCaptions(KVELinearLayer* pane, float e);
    void addPendingOffer(KVELinearLayer* pane, float e);
    void addStepConditions(KVELinearLayer* pane, float e, const KVEGameMissionStepModel& step);
    void addPlagueNote(KVELinearLayer* pane, float e);
    void addNotes(KVELinearLayer* pane, float e);
    void addSegments(KVELinearLayer* pane, float e);
    void addStep(KVELinearLayer* pane, float e, int k, int j, KVEGameMissionStepModel* step, int& largest, int& first,
                 int& last, int a, int b);
    engine::CCNode* segmentHeader(KVEGameMissionSegmentModel* segment, int k, float e);
    // A step's (or a hidden segment's) text box, its background widened to
    // the pane's edge.
    engine::CCNode* stepTextBox(const std::string& text, float e);
    // The banner of the faction a step works against, with its hover.
    void addStepBanner(engine::CCNode* box, float e, int factionId);
    engine::CCNode* courseBar(float e, engine::SEL_MenuHandler left, engine::SEL_MenuHandler right,
                              const std::string& what, int stepIndex);
    void addText(KVELinearLayer* pane, const std::string& text, const char* font, int style, const char* icon,
                 float width);
    void addBar(KVELinearLayer* pane, engine::CCNode* bar);
    int routeJumps(int from, int to);
    // The court's question before accepting (dialog 10 or 11); false for
    // the offers that need none.
    bool askTheCourt(int dialogId);
    // Plans the route to the first step when its place is known to come
    // (characterKnows -2), then hands the acceptance to the delegate.
    void acceptWithWaypoint();
    void accept();
    // Ends a voyage order from the pane: the host closes or the map shows.
    void leaveForMap();

    KVXHoverLayer* m_hoverLayer = nullptr;                // a child; null before init
    KVMapOverlayDelegate* m_overlayDelegate = nullptr;    // not retained; null = none
    KVMissionAcceptDelegate* m_acceptDelegate = nullptr;  // not retained; null = none
    int m_mode = 1;                                       // 1 map, 2 quadrant map, 4 other screens, 7 offer
    int m_firstCurrentStep = -1;
    int m_totalJumps = 0;
    bool m_xenoOpponent = false;
    int m_opposingFaction = 0;
    int m_againstContactId = 0;                // the last walked step's; 0 none
    KVEGameMissionModel* m_mission = nullptr;  // retained
    KVEGameContactModel* m_contact = nullptr;  // retained; empty model without a contact
    engine::CCArray* m_segments = nullptr;     // retained
    engine::CCArray* m_steps = nullptr;        // retained; known steps (hidden removed)
    std::vector<std::string> m_texts;          // the texts added to the pane, in order
};
