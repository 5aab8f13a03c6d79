// The screen of a fight between our ship and one enemy ship. The combat
// router opens it for a ship fight in progress and hands it the combat
// delegate; the screen loads the enemy ship from the pending row, shows both
// ships with their hull, crew and reactor points, lets the player give the
// turn's orders and End Turn, and then resolves the turn through its action
// queues, one action every 0.22 s. When the fight ends, its one ending
// writes the row's result and hands over to the result screens through the
// router. The weapon, talent, craft and range handlers come with the rules
// of ship combat; this is the frame they act in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/combat/KVShipCombatQueues.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVEMenuBoxDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
class CCObject;
}  // namespace engine

class KVCombatDelegate;
class KVEGameCombatPendingModel;
class KVMapShipSprite;
class KVRegionMap;
class KVXHoverLayer;

// Tags of the screen's labels.
constexpr int kCombatOurReactorTag = 5006;
constexpr int kCombatEnemyReactorTag = 5007;
constexpr int kCombatTurnTitleTag = 5008;

class KVCombatShip : public KVLayer, public KVMapGameActivity, public KVEMenuBoxDelegate {
public:
    // ---- Creation
    static KVCombatShip* create(KVCombatDelegate* delegate, KVRegionMap* regionMap);
    virtual bool init(KVCombatDelegate* delegate, KVRegionMap* regionMap);
    ~KVCombatShip() override;

    // ---- The turn cycle
    // The pump: one action at most every 0.22 s while not busy.
    void update(float dt) override;
    // Appends an action to the main queue.
    void queueAction(const KVShipCombatAction& action);
    // Appends an action to the queue of immediate consequences.
    void queueFollowUp(const KVShipCombatAction& action);
    // Runs one popped action.
    void dispatchAction(const KVShipCombatAction& action);
    // True when the fight has ended (its end is queued or done).
    bool checkCombatEnd();
    // Sends the turn's orders.
    void commenceTurn();

    // ---- Buttons
    void onEndTurn(engine::CCObject* sender);
    void onCombatLog(engine::CCObject* sender);
    void onShipStatus(engine::CCObject* sender);
    void onConsult(engine::CCObject* sender);
    void showWeaponsPanel(engine::CCObject* sender);
    void repeatFiringOrders(engine::CCObject* sender);
    void showTalentsPanel(engine::CCObject* sender);
    void showFightersPanel(engine::CCObject* sender);

    // ---- Engine and input hooks
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onDialogResult(int dialogId, int result) override;
    void menuBoxClosed() override;

    // ---- Queries
    KVMapShipSprite* getEnemyShip() { return enemyShip; }
    KVMapShipSprite* getOurShip() { return ourShip; }
    KVShipCombatQueues& getQueues() { return queues; }
    bool isBusy() const { return busy; }
    void setBusy(bool value) { busy = value; }
    // True once a Victory, Defeat or Draw has been handled.
    bool hasEnded() const { return ended; }
    // The combat log's line, the oldest dropped past 61 lines.
    void addLogLine(const std::string& text);
    // The launched craft of each side (KVCombatCraftSprite).
    engine::CCArray* getOurCraft() { return ourCraft; }
    engine::CCArray* getEnemyCraft() { return enemyCraft; }
    // State objects for the ship's craft already out of their bays, into
    // list; a craft whose pilot is not aboard is grounded instead.
    void restoreLaunchedCraft(KVMapShipSprite* ship, engine::CCArray* list);

protected:
    KVCombatShip() = default;

private:
    // Steps of init.
    void takeGameState(KVRegionMap* map);
    void loadEnemyShip();
    void buildBoard();
    void addSideFrames(float shipScale, float frameY);
    void addShipPicture(KVMapShipSprite* ship, bool enemy, float shipScale, float frameY);
    void addFooter();
    void addCommandButtons();
    void addLabels();
    // Handlers of the turn's bookkeeping codes.
    void startTurn(const KVShipCombatAction& action);
    void beginOrders();
    void queueOrders();
    void roundUpkeep();
    void endFight(const KVShipCombatAction& action);
    void showResultScreen();
    void refreshReactorLabels();
    void showTurnTitle();
    void showCombatToast(const std::string& title, const std::string& text);
    void showNotYet(const char* what);
    bool nothingOrdered();

    KVEGameCombatPendingModel* pending();

    KVRegionMap* regionMap = nullptr;               // not retained; the running game
    KVCombatDelegate* delegate = nullptr;           // not retained; the router's
    KVMapShipSprite* ourShip = nullptr;             // not retained; the region map's
    KVMapShipSprite* enemyShip = nullptr;           // retained; loaded by init
    KVMapShipSprite* actingShip = nullptr;          // not retained; whose orders are given or resolved
    engine::CCArray* ourCraft = nullptr;            // retained; our launched craft
    engine::CCArray* enemyCraft = nullptr;          // retained; the enemy's launched craft
    engine::CCLayer* boardLayer = nullptr;          // child of the screen; panels, bars and menus
    KVXHoverLayer* hoverLayer = nullptr;            // child of the screen; hidden while an action animates
    engine::CCLabelBMFont* reactorLabel = nullptr;  // child of boardLayer
    engine::CCLabelBMFont* headline = nullptr;      // child of boardLayer
    KVShipCombatQueues queues;                      // the main and follow-up queues and the pump's timer
    std::vector<int> lastFiredWeaponIds;            // our weapons ordered last turn
    int weaponsOrdered = 0;                         // weapons ordered this turn
    int orderMode = 1;                              // 1 weapons, 2 talents, 3 fighters
    int margin = 30;                                // 10 in the compact layout
    bool noActionConfirmed = false;                 // "Take No Action?" answered yes
    bool busy = false;                              // an action animates; the pump waits
    bool queuedEnding = false;                      // an ending waits in the queue
    bool ended = false;                             // the fight's one ending has run
};
