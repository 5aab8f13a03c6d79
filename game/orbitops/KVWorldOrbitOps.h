// The orbital operations screen: a Defensive Patrol, Covert Operations,
// Piracy or an Orbital Salvage above the world the ship orbits, played as a
// hand of five cards. The orbit screen pushes it and is its world delegate.
// The hand is stored in the save when it is dealt, so leaving and coming
// back shows the same cards until a card is drawn or the hand expires.
// Switching operations and continuing replace the screen by a new one.
// Until the shared five-card table joins the game, the table's properties
// this screen needs (cards, mission step, pending combat, flags) live here
// under that table's names.
#pragma once

#include <string>
#include <vector>

#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCInteger;
class CCLabelBMFont;
class CCLayer;
class CCNode;
class CCObject;
}  // namespace engine

class KVBarkBox;
class KVECharacterRankModel;
class KVOrbitalDraw;
class KVEExplorerResultModel;
class KVEGameConflictModel;
class KVEGameOrbitalPendingModel;
class KVEMapZoneModel;
class KVERumorPlanetModel;
class KVETalentModel;
class KVOrbitalDecks;
class KVRegionMap;
class KVWorldOrbitDelegate;
struct KVOrbitalCardContext;
struct KVOrbitalDeckInputs;

// One line of a draw's result panel: text, icon frame, bitmap font.
struct KVOrbitalResultLine {
    std::string text;
    std::string icon;
    std::string font;
};

class KVWorldOrbitOps : public KVLayer, public KVMapGameActivity {
public:
    // ---- Creation: the screen of one operation (1 patrol, 2 covert
    // operations, 3 piracy, 6 salvage) over the delegate's world; null when
    // it cannot be built.
    static KVWorldOrbitOps* create(KVWorldOrbitDelegate* orbitDelegate, KVRegionMap* regionMap, int opType,
                                   int rumorId);
    virtual bool build(KVWorldOrbitDelegate* orbitDelegate, KVRegionMap* regionMap, int opType, int rumorId);
    ~KVWorldOrbitOps() override;

    // ---- The hand
    // The card of a code at a hand position, from the game state now.
    KVEExplorerResultModel* cardForCode(int code, int slot);
    // Five boxed codes of a new hand, before they are shuffled.
    virtual engine::CCArray* dealHand();
    virtual engine::CCInteger* drawRewardCard();
    virtual engine::CCInteger* drawRiskCard();
    void showHandCards();
    // A ready talent used on the tapped card (the card node's tag is its
    // position); ends in a draw or in continuing.
    virtual void useTalentOnCard(engine::CCObject* sender);
    // Plays the tapped card through its result's handler.
    virtual void drawCard(engine::CCObject* sender);
    // Repeat, Start Fight and Mission Success: the waiting fight, the
    // completed step's mission run, or a new hand of the same operation.
    virtual void proceed(engine::CCObject* sender);

    // ---- The draw under way (KVWorldOrbitOpsDraw.cpp, closed in
    // KVWorldOrbitOpsClosing.cpp)
    // The draw's values; null outside a draw.
    KVOrbitalDraw* getDraw() { return m_draw; }
    KVRegionMap* getOpsMap() { return m_opsMap; }
    // Appends a line to the result panel of the draw.
    void addResultLine(const std::string& text, const std::string& icon, const std::string& font);
    const std::vector<KVOrbitalResultLine>& getResultLines() const { return m_resultLines; }
    // The end of the result panel: input back on, the waiting story block.
    virtual void onDrawShown();
    // Action callback: a card that faded out after a draw is hidden.
    void hideFadedCard(engine::CCNode* card);
    // The operation's lower-case verb in result texts ("patrolling" …).
    static const char* opActionWord(int opType);
    const char* opActionWord() const { return opActionWord(m_opType); }
    // A Skill Save and a Rep loss, written as result lines.
    bool rollSkillSave(int skillType, int attributeType, int opposition);
    void applyRepLoss(KVECharacterRankModel* rank, int amount, bool showAmount);

    // ---- What the captain and the ship bring to a result
    // (KVWorldOrbitOpsModifiers.cpp)
    int applyProtectorTrait(int change);
    void applyComponentBonus(KVEExplorerResultModel* card);
    void applyJunkerTrait();
    int pickStashGoods();
    KVEMapZoneModel* findStashZone();

    // ---- Switching operations (the operation buttons and hotkeys)
    virtual void switchToPatrol(engine::CCObject* sender);
    virtual void switchToBlockade(engine::CCObject* sender);
    virtual void switchToSpy(engine::CCObject* sender);
    virtual void switchToSalvage(engine::CCObject* sender);
    // The combat router for a waiting combat; true when one waits.
    bool openPendingCombat();

    // ---- Engine hooks
    void keyReleased(int keyCode) override;
    void keyBackClicked() override;
    void onEnterTransitionDidFinish() override;
    void checkPendingCombatOnEnter();

    // ---- Properties (object setters retain)
    virtual bool isQuarantineCardDealt();
    virtual void setQuarantineCardDealt(bool dealt);
    virtual KVWorldOrbitDelegate* getOrbitDelegate();
    virtual void setOrbitDelegate(KVWorldOrbitDelegate* delegate);
    virtual KVEGameOrbitalPendingModel* getPendingHand();
    virtual void setPendingHand(KVEGameOrbitalPendingModel* hand);
    virtual KVEMapZoneModel* getOrbitZone();
    virtual void setOrbitZone(KVEMapZoneModel* zone);
    virtual engine::CCArray* getOrbitalZones();
    virtual void setOrbitalZones(engine::CCArray* zones);
    virtual KVEGameConflictModel* getOrbitConflict();
    virtual void setOrbitConflict(KVEGameConflictModel* conflict);
    virtual KVERumorPlanetModel* getPlanetRumor();
    virtual void setPlanetRumor(KVERumorPlanetModel* rumor);
    virtual int getMissionZoneId();
    virtual void setMissionZoneId(int zoneId);
    virtual bool isCoalitionActive();
    virtual void setCoalitionActive(bool active);

    // The five-card table's properties.
    engine::CCArray* getCards() { return m_cards; }
    int getOpType() const { return m_opType; }
    int getRumorId() const { return m_rumorId; }
    bool hasMissionStep() const { return m_hasMissionStep; }
    void setHasMissionStep(bool has) { m_hasMissionStep = has; }
    int getMissionStepId() const { return m_missionStepId; }
    void setMissionStepId(int id) { m_missionStepId = id; }
    int getMissionSuccessChance() const { return m_missionSuccessChance; }
    int getFactionId() const { return m_factionId; }
    int getPendingCombatId() const { return m_pendingCombatId; }
    void setPendingCombatId(int id) { m_pendingCombatId = id; }
    int getCompletedStepId() const { return m_completedStepId; }
    void setCompletedStepId(int id) { m_completedStepId = id; }
    int getPendingBlockId() const { return m_pendingBlockId; }
    void setPendingBlockId(int id) { m_pendingBlockId = id; }
    bool isDrawing() const { return m_drawing; }
    void setDrawing(bool drawing) { m_drawing = drawing; }
    bool isProceeding() const { return m_proceeding; }
    void setProceeding(bool proceeding) { m_proceeding = proceeding; }
    KVETalentModel* getActiveTalent() { return m_activeTalent; }
    void setActiveTalent(KVETalentModel* talent);
    engine::CCArray* getTalents() { return m_talents; }
    int getScreenKind() const { return m_screenKind; }
    engine::CCLabelBMFont* getRiskOddsLabel() { return m_riskOddsLabel; }
    engine::CCLabelBMFont* getRewardOddsLabel() { return m_rewardOddsLabel; }
    engine::CCLabelBMFont* getNoTalentsLabel() { return m_noTalentsLabel; }
    engine::CCLayer* getCardLayer() { return m_cardLayer; }
    KVBarkBox* getBarkBox() { return m_barkBox; }

    // The operation's name in titles ("Patrolling" …, "UNKNOWN").
    static const char* operationName(int opType);
    // Loads the sheet of the cards and operation buttons (once).
    static void loadArt();

protected:
    KVWorldOrbitOps() = default;

private:
    void takeGameState(KVRegionMap* regionMap);
    void readMissionStep();
    void buildOrbitZone();
    void buildScreen();
    void buildOperationMenu();
    void restoreOrDealHand();
    void buildFactorPanel();
    void readReadyTalents();
    void addBackdrop();
    void buildCardFace(int position, KVEExplorerResultModel* card);
    KVOrbitalCardContext cardContext();
    KVOrbitalDeckInputs deckInputs();
    template <class Draw>
    int drawFromDecks(Draw draw);
    void switchTo(int opType);
    int chooseDrawnSlot();
    void runTraitPass(KVOrbitalDraw& draw);
    void runTalentPass(KVOrbitalDraw& draw);
    bool applyTalent(KVOrbitalDraw& draw, KVETalentModel* talent);
    void rateOperation(KVOrbitalDraw& draw);
    void countOperation();
    void prepareDrawnCard(KVOrbitalDraw& draw);
    void resolveDrawnCard(KVOrbitalDraw& draw);
    void closeDraw(KVOrbitalDraw& draw);
    void reportTalent(KVOrbitalDraw& draw);
    void reportTraits(KVOrbitalDraw& draw);
    void scoopFuel(KVOrbitalDraw& draw);
    void raiseMissionChance(KVOrbitalDraw& draw);
    void awardCrewXp(KVOrbitalDraw& draw);
    void chargeOperation(KVOrbitalDraw& draw);
    void showResultPanel(KVOrbitalDraw& draw);
    void damageCompartmentBy(int compartmentId, int amount);
    void refuse(const std::string& text);
    int storedCode(int position);
    void storeCode(int position, int code);

    bool m_quarantineCardDealt = false;
    KVWorldOrbitDelegate* m_orbitDelegate = nullptr;      // the orbit screen; not retained
    KVEGameOrbitalPendingModel* m_pendingHand = nullptr;  // retained; null until built
    KVEMapZoneModel* m_orbitZone = nullptr;               // retained
    engine::CCArray* m_orbitalZones = nullptr;            // retained
    KVEGameConflictModel* m_orbitConflict = nullptr;      // retained; id -1 = none
    KVERumorPlanetModel* m_planetRumor = nullptr;         // retained; id -1 = none
    int m_missionZoneId = -1;
    bool m_coalitionActive = false;

    KVRegionMap* m_opsMap = nullptr;           // the running game; not retained
    engine::CCArray* m_cards = nullptr;        // retained; the hand's cards by position
    engine::CCArray* m_talents = nullptr;      // retained; the ready talents
    KVETalentModel* m_activeTalent = nullptr;  // retained; null = none selected
    int m_opType = 0;
    int m_rumorId = -1;
    bool m_hasMissionStep = false;
    int m_missionStepId = -1;
    int m_missionSuccessChance = 0;
    int m_factionId = 0;
    int m_pendingCombatId = -1;
    int m_completedStepId = -1;
    int m_pendingBlockId = 0;
    bool m_drawing = false;
    bool m_proceeding = false;
    int m_screenKind = 10;
    engine::CCLayer* m_cardLayer = nullptr;              // child
    engine::CCLabelBMFont* m_riskOddsLabel = nullptr;    // child of the card layer
    engine::CCLabelBMFont* m_rewardOddsLabel = nullptr;  // child of the card layer
    engine::CCLabelBMFont* m_noTalentsLabel = nullptr;   // child of the card layer
    KVBarkBox* m_barkBox = nullptr;                      // child; null = none
    KVOrbitalDraw* m_draw = nullptr;                     // during a draw only
    std::vector<KVOrbitalResultLine> m_resultLines;
    engine::CCLayer* m_resultPanel = nullptr;  // child of the card layer; null until a draw
};
