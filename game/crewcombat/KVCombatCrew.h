// The screen of a crew fight: two parties of up to four fighters each (a
// boarding action or a ground fight) standing in four positions a side.
// The fight's model (`KVCrewFight`) loads the fighters and holds the lines,
// the turn order, the rules, a fallen fighter's fate and the two queues of
// pending steps; its steps (`KVCrewFightSteps`) open the fight (the first
// initiative, the stalkers, the opening story block), take the turns and
// the fighters' moves, attacks, talents, escapes and the computer's
// choices, and end it (a surrender, victory, defeat and the row's result).
// The game around the fight answers from the region map
// (`KVRegionMapGame`). The screen makes a figure for each fighter the
// model loads, serves the queues one step every 0.2 s, draws what the model
// reports (it is the model's view), sends it the player's orders, and hands
// back to the combat router, which opens the result screens, once the
// model closes the fight. The combat router opens it through the screen
// registry for a crew fight in progress whose fighters are chosen.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/crewcombat/KVCrewCombatQueues.h"
#include "game/crewcombat/KVCrewFight.h"
#include "game/combat/KVRegionMapGame.h"
#include "game/crewcombat/KVCrewFightSteps.h"
#include "game/crewcombat/KVCrewFightView.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVEMenuBoxDelegate.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCLabelBMFont;
class CCLayer;
class CCMenu;
class CCMenuItemSprite;
class CCObject;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace engine

namespace spine {
class spAnimationStateData;
}  // namespace spine

class KVCombatCharacterSprite;
class KVCombatDelegate;
class KVEGameCharacterModel;
class KVEGameCombatPendingModel;
class KVETalentModel;
class KVEWeaponModel;
class KVEEffectModel;
class KVRegionMap;
class KVSpineManager;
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
constexpr int kCurrentMarkerZ = 14;
// An effect whose stealth bonus is exactly this puts its bearer in Stealth Mode.
constexpr int kCrewStealthMark = 10;

class KVCombatCrew : public KVLayer,
                     public KVMapGameActivity,
                     public KVEGridViewDataSource,
                     public KVEGridViewDelegate,
                     public KVEMenuBoxDelegate,
                     public KVCrewFightView {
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
    // Clears busy and answers the keys released meanwhile, in their order.
    void endBusy();
    // Lowers a fighter's initiative and redraws it; answers the amount.
    int reduceInitiative(KVCombatCharacterSprite* fighter, int amount);
    // A particle system of the file (from its pool) at a place of the
    // screen, turned by rotation degrees; nothing when the file is missing.
    void playParticle(const std::string& file, const engine::CCPoint& position, int z, float scale, float rotation);

    // A fighter's fall (14), served by the fight's steps.
    void resolveFallenFighter(const KVCrewCombatAction& entry);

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

    // ---- The computer's side and the automatic talents
    // The first fighter on the field of that crew member; null when none.
    KVCombatCharacterSprite* fighterByCharacterId(int gameCharacterId);
    // Gives a person's skeleton the 0.1 s fades of its family's mix data
    // (made from the first of the family's skeletons met).
    void setupAnimationMixes(KVCombatCharacterSprite* fighter);
    // The mix data of a family: 0 the men's skeletons, 1 the women's; null
    // before the first turn effects.
    spine::spAnimationStateData* getAnimationData(int family) const { return animationData[family]; }
    // Turn order: the higher initiative first, then the higher Resilience.
    static bool compareInitiative(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b);
    // The lower morale, and the lower share of health, first.
    static bool compareMorale(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b);
    static bool compareHealthFraction(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b);
    // Whether a slot of a side lies in [lo, hi], the range slid forward on a
    // line of fewer than four fighters.
    bool inWindow(int lo, int hi, int side, int slot);
    bool isStealthed(KVCombatCharacterSprite* fighter);

    // ---- Input and options
    void toggleFastCombat(engine::CCObject* sender);
    void toggleAutoCombat(engine::CCObject* sender);
    void openShipStatus(engine::CCObject* sender);
    void toggleLogPanel(engine::CCObject* sender);
    void askSurrender(engine::CCObject* sender);
    void onTargetTapped(engine::CCObject* sender);
    // Chooses talent i of the talent grid (as a tap on its item); a second
    // choice of the same item lets it go.
    void chooseTalent(int index);
    // The tap on the target cell of a side's slot, lit or not.
    void chooseTarget(int side, int slot);
    // Lights the cells the acting fighter may move to.
    void showMoveCells();
    void clearTalentSelection();
    void showFighterHover(KVCombatCharacterSprite* fighter, int side);
    void pageTalentsUp(engine::CCObject* sender);
    void pageTalentsDown(engine::CCObject* sender);
    // Removes a popup of that kind when it is the open one (false), else
    // opens the tap catcher for a new one (true).
    bool togglePopup(int kind, int cleanup);
    void closePopup(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;
    void keyReleased(int keyCode) override;
    void keyBackClicked() override;
    void menuBoxClosed() override;
    void showCombatToast(const std::string& title, const std::string& text);
    // A text over a fighter, moved in from the window's edge when the
    // fighter stands near it.
    void showFloatingText(const std::string& text, engine::CCPoint position, const char* font) override;
    // Touches back on after a surrender's pause.
    void enableInput();

    // ---- Talent grid, info panel and effects display
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    void itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void itemAltTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void itemPressed(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index,
                     const engine::CCPoint& point) override;
    void itemReleased(KVEGridView* grid, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;
    void reloadTalentGrid(bool keepOffset);
    // A new info panel of a talent for a fighter, not yet added anywhere.
    engine::CCNode* buildTalentInfo(KVETalentModel* talent, KVCombatCharacterSprite* fighter);
    // The info panel of a pressed talent: its foot at the finger (over the
    // fighters' stat boxes on a compact screen), over the half of the fight
    // whose cells are dark when one side's are lit.
    void onTalentPressed(int index, const engine::CCPoint& point);
    // The same panel, kept open until a tap: its foot's middle under the
    // fight's middle, clear of the fighters as a pressed talent's panel is.
    void onTalentAltPressed(int index);
    // Where an info panel whose foot's left end would stand at at stands
    // instead on a compact screen: over the fighters' stat boxes, and over
    // the half of the fight whose cells are dark when one side's are lit.
    engine::CCPoint clearOfFighters(engine::CCNode* panel, engine::CCPoint at);
    void hideTalentInfo();
    // The looping effect animations, effect icons and stat box numbers.
    void refreshEffectsPanel(KVCombatCharacterSprite* fighter);

    // ---- Skeleton events
    // What a fighter's skeleton event draws and plays.
    void onFigureEvent(KVCombatCharacterSprite* fighter, const std::string& eventName);
    // The attacker's attack animation, with the attack remembered for its events.
    void playAttackAnimation(KVCombatCharacterSprite* attacker, KVETalentModel* talent,
                             KVCombatCharacterSprite* target);
    engine::CCNode* getEffectsLayer() { return effectsLayer; }
    // The last sound an attack event asked for (0 none), and the frames of
    // the last blood splash and explosion drawn.
    int getLastAttackSound() const { return lastAttackSound; }
    const std::string& getLastBloodPrefix() const { return lastBloodPrefix; }
    const std::string& getLastExplosionPrefix() const { return lastExplosionPrefix; }
    // The frames of the reactions drawn since the screen opened, oldest first.
    const std::vector<std::string>& getReactionFrames() const { return reactionFrames; }
    // The fighters of this kind blow up when they fall.
    static constexpr int kAttackMachine = 5;
    // The stalker's talent, at the first initiative roll, for each of our
    // fighters with the trait when our captain has it and an enemy leader
    // fights (the fight's steps grant it).
    void grantStalkers();

    // ---- Log
    void queueLogLine(const std::string& text, int style);
    void addLogLine(const std::string& text, int style);

    // ---- Engine hooks
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // ---- What the fight's model reports
    void fighterFloat(KVEGameCharacterModel* fighter, const std::string& text, Tone tone, float rise) override;
    void logDetail(const std::string& text) override;
    void logLine(const std::string& text, int style) override;
    void fighterChanged(KVEGameCharacterModel* fighter) override;
    void effectsChanged(KVEGameCharacterModel* fighter) override;
    void hitLanded(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target,
                   const Scatter& scatter) override;
    void targetMissed(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target) override;
    void targetStruck(KVEGameCharacterModel* target) override;
    void targetFell(KVEGameCharacterModel* target, const Blasts* blasts) override;
    void targetStood(KVEGameCharacterModel* target) override;
    void fighterLeft(KVEGameCharacterModel* fighter) override;
    void hold(float normalDelay, float fastDelay) override;
    void toast(const std::string& title, const std::string& text) override;
    void moveStarted(KVEGameCharacterModel* mover, KVEGameCharacterModel* partner, int side, int slot) override;
    void slotsSwapped(KVEGameCharacterModel* mover, KVEGameCharacterModel* partner) override;
    void attackBegun(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target) override;
    void attackLands(KVEGameCharacterModel* attacker) override;
    void friendlyTalentBegun(KVEGameCharacterModel* actor, KVETalentModel* talent) override;
    void moraleTalentBegun(KVEGameCharacterModel* actor, KVETalentModel* talent,
                           KVEGameCharacterModel* target) override;
    void healed(KVEGameCharacterModel* target, const std::string& text) override;
    void talentReached(KVETalentModel* talent, KVEGameCharacterModel* target) override;
    void talentChosen(KVEGameCharacterModel* actor, KVETalentModel* talent) override;
    void fightersStand(const std::vector<int>& waits) override;
    void linesClosed(const std::vector<KVEGameCharacterModel*>& moved) override;
    void turnPassing() override;
    void orderChanged() override;
    void turnStarted(int turn) override;
    void fighterActs(KVEGameCharacterModel* fighter, bool playerChooses) override;
    void fighterCollapsed(KVEGameCharacterModel* fighter, const Blasts* blasts, Collapse how) override;
    void fightDecided(bool won, const std::string& title, const std::string& subtitle) override;
    void fightClosed() override;

    // ---- Queries
    KVCrewCombatQueues& getQueues() { return crewFight.queues(); }
    KVCrewFight& getFight() { return crewFight; }
    KVCrewFightSteps& getSteps() { return *steps; }
    // The figure of a fighter of the fight; null none.
    KVCombatCharacterSprite* figureOf(const KVEGameCharacterModel* fighter) const;
    bool isBusy() const { return busy; }
    void setBusy(bool value) { busy = value; }
    bool isAutoCombat() const { return autoCombat; }
    // The fighter standing in a slot of a side; null when none.
    KVCombatCharacterSprite* fighterAt(int side, int slot);
    int fighterCount(int side);
    engine::CCArray* getFighters() { return fighters; }
    KVCombatCharacterSprite* getCurrentFighter() { return currentFighter; }
    engine::extension::CCScale9Sprite* getCurrentMarker() { return currentMarker; }
    // The acting fighter's chosen talent; null none.
    KVETalentModel* getSelectedTalent();
    int getSelectedTalentIndex() const { return selectedTalentIndex; }
    engine::CCArray* getShownTalents() { return shownTalents; }
    KVEGridView* getTalentGrid() { return talentGrid; }
    int getTalentPage() const { return talentPage; }
    engine::CCNode* getPopupNode() { return popupNode; }
    engine::CCLabelBMFont* getTalentNameLabel() { return talentNameLabel; }
    int getOpenPopupKind() const { return openPopupKind; }
    // The target cell of a side's slot, and whether it is lit.
    engine::CCMenuItemSprite* targetCell(int side, int slot);
    bool isCellLit(int side, int slot);
    bool anyCellLit(int side);
    // Where a fighter of a side stands (its feet).
    engine::CCPoint positionForSlot(int side, int slot);
    const engine::CCSize& getCellSize() const { return cellSize; }
    // The frame over a fighter's place (his target cell, the mark of his
    // turn): the place's width, from just over his stat box, whose name it
    // leaves clear, to the place's top; and its centre for a side's slot.
    engine::CCSize fighterFrameSize() const;
    engine::CCPoint fighterFrameCentre(int side, int slot);
    // Pins the hover of a fighter's frame (item) over his stat box.
    void pinFighterHover(engine::CCNode* item, int side, int slot);
    KVXHoverLayer* getHoverLayer() { return hoverLayer; }
    // True once the fight's end has been declared.
    bool hasEnded() const { return steps->hasEnded(); }

protected:
    KVCombatCrew() = default;

private:
    // Steps of init.
    void readShortcuts();
    std::string shortcutKeyName(int shortcut) const;
    void computeGeometry();
    void buildBackground();
    void buildLogPanel();
    // Drops the region map's oldest log lines beyond this height.
    void trimKeptLog(float room);
    void buildFooter();
    void buildOptionButtons();
    void buildTargetSelectors();
    void buildTargetSelector(int side, int slot);
    // The model loads the fighters; each gets its figure.
    void loadFighters();
    void addFigure(KVEGameCharacterModel* member);

    // Turn helpers.
    // The side dictionaries and the initiative list the hovers and tests
    // read, again from the model's lines and turn order.
    void mirrorLines();
    void mirrorOrder();
    void markCurrentFighter(KVCombatCharacterSprite* fighter);
    void saveSlot(KVCombatCharacterSprite* fighter);

    // Attack helpers.
    KVEWeaponModel* weaponFor(KVCombatCharacterSprite* attacker, KVETalentModel* talent);
    bool hasMark(KVCombatCharacterSprite* fighter, int stealthBonus);
    void deleteEffectKinds(KVCombatCharacterSprite* fighter, std::initializer_list<int> kinds);
    // A fighter still standing: named and not yet taken off the field.
    bool onField(const KVEGameCharacterModel* fighter) const;

    // Death and the end.
    void takeOffField(KVCombatCharacterSprite* figure);
    void showEndBanner(int kind, const std::string& title, const std::string& subtitle);

    // The computer's choices.
    KVEWeaponModel* realWeaponFor(KVCombatCharacterSprite* fighter, KVETalentModel* talent);

    // Player's turn.
    void showTalentButtons(KVCombatCharacterSprite* fighter);
    void emptyTalentGrid();
    bool friendlyTalent(KVETalentModel* talent) const;
    void lightCell(int side, int slot, bool lit);
    void darkenCells();
    bool talentChoiceAllowed(KVCombatCharacterSprite* actor, KVETalentModel* talent);
    void lightTalentCells(KVETalentModel* talent, KVCombatCharacterSprite* actor);
    bool attackAllowed(KVCombatCharacterSprite* actor, KVETalentModel* talent, KVCombatCharacterSprite* target);
    void pushAimedAction(int type, KVCombatCharacterSprite* actor, KVCombatCharacterSprite* target,
                         KVETalentModel* talent, int slot, int side);
    void passScale(KVCombatCharacterSprite* figure, float change);

    // Skeleton events.
    void listenToFigure(KVCombatCharacterSprite* fighter);
    engine::CCPoint figureBonePoint(KVCombatCharacterSprite* fighter, const char* boneName, float stretchX,
                                    float* rotation);
    void playAttackSound(int fallback, float delay);
    void playLastAttackSound();
    void playGrenadeSound();

    // ---- Reactions
    // How a target answers an attack, a fall and a talent on screen.
    void playEffectAfter(int sound, float delay);
    void playDelayedEffect(engine::CCNode* node, void* sound);
    void showMissReaction(KVCombatCharacterSprite* target, KVEWeaponModel* weapon);
    void showHitReaction(KVCombatCharacterSprite* target);
    void showHitSpark(KVETalentModel* talent, KVCombatCharacterSprite* target, const Scatter& scatter);
    void showMachineBlasts(KVCombatCharacterSprite* target, const Blasts& blasts, float start, float firstSound,
                           float soundStep);
    void showDeath(KVCombatCharacterSprite* target, bool afterHit);
    void showStanding(KVCombatCharacterSprite* target);
    void showAttackParticle(KVCombatCharacterSprite* attacker, KVETalentModel* talent, KVCombatCharacterSprite* target);
    void showBuff(KVCombatCharacterSprite* actor, KVETalentModel* talent, bool soundOnlyWhenSet);
    void showTalentParticle(KVETalentModel* talent, KVCombatCharacterSprite* target);
    void showMuzzleFlash(KVCombatCharacterSprite* fighter, int kind);
    void showBloodSplash(KVCombatCharacterSprite* fighter);
    void throwGrenade(KVCombatCharacterSprite* fighter);

    // Talent grid and panels.
    void buildTalentGrid();
    int footerSpan();
    void drawMiniRangefinder(engine::CCNode* item, KVETalentModel* talent);
    int talentPages();
    void showTalentPage();
    engine::CCNode* iconRow(const char* iconFrame, const std::string& text);
    void setPopupNode(engine::CCNode* node);
    void addTapCatcher(int z);
    void placeEffectIcons(KVCombatCharacterSprite* fighter);
    // The turn's toast: its box, the fighter's name and the initiative line.
    void layToastInTwoLines(engine::CCNode* back, engine::CCNode* titleLabel, engine::CCNode* textLabel);
    void layToastInARow(engine::CCNode* back, engine::CCNode* titleLabel, engine::CCNode* textLabel);

    // Presentation.
    void floatText(KVCombatCharacterSprite* fighter, const std::string& text, const char* font, float rise);
    void refreshFastButton();
    KVEGameCombatPendingModel* pending();
    bool fast();

    KVRegionMap* regionMap = nullptr;             // not retained; the running game
    KVCombatDelegate* combatDelegate = nullptr;   // not retained; the router's
    engine::CCLayer* uiLayer = nullptr;           // child; panels, buttons and labels
    engine::CCLayer* logLayer = nullptr;          // child of uiLayer; the log panel's lines
    KVXHoverLayer* hoverLayer = nullptr;          // child; hidden while the queue is held
    float turnHeaderRight = 0;                    // the turn header's right edge, which the toast's row keeps clear of
    engine::CCLabelBMFont* turnLabel = nullptr;   // child; "Turn %d"
    engine::CCArray* logLabels = nullptr;         // retained; labels on the log panel, oldest first
    engine::CCArray* pendingLogLines = nullptr;   // retained; detail lines waiting for the next result line
    engine::CCArray* pendingLogStyles = nullptr;  // retained; their styles
    engine::CCDictionary* ourFighters = nullptr;  // retained; figures by slot, as the model's line
    engine::CCDictionary* enemyFighters = nullptr;      // retained; figures by slot, as the model's line
    engine::CCArray* fighters = nullptr;                // retained; every figure in the model's turn order
    engine::CCArray* fallenFighters = nullptr;          // retained; figures taken off the field, kept to the end
    engine::CCDictionary* particlePool = nullptr;       // retained; CCArray of particle systems by file name
    engine::CCArray* shownTalents = nullptr;            // retained; the acting player fighter's talents
    KVCombatCharacterSprite* currentFighter = nullptr;  // not retained; whose turn it is; null none
    engine::extension::CCScale9Sprite* currentMarker =
        nullptr;                                       // child of the interface; the frame over whose turn it is
    KVSpineManager* spineManager = nullptr;            // retained; the fighters' skeleton data
    engine::CCNode* effectsLayer = nullptr;            // child; flashes, blood and grenades
    KVETalentModel* attackTalent = nullptr;            // not retained; the attack's talent; null none
    KVEWeaponModel* attackWeapon = nullptr;            // not retained; its weapon; null none
    engine::CCPoint attackPoint;                       // the attack's target point
    int lastAttackSound = 0;                           // 0 none
    std::string lastBloodPrefix;                       // empty none
    std::string lastExplosionPrefix;                   // empty none
    std::vector<std::string> reactionFrames;           // misses, sparks and blasts drawn
    KVEGridView* talentGrid = nullptr;                 // child of uiLayer; the acting fighter's talents
    engine::CCLabelBMFont* pageLabel = nullptr;        // child of uiLayer; "%d/%d" of the pager
    engine::CCLabelBMFont* talentNameLabel = nullptr;  // child of uiLayer; the chosen talent's cost
    engine::CCNode* popupNode = nullptr;               // retained; the talent info panel shown; null none
    std::map<int, std::string> keyNameByShortcut;      // shortcut option id to its key's name
    int talentCount = 0;                               // talents in the grid
    int selectedTalentIndex = -1;                      // chosen grid item; -1 none
    int talentGridOffsetY = 0;                         // the grid's offset after its last reload
    int talentPage = 1;                                // the pager's page
    int openPopupKind = 0;                             // 0 none, 1 talent text, 4 fighter hover
    KVETalentModel* moveTalent = nullptr;              // retained; the "Move" pseudo-talent of the player's turns
    KVCrewFight crewFight;                             // the lines, turn order, rules and queued steps
    std::unique_ptr<KVRegionMapGame> mapGame;          // the game around the fight; made by init
    std::unique_ptr<KVCrewFightSteps> steps;           // the fight's steps; made by init
    // Not retained (fighters and fallenFighters keep them); the figure of each fighter.
    std::map<const KVEGameCharacterModel*, KVCombatCharacterSprite*> figureByMember;
    std::map<int, int> shortcutByKey;  // key code to combat shortcut option
    engine::CCSize cellSize;           // one fighter's place
    float figureScale = 1.0f;          // below 1 on a compact screen
    int groundY = 211;                 // fighters stand above it
    int logHeight = 0;                 // height of the labels on the log panel
    std::deque<int> keptLineHeights;   // heights of the region map's log lines, oldest first
    int keptHeight = 0;                // their sum
    bool autoCombat = false;           // the computer plays our side
    bool busy = false;                 // input held back, queues not served
    std::vector<int> keysWhileBusy;    // keys released while busy, answered when it ends (a few at most)
    // Owned: the fades of each family (men, women); null before made.
    spine::spAnimationStateData* animationData[2] = {};
};
