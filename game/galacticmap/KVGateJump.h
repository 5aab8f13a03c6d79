// The gate jump: the full-screen scene in which the ship crosses a hyperwarp
// gate into the neighbouring quadrant. The region map opens it when the ship
// stands on a gate tile (its JumpGate action). It shows the ship's approach
// before the turning vortex, a briefing (warnings, talents at the ready,
// fuel, duration, danger) and one button; the button resolves the jump once
// (a navigation test, talents, fuel and time spent, damage when things go
// wrong) and moves the game into the new quadrant through the region map,
// which saves. Continue then leaves the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCNode;
class CCObject;
class CCSpriteBatchNode;
}  // namespace engine

namespace spine {
class SkeletonAnimation;
struct spEvent;
}  // namespace spine

class KVBarkBox;
class KVEMapGateModel;
class KVEMapQuadrantModel;
class KVERegionMapGateModel;
class KVETalentModel;
class KVRegionMap;
class KVRegionMapHudEverywhere;
class KVSpineManager;
class KVELinearLayer;
struct KVScreenArgs;

// Tags of the screen's nodes.
constexpr int kGateJumpPanelTag = 5612;
constexpr int kGateJumpMenuTag = 5611;
constexpr int kGateJumpFlameTag = 9000;
constexpr int kGateJumpSecondFlameTag = 9001;

// What resolving a jump did, for the result panel and for callers.
struct KVGateJumpOutcome {
    bool passed = false;       // the navigation test passed
    bool talentSaved = false;  // a Navigation Skill Save Talent turned a failure harmless
    int extraFuel = 0;         // fuel beyond the jump cost from a failure
    int extraTime = 0;         // turns beyond the gate's length
    int lastDamage = 0;        // the last damage percentage of a failure (0 = none)
    int fuelChange = 0;        // the fuel talent's change (negative saves)
    int fuelUsed = 0;          // the fuel the jump took, as shown
    int turns = 0;             // turns the jump took
};

class KVGateJump : public KVLayer, public KVMapGameActivity {
public:
    // ---- Creation
    // The jump through the gate of the current quadrant with that direction;
    // null when there is no such gate or its far side cannot be found.
    static KVGateJump* create(int direction, KVRegionMap* regionMap);
    // The screen registry's maker (KVScreenId::GateJump): the gate of
    // direction args.id.
    static engine::CCNode* make(const KVScreenArgs& args);
    virtual bool init(int direction, KVRegionMap* regionMap);
    ~KVGateJump() override;

    // ---- The jump
    // Resolves the jump once (the button and shortcut 6001); later calls do
    // nothing.
    void performJump();
    void onJumpButton(engine::CCObject* sender);
    // The result panel's sentence for a failed navigation test.
    static std::string failureSentence(const KVGateJumpOutcome& outcome);
    void onContinue(engine::CCObject* sender);
    // The resolution alone: tests, talents, fuel, time and the move into the
    // new quadrant, without the effects on screen.
    KVGateJumpOutcome resolveJump();

    // ---- Input
    void keyReleased(int keyCode) override;
    void keyBackClicked() override;
    void onEnterTransitionDidFinish() override;
    void onShipStatus(engine::CCObject* sender);

    // ---- State (rows are retained by their setters)
    KVEMapGateModel* getGate() { return gate; }
    void setGate(KVEMapGateModel* value);
    KVERegionMapGateModel* getArrivalGate() { return arrivalGate; }
    void setArrivalGate(KVERegionMapGateModel* value);
    KVEMapQuadrantModel* getDestinationQuadrant() { return destinationQuadrant; }
    void setDestinationQuadrant(KVEMapQuadrantModel* value);
    KVBarkBox* getBarkBox() { return barkBox; }
    spine::SkeletonAnimation* getSkeleton() { return skeleton; }
    engine::CCPoint getWarpPoint() const { return warpPoint; }
    bool isJumped() const { return jumped; }
    bool isEmergency() const { return emergency; }
    void setEmergency(bool value) { emergency = value; }
    KVRegionMapHudEverywhere* getHud() { return hud; }
    KVRegionMap* getController() { return controller; }
    // The briefing's rows, in order.
    const std::vector<std::string>& getBriefingTexts() const { return briefingTexts; }
    // The result panel's texts, in order.
    std::vector<std::string> getResultTexts() const;

protected:
    KVGateJump() = default;

private:
    // Set-up steps.
    bool readGate(int direction);
    void addBackdrop();
    void addShip();
    void addVortex();
    void addHud();
    void addBriefing();
    void addJumpButton();
    // A panel of rows with its title, placed as the briefing is.
    void showPanel(KVELinearLayer* layout, float base, const char* title);
    void addRow(KVELinearLayer* layout, const std::string& text, const char* icon, const char* font, float width,
                std::vector<std::string>& texts);
    void addButton(const char* captionPrefix, const std::string& title, const std::string& text,
                   engine::SEL_MenuHandler selector);
    // Resolution steps.
    bool navigationTest();
    int failureConsequences(KVGateJumpOutcome& outcome);
    void fuelTalent(KVGateJumpOutcome& outcome);
    void emergencyDamage(KVGateJumpOutcome& outcome);
    // Logs a talent that fired, starts its cooldown and shows it on the panel.
    void useTalent(KVETalentModel* talent, const std::string& logText, const std::string& panelText);
    void showResult(const KVGateJumpOutcome& outcome);
    // Effects of the ship's skeleton events.
    void onSkeletonEvent(int track, spine::spEvent* event);
    void attachFlames();
    void fireLines(int burst);
    int currentRegionId();

    KVEMapGateModel* gate = nullptr;                     // retained; the MapGate crossed
    KVERegionMapGateModel* arrivalGate = nullptr;        // retained; where the ship arrives
    KVEMapQuadrantModel* destinationQuadrant = nullptr;  // retained; the far side
    KVBarkBox* barkBox = nullptr;                        // child of the screen
    KVSpineManager* spineManager = nullptr;              // retained; the screen's skeletons
    spine::SkeletonAnimation* skeleton = nullptr;        // the ship's approach; child of the screen
    engine::CCNode* batchNode = nullptr;                 // the vortex and the star streaks; child
    engine::CCPoint warpPoint;                           // centre of the vortex
    bool jumped = false;                                 // the jump has been resolved
    bool emergency = false;                              // an emergency jump
    bool redFlames = false;                              // a damaged drive burns red
    KVRegionMapHudEverywhere* hud = nullptr;             // child of the screen
    KVRegionMap* controller = nullptr;                   // the running game; not retained
    std::vector<std::string> briefingTexts;              // the briefing's rows
    // One row of the result panel.
    struct ResultRow {
        std::string text;
        std::string icon;  // "" = none
        const char* font;
    };
    std::vector<ResultRow> resultRows;  // the result panel's rows, gathered while resolving
};
