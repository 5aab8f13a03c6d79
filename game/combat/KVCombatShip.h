// The screen of a fight between our ship and one enemy ship. The combat
// router opens it for a ship fight in progress and hands it the combat
// delegate; the screen loads the enemy ship from the pending row, shows both
// ships with their hull, crew and reactor points, lets the player give the
// turn's orders and End Turn, and then resolves the turn through its action
// queues, one action every 0.22 s. When the fight ends, its one ending
// writes the row's result and hands over to the result screens through the
// router. The turn's orders become actions (KVCombatShipOrders), shots and
// their damage (KVCombatShipFire), component damage and casualties
// (KVCombatShipDamage), talents (KVCombatShipTalents), ship effects
// (KVCombatShipEffects) and the end (KVCombatShipEnd); the range roll,
// boarding, the enemy's plan and the craft's own actions wait for their
// rules and pass through the pump without a handler.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/combat/KVShipCombatQueues.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVEMenuBoxDelegate.h"
#include "engine/CCGeometry.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
class CCObject;
}  // namespace engine

class KVCombatCraftSprite;
class KVCombatDelegate;
class KVEGameCharacterModel;
class KVEGameCombatPendingModel;
class KVEShipWeaponModel;
class KVETalentModel;
class KVMapShipSprite;
class KVRegionMap;
class KVXHoverLayer;

// Tags of the screen's labels.
constexpr int kCombatOurReactorTag = 5006;
constexpr int kCombatEnemyReactorTag = 5007;
constexpr int kCombatTurnTitleTag = 5008;
constexpr int kCombatDamageNumberTag = 5009;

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

    // ---- Orders of a turn
    // A weapon of our ship ordered to fire at the enemy ship this turn.
    void confirmFireOrder(KVEShipWeaponModel* weapon);
    // The enemy's weapon ordered to fire at our ship this turn.
    void addEnemyFireOrder(KVEShipWeaponModel* weapon);
    // The talent a ship uses this turn (null = none).
    void setChosenTalent(KVMapShipSprite* ship, KVETalentModel* talent);
    KVETalentModel* getChosenTalent(KVMapShipSprite* ship);
    // Our weapons whose shot was queued this turn.
    const std::vector<int>& getFiredWeaponIds() const { return firedWeaponIds; }
    // The working weapons of a ship (their compartments below 60 damage).
    std::vector<KVEShipWeaponModel*> workingWeapons(KVMapShipSprite* ship);

    // ---- The turn's processing and the craft's flight plans
    void processOrders();
    void queueCraftLaunches(KVMapShipSprite* ship);
    void runFlightPlans(KVMapShipSprite* own, KVMapShipSprite* other, engine::CCArray* craft);
    // A craft of the enemy (owner 1) or ours (any other owner) at the
    // position to shoot at; null when none may be picked.
    KVCombatCraftSprite* pickCraftTarget(int position, int owner);
    int countCraftAtPosition(int side, int position);
    bool isCraftLaunched(int craftId, bool ours);
    KVCombatCraftSprite* findCraftSprite(int craftId);
    int countLaunchedCraft(int side);

    // ---- Weapon fire
    void fireWeapon(KVShipCombatAction action);
    void applyWeaponDamage(const KVShipCombatAction& action);
    void grantShipEffect(int effectId, int turns, KVMapShipSprite* ship);
    void showShipDamageNumber(KVMapShipSprite* ship, int amount, bool isPercent, bool isCritical);
    void floatDamageText(float scale, const engine::CCPoint& position, const std::string& text);
    // A ship's explosion, once a fight; a craft's explosion.
    void explodeShip(KVMapShipSprite* ship);
    void explodeCraft(KVCombatCraftSprite* craft);
    // Holds the pump for an animation's length unless fast combat is on.
    void pauseFor(float seconds);
    void releaseInput();

    // ---- Component damage and casualties
    void resolveComponentDamage();
    void applyComponentDamage(KVMapShipSprite* ship, int points);
    int applyCrewCasualties(KVMapShipSprite* ship, KVEGameCharacterModel* member);
    void destroyCraft(KVShipCombatAction action);
    void resolveCraftDestructionCasualties(const KVShipCombatAction& action);

    // ---- Talents
    void announceTalent(KVShipCombatAction action);
    void resolveShipTalent(const KVShipCombatAction& action);
    void resolveStrikeTalent(const KVShipCombatAction& action);
    void resolveCraftSupportTalent(const KVShipCombatAction& action);
    void resolveAntiCraftTalent(const KVShipCombatAction& action);
    void resolveBoardingRunTalent(const KVShipCombatAction& action);

    // ---- Ship effects
    void applyShipEffects(KVMapShipSprite* ship);
    // The effect icons of a ship: tags 60000 + 100 * its GameShip id + i.
    void drawShipEffectIcons(KVMapShipSprite* ship);
    void refreshShipSystems(KVMapShipSprite* ship);
    void addCraftEffect(int effectId, int turns, KVCombatCraftSprite* craft);
    void healWoundedCrew(KVMapShipSprite* ship, int count, int amount);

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
    bool isShipExploded() const { return shipExploded; }
    int effectIconCount(KVMapShipSprite* ship) const { return ship == ourShip ? ourIconCount : enemyIconCount; }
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
    void endFight(const KVShipCombatAction& action);
    void declareVictory(const KVShipCombatAction& action);
    void declareDefeat(const KVShipCombatAction& action);
    void declareDraw(const KVShipCombatAction& action);
    void applyWinBlock(KVEGameCombatPendingModel* row);
    void explosionDraws(int points);
    // Queues a victory or defeat with its end reason unless an ending is
    // already queued: a fight ends once.
    void queueEnding(int type, int reason);
    void dispatchRule(const KVShipCombatAction& action);
    void queueTalent(KVMapShipSprite* user, KVMapShipSprite* other, engine::CCArray* ownCraft,
                     engine::CCArray* otherCraft);
    void queueFireOrders(std::vector<KVShipCombatAction>& orders, KVMapShipSprite* own, engine::CCArray* targets,
                         bool ours);
    KVCombatCraftSprite* findInterceptor(KVMapShipSprite* target);
    void logCaptainsLog(const std::string& text, int entryType);
    void countScore(int scoreType);
    std::string jobName(KVEGameCharacterModel* member);
    void woundCrew(KVMapShipSprite* ship, int rolls, int health, int morale);
    void spreadComponentDamage(KVMapShipSprite* ship, int points, int& rolls, int& health, int& morale, bool& heavy);
    void surviveWound(KVMapShipSprite* ship, KVEGameCharacterModel* member);
    bool deathSave(KVEGameCharacterModel* member);
    void removeCraftOf(KVMapShipSprite* ship, KVEGameCharacterModel* member);
    void removeCraft(KVCombatCraftSprite* craft);
    int purgeEffects(KVMapShipSprite* ship, int category);
    void startCooldown(KVETalentModel* talent);
    void addCaptainTraitEffects(KVMapShipSprite* ship);
    void grantUserBuff(KVETalentModel* talent, KVMapShipSprite* user);
    bool purgeByResult(KVETalentModel* talent, KVMapShipSprite* user, KVMapShipSprite* target,
                       KVEGameCharacterModel* owner);
    int purgeDebuffs(KVETalentModel* talent, KVMapShipSprite* target, KVEGameCharacterModel* owner);
    engine::CCArray* craftListOf(KVMapShipSprite* ship);
    // Where numbers and labels float over a ship.
    engine::CCPoint shipPoint(KVMapShipSprite* ship);
    engine::CCArray* otherCraftListOf(KVMapShipSprite* ship);
    void showResultScreen();
    void refreshReactorLabels();
    void showTurnTitle();
    void showCombatToast(const std::string& title, const std::string& text);
    void showNotYet(const char* what);
    bool nothingOrdered();

    KVEGameCombatPendingModel* pending();

    KVRegionMap* regionMap = nullptr;                  // not retained; the running game
    KVCombatDelegate* delegate = nullptr;              // not retained; the router's
    KVMapShipSprite* ourShip = nullptr;                // not retained; the region map's
    KVMapShipSprite* enemyShip = nullptr;              // retained; loaded by init
    KVMapShipSprite* actingShip = nullptr;             // not retained; whose orders are given or resolved
    engine::CCArray* ourCraft = nullptr;               // retained; our launched craft
    engine::CCArray* enemyCraft = nullptr;             // retained; the enemy's launched craft
    engine::CCLayer* boardLayer = nullptr;             // child of the screen; panels, bars and menus
    KVXHoverLayer* hoverLayer = nullptr;               // child of the screen; hidden while an action animates
    engine::CCLabelBMFont* reactorLabel = nullptr;     // child of boardLayer
    engine::CCLabelBMFont* headline = nullptr;         // child of boardLayer
    KVShipCombatQueues queues;                         // the main and follow-up queues and the pump's timer
    std::vector<int> lastFiredWeaponIds;               // our weapons ordered last turn
    std::vector<int> firedWeaponIds;                   // our weapons whose shot was queued this turn
    std::vector<KVShipCombatAction> playerFireOrders;  // code 32 entries of our orders
    std::vector<KVShipCombatAction> enemyFireOrders;   // code 32 entries of the enemy's orders
    KVETalentModel* ourTalent = nullptr;               // retained; our talent of the turn
    KVETalentModel* enemyTalent = nullptr;             // retained; the enemy's talent of the turn
    int weaponsOrdered = 0;                            // weapons ordered this turn
    int orderMode = 1;                                 // 1 weapons, 2 talents, 3 fighters
    int margin = 30;                                   // 10 in the compact layout
    bool noActionConfirmed = false;                    // "Take No Action?" answered yes
    bool busy = false;                                 // an action animates; the pump waits
    bool queuedEnding = false;                         // an ending waits in the queue
    bool ended = false;                                // the fight's one ending has run
    bool shipExploded = false;                         // a ship's explosion has run
    int ourDamageStack = 0;                            // fast combat: next number's rise over our ship
    int enemyDamageStack = 0;                          // the same over the enemy ship
    int ourIconCount = 0;                              // effect icons drawn for our ship
    int enemyIconCount = 0;                            // effect icons drawn for the enemy ship
};
