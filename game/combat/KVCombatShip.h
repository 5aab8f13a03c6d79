// The screen of a fight between our ship and one enemy ship. The combat
// router opens it for a ship fight in progress and hands it the combat
// delegate; the screen readies both ships for the pending row, shows them
// with their hull, crew and reactor points, lets the player give the turn's
// orders and End Turn, and then pumps the fight's action queues, one action
// every 0.22 s. The fight's rules are its model (KVShipFight), which the
// screen owns: it hands each popped action to the model's rules and draws
// what the model reports as its reactions (shots and their numbers, range
// moves, talents, explosions, the end banner); the small craft the fight
// holds it draws as figures (KVCombatCraftSprite), moved and animated as the
// fight reports their launches, flights, attacks and losses
// (KVCombatShipCraft*). When the fight ends, its one ending writes the row's
// result and the screen hands over to the result screens through the
// router.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/KVCombatHeader.h"
#include "game/combat/KVCombatStarStreaks.h"
#include "game/combat/KVFightShipFigure.h"
#include "game/combat/KVShipCombatQueues.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVRegionMapGame.h"
#include "game/combat/KVShipFightReactions.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"
#include "ui/base/KVEMenuBoxDelegate.h"
#include "engine/CCGeometry.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCParticleSystem;
class CCSprite;
class CCSpriteBatchNode;
class CCFiniteTimeAction;
class CCLabelBMFont;
class CCLayer;
class CCObject;
}  // namespace engine

class KVBarkBox;
class KVCombatCraftSprite;
class KVFightCraft;
class KVCombatDelegate;
class KVEGameCharacterModel;
class KVEGameCombatPendingModel;
class KVEShipEffectModel;
class KVEShipWeaponModel;
class KVETalentModel;
class KVMapShipSprite;
class KVRegionMap;
class KVXHoverLayer;
class KVEShipDeckCompartmentModel;
class KWGTextWriterWidget;

// Tags of the screen's labels.
constexpr int kCombatOurReactorTag = 5006;
constexpr int kCombatEnemyReactorTag = 5007;
constexpr int kCombatTurnTitleTag = 5008;
constexpr int kCombatDamageNumberTag = 5009;
constexpr int kCombatPagerTag = 5010;  // the order grid's Page Up / Page Down menu
// A weapon damaged this much or more cannot be ordered to fire.
constexpr int kCombatWeaponTooDamaged = 60;

class KVEGameSmallCraftModel;
class KVEGridView;
class KVSpineManager;
namespace spine {
class SkeletonAnimation;
struct spBone;
}  // namespace spine

// What a ship's status panel shows at the turn's start: armour and shield
// as the percentage of damage they soak, the engine's health in percent,
// speed in place of agility at ranges 4 and 5.
struct KVCombatStatusValues {
    int hull = 0;
    int hullMax = 0;
    int morale = 0;
    int armorPercent = 0;
    int shieldPercent = 0;
    bool hasEngine = false;  // false: "Dead Engine"
    int enginePercent = 0;
    int agility = 0;
    int speed = 0;
    bool showsSpeed = false;
    int reactor = 0;
    int reactorMax = 0;
};

// The shot being drawn: who fired what at whom (a ship, or a craft when
// target is null) and how it went (1 hit, -1 miss, -2 intercepted by the
// interceptor). The fire handler sets it before the firing animation.
struct KVShotContext {
    KVMapShipSprite* firing = nullptr;
    KVMapShipSprite* target = nullptr;
    KVCombatCraftSprite* targetCraft = nullptr;
    KVEShipWeaponModel* weapon = nullptr;
    int result = 0;
    int critical = 0;
    KVCombatCraftSprite* interceptor = nullptr;
};

class KVCombatShip : public KVLayer,
                     public KVMapGameActivity,
                     public KVEMenuBoxDelegate,
                     public KVEGridViewDataSource,
                     public KVEGridViewDelegate,
                     public KVShipFightReactions {
public:
    // The stacks of callouts over our ship and over the enemy's.
    static constexpr int kOurCalloutTag = 20002;
    static constexpr int kEnemyCalloutTag = 20003;
    // Points under the window's top of the enemy captain's title, under the
    // header's stat bars (their frame 56 high), and of the ships' reactor
    // lines under it.
    static constexpr float kCaptainTitleTop = 58;
    static constexpr float kReactorLinesTop = 78;
    // Points under the window's top of the middle of the fight's notes
    // ("Sending Orders!"): inside the header's shadow, 150 high, clear of
    // its foot.
    static constexpr float kFightNoteTop = 125;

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
    void setChosenTalent(KVMapShipSprite* ship, KVETalentModel* talent) {
        shipFight->setChosenTalent(fightShip(ship), talent);
    }
    KVETalentModel* getChosenTalent(KVMapShipSprite* ship) { return shipFight->getChosenTalent(fightShip(ship)); }
    // Our weapons whose shot was queued this turn.
    const std::vector<int>& getFiredWeaponIds() const { return shipFight->getFiredWeaponIds(); }
    // The working weapons of a ship (their compartments below 60 damage).
    std::vector<KVEShipWeaponModel*> workingWeapons(KVMapShipSprite* ship);

    // ---- The turn's processing and the craft's flight plans
    void processOrders();
    // One step of the flight plan of each of the ship's craft out.
    void runFlightPlans(KVMapShipSprite* own, KVMapShipSprite* other) {
        shipFight->queueFlightPlans(fightShip(own), fightShip(other));
    }
    // A craft of the enemy (owner 1) or ours (any other owner) at the
    // position to shoot at; null when none may be picked.
    KVFightCraft* pickCraftTarget(int position, int owner) { return shipFight->pickCraftTarget(position, owner); }
    int countCraftAtPosition(int side, int position) { return shipFight->countCraftAtPosition(side, position); }

    // ---- Weapon fire
    void fireWeapon(KVShipCombatAction action);
    void applyWeaponDamage(const KVShipCombatAction& action);
    void grantShipEffect(int effectId, int turns, KVMapShipSprite* ship);
    int rollCripple(KVEShipWeaponModel* weapon, KVMapShipSprite* target);
    void showShipDamageNumber(KVMapShipSprite* ship, int amount, bool isPercent, bool isCritical);
    void showShipDamageNumber(KVMapShipSprite* ship, int amount, bool isPercent, bool isCritical,
                              const KVNumberDrift& drift);
    void floatDamageText(float scale, const engine::CCPoint& position, const std::string& text);
    void floatDamageText(float scale, const engine::CCPoint& position, const std::string& text,
                         const KVNumberDrift& drift);
    // A ship's explosion, once a fight.
    void explodeShip(KVMapShipSprite* ship);
    // Holds the pump for an animation's length unless fast combat is on.
    void pauseFor(float seconds);
    void releaseInput();

    // ---- Component damage and casualties
    void resolveComponentDamage();
    void applyComponentDamage(KVMapShipSprite* ship, int points);
    int applyCrewCasualties(KVMapShipSprite* ship, KVEGameCharacterModel* member);

    // ---- Talents
    void announceTalent(KVShipCombatAction action);
    // The end banner, a third of the way up, once the callouts over the
    // ships are put away.
    void showEndBanner(int kind, const std::string& title, const std::string& subtitle);
    void resolveShipTalent(const KVShipCombatAction& action);
    void resolveStrikeTalent(const KVShipCombatAction& action);

    // ---- Ship effects
    void applyShipEffects(KVMapShipSprite* ship);
    // The effect icons of a ship: tags 60000 + 100 * its GameShip id + i.
    void drawShipEffectIcons(KVMapShipSprite* ship);
    void refreshShipSystems(KVMapShipSprite* ship);

    // ---- Range, boarding and talent orders
    KVShipTurnOrders& ordersOf(KVMapShipSprite* ship) { return shipFight->ordersOf(fightShip(ship)); }
    // The crew member holding a talent (null when not aboard), and whether
    // a member pilots a launched craft.
    KVEGameCharacterModel* talentUser(KVMapShipSprite* ship, KVETalentModel* talent) {
        return shipFight->talentUser(fightShip(ship), talent);
    }
    bool fliesLaunchedCraft(KVMapShipSprite* ship, KVEGameCharacterModel* member) {
        return shipFight->fliesLaunchedCraft(fightShip(ship), member);
    }
    // The usable talents of the acting ship's crew this turn, one per type.
    void refreshTalentList();
    engine::CCArray* getTalentList() { return talentList; }
    static bool compareTalents(KVETalentModel* a, KVETalentModel* b, int range);
    static bool compareWeapons(KVEShipWeaponModel* a, KVEShipWeaponModel* b, int range);
    // The acting ship's weapons sorted for the weapons grid.
    void sortWeapons();
    void refreshRangeButtons(bool visible);
    void orderAdvance(engine::CCObject* sender);
    void orderRetreat(engine::CCObject* sender);
    void orderBoard(engine::CCObject* sender);
    void orderMaintainRange(engine::CCObject* sender);
    void clearOrderSelection(bool reload);
    void sendOrders();

    // ---- Range and boarding resolution (codes 5 and 34)
    void resolveRangeOrders();
    bool rollRangeContest(KVMapShipSprite* actor, KVMapShipSprite* opponent, int mode);
    void showRangeArrow(KVMapShipSprite* ship, int kind, bool success, bool delayed);
    void resolveBoarding(const KVShipCombatAction& action);
    // The enemy's boarding party, written under the crew-combat row.
    void fillBoardingParty(int pendingId, int enemyShipId);
    int getLastRollOurs() const { return shipFight->lastRollOurs(); }
    int getLastRollTheirs() const { return shipFight->lastRollTheirs(); }

    // ---- The enemy's plan (code 46)
    void planEnemyTurn();
    // The same plan for either ship (the enemy's, or ours in a fight of two
    // planned ships).
    void planTurn(KVMapShipSprite* ship) { shipFight->planTurn(fightShip(ship)); }

    // ---- The order grid
    int getOrderMode() const { return orderMode; }
    void setOrderMode(int mode);
    KVEGridView* getOrderGrid() { return orderGrid; }
    int getSelectedOrder() const { return selectedOrder; }
    int getSelectedTalent() const { return selectedTalent; }
    int getSelectedCraftSlot() const { return selectedCraft; }
    int getOrdersGiven() const { return shipFight->getWeaponsOrdered(); }
    const std::vector<KVShipCombatAction>& getPlayerFireOrders() const {
        return shipFight->fireOrdersOf(fightShip(ourShip));
    }
    const std::vector<KVShipCombatAction>& getEnemyFireOrders() const {
        return shipFight->fireOrdersOf(fightShip(enemyShip));
    }
    // The items of a grid mode: weapons, talents or small craft.
    engine::CCArray* orderItems(int mode);
    void placeOrder(int index);
    void showFlightPlans(KVEGameSmallCraftModel* craft);
    void confirmLaunch(engine::CCObject* button);
    void clearChosenOrder(bool reload);
    void refreshOrderGrid(bool keepScroll);
    void pageOrderGridUp();
    void pageOrderGridDown();
    void closePopup(engine::CCObject* sender);
    // A see-through cover of the whole board under a popup: a tap on it
    // closes the popup. Added to the board at depth z with the tag given.
    engine::CCMenuItemSprite* addPopupDismiss(int z, int tag);
    void showOrderHover(int index, const engine::CCPoint& point);
    void hideOrderHover();
    void pinOrderHover(int index);
    engine::CCNode* orderGridCell(KVEGridView* grid, int index, engine::CCNode* cell);
    // Grid data source and delegate.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    void itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void itemAltTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void itemPressed(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index,
                     const engine::CCPoint& point) override;
    void itemReleased(KVEGridView* grid, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;

    // ---- What the fight reports of its small craft
    void craftLaunched(KVFightShip* owner, KVFightCraft* craft) override;
    void craftCalledOut(KVFightShip* ship, KVFightCraft* craft, const std::string& text) override;
    void craftDocked(KVFightCraft* craft) override;
    void craftMoved(KVFightCraft* craft) override;
    void craftShotAt(const KVShipCombatAction& damage, KVFightCraft* craft,
                     const std::vector<KVScatter>& scatter) override;
    void craftMissed(KVFightCraft* craft) override;
    void craftHit(KVFightCraft* craft, int amount, bool critical, const KVNumberDrift& drift) override;
    void dogfightFlown(KVFightCraft* attacker, KVFightCraft* target, bool hit,
                       const std::vector<KVScatter>& shots) override;
    void attackRunFlown(KVFightCraft* craft, KVFightShip* target, bool hit,
                        const std::vector<KVScatter>& shots) override;
    void attackRunMissed(KVFightShip* target) override;
    void shipCrippled(KVFightShip* ship, int effectId) override;
    void hitCrippled(KVFightShip* attacker, int effectId) override;
    void boardingRunFlown(KVFightCraft* craft) override;
    void boardingRunShown(KVFightCraft* craft, bool success) override;
    void craftExploded(KVFightCraft* craft, const std::vector<KVBlast>& blasts) override;
    void craftRemoved(KVFightCraft* craft) override;
    // Where a craft's slot lies on the screen (slot 0: the ship's bay).
    engine::CCPoint craftSlotPosition(int slot, int position);
    // The figure that draws a craft of the fight, made when first asked for;
    // a craft gone from the fight lets go of its figure.
    KVCombatCraftSprite* craftFigure(KVFightCraft* craft);
    void dropCraftFigure(KVFightCraft* craft);

    // ---- Craft figures and animations
    spine::SkeletonAnimation* createCraftSpine(KVCombatCraftSprite* craft);
    void addCraftEngineFlame(engine::CCNode* skeleton);
    void animateCraftLaunch(KVCombatCraftSprite* craft);
    void animateCraftDocking(KVCombatCraftSprite* craft);
    // A pass's shots land as the fight scattered them.
    void animateDogfightShots(KVCombatCraftSprite* attacker, KVCombatCraftSprite* target,
                              const std::vector<KVScatter>& shots);
    void animateBombRun(KVCombatCraftSprite* craft, KVMapShipSprite* target, const std::vector<KVScatter>& bombs);
    void animateRocketRun(KVCombatCraftSprite* craft, KVMapShipSprite* target, const std::vector<KVScatter>& rockets);
    void drawShipShotAtCraft(const KVShipCombatAction& action, KVFightCraft* craft,
                             const std::vector<KVScatter>& scatter);
    void animateShotAtCraft(KVMapShipSprite* firingShip, KVCombatCraftSprite* craft, KVEShipWeaponModel* weapon,
                            bool hit, const std::vector<KVScatter>& scatter);
    // The figure moves to the slot its craft's row names.
    void moveCraftFigure(KVFightCraft* craft);
    void showBoardingCraftArrow(KVCombatCraftSprite* craft, bool success);
    void removeExplodedCraft(KVCombatCraftSprite* craft);
    void onCraftButtonTapped(engine::CCObject* sender);
    void playSoundCallback(engine::CCNode* node, void* sound);
    float getLayoutScale() const { return layoutScale; }
    // The board's foot over the window's: the frames, bars, rangefinder and
    // craft slots stand at their heights over it.
    float getBoardRise() const { return boardRise; }

    // ---- Buttons
    void onEndTurn(engine::CCObject* sender);
    void onCombatLog(engine::CCObject* sender);
    // The combat log popup (popup kind 2); the toast "No log entries to
    // report, Captain!" when the log is empty.
    void showCombatLog();
    bool isCombatLogOpen() const;
    void scrollCombatLog(int keyCode);
    void onShipStatus(engine::CCObject* sender);
    void onConsult(engine::CCObject* sender);
    void showWeaponsPanel(engine::CCObject* sender);
    void repeatFiringOrders(engine::CCObject* sender);
    // A tap on a ship's selector: the enemy's (tag 1) fires the weapon
    // selected in the grid at it.
    void onShipButton(engine::CCObject* sender);
    // The order grid's pager buttons.
    void onPageUp(engine::CCObject* sender);
    void onPageDown(engine::CCObject* sender);
    // Our weapons ordered in the turn before this one (by _id).
    const std::vector<int>& getLastFiredWeaponIds() const { return shipFight->getLastFiredWeaponIds(); }
    void showTalentsPanel(engine::CCObject* sender);
    void showFightersPanel(engine::CCObject* sender);

    // ---- Engine and input hooks
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    // A toast over the fight stands above the order bar, not over its buttons.
    void showToast(const std::string& text) override;
    void keyReleased(int keyCode) override;
    void onDialogResult(int dialogId, int result) override;
    void menuBoxClosed() override;
    void onExitTransitionDidStart() override;
    void onEnterTransitionDidFinish() override;
    // The speed key: normal or fast combat, stored as game option 20.
    void toggleCombatSpeed();

    // ---- Ship skeletons and shared effects
    spine::SkeletonAnimation* createShipSpine(KVMapShipSprite* ship);
    // The skeleton of our ship or the enemy's; null when none was built.
    spine::SkeletonAnimation* shipSkeletonOf(KVMapShipSprite* ship);
    void addEngineEffects(spine::SkeletonAnimation* skeleton, bool damaged);
    // Action callbacks; side 1 is the enemy ship, any other ours.
    void showEngineDamaged(engine::CCNode* node, void* side);
    void showEngineDead(engine::CCNode* node, void* side);
    // A pooled particle system of the file, ready to be placed and added.
    engine::CCParticleSystem* obtainParticleEffect(const char* file, float scale);
    void playParticleEffect(float scale, float rotation, const char* file, const engine::CCPoint& position, int zOrder);
    engine::CCPoint boneScreenPoint(spine::SkeletonAnimation* skeleton, spine::spBone* bone);
    engine::CCPoint randomHitPoint(KVMapShipSprite* ship);
    float getShipScale() const { return shipScale; }
    engine::CCDictionary* getParticlePool() { return particlePool; }
    KWGTextWriterWidget* getTurnWriter() { return turnWriter; }

    // ---- Shot animations, run by the firing events of a ship's skeleton
    void animateGunShots(spine::spBone* gun1, spine::spBone* gun2, spine::SkeletonAnimation* skeleton);
    void animateTorpedoShots(spine::spBone* torp1, spine::spBone* torp2, spine::SkeletonAnimation* skeleton);
    // Action callback of a shot node: impact code 1 to 8.
    void showShotImpact(engine::CCNode* shotNode, void* code);
    KVShotContext& getShotContext() { return shot; }

    // ---- Panels: status panels, turn counter, reactor labels and toast
    void refreshStatusPanels();
    KVCombatStatusValues statusValues(KVMapShipSprite* ship);
    void updateTurnLabel();
    void refreshReactorLabels();
    void updateReactorLabel(KVMapShipSprite* ship);
    // The text line's fade, which the caller may wait on.
    engine::CCFiniteTimeAction* showCombatToast(const std::string& title, const std::string& text);
    engine::CCNode* getOurStatusPanel() { return ourStatusPanel; }
    KVXHoverLayer* getHoverLayer() { return hoverLayer; }
    engine::CCLayer* getBoardLayer() { return boardLayer; }
    const KVCombatHeader& getHeader() const { return header; }
    engine::CCSpriteBatchNode* getStarsBatch() { return starsBatch; }
    // The frame of a ship's hull and morale bars (child 1000 the hull, 1001
    // the morale); null when the sheet lacks its picture.
    engine::CCNode* getShipBars(KVMapShipSprite* ship) { return ship == enemyShip ? enemyShipBars : ourShipBars; }
    // The officers' advice box (null when it could not be made).
    KVBarkBox* getConsultBox() { return consultBox; }
    // Shots, blast marks and the toast's backdrop.
    engine::CCNode* getOverlay() { return overlay; }
    KVEGameCombatPendingModel* getCombatPendingRow() { return pending(); }
    std::string getOrderCountText();
    engine::CCNode* getEnemyStatusPanel() { return enemyStatusPanel; }
    int getOrderPage() const { return orderPage; }
    // The ship's engine compartment; null when it has none.
    static KVEShipDeckCompartmentModel* engineCompartment(KVMapShipSprite* ship);

    // ---- Queries
    KVMapShipSprite* getEnemyShip() { return enemyShip; }
    KVMapShipSprite* getOurShip() { return ourShip; }
    KVShipCombatQueues& getQueues() { return shipFight->getQueues(); }
    bool isBusy() const { return busy; }
    void setBusy(bool value) { busy = value; }
    // True once a Victory, Defeat or Draw has been handled.
    bool hasEnded() const { return shipFight->hasEnded(); }
    // The fight's rules the screen shows.
    KVShipFight& getFight() { return *shipFight; }

    // ---- The fight's reactions
    void fightLog(const std::string& text) override;
    void hullHit(KVFightShip* ship, int amount, bool critical, const KVNumberDrift& drift) override;
    void hullHit(KVFightShip* ship, int amount, bool critical) {
        const KVNumberDrift drift = KVShipFight::drawNumberDrift();
        hullHit(ship, amount, critical, drift);
    }
    void shipBrokenUp(KVFightShip* ship, const std::vector<KVBlast>& blasts) override;
    void engineDied(KVFightShip* ship) override;
    void engineStruck(KVFightShip* ship, bool failing) override;
    void planning(KVFightShip* ship) override;
    void turnResolving() override;
    void shotFired(const KVShipCombatAction& damage, const KVShotRoll& roll) override;
    void shotMissed(KVFightShip* target, bool intercepted) override;
    void talentAnnounced(const KVShipCombatAction& announce) override;
    void talentShown(KVFightShip* ship, const std::string& text) override;
    void rangeChanged(int from, int to) override;
    void rangeMoveTried(KVFightShip* ship, int move, int startRange, bool rolled) override;
    void boardingTalentUsed(KVFightShip* user, KVETalentModel* talent) override;
    void boardingTried(KVFightShip* ship, bool success, bool rolled, bool delayed) override;
    void boardingStarted(int crewPendingId) override;
    void rangeResolved() override;
    void effectsGathered(KVFightShip* ship) override;
    void turnStarted() override;
    void fightEnded(const KVShipCombatAction& ending) override;
    void resultReady() override;
    // The fight's ship of a figure, and the figure of a fight's ship.
    // The fight's ship a figure shows, and the figure of a fight's ship.
    KVFightShip* fightShip(KVMapShipSprite* ship) const;
    KVMapShipSprite* figureOf(KVFightShip* ship) const;
    bool isShipExploded() const { return shipExploded; }
    int effectIconCount(KVMapShipSprite* ship) const { return ship == ourShip ? ourIconCount : enemyIconCount; }
    // The combat log's line, the oldest dropped past 61 lines.
    void addLogLine(const std::string& text);
    // The launched craft of each side (KVFightCraft), as the fight holds them.
    engine::CCArray* getOurCraft() { return shipFight->craftOf(fightShip(ourShip)); }
    engine::CCArray* getEnemyCraft() { return shipFight->craftOf(fightShip(enemyShip)); }

protected:
    KVCombatShip() = default;

private:
    // Steps of init.
    void takeGameState(KVRegionMap* map);
    void buildBoard();
    void addConsultBox();
    // The board's foot: over the footer, and raised so that the ships' frames
    // stand in the middle of the room up to the status panels when that
    // room is taller than the frames and the craft row over them.
    float riseOfBoard(float scale);
    void addSideFrames(float shipScale, float frameY);
    // A faded star streak sent off again.
    void respawnZoreLeft(engine::CCNode* star);
    void respawnZoreRight(engine::CCNode* star);
    // The hull and morale bars under a ship; the hull bar moved by a hit.
    void addShipBars(KVMapShipSprite* ship);
    void updateShipHullBar(KVMapShipSprite* ship, int change);
    void addShipPicture(KVMapShipSprite* ship, bool enemy, float shipScale, float frameY);
    void addFooter();
    void addShipSelectors(float frameY);
    void addPager();
    // Whether our weapon may be ordered at the enemy ship now: not crippled,
    // within one band of the range, and paid for by the reactor.
    bool mayFireAtShip(KVEShipWeaponModel* weapon);
    void addCommandButtons();
    void addLabels();
    // Handlers of the turn's bookkeeping codes.
    void shakeAndFade(spine::SkeletonAnimation* skeleton, float fade);
    void explodeShip(KVMapShipSprite* ship, const std::vector<KVBlast>& blasts);
    void explosionBursts(spine::SkeletonAnimation* skeleton, const char* const* bones,
                         const std::vector<KVBlast>& blasts, float timeFactor);
    spine::SkeletonAnimation* prepareCraftExplosion(KVCombatCraftSprite* craft, float f);
    // Queues a victory or defeat with its end reason unless an ending is
    // already queued: a fight ends once.
    void queueEnding(int type, int reason);
    void readCombatKeys();
    void chooseGridItem(int index);
    // The figures of the craft already out when the fight opens.
    void showLaunchedCraft();
    void queueEngineEffects(KVMapShipSprite* ship, bool failing);
    // Where numbers and labels float over a ship.
    engine::CCPoint shipPoint(KVMapShipSprite* ship);
    void fillStatusPanel(KVMapShipSprite* ship, engine::CCNode* panel, const engine::CCPoint* at);
    static bool statusEntryShows(engine::CCNode* holder, const std::string& text);
    void showReactorLabel(int tag, const std::string& text, const engine::CCPoint& anchor, const engine::CCPoint& at);
    std::string reactorText(KVMapShipSprite* ship);
    void addStatusPanels();
    void addShipSkeletons(float frameY);
    void addRangeDisplay();
    void forgetCombatLog();
    KVSpineManager* spineManager();
    void addExhaust(spine::SkeletonAnimation* skeleton, const char* file, float scale, float rotation, int tag);
    // Takes the exhaust (tags 9000 and 9001) off a ship's skeleton.
    void removeExhaust(spine::SkeletonAnimation* skeleton);
    void startFiringAnimation(KVEShipWeaponModel* weapon, KVMapShipSprite* attacker);
    // The callouts that tell the player what a shot rolled and which talent
    // a ship uses, with the talent's sound a moment later.
    void showFiringCallout(KVMapShipSprite* attacker, KVEShipWeaponModel* weapon, int attack, int defence);
    void announceTalentEffects(const KVShipCombatAction& action);
    // Parts of the shot animations.
    float shotDirection();
    engine::CCPoint shotTarget(bool commonMiss, bool jitter);
    float shipWidthScaled();
    float shipHeightScaled();
    void playFireSound(int kind);
    void playHitSoundAfter(float seconds, int sound);
    void shakeTarget(float seconds);
    void blastMark(const engine::CCPoint& at, float seconds, float size);
    engine::CCSprite* frameSeries(const char* prefix, int first, int last, int loops, float frameDelay,
                                  float startDelay, float fade);
    engine::CCSprite* frameBurst(const char* prefix, int first, int last, int loops, float frameDelay, float startDelay,
                                 float fade, const engine::CCPoint& at, int z);
    void shootBeam(spine::spBone* gun, spine::SkeletonAnimation* skeleton, bool railgun);
    void lanceFlashes(const engine::CCPoint& start, const engine::CCPoint& target, float angle);
    void railgunSpirals(const engine::CCPoint& start, const engine::CCPoint& target, float angle);
    void shootPlasma(spine::spBone* gun, spine::SkeletonAnimation* skeleton);
    void shootDriver(spine::spBone* gun, spine::SkeletonAnimation* skeleton);
    void shootBullets(spine::spBone* gun, spine::SkeletonAnimation* skeleton);
    void shootMissiles(spine::spBone* gun, spine::SkeletonAnimation* skeleton);
    void launchMissile(const engine::CCPoint& from, const engine::CCPoint& target, float t, float flight, float d,
                       int r20, int r60a, int r60b);
    void runInterception(const engine::CCPoint& point, const engine::CCPoint* shots, int count, float later);
    int orderPageCount();
    void showOrderPage();
    // Steps shared by the order and craft rules.
    void dropPursuitTalent();
    void refundRangeOrders(KVMapShipSprite* ship);
    bool payForRangeOrder(KVMapShipSprite* ship);
    void showShipCallout(KVMapShipSprite* ship, const std::string& picture, const std::string& text,
                         const std::string& subtext);
    void placeCalloutStacks();
    engine::CCNode* calloutStack(bool ours);
    void rangeCallout(KVMapShipSprite* ship, int move, int startRange, bool rolled, bool ours);
    bool refuseTalent(KVETalentModel* talent);
    bool refuseCraft(KVEGameSmallCraftModel* craft);
    void placeWeaponOrder(int index);
    void placeTalentOrder(int index);
    void placeCraftOrder(int index);
    void buildOrderGrid();
    engine::CCNode* buildOrderCard(int index);
    void useScaledPause(float seconds);
    void showMissAt(const engine::CCPoint& where);
    bool weaponCanEngageCraft(KVEShipWeaponModel* weapon, KVMapShipSprite* ship) {
        return shipFight->weaponCanEngageCraft(weapon, fightShip(ship));
    }
    float speedFactor();
    void showNotYet(const char* what);
    bool nothingOrdered();

    KVEGameCombatPendingModel* pending();

    KVRegionMap* regionMap = nullptr;                            // not retained; the running game
    KVCombatDelegate* delegate = nullptr;                        // not retained; the router's
    KVMapShipSprite* ourShip = nullptr;                          // not retained; the region map's
    KVMapShipSprite* enemyShip = nullptr;                        // retained; loaded by init
    KVMapShipSprite* actingShip = nullptr;                       // not retained; whose orders are given or resolved
    engine::CCLayer* boardLayer = nullptr;                       // child of the screen; panels, bars and menus
    KVXHoverLayer* hoverLayer = nullptr;                         // child of the screen; hidden while an action animates
    KVBarkBox* consultBox = nullptr;                             // child of boardLayer; gets its keys from the screen
    engine::CCLabelBMFont* reactorLabel = nullptr;               // child of boardLayer
    engine::CCLabelBMFont* headline = nullptr;                   // child of boardLayer
    engine::CCLabelBMFont* orderNameLabel = nullptr;             // child of boardLayer; the acting ship's name
    engine::CCLabelBMFont* orderCountLabel = nullptr;            // child of boardLayer; "(n)" fire orders
    engine::CCLabelBMFont* pageLabel = nullptr;                  // child of boardLayer; the grid's "page/pages"
    engine::CCNode* ourStatusPanel = nullptr;                    // child of boardLayer; top left
    engine::CCNode* enemyStatusPanel = nullptr;                  // child of boardLayer; top right
    engine::CCNode* overlay = nullptr;                           // child of the screen at z 19: shots, marks, toast
    KWGTextWriterWidget* turnWriter = nullptr;                   // child of the screen; null before the first turn
    spine::SkeletonAnimation* ourSkeleton = nullptr;             // child of the screen; null when unreadable
    spine::SkeletonAnimation* enemySkeleton = nullptr;           // child of the screen; null when unreadable
    engine::CCDictionary* particlePool = nullptr;                // retained; particle file to its systems
    KVShotContext shot;                                          // the shot being drawn
    engine::CCPoint impactPoint;                                 // where the last beam struck
    float shipScale = 1;                                         // the ship skeletons' scale
    KVCombatStarStreaks starStreaks;                             // behind the ships
    engine::CCSpriteBatchNode* starsBatch = nullptr;             // child of the screen: the star streaks; null = unread
    engine::CCNode* ourShipBars = nullptr;                       // child of the screen: our hull and morale bars
    engine::CCNode* enemyShipBars = nullptr;                     // child of the screen: the enemy's bars
    KVCombatHeader header;                                       // the captains' bars under the header
    int popupKind = 0;                                           // 0 none, 2 the combat log
    engine::CCLabelBMFont* popupTitle = nullptr;                 // the open popup's title; null = none
    std::unique_ptr<KVFightShipFigure> ourFightShip;             // our figure as the fight's ship; made with shipFight
    std::unique_ptr<KVFightShipFigure> enemyFightShip;           // the enemy's
    std::unique_ptr<KVRegionMapGame> fightGame;                  // the game's part in the fight; made with shipFight
    std::unique_ptr<KVShipFight> shipFight;                      // the fight's rules; made by init once both ships load
    std::map<KVFightCraft*, KVCombatCraftSprite*> craftFigures;  // retained figures of the craft
    std::map<int, int> combatKeys;                               // key code to combat option id
    engine::CCArray* talentList = nullptr;                       // retained; the acting ship's talents this turn
    KVEGridView* orderGrid = nullptr;                            // child of boardLayer; the order panel's grid
    engine::CCNode* orderCard = nullptr;                         // child of boardLayer; the open info card, null = none
    KVSpineManager* spines = nullptr;                            // retained; the craft skeletons' cache
    KVEShipWeaponModel* lastOrderedWeapon = nullptr;             // not retained; our weapon ordered last, null = none
    int selectedOrder = -1;                                      // highlighted weapon index, -1 = none
    int selectedWeapon = -1;                                     // last tapped weapon index, -1 = none
    int selectedTalent = -1;                                     // highlighted talent index, -1 = none
    int selectedCraft = -1;                                      // craft whose flight plan is chosen, -1 = none
    int orderPage = 1;                                           // the grid's page, from 1
    float layoutScale = 1;                                       // the screen's scale of distances
    float boardRise = 180;                                       // height of the board's foot over the window's
    int orderMode = 1;                                           // 1 weapons, 2 talents, 3 fighters
    int margin = 30;                                             // 10 in the compact layout
    bool noActionConfirmed = false;                              // "Take No Action?" answered yes
    bool busy = false;                                           // an action animates; the pump waits
    int ourCalloutOffset = 0;                                    // height of our next callout in its stack
    int enemyCalloutOffset = 0;                                  // the enemy's
    bool shipExploded = false;                                   // a ship's explosion has run
    int ourDamageStack = 0;                                      // fast combat: next number's rise over our ship
    int enemyDamageStack = 0;                                    // the same over the enemy ship
    int ourIconCount = 0;                                        // effect icons drawn for our ship
    int enemyIconCount = 0;                                      // effect icons drawn for the enemy ship
};
