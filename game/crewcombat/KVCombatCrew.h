// The screen of a crew fight: two parties of up to four fighters each (a
// boarding action or a ground fight) standing in four positions a side. It
// is both the view and the rules engine: the fighters act in initiative
// order through two queues of pending actions served one every 0.2 s
// (turn start, turn effects and morale, attacks, heals and morale talents,
// moves, falls), and the fight ends by writing the pending row's result and
// handing back to the combat router, which opens the result screens. The
// combat router opens it through the screen registry for a crew fight in
// progress whose fighters are chosen.
#pragma once

#include <map>
#include <string>

#include "game/crewcombat/KVCrewCombatQueues.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVEMenuBoxDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCLabelBMFont;
class CCLayer;
class CCMenu;
class CCObject;
}  // namespace engine

class KVCombatCharacterSprite;
class KVCombatDelegate;
class KVEGameCharacterModel;
class KVEGameCombatPendingModel;
class KVETalentModel;
class KVEWeaponModel;
class KVEEffectModel;
class KVRegionMap;
class KVXHoverLayer;

// Tags of the screen's nodes that tests and handlers find again.
constexpr int kCrewLogPanelTag = 8200;
constexpr int kCrewTalentMenuTag = 2010;
constexpr int kCrewOptionMenuTag = 2006;
constexpr int kCrewInfoMenuTag = 2005;
constexpr int kCrewSurrenderMenuTag = 2007;
constexpr int kCrewToastTitleTag = 21000;
constexpr int kCrewToastTextTag = 21001;
constexpr int kCrewToastBackTag = 21002;
// Target selectors: our slots 0-3 are tags 1-4, the enemy's 5-8.
constexpr int kCrewSelectorFirstTag = 1;

class KVCombatCrew : public KVLayer, public KVMapGameActivity, public KVEMenuBoxDelegate {
public:
    // ---- Creation
    static KVCombatCrew* create(KVCombatDelegate* delegate, KVRegionMap* regionMap);
    virtual bool init(KVCombatDelegate* delegate, KVRegionMap* regionMap);
    ~KVCombatCrew() override;

    // ---- The pump
    void update(float dt) override;
    void pushAction(KVCrewCombatQueues::Queue queue, const KVCrewCombatAction& action);
    void dispatchAction(const KVCrewCombatAction& action);
    // Sets busy, hides the hovers and clears both after the delay (the
    // second one with fast crew combat).
    void holdQueue(float normalDelay, float fastDelay);
    void endBusy();
    // Lowers a fighter's initiative and redraws it; answers the amount.
    int reduceInitiative(KVCombatCharacterSprite* fighter, int amount);

    // ---- Action handlers (by code)
    void startMove(const KVCrewCombatAction& entry);              // 1
    void finishMove(const KVCrewCombatAction& entry);             // 2
    void beginAttack(const KVCrewCombatAction& entry);            // 5
    void resolveAttack(const KVCrewCombatAction& entry);          // 6
    void beginFriendlyTalent(const KVCrewCombatAction& entry);    // 7
    void resolveFriendlyTalent(const KVCrewCombatAction& entry);  // 8
    void beginMoraleTalent(const KVCrewCombatAction& entry);      // 9
    void resolveMoraleTalent(const KVCrewCombatAction& entry);    // 10
    void removeFighter(const KVCrewCombatAction& entry);          // 11
    void runTurnEffects(const KVCrewCombatAction& entry);         // 12
    void startTurn(const KVCrewCombatAction& entry);              // 13
    void resolveFallenFighter(const KVCrewCombatAction& entry);   // 14
    void runAiTurn(const KVCrewCombatAction& entry);              // 15
    void declareVictory(const KVCrewCombatAction& entry);         // 16
    void declareDefeat(const KVCrewCombatAction& entry);          // 17
    void showVictoryResult();                                     // 18
    void showDefeatResult();                                      // 19
    void playCombatBlock(const KVCrewCombatAction& entry);        // 20

    // ---- Rules shared by the handlers
    // 1 hit, 0 tie, -1 miss or block.
    int rollHit(KVCombatCharacterSprite* attacker, KVETalentModel* talent, KVCombatCharacterSprite* defender);
    // True when the fighter's health fell below 1.
    bool dealDamage(KVCombatCharacterSprite* fighter, int amount, bool pierced);
    // The spirit actually lost.
    int dealMoraleDamage(KVCombatCharacterSprite* fighter, int amount);
    void applyEffect(int effectId, int turns, KVCombatCharacterSprite* fighter);
    // Rebuilds a fighter's effect list and sum from its rows.
    void reloadCharacterEffects(KVCombatCharacterSprite* fighter);

    // ---- Input and options
    void toggleFastCombat(engine::CCObject* sender);
    void toggleAutoCombat(engine::CCObject* sender);
    void openShipStatus(engine::CCObject* sender);
    void toggleLogPanel(engine::CCObject* sender);
    void askSurrender(engine::CCObject* sender);
    void onTalentTapped(engine::CCObject* sender);
    void onTargetTapped(engine::CCObject* sender);
    // Chooses talent i of the acting fighter (as a tap on its button).
    void chooseTalent(int index);
    // Aims the chosen talent at a position (as a tap on its selector).
    void chooseTarget(int side, int slot);
    void onDialogResult(int dialogId, int result) override;
    void keyReleased(int keyCode) override;
    void keyBackClicked() override;
    void menuBoxClosed() override;
    void showCombatToast(const std::string& title, const std::string& text);
    // Touches back on after a surrender's pause.
    void enableInput();

    // ---- Log
    void queueLogLine(const std::string& text, int style);
    void addLogLine(const std::string& text, int style);

    // ---- Engine hooks
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // ---- Queries
    KVCrewCombatQueues& getQueues() { return queues; }
    bool isBusy() const { return busy; }
    void setBusy(bool value) { busy = value; }
    bool isAutoCombat() const { return autoCombat; }
    // The fighter standing in a slot of a side; null when none.
    KVCombatCharacterSprite* fighterAt(int side, int slot);
    int fighterCount(int side);
    engine::CCArray* getFighters() { return fighters; }
    KVCombatCharacterSprite* getCurrentFighter() { return currentFighter; }
    KVETalentModel* getSelectedTalent() { return selectedTalent; }
    // Where a fighter of a side stands (its feet).
    engine::CCPoint positionForSlot(int side, int slot);
    const engine::CCSize& getCellSize() const { return cellSize; }
    // True once the fight's end has been declared.
    bool hasEnded() const { return ended; }

protected:
    KVCombatCrew() = default;

private:
    // Steps of init.
    void computeGeometry();
    void buildBackground();
    void buildLogPanel();
    void buildFooter();
    void buildOptionButtons();
    void buildTargetSelectors();
    void loadFighters();
    KVCombatCharacterSprite* loadFighter(KVEGameCharacterModel* row, int slot, int equipmentLevel);
    int enemyEquipmentLevel();
    int ourEquipmentLevel();
    void rollFirstInitiative();
    void placeFighter(KVCombatCharacterSprite* figure);

    // Turn helpers.
    void sortFighters();
    bool closeLines();
    void closeLine(engine::CCDictionary* line, int side, bool& moved);
    void endOfTurn();
    bool bleedAtTurn(KVCombatCharacterSprite* fighter);
    bool stunAtTurn(KVCombatCharacterSprite* fighter);
    bool moraleAtTurn(KVCombatCharacterSprite* fighter);
    void actNow(KVCombatCharacterSprite* fighter);
    void fellAtTurn(KVCombatCharacterSprite* fighter);
    void spendTurnInitiative(KVCombatCharacterSprite* fighter, int configId);
    void saveSlot(KVCombatCharacterSprite* fighter);

    // Attack helpers.
    KVEWeaponModel* weaponFor(KVCombatCharacterSprite* attacker, KVETalentModel* talent);
    KVEEffectModel* talentEffect(KVETalentModel* talent, KVEWeaponModel* weapon);
    int hitOnTarget(KVCombatCharacterSprite* attacker, KVETalentModel* talent, KVCombatCharacterSprite* target,
                    bool& fell, bool& pierced, bool& moraleDone);
    int physicalDamage(KVCombatCharacterSprite* attacker, KVETalentModel* talent, KVCombatCharacterSprite* target,
                       bool& pierced);
    int elementDamage(KVCombatCharacterSprite* attacker, KVETalentModel* talent, KVCombatCharacterSprite* target);
    void fallAfterHit(KVCombatCharacterSprite* target);
    void logHitResult(KVCombatCharacterSprite* attacker, KVCombatCharacterSprite* target, KVETalentModel* talent,
                      int total, bool pierced, bool fell);
    bool pushPositionChange(KVCombatCharacterSprite* mover, int change, int side, bool pushedByOther);
    bool counterAttack(const KVCrewCombatAction& entry, KVEWeaponModel* weapon);
    bool hasMark(KVCombatCharacterSprite* fighter, int stealthBonus);
    void deleteEffectKinds(KVCombatCharacterSprite* fighter, std::initializer_list<int> kinds);
    engine::CCArray* targetsOf(const KVCrewCombatAction& entry);

    // Talent helpers.
    void healTarget(const KVCrewCombatAction& entry, KVCombatCharacterSprite* target, bool& shown);
    void applyResultCures(KVETalentModel* talent, KVCombatCharacterSprite* actor, KVCombatCharacterSprite* target);
    void spendTalentInitiative(KVCombatCharacterSprite* actor, KVETalentModel* talent, bool capAtScore);

    // Death and the end.
    bool rollSurvival(KVEGameCharacterModel* member, int& save, bool& rolled);
    void writeFate(KVEGameCharacterModel* member, bool died, bool rolled, int save);
    void countScore(int scoreType);
    void restoreSurvivor(KVEGameCharacterModel* member);
    void takeOffField(KVCombatCharacterSprite* figure);
    void clearEndEffects();
    void showEndBanner(int kind, const std::string& title, const std::string& subtitle);
    void surrenderCasualties();

    // Player's turn.
    void showTalentButtons(KVCombatCharacterSprite* fighter);
    void clearTalentSelection();
    void showSelectors(bool friendly);
    bool friendlyTalent(KVETalentModel* talent) const;

    // Presentation.
    void floatText(KVCombatCharacterSprite* fighter, const std::string& text, const char* font, float rise);
    void refreshFighter(KVCombatCharacterSprite* fighter);
    void refreshFastButton();
    KVEGameCombatPendingModel* pending();
    bool fast();

    KVRegionMap* regionMap = nullptr;                   // not retained; the running game
    KVCombatDelegate* combatDelegate = nullptr;         // not retained; the router's
    engine::CCLayer* uiLayer = nullptr;                 // child; panels, buttons and labels
    engine::CCLayer* logLayer = nullptr;                // child of uiLayer; the log panel's lines
    KVXHoverLayer* hoverLayer = nullptr;                // child; hidden while the queue is held
    engine::CCLabelBMFont* turnLabel = nullptr;         // child; "Turn %d"
    engine::CCArray* logLabels = nullptr;               // retained; labels on the log panel, oldest first
    engine::CCArray* pendingLogLines = nullptr;         // retained; detail lines waiting for the next result line
    engine::CCArray* pendingLogStyles = nullptr;        // retained; their styles
    engine::CCDictionary* ourFighters = nullptr;        // retained; figures by slot
    engine::CCDictionary* enemyFighters = nullptr;      // retained; figures by slot
    engine::CCArray* fighters = nullptr;                // retained; every figure in initiative order
    engine::CCArray* talentCache = nullptr;             // retained; talents read for the fight, kept alive
    engine::CCDictionary* talentWeapons = nullptr;      // retained; weapon of a talent by its address
    engine::CCDictionary* talentEffects = nullptr;      // retained; effect of a talent by its address
    engine::CCArray* shownTalents = nullptr;            // retained; the acting player fighter's talents
    KVCombatCharacterSprite* currentFighter = nullptr;  // not retained; whose turn it is; null none
    KVETalentModel* selectedTalent = nullptr;           // not retained; chosen by the player; null none
    KVETalentModel* moveTalent = nullptr;               // retained; the "Move" pseudo-talent of the player's turns
    KVCrewCombatQueues queues;                          // the two queues and the pump's timer
    std::map<int, int> shortcutByKey;                   // key code to combat shortcut option
    engine::CCSize cellSize;                            // one fighter's place
    float figureScale = 1.0f;                           // below 1 on a compact screen
    int groundY = 211;                                  // fighters stand above it
    int logHeight = 0;                                  // height of the labels on the log panel
    int counterChain = 0;                               // counters answered since the last paid attack
    bool autoCombat = false;                            // the computer plays our side
    bool turnFlag = false;                              // the first turn effects have run
    bool busy = false;                                  // input ignored, queues not served
    bool ended = false;                                 // victory or defeat declared
};
